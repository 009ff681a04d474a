/*
 * Keeps the calculator's state between evaluations. Each successful evaluation stores its value as
 * the last result. M+ and M- then add that result to the memory or subtract it, and the angle unit
 * goes to the evaluator as a factor.
 */
#include "calcsession.h"

#include "calcformat.h"

CalcOutcome CalcSession::evaluate(const std::optional<std::string> &expression)
{
    const EvalResult result = expression ? m_evaluator.EvaluateExpression(*expression)
                                         : m_evaluator.RejectUnwritableText();
    // On failure the result field shows the evaluator's message, and the calculator beeps only
    // when the failure stage is Preparation.
    if (!result.ok)
        return {std::string(m_evaluator.EvalMessage), result.stage == EvalStage::Preparation};
    m_lastResult = result.value;
    return {FormatCalcValue(m_lastResult), false};
}

std::optional<std::string> CalcSession::addToMemory()
{
    return changeMemory(1);
}

std::optional<std::string> CalcSession::subtractFromMemory()
{
    return changeMemory(-1);
}

std::optional<std::string> CalcSession::changeMemory(long double sign)
{
    // EvalOk belongs to the last evaluation, so after a failed one the memory stays as it was.
    if (!m_evaluator.EvalOk)
        return {};
    m_memoryValue += sign * m_lastResult;
    return FormatCalcValue(m_memoryValue);
}

void CalcSession::clearMemory()
{
    m_memoryValue = 0;
}

void CalcSession::setDegrees(bool degrees)
{
    m_evaluator.AngleFactor = degrees ? DegreeFactor : 1.0f;
}
