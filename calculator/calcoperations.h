#pragma once

#include "evaluator.h"

// The operations of the postfix sequence, in the x87 extended format. Each
// gives its result, or the error that stops the evaluation.

// A binary operator + - * / ^ or # (a # b is a to the power -b) applied to
// a and b.
EvalError applyBinary(unsigned char code, long double a, long double b, long double &result);

// A function code applied to x; f is the angle factor, so that the sine and
// cosine take, and the arc functions return, degrees or radians.
EvalError applyFunction(unsigned char code, long double x, long double f, long double &result);
