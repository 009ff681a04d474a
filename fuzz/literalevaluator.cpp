/*
 * Evaluates a typed expression in the steps its comments number. The last typed character is
 * checked, spaces are removed, letters are upper-cased, keywords become one-character codes and
 * the characters are checked; then zeros and '*' are inserted, the text is converted to postfix
 * tokens with an operator stack, the token limits and operand balance are checked, and the tokens
 * are evaluated on a stack of long doubles. The result is narrowed to float. Each failure carries
 * an error code and the stage where it arose; typed text that is empty, or is only spaces, gives
 * the default Outcome.
 */
#include "literalevaluator.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace LiteralEvaluator {
namespace {

// Evaluates to ten to the twentieth; it counts as an operand character and may end the typed text.
constexpr char TenToTheTwenty = '\xEC'; // ì
// Step 4 leaves no NUL in a prepared text.
constexpr char EndMarker = '\0';
constexpr long double Pi = 3.141592653589793238462643383279502884L;
// PreparedLimit caps the text after step 5's insertions, TokenLimit the postfix tokens, and
// OperandLimit the characters kept of an operand run: a 25-digit number is read from its first 20
// digits.
constexpr std::size_t PreparedLimit = 255;
constexpr std::size_t TokenLimit = 150;
constexpr std::size_t OperandLimit = 20;

Outcome failure(int error, Stage stage)
{
    return {false, 0, error, stage};
}

bool isOneOf(char c, std::string_view set)
{
    return set.find(c) != std::string_view::npos;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBinaryOperator(char c) { return isOneOf(c, "+-*/^#"); }
bool isFunctionCode(char c) { return isOneOf(c, "abcdfghlors"); }
bool isConstantCode(char c) { return c == 'e' || c == 'p' || c == TenToTheTwenty; }
bool isOperandCharacter(char c) { return isDigit(c) || c == '.' || isConstantCode(c); }
bool isOperator(char c) { return isBinaryOperator(c) || isFunctionCode(c); }

// The letters of Windows-1252: the ASCII ones and those of its upper half
// (f with hook, the carons, the ligatures, Y diaeresis, the ordinals, micro
// and the accented Latin letters).
bool isLetter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    if (isOneOf(c, "\x83\x8A\x8C\x8E\x9A\x9C\x9E\x9F\xAA\xB5\xBA"))
        return true;
    return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;
}

// Step 2, on the text as typed.
bool finalCharacterPasses(std::string_view text)
{
    const char last = text.back();
    if (isOneOf(last, "(*+,-./"))
        return false;
    return !isLetter(last) || isOneOf(last, "EeIi\xEC");
}

// Step 3 after the blanks are gone: capitals, keywords, leftover letters,
// the '+' after an operator.
bool normalize(std::string &text)
{
    for (char &c : text) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    // Each keyword is replaced everywhere before the next is tried, so ARCCOS and ARCSIN must come
    // before COS and SIN, and EXP- and EXP before E. SQRT and RAD both become 'r', and "^-"
    // becomes '#', the power with the exponent negated.
    const std::pair<std::string_view, char> keywords[] = {
        {",", '.'},   {"ABS", 'h'}, {"ARCCOS", 'd'}, {"ARCSIN", 'b'}, {"ARCTAN", 'a'}, {"COS", 'o'},
        {"EXP-", 'f'}, {"EXP", 'c'}, {"E", 'e'},      {"^-", '#'},     {"LN", 'l'},     {"LOG", 'g'},
        {"PI", 'p'},  {"SIN", 's'}, {"SQRT", 'r'},   {"RAD", 'r'},
    };
    for (const auto &[keyword, code] : keywords) {
        // The search restarts at the front each time; it ends because no replacement code is a
        // capital or ',', so no keyword can match it.
        for (std::size_t at = text.find(keyword); at != std::string::npos; at = text.find(keyword)) {
            text[at] = code;
            text.erase(at + 1, keyword.size() - 1);
        }
    }
    // A capital left over is a letter that no keyword took, e.g. "X"; upper-half bytes were never
    // upper-cased and fail in charactersPass instead.
    if (std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return false;
    // One '+' directly after an operator is dropped, e.g. "2*+3" becomes "2*3"; after "*++3" the
    // remaining '+' makes charactersPass refuse the text.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (isOperator(text[i]) && text[i + 1] == '+')
            text.erase(i + 1, 1);
    }
    return true;
}

// Step 4.
bool charactersPass(const std::string &text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!isOperator(c) && !isOneOf(c, "().") && !isDigit(c) && !isConstantCode(c))
            return false;
        // Refuses, e.g., "2*-3" and "s-1"; the forms with a negative exponent or argument arrive
        // as the codes '#' and 'f'.
        if (isOperator(c) && i + 1 < text.size() && isOneOf(text[i + 1], "*+-/^"))
            return false;
    }
    return true;
}

