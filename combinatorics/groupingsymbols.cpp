/*
 * Converts ranker values and generated characters into listing symbols, which count from 0 at the
 * first element of the set.
 */
#include "groupingsymbols.h"

SymbolString SymbolsOf(const GroupingValues &grouping)
{
    SymbolString symbols;
    symbols.length = grouping.length;
    for (std::size_t i = 0; i < grouping.length; ++i) {
        const std::uint8_t value = grouping.values[i];
        // Value 3 becomes symbol 2, and a value of 0 marks a place not yet chosen.
        symbols.symbols[i] = value == 0 ? OpenPlace : std::uint8_t(value - 1);
    }
    return symbols;
}

SymbolString SymbolsOf(const Grouping &grouping, ElementSet elements)
{
    const char first = ElementSymbol(elements, 1);
    SymbolString symbols;
    symbols.length = grouping.length;
    for (std::size_t i = 0; i < grouping.length; ++i)
        symbols.symbols[i] = std::uint8_t(grouping.symbols[i] - first);
    return symbols;
}

PlaceReasons ReasonsOf(const RankExplanation &explanation)
{
    return explanation.rewritten([](const GroupingValues &beginning) { return SymbolsOf(beginning); });
}
