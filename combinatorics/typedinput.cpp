/*
 * Reads a typed grouping into element values, or reports the first rule it breaks. ParseGrouping
 * skips separators, folds ASCII lower case and maps each symbol to a value, stopping at the first
 * unknown symbol or element beyond n. It then checks for an empty grouping, the wrong length,
 * repeats in kinds that take each element once and falling order in combinations, in that order,
 * so only one fault is reported.
 */
#include "typedinput.h"

#include "kinds.h"

#include <algorithm>
#include <vector>

namespace {

using TypedText::separatesSymbols;

char32_t foldedAscii(char32_t c)
{
    // Only ASCII letters are folded; any other character passes unchanged.
    return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}

// The element value a symbol stands for in a set, 1..6, or 0 when it is
// no symbol of the set.
int valueOf(char32_t symbol, ElementSet elements, const ColourInitials &colourInitials)
{
    // Digits are accepted for every set except letters, and the letters A–F only for the letter
    // set.
    if (elements != ElementSet::Letters && symbol >= U'1' && symbol <= U'6')
        return int(symbol - U'0');
    if (elements == ElementSet::Letters && symbol >= U'A' && symbol <= U'F')
        return int(symbol - U'A') + 1;
    if (elements == ElementSet::Colours) {
        const auto at = std::find(colourInitials.begin(), colourInitials.end(), symbol);
        // A colour's value is one more than the index of its initial.
        if (at != colourInitials.end())
            return int(at - colourInitials.begin()) + 1;
    }
    return 0;
}

bool takesEachOnce(Kind kind)
{
    return !TraitsOf(kind).repeats;
}

bool isCombination(Kind kind)
{
    return !TraitsOf(kind).ordered;
}

struct TypedSymbol
{
    char32_t symbol;
    int value;
};

ParsedGrouping symbolFault(GroupingFault fault, char32_t symbol, int place)
{
    ParsedGrouping parsed;
    parsed.fault = fault;
    parsed.symbol = symbol;
    parsed.place = place;
    return parsed;
}

// The first element used twice, at its second place.
std::optional<int> firstRepeat(const std::vector<TypedSymbol> &symbols)
{
    // Values 1..6 index bits of the mask; in ACA the second A finds its bit already set and
    // returns place 2.
    unsigned seen = 0;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const unsigned bit = 1u << symbols[i].value;
        if (seen & bit)
            return int(i);
        seen |= bit;
    }
    return std::nullopt;
}

std::optional<int> firstFall(const std::vector<TypedSymbol> &symbols)
{
    // Only a strict fall counts, so equal neighbours such as AAB pass.
    for (std::size_t i = 1; i < symbols.size(); ++i) {
        if (symbols[i].value < symbols[i - 1].value)
            return int(i);
    }
    return std::nullopt;
}

} // namespace

ParsedGrouping ParseGrouping(std::u32string_view text, const GenerationSetup &setup,
                             const ColourInitials &colourInitials)
{
    std::vector<TypedSymbol> symbols;
    for (const char32_t typed : text) {
        if (separatesSymbols(typed))
            continue;
        const char32_t symbol = foldedAscii(typed);
        const int value = valueOf(symbol, setup.elements, colourInitials);
        // place counts only the symbols kept so far, so skipped separators do not count.
        const int place = int(symbols.size());
        if (value == 0)
            return symbolFault(GroupingFault::UnknownSymbol, typed, place);
        // With n = 4, an E is a symbol of the set but beyond the elements, so it gets its own
        // fault.
        if (value > setup.n)
            return symbolFault(GroupingFault::BeyondElements, typed, place);
        // The character is kept as typed, so a fault quotes it without folding.
        symbols.push_back({typed, value});
    }

    ParsedGrouping parsed;
    if (symbols.empty()) {
        parsed.fault = GroupingFault::Empty;
        return parsed;
    }
    if (int(symbols.size()) != setup.k) {
        parsed.fault = GroupingFault::WrongLength;
        parsed.typedLength = int(symbols.size());
        parsed.expectedLength = setup.k;
        return parsed;
    }
    // Repeats are checked only for kinds that take each element once.
    if (const auto repeat = takesEachOnce(setup.kind) ? firstRepeat(symbols) : std::nullopt)
        return symbolFault(GroupingFault::Repeated, symbols[std::size_t(*repeat)].symbol, *repeat);

    parsed.grouping.length = std::uint8_t(symbols.size());
    for (std::size_t i = 0; i < symbols.size(); ++i)
        parsed.grouping.values[i] = std::uint8_t(symbols[i].value);
    // The grouping is copied before symbolFault replaces parsed; for CAB the fall is at place 1
    // (A), and inOrder becomes ABC.
    if (const auto fall = isCombination(setup.kind) ? firstFall(symbols) : std::nullopt) {
        const GroupingValues typed = parsed.grouping;
        parsed = symbolFault(GroupingFault::OutOfOrder, symbols[std::size_t(*fall)].symbol, *fall);
        parsed.inOrder = typed;
        // Only the first length values are sorted; any slots beyond them stay as they were.
        std::sort(parsed.inOrder.values.begin(), parsed.inOrder.values.begin() + typed.length);
    }
    return parsed;
}
