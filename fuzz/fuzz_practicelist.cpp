// The practice's typed list, checked against the list made apart: every
// sequence of k of the elements 1..n (or every order of a word's letters)
// that the model keeps, in lexicographic order; the entries cut at blanks,
// commas and line ends; each entry read by the rules in the order they are
// told (a character that is no element, an element beyond n, the length, a
// repeat where none may be), a combination in another order taken as that
// combination unless the list has it in order too. The missing groupings,
// those typed twice and the invalid entries must be the same.
//
// The input: a model from the first byte (the six kinds, the two
// distribution models, or the anagrams of a word), n and k from the next
// two, for a word its letters (A to D) from the next ones; then the typed
// text, one character a byte.

#include "fuzzcheck.h"
#include "practice/typedlist.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace Practice;

// Each byte of the typed text picks the character at its value modulo this string's size, so a
// typed list mixes letters, separators and characters that neither reader accepts.
constexpr std::u32string_view Characters = U"ABCDEFABCDabcdef ,  ,\n\t\u00A0G1?\u00E9";
// Any of these characters ends an entry in entriesOf; a run of them counts as one break, and
// separators at either end give no empty entry.
constexpr std::u32string_view EntrySeparators = U" \t\u00A0\u202F,\n\r";

bool in(std::u32string_view set, char32_t c)
{
    return set.find(c) != std::u32string_view::npos;
}

// Maps a or A to 1 up to f or F to 6, and any other character to 0, which readKindEntry takes as
// an unknown symbol; since n is at most 6, these letters cover every element.
int letterValue(char32_t c)
{
    if (c >= U'a' && c <= U'f')
        return int(c - U'a') + 1;
    if (c >= U'A' && c <= U'F')
        return int(c - U'A') + 1;
    return 0;
}

// ordered means two orders of the same values are different groupings; repeats means a value may
// occur more than once in a grouping.
struct Rules
{
    bool ordered;
    bool repeats;
};

Rules rulesOf(Model model)
{
    // Arrangements and permutations are ordered without repeats, simple combinations neither,
    // combinations with repetition and identical boxes unordered with repeats, and every other
    // model, DistinctIntoBoxes included, ordered with repeats.
    switch (model) {
    case Model::SimpleArrangements:
    case Model::Permutations:
        return {true, false};
    case Model::SimpleCombinations:
        return {false, false};
    case Model::CombinationsWithRepetition:
    case Model::IdenticalIntoBoxes:
        return {false, true};
    default:
        return {true, true};
    }
}

// Every sequence of `length` values 0..base−1, in lexicographic order.
template<typename Keep>
std::vector<TypedGrouping> sequences(int base, int length, Keep keep)
{
    std::vector<TypedGrouping> kept;
    TypedGrouping sequence(std::size_t(length), 0);
    // Counts like an odometer in base `base`: places at base−1 roll to 0 and carry left, and the
    // first place below base−1 is raised. Base 2, length 2 gives 00, 01, 10, 11; with length 0 the
    // empty sequence is offered once. Values are 0-based.
    for (;;) {
        if (keep(sequence))
            kept.push_back(sequence);
        int place = length - 1;
        while (place >= 0 && sequence[std::size_t(place)] == base - 1)
            sequence[std::size_t(place--)] = 0;
        if (place < 0)
            return kept;
        ++sequence[std::size_t(place)];
    }
}

// fault starts as UnknownSymbol, so a reader that returns early without setting it names an
// unknown symbol; reordered marks an unordered entry typed out of order, whose grouping is then
// kept sorted.
struct Entry
{
    std::u32string text;
    bool valid = false;
    TypedGrouping grouping;
    bool reordered = false;
    EntryFault fault = EntryFault::UnknownSymbol;
};

