#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Binomial {

// A natural number of any size, for exact counts: C(99, 49) has 29 digits,
// 99^99 has 198. Only multiplication and exact division by small factors are
// needed, as every count here is a product of small integers over another.
class Natural
{
public:
    explicit Natural(std::uint32_t value = 1) : m_limbs{value} {}

    void multiply(std::uint32_t factor);
    // The caller knows the quotient is whole; a remainder is a bug.
    void divide(std::uint32_t divisor);
    std::string toString() const;

private:
    // Base 10^9 makes the decimal text a matter of padding each limb.
    static constexpr std::uint64_t Base = 1'000'000'000;
    static constexpr std::size_t LimbDigits = 9;
    // Least significant first.
    std::vector<std::uint32_t> m_limbs;
};

} // namespace Binomial
