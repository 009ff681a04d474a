#pragma once

#include <gmpxx.h>

#include <string_view>
#include <vector>

// What a student types as an answer: a whole number, with or without the
// group separators of Italian, English or French, or an exact expression.
// The text may be anything a user types, so every size is capped: a refused
// answer is a value that names its fault, and costs the student no attempt.
//
// Whole numbers: digits alone (1000), or groups of three after a first
// group of one to three digits, apart by one kind of separator throughout:
// a comma (1,000), a full stop (1.000), a space, a no-break space (U+00A0)
// or a narrow no-break space (U+202F) (1 000). Separators are read only in
// an answer that is one number; in an expression numbers are plain digits,
// and a comma parts the arguments of C, D and P.
//
// Expressions, from the tightest to the loosest binding:
//   (…), C(n, k), D(n, k) (or A(n, k)), P(n), numbers
//   n!            factorial, postfix; binds tighter than ^, as in
//                 mathematics: 2^3! = 2^6, 3!^2 = 36
//   a^b           power, right to left: 2^3^2 = 2^9
//   −a, +a        sign
//   a×b a·b a⋅b a*b axb  products, a/b a÷b quotients, left to right;
//                 every division must leave no remainder
//   a+b a−b a-b   left to right
// C(n, k) = n!/(k!·(n − k)!) and D(n, k) = n!/(n − k)! are 0 for k > n;
// P(n) = n!; n!! is (n!)!. A negative power is a division: 2^-1 is refused,
// 1^-1 is 1. Blanks between the parts are ignored; a letter may be either
// case. A product must be written: 2(3) and 2C(5,2) are refused.
//
// Caps: at most MaxAnswerLength characters and MaxNesting parentheses or
// calls inside one another; a factorial, and the n of C, D and P, at most
// MaxFactorialArgument; every value, on the way and at the end, below
// 2^MaxValueBits in size.
namespace Practice {

inline constexpr int MaxAnswerLength = 400;
inline constexpr int MaxNesting = 32;
inline constexpr int MaxFactorialArgument = 500;
inline constexpr int MaxValueBits = 8192;

enum class AnswerFault {
    None,
    // Nothing but blanks.
    Empty,
    // Neither a number nor an expression: a stray character, a missing
    // parenthesis, two numbers side by side, a decimal point.
    NotAnAnswer,
    // A division that leaves a remainder, or by 0.
    InexactDivision,
    // The factorial of a negative number, or C, D, P of one.
    NegativeFactorial,
    // Past a cap: too long, nested too deep, a factorial or a value too large.
    TooLarge,
};

// The expression as the student wrote it, for the diagnosis to compare its
// form with the right formula (formulaform.h). Nodes refer to their operands
// by index into Answer::nodes; the root is the last node.
struct AnswerNode
{
    enum class Kind {
        Number,     // value
        Factorial,  // operands[0]!
        Power,      // operands[0]^operands[1]
        Negate,     // −operands[0]
        Product,    // operands[0]·operands[1]
        Quotient,   // operands[0]/operands[1]
        Sum,        // operands[0] + operands[1]
        Difference, // operands[0] − operands[1]
        Binomial,   // C(operands[0], operands[1])
        Falling,    // D(operands[0], operands[1])
        Permutations, // P(operands[0])
    };
    Kind kind = Kind::Number;
    int operands[2] = {-1, -1};
    // The node's value, exact.
    mpz_class value;
};

struct Answer
{
    AnswerFault fault = AnswerFault::Empty;
    // Where the fault was found, in characters from the start of the text
    // (from 0); -1 when it is the whole answer.
    int place = -1;
    // Whether the answer is one whole number (with or without separators),
    // rather than an expression.
    bool plainNumber = false;
    mpz_class value;
    // Empty for a plain number.
    std::vector<AnswerNode> nodes;

    bool ok() const { return fault == AnswerFault::None; }
};

Answer readAnswer(std::u32string_view text);

} // namespace Practice
