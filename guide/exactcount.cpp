/*
 * Turns a student's case into an exact decimal count. The ranges decide first whether a case is
 * counted at all; only then does the kind's formula pick one of the ExactCounts functions, whose
 * big integer is written out as text. Anagram counts divide the factorial of the letters' total by
 * the factorial of each letter's count.
 */
#include "exactcount.h"

#include "combinatorics/exactcounts.h"
#include "combinatorics/kinds.h"

#include <gmpxx.h>

#include <algorithm>
#include <numeric>

namespace Guide {

using ExactCounts::factorial;


Range elementRange()
{
    return {1, MaxCountedElements};
}

Range classRange(Kind kind, int n)
{
    const KindTraits &traits = TraitsOf(kind);
    // Permutations take k = n, so their range holds one class: n = 5 gives 5..5.
    if (traits.classIsN)
        return {n, n};
    // Without repetition k stops at n; with repetition it may pass n, up to 99.
    return {1, traits.repeats ? MaxCountedClass : n};
}

bool isCountable(const KindCase &kindCase)
{
    return elementRange().contains(kindCase.n) && classRange(kindCase.kind, kindCase.n).contains(kindCase.k);
}

std::optional<std::string> exactCount(const KindCase &kindCase)
{
    if (!isCountable(kindCase))
        return std::nullopt;
    const auto [kind, n, k] = kindCase;
    switch (TraitsOf(kind).formula) {
    case CountFormula::Falling:
        return ExactCounts::falling(n, k).get_str();
    case CountFormula::Power:
        return ExactCounts::power(n, k).get_str();
    case CountFormula::Binomial:
        return ExactCounts::binomial(n, k).get_str();
    case CountFormula::Multiset:
        return ExactCounts::multiset(n, k).get_str();
    }
    return std::nullopt;
}

std::optional<std::string> exactAnagramCount(std::span<const int> multiplicities)
{
    // Each count checked before the sum, so that the sum cannot overflow.
    const bool eachInRange = std::all_of(multiplicities.begin(), multiplicities.end(),
                                         [](int count) { return elementRange().contains(count); });
    if (multiplicities.empty() || multiplicities.size() > std::size_t(MaxCountedElements) || !eachInRange)
        return std::nullopt;
    const int letters = std::accumulate(multiplicities.begin(), multiplicities.end(), 0);
    // Nine counts of 12 each pass one by one, but their total of 108 is above 99, so no count is
    // given.
    if (!elementRange().contains(letters))
        return std::nullopt;
    // Every division is exact: the quotient so far counts the arrangements
    // in which the copies of the letters divided out are alike.
    mpz_class value = factorial(letters);
    // For MISSISSIPPI's counts 1, 4, 4, 2: 11! = 39916800, then /1!, /4!, /4!, /2! gives 1663200,
    // 69300 and finally 34650.
    for (const int count : multiplicities)
        mpz_divexact(value.get_mpz_t(), value.get_mpz_t(), factorial(count).get_mpz_t());
    return value.get_str();
}

} // namespace Guide
