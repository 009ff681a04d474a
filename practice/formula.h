#pragma once

#include <gmpxx.h>

#include <vector>

// A count's formula as data: its shape and its numbers, the same in every
// language. The window writes it ("C(10, 3) = 10!/(3!·7!) = 120") and the
// core evaluates it, so the two can never disagree about what was counted.
namespace Practice {

enum class FormulaShape {
    // D(n, k) = n!/(n − k)! = n·(n − 1)·…·(n − k + 1); numbers {n, k}.
    Falling,
    // b^e; numbers {b, e}.
    Power,
    // n! = P(n); numbers {n}.
    Factorial,
    // C(n, k) = n!/(k!·(n − k)!); numbers {n, k}.
    Binomial,
    // C(n + k − 1, k) = (n + k − 1)!/(k!·(n − 1)!), the combinations with
    // repetition of n elements in class k; numbers {n, k}.
    Multiset,
    // a!/(b!·c!·…): the anagrams' count, and the formulas that divide by too
    // few factorials; numbers {a, b, c, …}, the divisors in the order the
    // word first uses its letters.
    FactorialQuotient,
    // a·b; numbers {a, b}.
    Product,
    // a + b; numbers {a, b}.
    Sum,
    // 1 + 2 + … + n = n(n + 1)/2; numbers {n}.
    Triangular,
};

struct Formula
{
    FormulaShape shape = FormulaShape::Factorial;
    std::vector<int> numbers;

    bool operator==(const Formula &) const = default;
};

// The formula's value, exact. D(n, k) and C(n, k) are 0 for k > n, as
// there is no such grouping. Every number is expected to be at least 0
// (and n at least 1 for Multiset).
mpz_class evaluate(const Formula &formula);

} // namespace Practice
