#include "calcoperations.h"

#include <cmath>
#include <numbers>

namespace {

// The calculator's fixed overflow limits: a base or exponent at or beyond
// them is an overflow error, whether or not the power would fit the
// extended range, so that results agree with the documented examples.
constexpr long double PowerBaseHigh = 2500.1L;
constexpr long double PowerBaseLow = -2800.1L;
constexpr long double PowerExponentLimit = 20;

bool isWhole(long double x)
{
    return std::trunc(x) == x;
}

bool isOdd(long double whole)
{
    return std::fmod(whole, 2.0L) != 0;
}

// True when 1/b is an odd whole number, allowing for the rounding of the
// reciprocal: 1/(1/15) is not exactly 15 in any binary format.
bool isOddRoot(long double b)
{
    const long double reciprocal = 1 / b;
    const long double whole = std::nearbyint(reciprocal);
    return std::fabs(reciprocal - whole) <= 1e-15L * std::fabs(whole) && isOdd(whole);
}

// a to the power p, where b is the exponent as written (p is -b for #).
EvalError power(long double a, long double b, long double p, long double &result)
{
    if (a >= PowerBaseHigh || a <= PowerBaseLow || b >= PowerExponentLimit)
        return EvalError::Overflow;
    if (a > 0) {
        result = std::exp(p * std::log(a));
    } else if (a == 0) {
        result = 0;
    } else if (isWhole(b)) {
        result = std::exp(p * std::log(-a));
        if (isOdd(b))
            result = -result;
    } else if (isOddRoot(b)) {
        result = -std::exp(p * std::log(-a));
    } else {
        return EvalError::ImaginaryPower;
    }
    return EvalError::None;
}

// The inverse sine and cosine through the arc tangent, in the unit that f
// gives.
long double arcSine(long double x, long double f)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    if (x == 1)
        return pi / (2 * f);
    if (x == -1)
        return -pi / (2 * f);
    return std::atan(x / std::sqrt(1 - x * x)) / f;
}

long double arcCosine(long double x, long double f)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    if (x == 0)
        return pi / (2 * f);
    const long double angle = std::atan(std::sqrt(1 - x * x) / x) / f;
    return x < 0 ? angle + pi / f : angle;
}

} // namespace

EvalError applyBinary(unsigned char code, long double a, long double b, long double &result)
{
    switch (code) {
    case '+':
        result = a + b;
        break;
    case '-':
        result = a - b;
        break;
    case '*':
        result = a * b;
        break;
    case '/':
        if (b == 0)
            return EvalError::DivisionByZero;
        result = a / b;
        break;
    case '^':
        return power(a, b, b, result);
    case '#':
        return power(a, b, -b, result);
    }
    return EvalError::None;
}

EvalError applyFunction(unsigned char code, long double x, long double f, long double &result)
{
    static const long double Ln10 = std::log(10.0L);
    switch (code) {
    case 'c':
        if (x >= PowerBaseHigh || x <= PowerBaseLow)
            return EvalError::Overflow;
        result = std::exp(x);
        break;
    case 'f':
        if (x <= -PowerBaseHigh || x >= -PowerBaseLow)
            return EvalError::Overflow;
        result = std::exp(-x);
        break;
    case 'l':
    case 'g':
        if (x <= 0)
            return EvalError::LogarithmOfNonPositive;
        result = code == 'l' ? std::log(x) : std::log(x) / Ln10;
        break;
    case 'r':
        if (x < 0)
            return EvalError::ImaginarySquareRoot;
        result = std::sqrt(x);
        break;
    case 'h':
        result = std::fabs(x);
        break;
    case 's':
        result = std::sin(x * f);
        break;
    case 'o':
        result = std::cos(x * f);
        break;
    case 'a':
        result = std::atan(x) / f;
        break;
    case 'b':
    case 'd':
        if (x > 1 || x < -1)
            return EvalError::ArcOutOfRange;
        result = code == 'b' ? arcSine(x, f) : arcCosine(x, f);
        break;
    }
    return EvalError::None;
}
