#include "coefficients.h"

#include "natural.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace Binomial {
namespace {

// C(n, j) = C(n, j - 1) * (n - j + 1) / j, and the division is exact: the
// running value stays a whole number from C(n, 0) = 1 onwards.
void nextInRow(Natural &value, int n, int j)
{
    value.multiply(std::uint32_t(n - j + 1));
    value.divide(std::uint32_t(j));
}

} // namespace

std::vector<std::string> pascalRow(int n)
{
    assert(n >= 0 && n <= MaxExponent);
    std::vector<std::string> row;
    row.reserve(std::size_t(n) + 1);
    Natural value(1);
    row.push_back(value.toString());
    for (int j = 1; j <= n; ++j) {
        nextInRow(value, n, j);
        row.push_back(value.toString());
    }
    return row;
}

std::string coefficient(int n, int k)
{
    assert(k >= 0 && k <= n && n <= MaxExponent);
    Natural value(1);
    for (int j = 1; j <= std::min(k, n - k); ++j)
        nextInRow(value, n, j);
    return value.toString();
}

} // namespace Binomial
