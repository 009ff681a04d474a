// Any text typed into the calculator: the evaluator gives the very answer
// of a literal reading of its steps (the same status, stage and single, bit
// for bit), a finite single or one of its seven messages, with a status that
// agrees with the answer, and the same text gives the same answer again, in
// degrees and in radians.

#include "calculator/evaluator.h"
#include "fuzzcheck.h"
#include "literalevaluator.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

void checkOutcome(const Evaluator &evaluator, const EvalResult &result, std::string_view text,
                  std::string_view messageBefore)
{
    require(evaluator.EvalOk == (result.ok ? 1 : 0), "EvalOk agrees with the outcome");
    if (result.ok) {
        require(std::isfinite(result.value), "a value is a finite single");
        require(result.error == EvalError::None, "a value comes without an error");
        require(evaluator.EvalMessage.empty(), "a value leaves no message");
        return;
    }
    if (result.error == EvalError::None) {
        require(text.find_first_not_of(' ') == std::string_view::npos,
                "only an empty or blank text fails without a message");
        require(result.stage == EvalStage::Preparation, "a blank text fails while it is prepared");
        require(evaluator.EvalMessage == (text.empty() ? messageBefore : std::string_view()),
                "an empty text keeps the message, a blank one empties it");
        return;
    }
    const int code = int(result.error);
    require(code >= 1 && code <= 7, "an error is one of the seven");
    require(!evaluator.EvalMessage.empty() && evaluator.EvalMessage == evalErrorMessage(result.error),
            "an error leaves its own message");
    require(result.stage == EvalStage::Evaluation || result.error == EvalError::Syntax,
            "only arithmetic fails with an error other than syntax");
}

bool sameAnswer(const EvalResult &a, const EvalResult &b)
{
    return a.ok == b.ok && std::memcmp(&a.value, &b.value, sizeof a.value) == 0 && a.error == b.error
        && a.stage == b.stage;
}

LiteralEvaluator::Stage literalStage(EvalStage stage)
{
    switch (stage) {
    case EvalStage::Preparation: return LiteralEvaluator::Stage::Preparation;
    case EvalStage::Conversion: return LiteralEvaluator::Stage::Conversion;
    case EvalStage::Evaluation: return LiteralEvaluator::Stage::Evaluation;
    }
    return LiteralEvaluator::Stage::Preparation;
}

void checkAgainstLiteralReading(const EvalResult &result, std::string_view text, float factor)
{
    const LiteralEvaluator::Outcome expected = LiteralEvaluator::evaluate(text, factor);
    const bool agrees = result.ok == expected.ok
        && std::bit_cast<std::uint32_t>(result.value) == std::bit_cast<std::uint32_t>(expected.value)
        && int(result.error) == expected.error && literalStage(result.stage) == expected.stage;
    if (!agrees) {
        std::fprintf(stderr, "evaluator: ok %d value %a error %d stage %d; literal: ok %d value %a error %d stage %d\n",
                     result.ok, double(result.value), int(result.error), int(result.stage), expected.ok,
                     double(expected.value), expected.error, int(expected.stage));
    }
    require(agrees, "the evaluator agrees with a literal reading of its steps");
}

EvalResult evaluate(Evaluator &evaluator, std::string_view text)
{
    const std::string_view before = evaluator.EvalMessage;
    const EvalResult result = evaluator.EvaluateExpression(text);
    checkOutcome(evaluator, result, text, before);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    // One evaluator lives across inputs, as the calculator's does, so that
    // whatever an earlier text left behind has a chance to show.
    static Evaluator kept;
    for (const float factor : {DegreeFactor, 1.0f}) {
        kept.AngleFactor = factor;
        Evaluator fresh;
        fresh.AngleFactor = factor;
        const EvalResult first = evaluate(kept, text);
        const EvalResult second = evaluate(kept, text);
        const EvalResult anew = evaluate(fresh, text);
        require(sameAnswer(first, second), "the same text gives the same answer twice");
        require(sameAnswer(first, anew), "the answer does not depend on earlier texts");
        checkAgainstLiteralReading(anew, text, factor);
    }
    return 0;
}
