/*
 * Wraps GMP's exact factorial, binomial and power for int arguments and builds the falling and
 * multiset counts from them.
 */
#include "exactcounts.h"

namespace ExactCounts {
namespace {

unsigned long asUnsigned(int value)
{
    // A negative value becomes 0 before reaching the unsigned GMP calls, so factorial(-2) gives
    // 0!, which is 1.
    return value < 0 ? 0ul : static_cast<unsigned long>(value);
}

} // namespace

mpz_class factorial(int n)
{
    mpz_class value;
    mpz_fac_ui(value.get_mpz_t(), asUnsigned(n));
    return value;
}

mpz_class binomial(int n, int k)
{
    mpz_class value;
    mpz_bin_uiui(value.get_mpz_t(), asUnsigned(n), asUnsigned(k));
    return value;
}

mpz_class falling(int n, int k)
{
    return binomial(n, k) * factorial(k);
}

mpz_class power(int base, int exponent)
{
    mpz_class value;
    mpz_ui_pow_ui(value.get_mpz_t(), asUnsigned(base), asUnsigned(exponent));
    return value;
}

mpz_class multiset(int n, int k)
{
    return binomial(n + k - 1, k);
}

} // namespace ExactCounts
