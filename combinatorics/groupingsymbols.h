#pragma once

#include "generation.h"
#include "listing/listingsymbols.h"
#include "ranking.h"

// The groupings as the listing machinery takes them: the element values
// 1..6 are the symbols 0..5 of their element set.

static_assert(MaxEntryLength >= MaxClass);

// A grouping's element values as symbols; a value 0 is an open place.
SymbolString SymbolsOf(const GroupingValues &grouping);
// A grouping as the generation writes it, in the characters of its set.
SymbolString SymbolsOf(const Grouping &grouping, ElementSet elements);

PlaceReasons ReasonsOf(const RankExplanation &explanation);
