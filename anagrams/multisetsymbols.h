#pragma once

#include "listing/listingsymbols.h"
#include "multiset.h"
#include "multisetranking.h"

// The arrangements of a multiset as the listing machinery takes them: the
// multiset's own symbols, its letters in alphabetical order.

static_assert(MaxEntryLength >= MaxMultisetSize);

// An arrangement of a multiset, or its first places followed by open ones
// up to `length`.
SymbolString SymbolsOf(const MultisetArrangement &arrangement, int length);

PlaceReasons ReasonsOf(const MultisetExplanation &explanation, int length);
