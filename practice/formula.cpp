/*
 * Turns a Formula into its exact value as a GMP integer, one case for each shape. The named counts
 * go to ExactCounts, and the factorial quotient, product, sum and triangular number are worked out
 * here.
 */
#include "formula.h"

#include "combinatorics/exactcounts.h"

namespace Practice {

using ExactCounts::binomial;
using ExactCounts::factorial;

mpz_class evaluate(const Formula &formula)
{
    const std::vector<int> &numbers = formula.numbers;
    switch (formula.shape) {
    case FormulaShape::Falling:
        return ExactCounts::falling(numbers[0], numbers[1]);
    case FormulaShape::Power:
        return ExactCounts::power(numbers[0], numbers[1]);
    case FormulaShape::Factorial:
        return factorial(numbers[0]);
    case FormulaShape::Binomial:
        return binomial(numbers[0], numbers[1]);
    case FormulaShape::Multiset:
        return ExactCounts::multiset(numbers[0], numbers[1]);
    case FormulaShape::FactorialQuotient: {
        mpz_class value = factorial(numbers[0]);
        // Whole at every step while the divisors add up to at most a.
        for (std::size_t i = 1; i < numbers.size(); ++i)
            value /= factorial(numbers[i]);
        return value;
    }
    case FormulaShape::Product:
        // The first factor is made an mpz_class before the product, so the product is taken in GMP
        // and not in int.
        return mpz_class(numbers[0]) * numbers[1];
    case FormulaShape::Sum:
        return mpz_class(numbers[0]) + numbers[1];
    case FormulaShape::Triangular:
        // For n = 4 this gives 4·5/2 = 10. One of n and n + 1 is always even, so the division is
        // exact.
        return mpz_class(numbers[0]) * (numbers[0] + 1) / 2;
    }
    return 0;
}

} // namespace Practice
