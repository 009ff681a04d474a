#include "coefficients.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace Binomial {
namespace {

// A natural number in base 10^9, least significant limb first. Four limbs
// hold every coefficient up to n = 99, and base 10^9 makes the decimal text
// a matter of padding each limb to nine digits.
class Natural
{
public:
    explicit Natural(std::uint32_t value) : m_limbs{value} {}

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : m_limbs) {
            carry += std::uint64_t(limb) * factor;
            limb = std::uint32_t(carry % Base);
            carry /= Base;
        }
        if (carry)
            m_limbs.push_back(std::uint32_t(carry));
    }

    // Only ever asked for exact quotients.
    void divide(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (auto limb = m_limbs.rbegin(); limb != m_limbs.rend(); ++limb) {
            const std::uint64_t current = remainder * Base + *limb;
            *limb = std::uint32_t(current / divisor);
            remainder = current % divisor;
        }
        assert(remainder == 0);
        while (m_limbs.size() > 1 && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

    std::string toString() const
    {
        std::string text = std::to_string(m_limbs.back());
        for (auto limb = m_limbs.rbegin() + 1; limb != m_limbs.rend(); ++limb) {
            const std::string digits = std::to_string(*limb);
            text.append(Digits - digits.size(), '0');
            text += digits;
        }
        return text;
    }

private:
    static constexpr std::uint64_t Base = 1'000'000'000;
    static constexpr std::size_t Digits = 9;
    std::vector<std::uint32_t> m_limbs;
};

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