// One '*' scan of step 5: before each character from the second one on
// that `isFactor` accepts, when the character before it is one that
// `follows` accepts.
template <typename Factor, typename Follows>
void insertProducts(std::string &text, Factor isFactor, Follows follows)
{
    // After an insert, the factor moves to i+1 with '*' before it, which no `follows` set accepts,
    // so each factor gets at most one '*'.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (isFactor(text[i]) && follows(text[i - 1]))
            text.insert(i, 1, '*');
    }
}

// Step 5: its five scans in turn.
void insertImplicitTerms(std::string &text)
{
    // evaluate keeps the text non-empty here; "-3" becomes "0-3", and the next scan turns "(-2"
    // into "(0-2".
    if (text[0] == '+' || text[0] == '-')
        text.insert(0, 1, '0');
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '(' && (text[i + 1] == '+' || text[i + 1] == '-'))
            text.insert(i + 1, 1, '0');
    }
    // "2SIN(1)", now "2s(1)", becomes "2*s(1)", and "2PI" becomes "2*p"; the next scan turns ")2"
    // into ")*2", and the last turns "2(3)" into "2*(3)".
    insertProducts(
        text, [](char c) { return isFunctionCode(c) || c == 'e' || c == 'p'; },
        [](char c) { return isDigit(c) || isOneOf(c, ")p\xEC"); });
    insertProducts(text, isDigit, [](char c) { return isOneOf(c, ")p\xEC"); });
    insertProducts(
        text, [](char c) { return c == '('; }, [](char c) { return isDigit(c) || isOneOf(c, ".)p\xEC"); });
}

// Step 6; false on a syntax error.
bool convertToPostfix(std::string text, std::vector<std::string> &tokens)
{
    // The marker ends the text and sits at the bottom of the stack; isOperator rejects it, so
    // popWhile never pops it, and the operand scan always stops on it.
    text += EndMarker;
    std::vector<char> stack {EndMarker};
    const auto popWhile = [&](auto pops) {
        while (pops(stack.back())) {
            tokens.emplace_back(1, stack.back());
            stack.pop_back();
        }
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (isOperandCharacter(c)) {
            std::size_t end = i;
            while (isOperandCharacter(text[end]))
                ++end;
            tokens.push_back(text.substr(i, std::min(end - i, OperandLimit)));
            i = end;
            continue;
        }
        ++i;
        // These are pushed without popping, so '^' and '#' group from the right and a function
        // applies to the whole power that follows it: "s2^3" gives 2 3 ^ s.
        if (c == '(' || isFunctionCode(c) || c == '^' || c == '#') {
            stack.push_back(c);
        } else if (c == '*' || c == '/') {
            // '*' and '/' pop earlier '*', '/', '^', '#' and functions, but not '+' or '-'; a '+'
            // or '-' pops every operator back to '(' or the marker. Example "2+3*4" gives 2 3 4 *
            // +.
            popWhile([](char top) { return isOneOf(top, "#*/^") || isFunctionCode(top); });
            stack.push_back(c);
        } else if (c == '+' || c == '-') {
            popWhile(isOperator);
            stack.push_back(c);
        } else if (c == ')') {
            popWhile(isOperator);
            // popWhile stops only at '(' or the marker, so finding the marker means this ')' has
            // no '('.
            if (stack.back() == EndMarker)
                return false;
            stack.pop_back();
        } else if (c == EndMarker) {
            popWhile(isOperator);
            if (stack.back() == '(')
                return false;
        }
    }
    return true;
}

