#pragma once

#include "evaluator.h"

#include <optional>
#include <string>

// What the result field shows after an evaluation, and whether the
// calculator beeps as it shows it.
struct CalcOutcome
{
    std::string resultText;
    bool beep = false;
};

// The calculator's state for the whole run of the program: the evaluator
// with its status and angle unit, the memory and the last result. The
// window is made anew for each opening and works through this.
class CalcSession
{
public:
    // The expression as Windows-1252 bytes, or nothing when the code page
    // cannot write what was typed.
    CalcOutcome evaluate(const std::optional<std::string> &expression);

    // M+ and M-: the memory's new text, or nothing when the last evaluation
    // of the run did not succeed (then the memory is left alone).
    std::optional<std::string> addToMemory();
    std::optional<std::string> subtractFromMemory();
    void clearMemory();

    void setDegrees(bool degrees);

    const Evaluator &evaluator() const { return m_evaluator; }
    long double memoryValue() const { return m_memoryValue; }

private:
    std::optional<std::string> changeMemory(long double sign);

    Evaluator m_evaluator;
    long double m_memoryValue = 0;
    long double m_lastResult = 0;
};
