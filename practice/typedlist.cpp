/*
 * Checks a list of groupings typed by the student against the exercise's own list. The text is
 * split into entries, and each entry is read either with the kind's grouping parser or, for the
 * anagrams, with the arrangement parser over the word's multiset. Combinations typed in another
 * order are then settled, and the accepted groupings are tallied to find duplicates. Finally the
 * tallies are compared with the list that expectedList generates, which gives what was found and
 * what is missing.
 */
#include "typedlist.h"

#include "anagrams/multiset.h"
#include "anagrams/multisetinput.h"
#include "combinatorics/generation.h"
#include "combinatorics/typedinput.h"

#include <algorithm>
#include <map>

namespace Practice {
namespace {

// Blanks, commas and line breaks all end an entry, so a list may be written one per line or on a
// single line.
bool separatesEntries(char32_t c)
{
    return IsBlank(c) || c == U',' || c == U'\n' || c == U'\r';
}

// A run of separators is skipped as one, and a separator at the end makes no entry because i >
// begin is required: "AB,, BA," gives AB and BA.
std::vector<std::u32string_view> entriesOf(std::u32string_view text)
{
    std::vector<std::u32string_view> entries;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separatesEntries(text[i]))
            ++i;
        const std::size_t begin = i;
        while (i < text.size() && !separatesEntries(text[i]))
            ++i;
        if (i > begin)
            entries.push_back(text.substr(begin, i - begin));
    }
    return entries;
}

// Dereferences listingKind, so the model must have a listing kind; the anagrams never reach this
// function.
GenerationSetup setupOf(const Exercise &exercise, ElementSet elements)
{
    GenerationSetup setup;
    setup.kind = *listingKind(exercise.model);
    setup.elements = elements;
    setup.n = exercise.n;
    setup.k = exercise.k;
    return setup;
}

// The multiset of the anagrams and the keys that type its symbols.
struct AnagramSymbols
{
    Multiset multiset;
    std::vector<SymbolKeys> keys;
};

// A word supplies its own letters as symbols. Otherwise the counts are typed with the element
// set's symbols or the colours' initials. expectedList passes empty symbols because it only needs
// the multiset.
AnagramSymbols anagramSymbols(const Exercise &exercise, const ListSymbols &symbols)
{
    if (!exercise.word.empty()) {
        const TypedWord word = ReadWord(std::u32string(exercise.word.begin(), exercise.word.end()));
        return {word.multiset, WordKeys(word)};
    }
    const CountedSymbols counted = ReadCounts(exercise.multiplicities);
    return {counted.multiset, CountedKeys(counted, symbols.elements, symbols.colourInitials)};
}

// When neither optional is set, fault tells why the entry was refused. For an out-of-order
// combination, fault is only settled later by checkTypedList.
struct ReadEntry
{
    std::optional<TypedGrouping> grouping;
    // For a combination written in another order: its elements in order.
    std::optional<TypedGrouping> reordered;
    EntryFault fault = EntryFault::UnknownSymbol;
};

// Only the first length values are meaningful in GroupingValues.
TypedGrouping valuesOf(const GroupingValues &values)
{
    return {values.values.begin(), values.values.begin() + values.length};
}

// An empty entry is reported as an unknown symbol, since no fault of its own exists in EntryFault.
ReadEntry readGrouping(std::u32string_view entry, const GenerationSetup &setup, const ListSymbols &symbols)
{
    const ParsedGrouping parsed = ParseGrouping(entry, setup, symbols.colourInitials);
    switch (parsed.fault) {
    case GroupingFault::None:
        return {valuesOf(parsed.grouping), std::nullopt};
    case GroupingFault::OutOfOrder:
        return {std::nullopt, valuesOf(parsed.inOrder)};
    case GroupingFault::BeyondElements:
        return {std::nullopt, std::nullopt, EntryFault::BeyondElements};
    case GroupingFault::WrongLength:
        return {std::nullopt, std::nullopt, EntryFault::WrongLength};
    case GroupingFault::Repeated:
        return {std::nullopt, std::nullopt, EntryFault::Repeated};
    case GroupingFault::Empty:
    case GroupingFault::UnknownSymbol:
        break;
    }
    return {std::nullopt, std::nullopt, EntryFault::UnknownSymbol};
}

// A letter used more often than the word has it is reported under Repeated, the same fault as an
// element repeated in a kind.
ReadEntry readArrangement(std::u32string_view entry, const AnagramSymbols &anagram)
{
    const ParsedArrangement parsed = ParseArrangement(entry, anagram.multiset, anagram.keys);
    switch (parsed.fault) {
    case ArrangementFault::None: {
        const auto symbols = parsed.arrangement.view();
        return {TypedGrouping(symbols.begin(), symbols.end()), std::nullopt};
    }
    case ArrangementFault::WrongLength:
        return {std::nullopt, std::nullopt, EntryFault::WrongLength};
    case ArrangementFault::TooOften:
        return {std::nullopt, std::nullopt, EntryFault::Repeated};
    case ArrangementFault::Empty:
    case ArrangementFault::UnknownSymbol:
        break;
    }
    return {std::nullopt, std::nullopt, EntryFault::UnknownSymbol};
}

} // namespace

