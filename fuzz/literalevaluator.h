#pragma once

#include <string_view>

// The calculator's evaluation steps read as literally as they are written:
// the text is rewritten step by step, each rule applied to the whole text in
// turn, and then put in postfix order and computed, with none of the
// evaluator's own code. It keeps the calculator's deliberate limits: a
// prepared text beyond 255 characters, more than 150 postfix tokens and an
// operand run that is no number, e, pi or 10^20 are syntax errors; a value
// beyond the extended or the single range is an overflow; and 1/B counts as
// an odd whole number within a relative 1e-15.
//
// The fuzz target compares the evaluator with it, bit for bit.
namespace LiteralEvaluator {

enum class Stage { Preparation, Conversion, Evaluation };

struct Outcome
{
    bool ok = false;
    float value = 0;
    // 1..7, or 0 for an empty or blank text, which fails without a message.
    int error = 0;
    Stage stage = Stage::Preparation;
};

Outcome evaluate(std::string_view text, float angleFactor);

} // namespace LiteralEvaluator
