#pragma once

#include <gmpxx.h>

// The kinds' counts as exact integers of any size. A negative argument
// counts as 0.
namespace ExactCounts {

mpz_class factorial(int n);
// C(n, k), 0 for k > n.
mpz_class binomial(int n, int k);
// n · (n − 1) · … · (n − k + 1) = n!/(n − k)!: the k chosen, in each of
// their k! orders.
mpz_class falling(int n, int k);
mpz_class power(int base, int exponent);
// C(n + k − 1, k), whose top reaches past the binomial window's 99.
mpz_class multiset(int n, int k);

} // namespace ExactCounts
