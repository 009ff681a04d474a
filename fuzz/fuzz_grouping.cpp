// What the user types into Go to to reach a grouping: taken exactly when
// every symbol is one of the element set's and within the first n, there
// are k of them, none twice where the kind takes each element once, and a
// combination's rise; refused with the first of these rules it breaks, the
// symbol at fault and its place; taken, it is the elements typed.
//
// The input: kind, element set, n and k from its first four bytes, the six
// colour initials from the next six, then one character a byte: below 0x80
// a symbol of the set in one of its written forms, below 0xC0 a separator,
// past it a character that is no symbol or only in some sets.

#include "combinatorics/typedinput.h"
#include "fuzzcheck.h"
#include "typedletters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The kinds in the order of their menu: whether a grouping's order counts
// and whether an element may come back.
struct KindRule
{
    bool ordered;
    bool repeats;
};
constexpr KindRule KindRules[] = {
    {true, false},  // simple arrangements
    {true, true},   // arrangements with repetition
    {true, false},  // permutations
    {true, true},   // permutations with repetition
    {false, false}, // simple combinations
    {false, true},  // combinations with repetition
};

constexpr std::u32string_view Others = U"0789GgZzéÉßẞı.-'\u2009\n×";

struct Expected
{
    GroupingFault fault = GroupingFault::None;
    char32_t symbol = 0;
    int place = -1;
    int typedLength = 0;
    std::vector<int> values;
};

// The element a character stands for in the set, 1 to 6, or 0.
int elementOf(char32_t c, ElementSet elements, const ColourInitials &initials)
{
    switch (elements) {
    case ElementSet::Letters:
        if (c >= U'A' && c <= U'F')
            return int(c - U'A') + 1;
        if (c >= U'a' && c <= U'f')
            return int(c - U'a') + 1;
        return 0;
    case ElementSet::Numbers:
        return c >= U'1' && c <= U'6' ? int(c - U'0') : 0;
    case ElementSet::Colours:
        if (c >= U'1' && c <= U'6')
            return int(c - U'0');
        for (int i = 0; i < 6; ++i) {
            // Small letters count only in ASCII.
            if (c == initials[std::size_t(i)] || (c >= U'a' && c <= U'z' && c - 32 == initials[std::size_t(i)]))
                return i + 1;
        }
        return 0;
    }
    return 0;
}

Expected expect(std::u32string_view text, const GenerationSetup &setup, const ColourInitials &initials)
{
    Expected expected;
    std::vector<char32_t> typed;
    for (const char32_t c : text) {
        if (in(SymbolSeparators, c))
            continue;
        const int element = elementOf(c, setup.elements, initials);
        if (element == 0 || element > setup.n) {
            expected.fault = element == 0 ? GroupingFault::UnknownSymbol : GroupingFault::BeyondElements;
            expected.symbol = c;
            expected.place = int(typed.size());
            return expected;
        }
        typed.push_back(c);
        expected.values.push_back(element);
    }
    const std::vector<int> &values = expected.values;
    if (values.empty()) {
        expected.fault = GroupingFault::Empty;
        return expected;
    }
    if (int(values.size()) != setup.k) {
        expected.fault = GroupingFault::WrongLength;
        expected.typedLength = int(values.size());
        return expected;
    }
    const KindRule rule = KindRules[int(setup.kind)];
    for (std::size_t i = 0; i < values.size() && !rule.repeats; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (values[j] == values[i]) {
                expected.fault = GroupingFault::Repeated;
                expected.symbol = typed[i];
                expected.place = int(i);
                return expected;
            }
        }
    }
    for (std::size_t i = 1; i < values.size() && !rule.ordered; ++i) {
        if (values[i] < values[i - 1]) {
            expected.fault = GroupingFault::OutOfOrder;
            expected.symbol = typed[i];
            expected.place = int(i);
            return expected;
        }
    }
    return expected;
}

std::vector<int> valuesOf(const GroupingValues &grouping)
{
    return {grouping.values.begin(), grouping.values.begin() + std::min<int>(grouping.length, MaxClass)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 10)
        return 0;
    GenerationSetup setup;
    setup.kind = Kind(data[0] % 6);
    setup.elements = ElementSet(data[1] % 3);
    setup.n = 1 + data[2] % 6;
    const bool simple = !KindRules[int(setup.kind)].repeats;
    setup.k = 1 + data[3] % (simple ? setup.n : 9);
    if (setup.kind == Kind::Permutations || setup.kind == Kind::PermutationsWithRepetition)
        setup.k = setup.n;
    // Six distinct capitals, as the colours' names give them.
    std::u32string capitals(Capitals);
    ColourInitials initials {};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::size_t at = data[4 + i] % capitals.size();
        initials[i] = capitals[at];
        capitals.erase(at, 1);
    }
    std::u32string text;
    for (std::size_t i = 10; i < size && text.size() < 24; ++i) {
        const std::uint8_t byte = data[i];
        if (byte >= 0xC0) {
            text += Others[byte % Others.size()];
        } else if (byte >= 0x80) {
            text += SymbolSeparators[byte % SymbolSeparators.size()];
        } else {
            const int element = 1 + byte % 6;
            const char32_t initial = initials[std::size_t(element - 1)];
            const std::size_t initialAt = Capitals.find(initial);
            const char32_t forms[] = {
                char32_t(U'A' + element - 1), char32_t(U'a' + element - 1), char32_t(U'0' + element),
                initial, Smalls[initialAt],
            };
            text += forms[(byte >> 3) % 5];
        }
    }

    const Expected expected = expect(text, setup, initials);
    const ParsedGrouping parsed = ParseGrouping(text, setup, initials);
    require(parsed.fault == expected.fault, "the grouping is refused for the first rule it breaks, or taken");
    switch (expected.fault) {
    case GroupingFault::None:
        require(valuesOf(parsed.grouping) == expected.values, "a grouping taken is the elements typed");
        break;
    case GroupingFault::WrongLength:
        require(parsed.typedLength == expected.typedLength && parsed.expectedLength == setup.k,
                "a wrong length names the symbols typed and the class");
        break;
    case GroupingFault::Empty:
        break;
    case GroupingFault::OutOfOrder: {
        std::vector<int> sorted = expected.values;
        std::sort(sorted.begin(), sorted.end());
        require(valuesOf(parsed.inOrder) == sorted, "a combination out of order offers its elements rising");
        [[fallthrough]];
    }
    default:
        require(parsed.symbol == expected.symbol && parsed.place == expected.place,
                "the symbol at fault and its place are the first that breaks the rule");
    }
    return 0;
}
