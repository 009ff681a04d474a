#pragma once

#include "binomial/drawingplan.h"

#include <string>

namespace Binomial {

// What a drawing shows, as plain text (UTF-8) for screen readers and the
// clipboard: the rows of the triangle, one a line, their entries apart by a
// space; then the expansion line, each exponent written after a '^':
// "(a + b)^4 = a^4 + 4a^3b + 6a^2b^2 + 4ab^3 + b^4". In coefficient mode the
// line is the one term with its exact coefficient among the dots that stand
// for the others, as drawn. Empty before the first drawing.
std::string pictureText(const DrawingPlan &plan);

} // namespace Binomial
