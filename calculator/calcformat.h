#pragma once

#include <string>

// The text of a calculator value, for the result field and the memory:
// from 1,000,000 up in exponent form (" 1.23456700000000E+0006"), a whole
// number without decimals ("5", "-5"), anything else with ten decimals
// ("2.5000000000"). ASCII only.
std::string FormatCalcValue(long double x);
