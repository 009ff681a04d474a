#include "formula.h"

namespace Practice {
namespace {

unsigned long asUnsigned(int value)
{
    return value < 0 ? 0ul : static_cast<unsigned long>(value);
}

mpz_class factorial(int n)
{
    mpz_class value;
    mpz_fac_ui(value.get_mpz_t(), asUnsigned(n));
    return value;
}

mpz_class binomial(int n, int k)
{
    if (k > n)
        return 0;
    mpz_class value;
    mpz_bin_uiui(value.get_mpz_t(), asUnsigned(n), asUnsigned(k));
    return value;
}

} // namespace

mpz_class evaluate(const Formula &formula)
{
    const std::vector<int> &numbers = formula.numbers;
    switch (formula.shape) {
    case FormulaShape::Falling:
        return binomial(numbers[0], numbers[1]) * factorial(numbers[1]);
    case FormulaShape::Power: {
        mpz_class value;
        mpz_ui_pow_ui(value.get_mpz_t(), asUnsigned(numbers[0]), asUnsigned(numbers[1]));
        return value;
    }
    case FormulaShape::Factorial:
        return factorial(numbers[0]);
    case FormulaShape::Binomial:
        return binomial(numbers[0], numbers[1]);
    case FormulaShape::Multiset:
        return binomial(numbers[0] + numbers[1] - 1, numbers[1]);
    case FormulaShape::FactorialQuotient: {
        mpz_class value = factorial(numbers[0]);
        // Whole at every step while the divisors add up to at most a.
        for (std::size_t i = 1; i < numbers.size(); ++i)
            value /= factorial(numbers[i]);
        return value;
    }
    case FormulaShape::Product:
        return mpz_class(numbers[0]) * numbers[1];
    case FormulaShape::Sum:
        return mpz_class(numbers[0]) + numbers[1];
    case FormulaShape::Triangular:
        return mpz_class(numbers[0]) * (numbers[0] + 1) / 2;
    }
    return 0;
}

} // namespace Practice
