/*
 * Arithmetic on the base-10^9 limbs of Natural. multiply and divide walk the limbs with a 64-bit
 * carry or remainder and then trim high zero limbs, so toString can print the top limb bare and
 * pad every lower one.
 */
#include "natural.h"

#include <cassert>

namespace Binomial {

void Natural::multiply(std::uint32_t factor)
{
    // A limb times a 32-bit factor, plus the carry, stays below 2^64.
    std::uint64_t carry = 0;
    for (std::uint32_t &limb : m_limbs) {
        carry += std::uint64_t(limb) * factor;
        limb = std::uint32_t(carry % Base);
        carry /= Base;
    }
    while (carry) {
        m_limbs.push_back(std::uint32_t(carry % Base));
        carry /= Base;
    }
    while (m_limbs.size() > 1 && m_limbs.back() == 0)
        m_limbs.pop_back();
}

void Natural::divide(std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    // Division runs from the most significant limb down, and each remainder moves into the next
    // lower limb.
    for (auto limb = m_limbs.rbegin(); limb != m_limbs.rend(); ++limb) {
        const std::uint64_t current = remainder * Base + *limb;
        *limb = std::uint32_t(current / divisor);
        remainder = current % divisor;
    }
    assert(remainder == 0);
    while (m_limbs.size() > 1 && m_limbs.back() == 0)
        m_limbs.pop_back();
}

std::string Natural::toString() const
{
    // For example, limbs {5, 12} print as "12" then "000000005", which gives 12000000005.
    std::string text = std::to_string(m_limbs.back());
    for (auto limb = m_limbs.rbegin() + 1; limb != m_limbs.rend(); ++limb) {
        const std::string digits = std::to_string(*limb);
        text.append(LimbDigits - digits.size(), '0');
        text += digits;
    }
    return text;
}

} // namespace Binomial