std::vector<std::u32string> entriesOf(std::u32string_view text)
{
    std::vector<std::u32string> entries;
    std::u32string current;
    for (const char32_t c : text) {
        if (in(EntrySeparators, c)) {
            if (!current.empty())
                entries.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        entries.push_back(current);
    return entries;
}

// The rules are checked in this order: each character, then the length, then repeats. With n=3,
// k=2 and simple combinations, "AD" fails at D as BeyondElements, "AA" as Repeated, and "BA" is
// valid with grouping {1,2} and reordered set.
Entry readKindEntry(const std::u32string &text, int n, int k, Rules rules)
{
    Entry entry;
    entry.text = text;
    for (const char32_t c : text) {
        const int value = letterValue(c);
        if (value == 0)
            return entry;
        if (value > n) {
            entry.fault = EntryFault::BeyondElements;
            return entry;
        }
        entry.grouping.push_back(std::uint8_t(value));
    }
    // The length is checked only after every character has been read, so "G" with k=2 is an
    // unknown symbol, not a wrong length.
    if (int(entry.grouping.size()) != k) {
        entry.fault = EntryFault::WrongLength;
        return entry;
    }
    TypedGrouping sorted = entry.grouping;
    std::sort(sorted.begin(), sorted.end());
    // adjacent_find on the sorted copy finds any two equal values wherever they were typed.
    if (!rules.repeats && std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        entry.fault = EntryFault::Repeated;
        return entry;
    }
    entry.valid = true;
    // The sorted form is kept so that it compares equal to the expected list, whose unordered
    // groupings are increasing.
    if (!rules.ordered && sorted != entry.grouping) {
        entry.reordered = true;
        entry.grouping = sorted;
    }
    return entry;
}

// Symbols are indices into the word's sorted distinct letters. Since the length equals the sum of
// the counts, no symbol above its count means the entry is exactly an order of the word's letters.
// Word entries are never reordered.
Entry readWordEntry(const std::u32string &text, const std::string &letters, const std::vector<int> &counts, int length)
{
    Entry entry;
    entry.text = text;
    for (const char32_t c : text) {
        const char32_t capital = c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
        // The check below 0x80 keeps a non-ASCII character from matching a letter once it is
        // narrowed to char.
        const std::size_t symbol = capital < 0x80 ? letters.find(char(capital)) : std::string::npos;
        if (symbol == std::string::npos)
            return entry;
        entry.grouping.push_back(std::uint8_t(symbol));
    }
    if (int(entry.grouping.size()) != length) {
        entry.fault = EntryFault::WrongLength;
        return entry;
    }
    for (std::size_t symbol = 0; symbol < counts.size(); ++symbol) {
        if (std::count(entry.grouping.begin(), entry.grouping.end(), std::uint8_t(symbol)) > counts[symbol]) {
            entry.fault = EntryFault::Repeated;
            return entry;
        }
    }
    entry.valid = true;
    return entry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    // 8 selects a word; 0 to 5 are cast to Model directly; 6 and 7 are the two box models.
    const int choice = data[0] % 9;
    std::optional<Exercise> exercise;
    std::size_t used = 3;
    std::string word;
    if (choice == 8) {
        // A word is 2 to 6 letters, each from A to D, read from byte 3 on; byte 2 is skipped but
        // still counted in `used`.
        const std::size_t length = 2 + data[1] % 5;
        if (size < 3 + length)
            return 0;
        for (std::size_t i = 0; i < length; ++i)
            word += char('A' + data[3 + i] % 4);
        used += length;
        exercise = makeWordExercise(word);
    } else {
        const Model model = choice < 6 ? Model(choice) : choice == 6 ? Model::IdenticalIntoBoxes : Model::DistinctIntoBoxes;
        exercise = makeExercise(model, 1 + data[1] % 6, 1 + data[2] % 6);
    }
    if (!exercise || !acceptsTypedList(*exercise))
        return 0;

    std::u32string text;
    for (std::size_t i = used; i < size; ++i)
        text += Characters[data[i] % Characters.size()];
    const std::optional<TypedListCheck> check = checkTypedList(*exercise, text, {ElementSet::Letters, {}});
    require(check.has_value(), "a list the exercise accepts is checked");

    // The list itself, and the reading of each entry.
    std::vector<TypedGrouping> expected;
    std::vector<Entry> entries;
    if (!word.empty()) {
        std::string letters = word;
        std::sort(letters.begin(), letters.end());
        letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
        std::vector<int> counts;
        for (const char letter : letters)
            counts.push_back(int(std::count(word.begin(), word.end(), letter)));
        // Example "BAB": letters "AB", counts {1,2}; of the sequences of length 3 in base 2, the
        // kept ones are 011, 101 and 110, that is ABB, BAB and BBA.
        expected = sequences(int(letters.size()), int(word.size()), [&](const TypedGrouping &sequence) {
            for (std::size_t symbol = 0; symbol < counts.size(); ++symbol)
                if (std::count(sequence.begin(), sequence.end(), std::uint8_t(symbol)) != counts[symbol])
                    return false;
            return true;
        });
        for (const std::u32string &entry : entriesOf(text))
            entries.push_back(readWordEntry(entry, letters, counts, int(word.size())));
    } else {
        const Rules rules = rulesOf(exercise->model);
        // Sequences with an equal pair are dropped when repeats are forbidden, and those with a
        // descent when unordered. For n=3 and k=2 simple combinations, 01, 02 and 12 are kept,
        // which become 12, 13 and 23 after the shift below.
        expected = sequences(exercise->n, exercise->k, [&](const TypedGrouping &sequence) {
            for (std::size_t i = 0; i < sequence.size(); ++i) {
                for (std::size_t j = i + 1; j < sequence.size(); ++j) {
                    if (!rules.repeats && sequence[i] == sequence[j])
                        return false;
                    if (!rules.ordered && sequence[j] < sequence[i])
                        return false;
                }
            }
            return true;
        });
        // Kind groupings become 1-based to match readKindEntry; word groupings stay as 0-based
        // symbol indices, as readWordEntry writes them.
        for (TypedGrouping &grouping : expected)
            for (std::uint8_t &value : grouping)
                ++value;
        for (const std::u32string &entry : entriesOf(text))
            entries.push_back(readKindEntry(entry, exercise->n, exercise->k, rules));
    }
    require(check->expected == int(expected.size()), "the list's length is the count of the groupings kept");
    // An empty list is judged before the caps, so Empty wins over TooLong.
    if (entries.empty()) {
        require(check->fault == TypedListCheck::Fault::Empty, "a list of no entries is empty");
        return 0;
    }
    if (entries.size() > std::size_t(MaxTypedListEntries) || text.size() > std::size_t(MaxTypedListText)) {
        require(check->fault == TypedListCheck::Fault::TooLong, "a list past the caps is refused");
        return 0;
    }
    require(check->fault == TypedListCheck::Fault::None, "a list within the caps is checked");

    // Collected before the loop, so a reordered entry becomes OtherOrder whether its in-order
    // typing comes before or after it.
    std::vector<TypedGrouping> inOrder;
    for (const Entry &entry : entries)
        if (entry.valid && !entry.reordered)
            inOrder.push_back(entry.grouping);
    std::vector<InvalidEntry> invalid;
    std::vector<TypedGrouping> duplicates;
    std::map<TypedGrouping, int> times;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry &entry = entries[i];
        if (entry.valid && entry.reordered
            && std::find(inOrder.begin(), inOrder.end(), entry.grouping) != inOrder.end()) {
            entry.valid = false;
            entry.fault = EntryFault::OtherOrder;
        }
        if (!entry.valid) {
            invalid.push_back({entry.text, int(i), entry.fault});
        } else if (++times[entry.grouping] == 2) {
            duplicates.push_back(entry.grouping);
        }
    }
    std::vector<TypedGrouping> missing;
    for (const TypedGrouping &grouping : expected)
        if (!times.count(grouping))
            missing.push_back(grouping);

    require(check->missing == missing, "the missing groupings are those of the list not typed, in its order");
    require(check->duplicates == duplicates, "the groupings typed twice are named once, in the order typed");
    // Every valid grouping lies in the expected list, so the distinct ones typed plus the missing
    // ones make the whole list.
    require(check->found == int(expected.size() - missing.size()), "found and missing make the list");
    require(check->invalid.size() == invalid.size(), "every invalid entry is named");
    for (std::size_t i = 0; i < invalid.size(); ++i) {
        require(check->invalid[i].text == invalid[i].text && check->invalid[i].index == invalid[i].index,
                "an invalid entry is named as typed, with its place");
        require(check->invalid[i].fault == invalid[i].fault, "an invalid entry is refused for the first rule it breaks");
    }
    return 0;
}
