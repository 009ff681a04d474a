#include "counting.h"

#include "kinds.h"

#include <algorithm>

namespace {

std::int32_t power(int base, int exponent)
{
    std::int32_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

} // namespace

std::int32_t RangeProduct(std::uint8_t a, std::uint8_t b)
{
    std::int32_t result = 1;
    while (a < b) {
        ++a;
        result *= a;
    }
    return result;
}

std::int32_t ArrangementCount(Kind kind, int n, int k)
{
    const KindTraits &traits = TraitsOf(kind);
    if (traits.classIsN)
        k = n;
    // The counts work on 8-bit unsigned n and k, wrapping as such bytes do.
    const auto un = std::uint8_t(n);
    const auto uk = std::uint8_t(k);
    switch (traits.formula) {
    case CountFormula::Falling:
        return RangeProduct(std::uint8_t(un - uk), un);
    case CountFormula::Power:
        return power(n, k);
    case CountFormula::Binomial:
        return RangeProduct(std::uint8_t(un - uk), un) / RangeProduct(1, uk);
    case CountFormula::Multiset:
        return RangeProduct(std::uint8_t(un - 1), std::uint8_t(un + uk - 1)) / RangeProduct(1, uk);
    }
    return 0;
}

bool hasOwnClass(Kind kind)
{
    return !TraitsOf(kind).classIsN;
}

// The kinds with repetition take any class up to the largest; the others
// at most n - 1.
ClassLimit UpdateClassLimit(Kind kind, int n, int classSize)
{
    const KindTraits &traits = TraitsOf(kind);
    if (traits.repeats && !traits.classIsN)
        return {MaxClass, classSize};
    const int maximum = std::max(1, n - 1);
    return {maximum, std::clamp(classSize, 1, maximum)};
}
