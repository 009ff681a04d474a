/*
 * Turns a calculator value into its display text: exponent form from a magnitude of 1,000,000 up,
 * a whole number when the value lies within a millionth of its truncation, and ten fixed decimals
 * otherwise.
 */
#include "calcformat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

std::string toText(long double x, std::chars_format format, int precision)
{
    std::array<char, 64> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, format, precision).ptr;
    return std::string(buffer.data(), end);
}

// A sign or a blank, 15 significant digits and a signed four-digit exponent:
// 23 characters in all.
std::string exponentForm(long double x)
{
    const std::string digits = toText(std::fabs(x), std::chars_format::scientific, 14);
    const std::size_t e = digits.find('e');
    // After the 'e' come a sign and at least two digits: for 1234567 the digits read
    // 1.23456700000000e+06, so "06" is padded to "0006" and the text becomes "
    // 1.23456700000000E+0006".
    const std::string exponent = digits.substr(e + 2);
    std::string text(1, x < 0 ? '-' : ' ');
    text += digits.substr(0, e);
    text += 'E';
    text += digits[e + 1];
    text.append(4 - exponent.size(), '0');
    text += exponent;
    return text;
}

} // namespace

std::string FormatCalcValue(long double x)
{
    if (std::fabs(x) >= 1000000)
        return exponentForm(x);
    const long double whole = std::trunc(x);
    if (std::fabs(x - whole) < 0.000001L)
        return std::to_string(static_cast<long long>(whole));
    return toText(x, std::chars_format::fixed, 10);
}
