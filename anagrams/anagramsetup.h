#pragma once

#include "listing/listingsymbols.h"
#include "multiset.h"
#include "multisetinput.h"
#include "listing/typedposition.h"

#include <vector>

// What a listing of the arrangements of a multiset needs, fixed when the
// user starts it: the multiset, what its symbols look like in the listing
// and in words, how each is typed for Go to, and the formula of its count.
struct AnagramSetup
{
    Multiset multiset;
    ListingAlphabet alphabet;
    std::vector<SymbolKeys> keys;
    MultisetFormula formula;
};

// A word's letters, drawn and typed as themselves; the formula in the
// order the word first uses them.
AnagramSetup SetupOf(const TypedWord &word);
// Symbols counted in an element set, drawn as the combinatorics window
// draws those elements; the formula in the order of the controls.
AnagramSetup SetupOf(const CountedSymbols &counted, ElementSet elements, const ColourInitials &colourInitials);
