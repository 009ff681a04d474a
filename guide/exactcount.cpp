#include "exactcount.h"

#include "binomial/coefficients.h"
#include "binomial/natural.h"
#include "combinatorics/kinds.h"

#include <algorithm>
#include <numeric>

namespace Guide {
namespace {

using Binomial::Natural;

// n · (n − 1) · … · (n − k + 1) = n!/(n − k)!
Natural fallingProduct(int n, int k)
{
    Natural product;
    for (int factor = n; factor > n - k; --factor)
        product.multiply(std::uint32_t(factor));
    return product;
}

Natural power(int base, int exponent)
{
    Natural product;
    for (int i = 0; i < exponent; ++i)
        product.multiply(std::uint32_t(base));
    return product;
}

// C(n + k − 1, k), whose top reaches 197, past the binomial window's 99:
// after step j the value is C(n − 1 + j, j), a whole number, so each
// division is exact.
Natural multisetCoefficient(int n, int k)
{
    Natural value;
    for (int j = 1; j <= k; ++j) {
        value.multiply(std::uint32_t(n - 1 + j));
        value.divide(std::uint32_t(j));
    }
    return value;
}

} // namespace

Range elementRange()
{
    return {1, MaxCountedElements};
}

Range classRange(Kind kind, int n)
{
    const KindTraits &traits = TraitsOf(kind);
    if (traits.classIsN)
        return {n, n};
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
        return fallingProduct(n, k).toString();
    case CountFormula::Power:
        return power(n, k).toString();
    case CountFormula::Binomial:
        return Binomial::coefficient(n, k);
    case CountFormula::Multiset:
        return multisetCoefficient(n, k).toString();
    }
    return std::nullopt;
}

// Letter by letter: placing the j-th copy of a letter among the t letters
// placed so far multiplies by t and divides by j. Each value on the way is
// itself the count of anagrams of the letters placed, so every division is
// exact.
std::optional<std::string> exactAnagramCount(std::span<const int> multiplicities)
{
    // Each count checked before the sum, so that the sum cannot overflow.
    const bool eachInRange = std::all_of(multiplicities.begin(), multiplicities.end(),
                                         [](int count) { return elementRange().contains(count); });
    if (multiplicities.empty() || multiplicities.size() > std::size_t(MaxCountedElements) || !eachInRange
        || !elementRange().contains(std::accumulate(multiplicities.begin(), multiplicities.end(), 0)))
        return std::nullopt;
    Natural value;
    std::uint32_t placed = 0;
    for (const int count : multiplicities) {
        for (int j = 1; j <= count; ++j) {
            value.multiply(++placed);
            value.divide(std::uint32_t(j));
        }
    }
    return value.toString();
}

} // namespace Guide
