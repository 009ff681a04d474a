#include "termchoice.h"

#include "binomial/coefficients.h"

#include <algorithm>

namespace Binomial {

int TermChoice::exponentMaximum() const
{
    return m_mode == Mode::Formula ? FormulaMaxExponent : MaxExponent;
}

void TermChoice::chooseMode(Mode mode)
{
    m_mode = mode;
    if (mode == Mode::Coefficient) {
        // n is kept; the term is the one the box shows.
        m_coefficientIndex = m_coefficientBox;
        return;
    }
    // Formula mode starts again from the default exponent, whatever
    // coefficient mode had reached, and the box follows it. k is left alone.
    m_exponent = DefaultExponent;
    m_coefficientBox = DefaultExponent;
}

void TermChoice::setExponent(int exponent)
{
    m_exponent = std::clamp(exponent, MinExponent, exponentMaximum());
    // Formula mode may have left k above the new n while the box stood
    // lower; both come down to n together.
    if (m_coefficientBox > m_exponent || m_coefficientIndex > m_exponent) {
        m_coefficientBox = m_exponent;
        m_coefficientIndex = m_exponent;
    }
}

void TermChoice::setCoefficientIndex(int index)
{
    if (!coefficientEnabled())
        return;
    m_coefficientIndex = std::clamp(index, 0, m_exponent);
    m_coefficientBox = m_coefficientIndex;
}

} // namespace Binomial