// The number form: digits, then '.' and digits, then 'e' and at least one
// digit, each part but the first digits optional. Its value is the decimal
// number before the e times ten to the power after it, 0 without a digit
// before the e.
bool readsAsNumber(const std::string &token, long double &value)
{
    // Examples: "12.5e3" is read by strtold as is, ".5" as ".5e0", while "." and "e3" give 0, "e"
    // alone fails on the empty exponent, and "1.2.3" or "p" fail on the characters left over.
    std::size_t i = 0;
    std::string decimal;
    while (i < token.size() && isDigit(token[i]))
        decimal += token[i++];
    if (i < token.size() && token[i] == '.') {
        decimal += token[i++];
        while (i < token.size() && isDigit(token[i]))
            decimal += token[i++];
    }
    std::string exponent;
    if (i < token.size() && token[i] == 'e') {
        ++i;
        while (i < token.size() && isDigit(token[i]))
            exponent += token[i++];
        if (exponent.empty())
            return false;
    }
    if (i != token.size())
        return false;
    if (std::none_of(decimal.begin(), decimal.end(), isDigit)) {
        value = 0;
        return true;
    }
    // strtold rounds the exact decimal value once.
    value = std::strtold((decimal + 'e' + (exponent.empty() ? std::string("0") : exponent)).c_str(), nullptr);
    return true;
}

bool isConstantToken(const std::string &token)
{
    return token.size() == 1 && isConstantCode(token[0]);
}

// The limits kept beside the steps: the token table's size, and operand
// runs that are no operand.
bool tokensAreUsable(const std::vector<std::string> &tokens)
{
    if (tokens.size() > TokenLimit)
        return false;
    long double ignored;
    // Every token is non-empty, so token[0] exists; a run such as "1.2.3" is neither a number nor
    // a single constant and is refused.
    return std::all_of(tokens.begin(), tokens.end(), [&](const std::string &token) {
        return !isOperandCharacter(token[0]) || readsAsNumber(token, ignored) || isConstantToken(token);
    });
}

// Step 7.
bool operandsBalance(const std::vector<std::string> &tokens)
{
    long operands = 0;
    long binaryOperators = 0;
    long double ignored;
    for (const std::string &token : tokens) {
        if (readsAsNumber(token, ignored) || isConstantToken(token))
            ++operands;
        else if (isBinaryOperator(token[0]))
            ++binaryOperators;
    }
    // Functions take one operand and keep the balance, so "2+s3" has two operands and one binary
    // operator.
    return operands == binaryOperators + 1;
}

// 1/B within a relative 1e-15 of a whole odd number, the nearest one.
bool isOddRoot(long double b)
{
    // Example: b = 1/3 gives 3, which is odd, so (-8)^(1/3) is -2; b = 0.5 gives 2, which is even,
    // so it is no odd root.
    const long double reciprocal = 1 / b;
    const long double nearest = std::rint(reciprocal);
    return std::fabs(reciprocal - nearest) <= 1e-15L * std::fabs(nearest) && std::fmod(nearest, 2.0L) != 0;
}

// A to the power P after the limit checks on A and B (B as written).
int power(long double a, long double b, long double p, long double &result)
{
    // The limits apply to A and to B as written, so '#' is limited as '^' is. Any B of 20 or more
    // returns 7, whatever A is.
    if (a >= 2500.1L || a <= -2800.1L || b >= 20)
        return 7;
    if (a > 0)
        result = std::exp(p * std::log(a));
    else if (a == 0)
        result = 0;
    else if (std::trunc(b) == b)
        result = std::fmod(b, 2.0L) != 0 ? -std::exp(p * std::log(-a)) : std::exp(p * std::log(-a));
    else if (isOddRoot(b))
        result = -std::exp(p * std::log(-a));
    else
        return 3;
    return 0;
}

int binary(char code, long double a, long double b, long double &result)
{
    switch (code) {
    case '+': result = a + b; return 0;
    case '-': result = a - b; return 0;
    case '*': result = a * b; return 0;
    case '/':
        if (b == 0)
            return 6;
        result = a / b;
        return 0;
    case '^': return power(a, b, b, result);
    default: return power(a, b, -b, result); // '#'
    }
}

