#include "coefficients.h"

#include <gmpxx.h>

#include <cassert>

namespace Binomial {

std::vector<std::string> pascalRow(int n)
{
    assert(n >= 0 && n <= MaxExponent);
    std::vector<std::string> row;
    row.reserve(std::size_t(n) + 1);
    // C(n, j) = C(n, j − 1) · (n − j + 1) / j, one number carried along the
    // row rather than each term computed afresh.
    mpz_class value = 1;
    row.push_back(value.get_str());
    for (int j = 1; j <= n; ++j) {
        value *= static_cast<unsigned long>(n - j + 1);
        mpz_divexact_ui(value.get_mpz_t(), value.get_mpz_t(), static_cast<unsigned long>(j));
        row.push_back(value.get_str());
    }
    return row;
}

std::string coefficient(int n, int k)
{
    assert(k >= 0 && k <= n && n <= MaxExponent);
    mpz_class value;
    mpz_bin_uiui(value.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
    return value.get_str();
}

std::string rowTotal(int n)
{
    assert(n >= 0 && n <= MaxExponent);
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), 2, static_cast<unsigned long>(n));
    return value.get_str();
}

} // namespace Binomial
