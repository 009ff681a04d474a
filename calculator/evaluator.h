#pragma once

#include <cstdint>
#include <string_view>

// The calculator's error codes; the numbers are the ones the program has
// always used. None also stands for the failure of an empty text, which has
// no message of its own.
enum class EvalError : std::uint8_t {
    None = 0,
    ArcOutOfRange = 1,
    Syntax = 2,
    ImaginaryPower = 3,
    ImaginarySquareRoot = 4,
    LogarithmOfNonPositive = 5,
    DivisionByZero = 6,
    Overflow = 7,
};

// The Italian message of an error code; empty for None.
std::string_view evalErrorMessage(EvalError error);

// Where an evaluation failed: while the text was being prepared (the
// calculator beeps only for these), while it was put in postfix order, or
// while that was computed.
enum class EvalStage : std::uint8_t { Preparation, Conversion, Evaluation };

struct EvalResult
{
    bool ok = false;
    float value = 0;
    EvalError error = EvalError::None;
    EvalStage stage = EvalStage::Preparation;
};

// The angle factor for degrees: the single nearest to pi/180.
inline constexpr float DegreeFactor = float(3.141592653589793238462643383279502884L / 180);

// Evaluates one line of calculator text: decimal numbers, + - * / ^,
// parentheses, implied multiplication, functions and constants written as
// words. The text is Windows-1252 bytes. Arithmetic is done in the x87
// extended format and the result is rounded to a single.
//
// The status of the last evaluation stays readable until the next one; the
// calculator's memory keys depend on it.
class Evaluator
{
public:
    EvalResult EvaluateExpression(std::string_view text);

    // Fails as EvaluateExpression fails on a character outside the
    // expression alphabet; for text that the code page cannot hold.
    EvalResult RejectUnwritableText();

    // 1 while an evaluation has met no error and after it succeeded.
    std::uint8_t EvalOk = 0;
    // The message of the last error; an empty text leaves it as it was.
    std::string_view EvalMessage;
    // DegreeFactor for angles in degrees, 1 for radians.
    float AngleFactor = DegreeFactor;

private:
    EvalResult raise(EvalError error, EvalStage stage);
};
