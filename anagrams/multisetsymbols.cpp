/*
 * Turns multiset arrangements and their explanations into the listing's symbol strings, padding
 * short beginnings with open places up to a given length.
 */
#include "multisetsymbols.h"

#include <cassert>

SymbolString SymbolsOf(const MultisetArrangement &arrangement, int length)
{
    assert(arrangement.length <= length && length <= MaxEntryLength);
    SymbolString symbols;
    // Filling first leaves every place past the arrangement open: a 3-place beginning at length 11
    // keeps 8 open places.
    symbols.symbols.fill(OpenPlace);
    symbols.length = std::uint8_t(length);
    for (std::size_t i = 0; i < arrangement.length; ++i)
        symbols.symbols[i] = arrangement.symbols[i];
    return symbols;
}

PlaceReasons ReasonsOf(const MultisetExplanation &explanation, int length)
{
    return explanation.rewritten([length](const MultisetArrangement &beginning) { return SymbolsOf(beginning, length); });
}
