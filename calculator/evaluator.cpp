#include "evaluator.h"

#include "calcoperations.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

// An expression goes through three stages. Preparation cleans the text and
// rewrites every word as a one-character code, so that "2 Sin 30" becomes
// "2*s30"; conversion turns the prepared text into postfix order; evaluation
// computes the postfix sequence on a value stack. The first error ends it.
//
// The preparation is one pass over the text: the keywords are matched where
// they start, and each character is checked and given its implied '0' or '*'
// as soon as it is known. This gives the same text as rewriting each keyword
// everywhere in turn and then scanning for each rule in turn (no two
// keywords overlap unless one holds the other, and the longer one is tried
// first), without the cost of those dozen passes.

namespace {

// Prepared texts have always been counted in bytes; the postfix table
// holds 150 tokens and an operand keeps its first 20 characters.
constexpr std::size_t MaxPreparedLength = 255;
constexpr std::size_t MaxTokens = 150;
constexpr std::size_t MaxOperandLength = 20;
// A prepared character stands for at most seven typed ones (a six-letter
// keyword and the '+' dropped after it), so a longer text cannot fit.
constexpr std::size_t MaxCleanLength = 7 * MaxPreparedLength;

constexpr unsigned char TenToTheTwentieth = 0xEC; // 'ì'

enum CharClass : std::uint16_t {
    BinaryOperator = 1 << 0,
    FunctionCode = 1 << 1,
    OperandChar = 1 << 2,
    Digit = 1 << 3,
    // Everything a prepared text may hold.
    Alphabet = 1 << 4,
    // Binary operators that bind at least as tightly as * and /.
    TightOperator = 1 << 5,
    // Characters that may not follow a binary operator or function code.
    OperatorStart = 1 << 6,
    // Characters that may not end a text.
    BadFinal = 1 << 7,
    KeywordStart = 1 << 8,
    // Characters after which a function code, e or p, a digit, or '(' is
    // multiplied: "2sin30", "pi2", "2(3)".
    FactorBeforeFunction = 1 << 9,
    FactorBeforeDigit = 1 << 10,
    FactorBeforeParenthesis = 1 << 11,
};

constexpr std::array<std::uint16_t, 256> makeClasses()
{
    std::array<std::uint16_t, 256> classes {};
    const auto add = [&classes](std::string_view chars, int flags) {
        for (const char c : chars)
            classes[static_cast<unsigned char>(c)] |= std::uint16_t(flags);
    };
    add("+-*/^#", BinaryOperator | Alphabet);
    add("*/^#", TightOperator);
    add("*+-/^", OperatorStart);
    add("abcdfghlors", FunctionCode | Alphabet);
    add("0123456789", Digit | OperandChar | Alphabet | FactorBeforeFunction | FactorBeforeParenthesis);
    add(".", OperandChar | Alphabet | FactorBeforeParenthesis);
    add("e", OperandChar | Alphabet);
    add("p\xEC)", FactorBeforeFunction | FactorBeforeDigit | FactorBeforeParenthesis);
    add("p\xEC", OperandChar | Alphabet);
    add("()", Alphabet);
    add(",ACE^LPSR", KeywordStart);

    // Letters, accented ones included, cannot end a text, except those that
    // can end a constant (E, PI) and the constant 'ì' itself.
    add("(*+,-./", BadFinal);
    for (int c = 'A'; c <= 'Z'; ++c) {
        if (c != 'E' && c != 'I') {
            classes[c] |= BadFinal;
            classes[c + 'a' - 'A'] |= BadFinal;
        }
    }
    add("\x8A\x8C\x8E\x9A\x9C\x9E\x9F", BadFinal);
    for (int c = 0xC0; c <= 0xFF; ++c) {
        if (c != 0xD7 && c != 0xF7 && c != TenToTheTwentieth)
            classes[c] |= BadFinal;
    }
    return classes;
}

constexpr std::array<std::uint16_t, 256> Classes = makeClasses();

constexpr std::uint16_t classOf(unsigned char c)
{
    return Classes[c];
}

struct Keyword
{
    std::string_view word;
    unsigned char code;
};

// In the order in which they are tried where several start alike.
constexpr Keyword Keywords[] = {
    {",", '.'},       {"ABS", 'h'},    {"ARCCOS", 'd'}, {"ARCSIN", 'b'},
    {"ARCTAN", 'a'},  {"COS", 'o'},    {"EXP-", 'f'},   {"EXP", 'c'},
    {"E", 'e'},       {"^-", '#'},     {"LN", 'l'},     {"LOG", 'g'},
    {"PI", 'p'},      {"SIN", 's'},    {"SQRT", 'r'},   {"RAD", 'r'},
};

// The code of the keyword that starts at text[i], or the character itself;
// moves i past what it read.
unsigned char readSymbol(std::string_view text, std::size_t &i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    if (classOf(c) & KeywordStart) {
        const std::string_view rest = text.substr(i);
        for (const Keyword &keyword : Keywords) {
            if (keyword.word.front() == char(c) && rest.starts_with(keyword.word)) {
                i += keyword.word.size();
                return keyword.code;
            }
        }
    }
    ++i;
    return c;
}

// The '0' that makes a leading sign binary, or the '*' of an implied
// product, to be put between previous and code; 0 when none.
unsigned char impliedTerm(unsigned char previous, unsigned char code)
{
    if (code == '+' || code == '-')
        return previous == 0 || previous == '(' ? '0' : 0;
    std::uint16_t factors = 0;
    if ((classOf(code) & FunctionCode) || code == 'e' || code == 'p')
        factors = FactorBeforeFunction;
    else if (classOf(code) & Digit)
        factors = FactorBeforeDigit;
    else if (code == '(')
        factors = FactorBeforeParenthesis;
    return classOf(previous) & factors ? '*' : 0;
}

struct PreparedText
{
    std::array<unsigned char, MaxPreparedLength> text;
    std::size_t size = 0;

