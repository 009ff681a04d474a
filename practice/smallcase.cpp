/*
 * Picks a small case for an exercise and sets it beside what a wrong model would count.
 * smallCaseOf shrinks an exercise until its whole list can be typed: it takes the nearest n and k
 * of the same model, or for the anagrams the word's letters with fewer copies. groupedCase builds
 * that small case's right list and the list that the error's kind counts, then groups both by what
 * each grouping stands for, so each right grouping sits beside the counted ones that match it.
 * Either step falls back to the exercise itself, or to no case, when a list would pass its limit.
 */
#include "smallcase.h"

#include "combinatorics/generation.h"
#include "combinatorics/kinds.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>

namespace Practice {
namespace {

// At most this many copies of a letter in a small case of the anagrams, and
// at most this many letters when the alike letters are labelled (6! orders).
constexpr int MaxSmallCopies = 2;
constexpr int MaxLabelledLetters = 6;

// False also when the model has no listing kind.
bool classIsN(Model model)
{
    const std::optional<Kind> kind = listingKind(model);
    return kind && TraitsOf(*kind).classIsN;
}

// At least two groupings are needed, so a one-item case is refused along with any case too big to
// type.
bool fitsSmallCase(const std::optional<Exercise> &exercise)
{
    return exercise && acceptsTypedList(*exercise) && exercise->count >= 2;
}

Exercise smallKindCase(const Exercise &exercise)
{
    // When the class is n, k follows n and is not searched on its own.
    const bool ownClassMatters = !classIsN(exercise.model);
    // The exercise is its own small case when its list can be typed and its class is 2 or more, or
    // when its class is n.
    if (fitsSmallCase(exercise) && (exercise.k >= 2 || !ownClassMatters))
        return exercise;
    std::optional<Exercise> best;
    int bestScore = 0;
    // Tries every n and class within MaxElements and MaxClass and keeps the nearest one that fits.
    // The strict comparison keeps the first of equal scores, so the smaller n and then the smaller
    // k win ties. From n 10 and k 4, n 4 with k 3 scores 6 + 1 = 7.
    for (int n = 1; n <= MaxElements; ++n) {
        for (int k = ownClassMatters ? 1 : n; k <= (ownClassMatters ? MaxClass : n); ++k) {
            std::optional<Exercise> candidate = makeExercise(exercise.model, n, k, exercise.context);
            if (!fitsSmallCase(candidate))
                continue;
            // Order does not show in a class of 1.
            const int score = std::abs(exercise.n - n) + std::abs(exercise.k - k) + (k < 2 && ownClassMatters ? 100 : 0);
            if (!best || score < bestScore) {
                best = std::move(candidate);
                bestScore = score;
            }
        }
    }
    // If nothing in range fits, the original exercise is returned.
    return best ? *best : exercise;
}

mpz_class anagramCount(const std::vector<int> &counts)
{
    // The numbers are the letter total followed by each count, so counts {2, 1} give 3, 2, 1.
    Formula formula {FormulaShape::FactorialQuotient, {std::accumulate(counts.begin(), counts.end(), 0)}};
    formula.numbers.insert(formula.numbers.end(), counts.begin(), counts.end());
    return evaluate(formula);
}

Exercise smallAnagramCase(const Exercise &exercise)
{
    // A typed-list exercise with at most MaxLabelledLetters letters is already small enough.
    if (acceptsTypedList(exercise) && exercise.n <= MaxLabelledLetters)
        return exercise;
    // The letters in the order the word first has them, each at most
    // MaxSmallCopies times, as long as the count stays small.
    std::vector<int> kept;
    for (const int count : exercise.multiplicities) {
        int copies = std::min(count, MaxSmallCopies);
        kept.push_back(copies);
        // Lowers the newest letter's copies while the count exceeds MaxTypedListCount. If even one
        // copy is too many, that letter and every later one are dropped.
        while (copies > 1 && anagramCount(kept) > MaxTypedListCount)
            kept.back() = --copies;
        if (anagramCount(kept) > MaxTypedListCount) {
            kept.pop_back();
            break;
        }
    }
    // Fewer than two letters leave nothing to order, so the original exercise stays.
    if (std::accumulate(kept.begin(), kept.end(), 0) < 2)
        return exercise;
    if (exercise.word.empty())
        return makeCountsExercise(kept, exercise.context).value_or(exercise);
    // The word's own letters, the first copies of each letter kept.
    std::string firstLetters;
    std::vector<int> taken(kept.size(), 0);
    std::string word;
    // Letters are numbered by first appearance to match kept's order. Each letter keeps only its
    // first kept copies, and letters past kept's end are dropped. With kept {1, 2, 2} for B, A, N,
    // the word BANANA gives BANAN.
    for (const char letter : exercise.word) {
        std::size_t index = firstLetters.find(letter);
        if (index == std::string::npos) {
            index = firstLetters.size();
            firstLetters += letter;
        }
        if (index < kept.size() && taken[index] < kept[index]) {
            ++taken[index];
            word += letter;
        }
    }
    return makeWordExercise(word, exercise.context).value_or(exercise);
}

// The kind whose list a wrong model counts in place of the model's own.
std::optional<Kind> countedKindOf(Model model, ErrorId error)
{
    using K = Kind;
    struct Row
    {
        Model model;
        std::optional<K> order;
        std::optional<K> repetition;
        std::optional<K> both;
        std::optional<K> alike;
    };
    // For each model, a row gives the kind listed when order, repetition, both, or alike objects
    // are mistaken; an empty entry means no such list. The anagrams have no row, so they get none
    // here.
    static const Row Rows[] {
        {Model::SimpleArrangements, K::SimpleCombinations, K::ArrangementsWithRepetition, K::CombinationsWithRepetition, {}},
        {Model::ArrangementsWithRepetition, K::CombinationsWithRepetition, K::SimpleArrangements, K::SimpleCombinations, {}},
        {Model::Permutations, K::SimpleCombinations, K::PermutationsWithRepetition, K::CombinationsWithRepetition, {}},
        {Model::PermutationsWithRepetition, K::CombinationsWithRepetition, K::Permutations, K::SimpleCombinations, {}},
        {Model::SimpleCombinations, K::SimpleArrangements, K::CombinationsWithRepetition, K::ArrangementsWithRepetition, {}},
        {Model::CombinationsWithRepetition, K::ArrangementsWithRepetition, K::SimpleCombinations, K::SimpleArrangements, {}},
        // The objects ordered among themselves is no list of the boxes.
        {Model::IdenticalIntoBoxes, {}, K::SimpleCombinations, K::SimpleArrangements, K::ArrangementsWithRepetition},
        {Model::DistinctIntoBoxes, K::CombinationsWithRepetition, K::SimpleArrangements, K::SimpleCombinations, {}},
    };
    for (const Row &row : Rows) {
        if (row.model != model)
            continue;
        switch (error) {
        case ErrorId::Order:
            return row.order;
        case ErrorId::Repetition:
            return row.repetition;
        case ErrorId::OrderAndRepetition:
            return row.both;
        case ErrorId::Alike:
            return row.alike;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The groupings of a kind as element values, or none past the limit.
std::optional<std::vector<TypedGrouping>> kindList(Kind kind, int n, int k)
{
    std::vector<TypedGrouping> list;
    // A kind without repetition has no groupings when k exceeds n, so the list is empty rather
    // than absent.
    if (!TraitsOf(kind).repeats && k > n)
        return list;
    GenerationSetup setup;
    setup.kind = kind;
    setup.elements = ElementSet::Numbers;
    setup.n = n;
    // A kind whose class is n is generated with k equal to n, whatever k was asked.
    setup.k = TraitsOf(kind).classIsN ? n : k;
    setup.maxEntries = MaxGroupedCount;
    ArrangementGenerator generator(setup);
    while (const Grouping *grouping = generator.next()) {
        TypedGrouping values;
        // Each character of the text becomes its value minus '0'.
        for (const char symbol : grouping->text())
            values.push_back(std::uint8_t(symbol - '0'));
        list.push_back(std::move(values));
    }
    // A full listing was cut short at MaxGroupedCount, so no list is returned rather than a
    // partial one.
    if (generator.listingFull())
        return std::nullopt;
    return list;
}

// Groups the two lists by what each grouping stands for.
template<typename RightKey, typename CountedKey>
std::vector<CaseGroup> grouped(const std::vector<TypedGrouping> &right, RightKey rightKey,
                               const std::vector<TypedGrouping> &counted, CountedKey countedKey)
{
    // The map orders the groups by ascending key. A key met in only one list gives a group whose
    // other side is empty.
    std::map<TypedGrouping, CaseGroup> groups;
    for (const TypedGrouping &grouping : right)
        groups[rightKey(grouping)].right.push_back(grouping);
    for (const TypedGrouping &grouping : counted)
        groups[countedKey(grouping)].counted.push_back(grouping);
    std::vector<CaseGroup> ordered;
    for (auto &[groupKey, group] : groups) {
        group.key = groupKey;
        ordered.push_back(std::move(group));
    }
    return ordered;
}

TypedGrouping itself(const TypedGrouping &grouping)
{
    return grouping;
}

TypedGrouping elements(TypedGrouping grouping)
{
    // Sorting drops the order, so arrangements of the same elements share one key.
    std::sort(grouping.begin(), grouping.end());
    return grouping;
}

// Each letter of the small case labelled with its copy: the word's letters
// in its order, or each counted symbol's copies in turn. The symbols are
// those of the right list: a word's distinct letters in alphabetical order.
std::vector<GroupedCase::Label> labelsOf(const Exercise &smallCase)
{
    std::vector<GroupedCase::Label> labels;
    if (smallCase.word.empty()) {
        // For counts, each symbol's copies are numbered in turn: {2, 1} gives (0,1), (0,2), (1,1).
        for (std::size_t symbol = 0; symbol < smallCase.multiplicities.size(); ++symbol)
            for (int copy = 1; copy <= smallCase.multiplicities[symbol]; ++copy)
                labels.push_back({std::uint8_t(symbol), std::uint8_t(copy)});
        return labels;
    }
    std::string alphabet = smallCase.word;
    std::sort(alphabet.begin(), alphabet.end());
    alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());
    std::map<char, int> copies;
    for (const char letter : smallCase.word)
        labels.push_back({std::uint8_t(alphabet.find(letter)), std::uint8_t(++copies[letter])});
    return labels;
}

std::optional<GroupedCase> anagramGroups(const Exercise &smallCase, ErrorId error)
{
    GroupedCase result;
    result.smallCase = smallCase;
    const std::vector<TypedGrouping> right = expectedList(smallCase);
    const int letters = smallCase.n;
    const int symbols = smallCase.k;
    std::vector<TypedGrouping> counted;
    if (error == ErrorId::Alike) {
        // Labelling stops at MaxLabelledLetters letters, that is 720 orders, so a longer word
        // gives no case.
        if (letters > MaxLabelledLetters)
            return std::nullopt;
        result.labels = labelsOf(smallCase);
        TypedGrouping order(std::size_t(letters), 0);
        std::iota(order.begin(), order.end(), std::uint8_t(0));
        // Starting from the sorted labels, next_permutation visits each of the n! orders once.
        do
            counted.push_back(order);
        while (std::next_permutation(order.begin(), order.end()));
        // An order of labelled letters is spelled back into symbols, so each right word is grouped
        // with every labelling that spells it.
        const auto spelled = [&](const TypedGrouping &order) {
            TypedGrouping word;
            for (const std::uint8_t label : order)
                word.push_back(result.labels[label].symbol);
            return word;
        };
        result.groups = grouped(right, itself, counted, spelled);
    } else if (error == ErrorId::Repetition) {
        // Every word of the letters, a letter as often as one likes.
        if (evaluate({FormulaShape::Power, {symbols, letters}}) > MaxGroupedCount)
            return std::nullopt;
        TypedGrouping word(std::size_t(letters), 0);
        // Counts in base symbols over letters places, from all zeros upward, the last place
        // changing fastest; 2 symbols and 2 letters give 00, 01, 10, 11. Words with the wrong
        // letter counts form groups that have no right entry.
        for (;;) {
            counted.push_back(word);
            int place = letters - 1;
            while (place >= 0 && word[std::size_t(place)] == symbols - 1)
                word[std::size_t(place--)] = 0;
            if (place < 0)
                break;
            ++word[std::size_t(place)];
        }
        result.groups = grouped(right, itself, counted, itself);
    } else {
        return std::nullopt;
    }
    result.countedTotal = int(counted.size());
    return result;
}

} // namespace

Exercise smallCaseOf(const Exercise &exercise)
{
    if (exercise.model == Model::Anagrams)
        return smallAnagramCase(exercise);
    return smallKindCase(exercise);
}

std::optional<GroupedCase> groupedCase(const Exercise &smallCase, ErrorId error)
{
    // Only a case whose whole list may be typed is grouped.
    if (!acceptsTypedList(smallCase))
        return std::nullopt;
    if (smallCase.model == Model::Anagrams)
        return anagramGroups(smallCase, error);
    const std::optional<Kind> kind = countedKindOf(smallCase.model, error);
    if (!kind)
        return std::nullopt;
    const std::optional<std::vector<TypedGrouping>> counted = kindList(*kind, smallCase.n, smallCase.k);
    if (!counted)
        return std::nullopt;
    GroupedCase result;
    result.smallCase = smallCase;
    result.countedKind = kind;
    // The class is n when the counted kind's class is n; otherwise it is the small case's k.
    result.countedClass = TraitsOf(*kind).classIsN ? smallCase.n : smallCase.k;
    result.countedTotal = int(counted->size());
    // Order is compared only when both kinds are ordered. Otherwise both lists are keyed by their
    // sorted elements, so combination 12 is grouped with arrangements 12 and 21.
    const bool orderCounts = TraitsOf(*listingKind(smallCase.model)).ordered && TraitsOf(*kind).ordered;
    const std::vector<TypedGrouping> right = expectedList(smallCase);
    result.groups = orderCounts ? grouped(right, itself, *counted, itself) : grouped(right, elements, *counted, elements);
    return result;
}

} // namespace Practice
