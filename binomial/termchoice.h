#pragma once

#include "binomial/drawingplan.h"

// The exponent n and the term k of the binomial window as its mode list and
// its two pairs of arrows move them, with the ranges the arrows allow. The
// window shows what this holds and draws from n and k.
namespace Binomial {

inline constexpr int MinExponent = 2;
// Formula mode draws the whole triangle, so it holds n lower than the
// coefficient mode's 99.
inline constexpr int FormulaMaxExponent = 12;
inline constexpr int DefaultExponent = 4;
inline constexpr int DefaultCoefficientIndex = 2;

class TermChoice
{
public:
    Mode mode() const { return m_mode; }
    // n, where the exponent arrows stand: 2..12 in formula mode, 2..99 in
    // coefficient mode.
    int exponent() const { return m_exponent; }
    // k, the term drawn in coefficient mode. Formula mode does not use it and
    // leaves it as it was, so there it may stand above n.
    int coefficientIndex() const { return m_coefficientIndex; }
    // Where the coefficient arrows stand, the number their box shows: k in
    // coefficient mode, not always in formula mode.
    int coefficientBox() const { return m_coefficientBox; }

    int exponentMaximum() const;
    // The coefficient arrows go from 0 to n.
    int coefficientMaximum() const { return m_exponent; }
    // The coefficient box and its arrows work in coefficient mode only.
    bool coefficientEnabled() const { return m_mode == Mode::Coefficient; }

    // The user picks an entry of the mode list, the current one included.
    void chooseMode(Mode mode);
    // The user moves the exponent arrows; n is held in the mode's range.
    void setExponent(int exponent);
    // The user moves the coefficient arrows; k is held between 0 and n.
    // Nothing happens in formula mode, where the arrows are disabled.
    void setCoefficientIndex(int index);

private:
    Mode m_mode = Mode::Formula;
    int m_exponent = DefaultExponent;
    int m_coefficientIndex = DefaultCoefficientIndex;
    int m_coefficientBox = DefaultCoefficientIndex;
};

} // namespace Binomial