// f multiplies the argument of sine and cosine and divides the results of the inverse functions.
// The exponent limits of 'c' and 'f' mirror each other because 'f' computes exp(-x).
int function(char code, long double x, long double f, long double &result)
{
    switch (code) {
    case 'c':
        if (x >= 2500.1L || x <= -2800.1L)
            return 7;
        result = std::exp(x);
        return 0;
    case 'f':
        if (x <= -2500.1L || x >= 2800.1L)
            return 7;
        result = std::exp(-x);
        return 0;
    case 'l':
    case 'g':
        if (x <= 0)
            return 5;
        result = code == 'l' ? std::log(x) : std::log(x) / std::log(10.0L);
        return 0;
    case 'r':
        if (x < 0)
            return 4;
        result = std::sqrt(x);
        return 0;
    case 'h': result = std::fabs(x); return 0;
    case 's': result = std::sin(x * f); return 0;
    case 'o': result = std::cos(x * f); return 0;
    case 'a': result = std::atan(x) / f; return 0;
    case 'b':
        if (x > 1 || x < -1)
            return 1;
        // The endpoints are taken apart because sqrt(1 - x*x) is zero there and the quotient would
        // divide by it.
        if (x == 1)
            result = Pi / (2 * f);
        else if (x == -1)
            result = -Pi / (2 * f);
        else
            result = std::atan(x / std::sqrt(1 - x * x)) / f;
        return 0;
    default: // 'd'
        if (x > 1 || x < -1)
            return 1;
        if (x == 0) {
            result = Pi / (2 * f);
            return 0;
        }
        // The arctangent lies in (−π/2, π/2), so π/f is added for negative x to reach the second
        // quadrant; x = -1 gives atan(-0) + π/f = π/f.
        result = std::atan(std::sqrt(1 - x * x) / x) / f;
        if (x < 0)
            result += Pi / f;
        return 0;
    }
}

// Step 8; a value beyond the extended range, or a result beyond the single
// range, is an overflow.
Outcome evaluatePostfix(const std::vector<std::string> &tokens, long double f)
{
    std::vector<long double> stack;
    for (const std::string &token : tokens) {
        long double value = 0;
        const char first = token[0];
        int error = 0;
        if (readsAsNumber(token, value)) {
        } else if (isBinaryOperator(first)) {
            // b is popped first, so a is the operand written earlier: "8 2 /" is 8/2.
            if (stack.size() < 2)
                return failure(2, Stage::Evaluation);
            const long double b = stack.back();
            stack.pop_back();
            const long double a = stack.back();
            stack.pop_back();
            error = binary(first, a, b, value);
        } else if (isFunctionCode(first)) {
            if (stack.empty())
                return failure(2, Stage::Evaluation);
            const long double x = stack.back();
            stack.pop_back();
            error = function(first, x, f, value);
        } else if (first == 'e') {
            value = std::exp(1.0L);
        } else if (first == 'p') {
            value = Pi;
        } else if (first == TenToTheTwenty) {
            value = std::exp(20 * std::log(10.0L));
        } else {
            // A token of no handled kind is passed over without touching the stack.
            continue;
        }
        if (error != 0)
            return failure(error, Stage::Evaluation);
        if (!std::isfinite(value))
            return failure(7, Stage::Evaluation);
        stack.push_back(value);
    }
    if (stack.empty())
        return failure(2, Stage::Evaluation);
    // Only the top of the stack is taken; a finite long double too large for float becomes
    // infinite here and is reported as an overflow.
    const auto single = static_cast<float>(stack.back());
    if (std::isinf(single))
        return failure(7, Stage::Evaluation);
    return {true, single, 0, Stage::Evaluation};
}

} // namespace

Outcome evaluate(std::string_view typed, float angleFactor)
{
    if (typed.empty())
        return {};
    if (!finalCharacterPasses(typed))
        return failure(2, Stage::Preparation);
    std::string text(typed);
    // Only ' ' is removed; a tab stays and fails charactersPass.
    std::erase(text, ' ');
    if (text.empty())
        return {};
    if (!normalize(text) || !charactersPass(text))
        return failure(2, Stage::Preparation);
    insertImplicitTerms(text);
    // The limit counts the zeros and '*' that step 5 inserted, not only the typed characters.
    if (text.size() > PreparedLimit)
        return failure(2, Stage::Preparation);

    std::vector<std::string> tokens;
    // Every failure before evaluation is code 2 at the Conversion stage, whichever of the three
    // checks refused the tokens.
    if (!convertToPostfix(text, tokens) || !tokensAreUsable(tokens) || !operandsBalance(tokens))
        return failure(2, Stage::Conversion);
    return evaluatePostfix(tokens, angleFactor);
}

} // namespace LiteralEvaluator
