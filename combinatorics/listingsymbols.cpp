/*
 * Builds the alphabet of an element set and converts groupings, multiset arrangements and their
 * explanations into listing symbols counting from 0.
 */
#include "listingsymbols.h"

#include <cassert>

ListingAlphabet ElementAlphabet(ElementSet elements)
{
    ListingAlphabet alphabet {elements, {}};
    // The alphabet holds all MaxElements characters whatever n is, so the character at index s is
    // the character of symbol s.
    for (int value = 1; value <= MaxElements; ++value)
        alphabet.characters += char32_t(ElementSymbol(elements, value));
    return alphabet;
}

SymbolString SymbolsOf(const GroupingValues &grouping)
{
    SymbolString symbols;
    symbols.length = grouping.length;
    for (std::size_t i = 0; i < grouping.length; ++i) {
        const std::uint8_t value = grouping.values[i];
        // A value of 0 marks a place still open; any other value shifts down by one.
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

SymbolString SymbolsOf(const MultisetArrangement &arrangement, int length)
{
    // The requested length may exceed the arrangement, but it must fit within MaxEntryLength.
    assert(arrangement.length <= length && length <= MaxEntryLength);
    SymbolString symbols;
    // Every place starts open, so places past the arrangement's own length stay OpenPlace and a
    // short beginning is padded to the full entry length.
    symbols.symbols.fill(OpenPlace);
    symbols.length = std::uint8_t(length);
    for (std::size_t i = 0; i < arrangement.length; ++i)
        symbols.symbols[i] = arrangement.symbols[i];
    return symbols;
}

PlaceReasons ReasonsOf(const RankExplanation &explanation)
{
    return explanation.rewritten([](const GroupingValues &beginning) { return SymbolsOf(beginning); });
}

PlaceReasons ReasonsOf(const MultisetExplanation &explanation, int length)
{
    // Captures length so that every beginning in the explanation is padded to the same entry
    // length.
    return explanation.rewritten([length](const MultisetArrangement &beginning) { return SymbolsOf(beginning, length); });
}
