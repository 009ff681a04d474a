#include "smallcase.h"

#include "combinatorics/kinds.h"

#include <algorithm>
#include <functional>
#include <map>

namespace Practice {

namespace {

using Sequence = std::vector<int>;

// What a kind of grouping allows: the traits of the kinds, read apart from
// the generation so that the two can be checked against each other.
struct Rules
{
    bool ordered;
    bool repeats;
};

Rules rulesOf(Kind kind)
{
    return {TraitsOf(kind).ordered, TraitsOf(kind).repeats};
}

bool hasRepeat(const Sequence &sequence)
{
    Sequence sorted = sequence;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

// The grouping of a kind that a sequence of elements stands for, or none
// when the kind has no such grouping.
std::optional<Sequence> groupingOf(const Sequence &sequence, Rules rules)
{
    if (!rules.repeats && hasRepeat(sequence))
        return std::nullopt;
    Sequence grouping = sequence;
    if (!rules.ordered)
        std::sort(grouping.begin(), grouping.end());
    return grouping;
}

// Every grouping of a kind of n elements in class k, in the listing's
// order: the sequences in lexicographic order, each kept when it is its
// kind's own way of writing its grouping.
std::vector<Sequence> groupings(Rules rules, int n, int k)
{
    std::vector<Sequence> kept;
    Sequence sequence(std::size_t(k), 1);
    while (true) {
        if (const auto grouping = groupingOf(sequence, rules); grouping && *grouping == sequence)
            kept.push_back(sequence);
        int position = k - 1;
        while (position >= 0 && sequence[std::size_t(position)] == n)
            sequence[std::size_t(position--)] = 1;
        if (position < 0)
            return kept;
        ++sequence[std::size_t(position)];
    }
}

std::string lettersOf(const Sequence &sequence)
{
    std::string letters;
    for (const int element : sequence)
        letters += char('A' + element - 1);
    return letters;
}

// The kind whose count is the wrong model's formula with the exercise's own
// numbers in it, when there is one: the wrong reasoning then counts
// groupings of the same elements and places, which can be set side by side.
std::optional<Kind> comparableKind(const Exercise &exercise, const Formula &formula)
{
    const Kind right = *listingKind(exercise.model);
    const int n = exercise.n;
    const int k = TraitsOf(right).classIsN ? n : exercise.k;
    const std::vector<int> &numbers = formula.numbers;
    if (formula.shape == FormulaShape::Factorial)
        return numbers == std::vector<int> {n} && k == n ? std::optional(Kind::Permutations) : std::nullopt;
    if (numbers != std::vector<int> {n, k})
        return std::nullopt;
    switch (formula.shape) {
    case FormulaShape::Falling: return Kind::SimpleArrangements;
    case FormulaShape::Power: return Kind::ArrangementsWithRepetition;
    case FormulaShape::Binomial: return Kind::SimpleCombinations;
    case FormulaShape::Multiset: return Kind::CombinationsWithRepetition;
    default: return std::nullopt;
    }
}

// The right groupings, each with the wrong groupings that stand for it.
void compare(SmallCase &small, const std::vector<Sequence> &rightList,
             const std::vector<Sequence> &wrongList, const std::vector<std::string> &wrongTexts,
             const std::function<std::optional<Sequence>(const Sequence &)> &asRight)
{
    std::map<Sequence, std::vector<std::string>> counted;
    for (std::size_t i = 0; i < wrongList.size(); ++i) {
        if (const auto grouping = asRight(wrongList[i]))
            counted[*grouping].push_back(wrongTexts[i]);
        else
            small.notAllowed.push_back(wrongTexts[i]);
    }
    for (const Sequence &grouping : rightList)
        small.groups.push_back({lettersOf(grouping), counted[grouping]});
    small.compared = true;
}

SmallCase kindCase(const Exercise &exercise, const WrongModel *wrong)
{
    SmallCase small;
    const Kind right = *listingKind(exercise.model);
    const Rules rules = rulesOf(right);
    small.kind = right;
    // Three elements when the class is n (6 to 27 groupings), otherwise four
    // elements in class 2 (6 to 16).
    small.n = TraitsOf(right).classIsN ? 3 : 4;
    small.k = TraitsOf(right).classIsN ? 3 : 2;
    const std::vector<Sequence> rightList = groupings(rules, small.n, small.k);
    const std::optional<Kind> wrongKind = wrong ? comparableKind(exercise, wrong->formula) : std::nullopt;
    if (!wrongKind || *wrongKind == right) {
        for (const Sequence &grouping : rightList)
            small.groups.push_back({lettersOf(grouping), {lettersOf(grouping)}});
        return small;
    }
    const std::vector<Sequence> wrongList = groupings(rulesOf(*wrongKind), small.n, small.k);
    std::vector<std::string> wrongTexts;
    for (const Sequence &grouping : wrongList)
        wrongTexts.push_back(lettersOf(grouping));
    compare(small, rightList, wrongList, wrongTexts,
            [rules](const Sequence &sequence) { return groupingOf(sequence, rules); });
    return small;
}

// The anagrams of AAB: three words. Taken with its two A told apart, the
// six orders of A1, A2 and B; taken with repeats, every word of three
// letters A and B.
SmallCase anagramCase(const WrongModel *wrong)
{
    SmallCase small;
    small.word = "AAB";
    const Sequence letters {1, 1, 2};
    auto isAnagram = [&letters](const Sequence &sequence) {
        Sequence sorted = sequence;
        std::sort(sorted.begin(), sorted.end());
        return sorted == letters;
    };
    std::vector<Sequence> rightList;
    for (const Sequence &sequence : groupings({true, true}, 2, 3)) {
        if (isAnagram(sequence))
            rightList.push_back(sequence);
    }
    const ErrorId error = wrong ? wrong->error : ErrorId::NoModel;
    if (error == ErrorId::Alike) {
        // Elements 1 and 2 are A1 and A2, element 3 is B.
        const std::vector<Sequence> wrongList = groupings({true, false}, 3, 3);
        std::vector<std::string> wrongTexts;
        for (const Sequence &sequence : wrongList) {
            std::string text;
            for (const int element : sequence)
                text += element == 3 ? std::string("B") : "A" + std::to_string(element);
            wrongTexts.push_back(text);
        }
        small.labelled = true;
        compare(small, rightList, wrongList, wrongTexts, [](const Sequence &sequence) {
            Sequence word;
            for (const int element : sequence)
                word.push_back(element == 3 ? 2 : 1);
            return std::optional(word);
        });
        return small;
    }
    if (error == ErrorId::Repetition) {
        const std::vector<Sequence> wrongList = groupings({true, true}, 2, 3);
        std::vector<std::string> wrongTexts;
        for (const Sequence &sequence : wrongList)
            wrongTexts.push_back(lettersOf(sequence));
        compare(small, rightList, wrongList, wrongTexts,
                [&isAnagram](const Sequence &sequence) {
                    return isAnagram(sequence) ? std::optional(sequence) : std::nullopt;
                });
        return small;
    }
    for (const Sequence &sequence : rightList)
        small.groups.push_back({lettersOf(sequence), {lettersOf(sequence)}});
    return small;
}

} // namespace

int SmallCase::wrongCount() const
{
    int count = int(notAllowed.size());
    for (const SmallCaseGroup &group : groups)
        count += int(group.counted.size());
    return count;
}

SmallCase smallCase(const Exercise &exercise, const WrongModel *wrong)
{
    if (exercise.model == Model::Anagrams)
        return anagramCase(wrong);
    return kindCase(exercise, wrong);
}

} // namespace Practice
