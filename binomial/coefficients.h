#pragma once

#include <string>
#include <vector>

// Binomial coefficients as exact decimal texts. The largest one the window
// shows, C(99, 49), has 29 digits, more than a 64-bit integer or the mantissa
// of a long double holds, so every digit shown is computed exactly.
namespace Binomial {

inline constexpr int MaxExponent = 99;

// C(n, 0) .. C(n, n), for 0 <= n <= MaxExponent.
std::vector<std::string> pascalRow(int n);

// C(n, k), for 0 <= k <= n <= MaxExponent.
std::string coefficient(int n, int k);

// The sum of row n, 2^n: the subsets of n elements, of every size. For
// 0 <= n <= MaxExponent.
std::string rowTotal(int n);

} // namespace Binomial