int TypedListCheck::invalidCount(EntryFault entryFault) const
{
    return int(std::count_if(invalid.begin(), invalid.end(),
                             [entryFault](const InvalidEntry &entry) { return entry.fault == entryFault; }));
}

bool acceptsTypedList(const Exercise &exercise)
{
    return isListable(exercise) && exercise.count <= MaxTypedListCount;
}

// The kinds are generated over the Numbers set, so each character of the grouping's text is a
// digit; "13" becomes {1, 3}. Anagram arrangements already hold symbol indices.
std::vector<TypedGrouping> expectedList(const Exercise &exercise)
{
    std::vector<TypedGrouping> list;
    if (!acceptsTypedList(exercise))
        return list;
    if (exercise.model == Model::Anagrams) {
        MultisetGenerator generator(anagramSymbols(exercise, {}).multiset);
        while (const MultisetArrangement *arrangement = generator.next())
            list.emplace_back(arrangement->view().begin(), arrangement->view().end());
        return list;
    }
    // The digits 1–6 are the element values themselves.
    ArrangementGenerator generator(setupOf(exercise, ElementSet::Numbers));
    while (const Grouping *grouping = generator.next()) {
        TypedGrouping values;
        for (const char symbol : grouping->text())
            values.push_back(std::uint8_t(symbol - '0'));
        list.push_back(std::move(values));
    }
    return list;
}

// expected is filled in before every early return, so even a refused list reports the size of the
// right list.
std::optional<TypedListCheck> checkTypedList(const Exercise &exercise, std::u32string_view text,
                                             const ListSymbols &symbols)
{
    if (!acceptsTypedList(exercise))
        return std::nullopt;
    TypedListCheck check;
    const std::vector<TypedGrouping> expected = expectedList(exercise);
    check.expected = int(expected.size());
    if (text.size() > std::size_t(MaxTypedListText)) {
        check.fault = TypedListCheck::Fault::TooLong;
        return check;
    }
    const std::vector<std::u32string_view> entries = entriesOf(text);
    // With no entries, fault keeps its default value, Empty.
    if (entries.empty())
        return check;
    if (entries.size() > std::size_t(MaxTypedListEntries)) {
        check.fault = TypedListCheck::Fault::TooLong;
        return check;
    }
    // Only a list that passes both limits is read entry by entry.
    check.fault = TypedListCheck::Fault::None;

    std::vector<ReadEntry> read;
    if (exercise.model == Model::Anagrams) {
        const AnagramSymbols anagram = anagramSymbols(exercise, symbols);
        for (const std::u32string_view entry : entries)
            read.push_back(readArrangement(entry, anagram));
    } else {
        const GenerationSetup setup = setupOf(exercise, symbols.elements);
        for (const std::u32string_view entry : entries)
            read.push_back(readGrouping(entry, setup, symbols));
    }

    // A combination in another order is that combination, unless the list
    // has it in order too.
    std::vector<TypedGrouping> inOrder;
    // Only entries typed in the listing's order are gathered here, before any reordered entry is
    // turned into a grouping.
    for (const ReadEntry &entry : read)
        if (entry.grouping)
            inOrder.push_back(*entry.grouping);
    std::map<TypedGrouping, int> timesTyped;
    for (std::size_t i = 0; i < read.size(); ++i) {
        ReadEntry &entry = read[i];
        // BA alone counts as AB. BA when AB is also typed is refused as OtherOrder. Two copies of
        // BA without AB both become AB, so the second one is a duplicate.
        if (entry.reordered) {
            if (std::find(inOrder.begin(), inOrder.end(), *entry.reordered) == inOrder.end())
                entry.grouping = entry.reordered;
            else
                entry.fault = EntryFault::OtherOrder;
        }
        // Refused entries keep their text and position and are never counted as duplicates or
        // found.
        if (!entry.grouping) {
            check.invalid.push_back({std::u32string(entries[i]), int(i), entry.fault});
            continue;
        }
        // The grouping is recorded when its second copy is reached, so a grouping typed three
        // times is listed only once.
        if (++timesTyped[*entry.grouping] == 2)
            check.duplicates.push_back(*entry.grouping);
    }
    // found counts each right grouping at most once, however often it was typed; missing follows
    // the listing's order.
    for (const TypedGrouping &grouping : expected) {
        if (timesTyped.count(grouping))
            ++check.found;
        else
            check.missing.push_back(grouping);
    }
    return check;
}

} // namespace Practice
