/*
 * Maps each guide outcome to the inputs its panel asks for, the combinatorics window's kind that
 * counts it, and its formula, and fills that formula with numbers. kindCaseOf joins inputsOf and
 * kindOf into a case checked by isCountable. filledFormula and filledAnagramFormula write the
 * user's numbers into the strings formula returns.
 */
#include "outcome.h"

#include <numeric>

namespace Guide {

Inputs inputsOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::SimpleArrangements:
    case Outcome::ArrangementsWithRepetition:
    case Outcome::SimpleCombinations:
    case Outcome::CombinationsWithRepetition:
        return Inputs::ElementsAndClass;
    case Outcome::Permutations:
    case Outcome::PermutationsWithRepetition:
    case Outcome::CombinationsWithRepetitionOfClassN:
        return Inputs::Elements;
    case Outcome::Anagrams:
        return Inputs::Multiplicities;
    case Outcome::OneWayOnly:
    case Outcome::OrderedFromAlike:
    case Outcome::ChosenFromAlike:
        return Inputs::Nothing;
    }
    // Reached only for a value outside the enumerators; the same holds after the other switches.
    return Inputs::Nothing;
}

std::optional<Kind> kindOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::SimpleArrangements:
    case Outcome::ArrangementsWithRepetition:
    case Outcome::Permutations:
    case Outcome::PermutationsWithRepetition:
    case Outcome::SimpleCombinations:
    case Outcome::CombinationsWithRepetition:
        // The first six outcomes are numbered as the window's kinds.
        return Kind(int(outcome));
    case Outcome::CombinationsWithRepetitionOfClassN:
        return Kind::CombinationsWithRepetition;
    case Outcome::Anagrams:
    case Outcome::OneWayOnly:
    case Outcome::OrderedFromAlike:
    case Outcome::ChosenFromAlike:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<KindCase> kindCaseOf(Outcome outcome, int n, int k)
{
    const auto kind = kindOf(outcome);
    if (!kind)
        return std::nullopt;
    // Where the class is n, the k given is ignored: Permutations with n 5 and k 2 make the case
    // {Permutations, 5, 5}.
    const KindCase kindCase{*kind, n, inputsOf(outcome) == Inputs::Elements ? n : k};
    if (!isCountable(kindCase))
        return std::nullopt;
    return kindCase;
}

std::optional<std::string> fixedCount(Outcome outcome)
{
    if (outcome == Outcome::OneWayOnly)
        return "1";
    return std::nullopt;
}

std::string_view formula(Outcome outcome)
{
    switch (outcome) {
    case Outcome::SimpleArrangements:
        return "n!/(n − k)!";
    case Outcome::ArrangementsWithRepetition:
        return "n^k";
    case Outcome::Permutations:
        return "n!";
    case Outcome::PermutationsWithRepetition:
        return "n^n";
    case Outcome::SimpleCombinations:
        return "n!/(k!·(n − k)!)";
    case Outcome::CombinationsWithRepetition:
        return "(n + k − 1)!/(k!·(n − 1)!)";
    case Outcome::CombinationsWithRepetitionOfClassN:
        // The formula above with k = n, written so that it reads as such.
        return "(n + n − 1)!/(n!·(n − 1)!)";
    case Outcome::Anagrams:
        return "n!/(n₁!·n₂!·…·nᵣ!)";
    case Outcome::OneWayOnly:
        return "1";
    case Outcome::OrderedFromAlike:
    case Outcome::ChosenFromAlike:
        return {};
    }
    return {};
}

// The formulas of the kinds hold no letters but n and k, so each can be
// filled in place.
std::string filledFormula(Outcome outcome, int n, int k)
{
    // Outcomes without a kind, OneWayOnly's "1" among them, give nothing here.
    if (!kindOf(outcome))
        return {};
    std::string filled;
    // The formulas are UTF-8, so − and · are copied byte by byte; none of their bytes is below
    // 0x80, so none is taken for n or k. The class-n formula with n 4 gives (4 + 4 − 1)!/(4!·(4 −
    // 1)!).
    for (const char c : formula(outcome)) {
        if (c == 'n')
            filled += std::to_string(n);
        else if (c == 'k')
            filled += std::to_string(k);
        else
            filled += c;
    }
    return filled;
}

std::string filledAnagramFormula(std::span<const int> multiplicities)
{
    if (multiplicities.empty())
        return {};
    std::string divisor;
    // Counts 3 2 give the divisor 3!·2! and the result 5!/(3!·2!); the separator goes before each
    // count but the first.
    for (const int count : multiplicities)
        divisor += (divisor.empty() ? "" : "·") + std::to_string(count) + "!";
    const int total = std::accumulate(multiplicities.begin(), multiplicities.end(), 0);
    return std::to_string(total) + "!/(" + divisor + ")";
}

} // namespace Guide