    bool append(unsigned char c)
    {
        if (size == text.size())
            return false;
        text[size++] = c;
        return true;
    }
};

enum class Preparation { Ready, Blank, Refused };

// The text without blanks and with a..z in capitals; false when it is too
// long to be prepared.
bool cleanUp(std::string_view text, std::array<char, MaxCleanLength> &clean, std::size_t &size)
{
    size = 0;
    for (const char c : text) {
        if (c == ' ')
            continue;
        if (size == clean.size())
            return false;
        clean[size++] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    return true;
}

Preparation prepare(std::string_view text, PreparedText &prepared)
{
    if (classOf(static_cast<unsigned char>(text.back())) & BadFinal)
        return Preparation::Refused;
    std::array<char, MaxCleanLength> buffer;
    std::size_t size = 0;
    if (!cleanUp(text, buffer, size))
        return Preparation::Refused;
    if (size == 0)
        return Preparation::Blank;
    const std::string_view clean(buffer.data(), size);

    unsigned char previous = 0;
    for (std::size_t i = 0; i < size;) {
        const unsigned char code = readSymbol(clean, i);
        const std::uint16_t classes = classOf(code);
        if (!(classes & Alphabet))
            return Preparation::Refused;
        const bool isOperator = classes & (BinaryOperator | FunctionCode);
        // A '+' after an operator is dropped: "2-+3" is 2-3.
        if (isOperator && i < size && clean[i] == '+')
            ++i;
        if ((classOf(previous) & (BinaryOperator | FunctionCode)) && (classes & OperatorStart))
            return Preparation::Refused;
        if (const unsigned char term = impliedTerm(previous, code); term && !prepared.append(term))
            return Preparation::Refused;
        if (!prepared.append(code))
            return Preparation::Refused;
        previous = code;
    }
    return Preparation::Ready;
}

// Ten to the powers that the extended format holds exactly.
constexpr std::array<long double, 28> makePowersOfTen()
{
    std::array<long double, 28> powers {};
    long double power = 1;
    for (long double &entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}

constexpr std::array<long double, 28> PowersOfTen = makePowersOfTen();

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a number of the form digits [. digits] [e digits], false for any
// other form. The value is the decimal number before the e times ten to the
// power after it, correctly rounded; 0 when no digit comes before the e.
bool readNumber(std::string_view token, long double &value)
{
    std::size_t i = 0;
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    for (; i < token.size() && isDigit(token[i]); ++i, ++digits)
        mantissa = mantissa * 10 + std::uint64_t(token[i] - '0');
    if (i < token.size() && token[i] == '.') {
        for (++i; i < token.size() && isDigit(token[i]); ++i, ++digits, ++fractionDigits)
            mantissa = mantissa * 10 + std::uint64_t(token[i] - '0');
    }
    std::uint64_t exponent = 0;
    if (i < token.size() && token[i] == 'e') {
        const std::size_t first = ++i;
        for (; i < token.size() && isDigit(token[i]); ++i)
            exponent = exponent * 10 + std::uint64_t(token[i] - '0');
        if (i == first)
            return false;
    }
    if (i != token.size())
        return false;

    if (digits == 0) {
        value = 0;
        return true;
    }
    // Up to 19 digits the mantissa is exact, and so is a power of ten up to
    // 10^27: one multiplication or division rounds the exact value once.
    if (digits <= 19 && exponent <= std::uint64_t(fractionDigits) + 27) {
        const int scale = int(exponent) - fractionDigits;
        const auto exact = static_cast<long double>(mantissa);
        value = scale >= 0 ? exact * PowersOfTen[scale] : exact / PowersOfTen[-scale];
        return true;
    }
    if (std::from_chars(token.data(), token.data() + token.size(), value).ec != std::errc())
        value = std::numeric_limits<long double>::infinity();
    return true;
}

// An operand token: a number, e, p or ì. Any other run of operand characters
// ("ee", "1.2.3") is not one.
bool readOperand(std::string_view token, long double &value)
{
    static const long double Euler = std::exp(1.0L);
    static const long double TenToTheTwenty = std::exp(20 * std::log(10.0L));
    if (token.size() == 1) {
        switch (static_cast<unsigned char>(token[0])) {
        case 'e':
            value = Euler;
            return true;
        case 'p':
            value = std::numbers::pi_v<long double>;
            return true;
        case TenToTheTwentieth:
            value = TenToTheTwenty;
            return true;
        }
    }
    return readNumber(token, value);
}

// A postfix token: an operand with its value, or an operator code.
struct Token
{
    long double value;
    unsigned char code;
};

constexpr unsigned char OperandCode = 0;

struct Postfix
{
    // Every token comes from at least one prepared character.
    std::array<Token, MaxPreparedLength> tokens;
    std::size_t size = 0;

    void append(Token token) { tokens[size++] = token; }
};

// Functions, ^ and # bind tightest and group from the right; * and / come
// next, then + and -, both grouping from the left. Fails on unbalanced
// parentheses, on an operand that is not one, when the operands are not one
// more than the binary operators, and beyond the token table's size.
bool convertToPostfix(const PreparedText &prepared, Postfix &postfix)
{
    // The end marker lies below the bottom of this stack.
    std::array<unsigned char, MaxPreparedLength> stack;
    std::size_t depth = 0;
    int operandsOverOperators = 0;
    const auto popWhile = [&](std::uint16_t classes) {
        while (depth > 0 && (classOf(stack[depth - 1]) & classes)) {
            const unsigned char code = stack[--depth];
            postfix.append({0, code});
            if (classOf(code) & BinaryOperator)
                --operandsOverOperators;
        }
    };

    const std::string_view text(reinterpret_cast<const char *>(prepared.text.data()), prepared.size);
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (classOf(c) & OperandChar) {
            std::size_t end = i + 1;
            while (end < text.size() && (classOf(static_cast<unsigned char>(text[end])) & OperandChar))
                ++end;
            long double value;
            if (!readOperand(text.substr(i, std::min(end - i, MaxOperandLength)), value))
                return false;
            postfix.append({value, OperandCode});
            ++operandsOverOperators;
            i = end;
            continue;
        }
        ++i;
        switch (c) {
        case '*':
        case '/':
            popWhile(TightOperator | FunctionCode);
            break;
        case '+':
        case '-':
            popWhile(BinaryOperator | FunctionCode);
            break;
        case ')':
            popWhile(BinaryOperator | FunctionCode);
            if (depth == 0)
                return false;
            --depth;
            continue;
        }
        stack[depth++] = c;
    }
    popWhile(BinaryOperator | FunctionCode);
    return depth == 0 && operandsOverOperators == 1 && postfix.size <= MaxTokens;
}

// Computes the postfix sequence; a value that leaves the extended range is
// reported as overflow rather than carried on as infinity.
EvalError evaluatePostfix(const Postfix &postfix, long double f, long double &result)
{
    std::array<long double, MaxTokens> stack;
    std::size_t depth = 0;
    for (std::size_t k = 0; k < postfix.size; ++k) {
        const Token &token = postfix.tokens[k];
        long double value;
        EvalError error = EvalError::None;
        if (token.code == OperandCode) {
            value = token.value;
        } else if (classOf(token.code) & BinaryOperator) {
            if (depth < 2)
                return EvalError::Syntax;
            const long double b = stack[--depth];
            const long double a = stack[--depth];
            error = applyBinary(token.code, a, b, value);
        } else {
            if (depth < 1)
                return EvalError::Syntax;
            error = applyFunction(token.code, stack[--depth], f, value);
        }
        if (error != EvalError::None)
            return error;
        if (!std::isfinite(value))
            return EvalError::Overflow;
        stack[depth++] = value;
    }
    // The operands outnumber the binary operators by one: one value is left.
    result = stack[0];
    return EvalError::None;
}

} // namespace

std::string_view evalErrorMessage(EvalError error)
{
    switch (error) {
    case EvalError::None:
        return {};
    case EvalError::ArcOutOfRange:
        return "Valore fuori intervallo per arcoseno o arcocoseno";
    case EvalError::Syntax:
        return "Errore di sintassi";
    case EvalError::ImaginaryPower:
        return "Valori immaginari";
    case EvalError::ImaginarySquareRoot:
        return "Numero immaginario";
    case EvalError::LogarithmOfNonPositive:
        return "Logaritmo di un numero <= 0";
    case EvalError::DivisionByZero:
        return "Divisione per 0";
    case EvalError::Overflow:
        return "Valori troppi grandi (overflow)";
    }
    return {};
}

EvalResult Evaluator::EvaluateExpression(std::string_view text)
{
    EvalOk = 1;
    if (text.empty()) {
        EvalOk = 0;
        return {};
    }
    EvalMessage = {};

    PreparedText prepared;
    switch (prepare(text, prepared)) {
    case Preparation::Blank:
        EvalOk = 0;
        return {};
    case Preparation::Refused:
        return raise(EvalError::Syntax, EvalStage::Preparation);
    case Preparation::Ready:
        break;
    }

    Postfix postfix;
    if (!convertToPostfix(prepared, postfix))
        return raise(EvalError::Syntax, EvalStage::Conversion);

    long double value = 0;
    if (const EvalError error = evaluatePostfix(postfix, AngleFactor, value); error != EvalError::None)
        return raise(error, EvalStage::Evaluation);
    // The single range ends far below the extended one.
    const auto single = static_cast<float>(value);
    if (std::isinf(single))
        return raise(EvalError::Overflow, EvalStage::Evaluation);
    return {true, single, EvalError::None, EvalStage::Evaluation};
}

EvalResult Evaluator::RejectUnwritableText()
{
    return raise(EvalError::Syntax, EvalStage::Preparation);
}

EvalResult Evaluator::raise(EvalError error, EvalStage stage)
{
    EvalMessage = evalErrorMessage(error);
    EvalOk = 0;
    return {false, 0, error, stage};
}
