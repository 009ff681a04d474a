#include "coefficients.h"

#include <gmpxx.h>

#include <cassert>

namespace Binomial {

std::vector<std::string> pascalRow(int n)
{
    assert(n >= 0 && n <= MaxExponent);
    std::vector<std::string> row;
    row.reserve(std::size_t(n) + 1);
    for (int k = 0; k <= n; ++k)
        row.push_back(coefficient(n, k));
    return row;
}

std::string coefficient(int n, int k)
{
    assert(k >= 0 && k <= n && n <= MaxExponent);
    mpz_class value;
    mpz_bin_uiui(value.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
    return value.get_str();
}

} // namespace Binomial
