/*
 * Reads a student's typed answer into an exact value and, for an expression, into a tree of
 * AnswerNode entries. readAnswer trims blanks, refuses text that is too long, and tries the whole
 * text as one grouped number before handing it to ExpressionReader. That reader is a
 * recursive-descent parser whose levels (sum, product, signedTerm, power, factorials, primary) go
 * from the loosest binding to the tightest. Each node is appended as soon as its value is known,
 * so its operands always sit at lower indices. The first fault stops the reading, records where it
 * happened and empties the node list.
 */
#include "answerreader.h"

#include "anagrams/multisetinput.h"

#include <algorithm>
#include <array>

namespace Practice {
namespace {

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool isGroupSeparator(char32_t c)
{
    return c == U',' || c == U'.' || c == U' ' || c == U'\u00A0' || c == U'\u202F';
}

bool isProductSign(char32_t c)
{
    return c == U'*' || c == U'×' || c == U'·' || c == U'\u22C5' || c == U'x' || c == U'X';
}

bool isQuotientSign(char32_t c)
{
    return c == U'/' || c == U'÷';
}

bool isMinus(char32_t c)
{
    return c == U'-' || c == U'−';
}

// Keeps only the digits, so separators drop out: "1 000" gives 1000. Both callers pass text that
// holds at least one digit.
mpz_class digitsValue(std::u32string_view digits)
{
    std::string text;
    for (const char32_t c : digits)
        if (isDigit(c))
            text += char(c);
    return mpz_class(text, 10);
}

// One number with its groups of three apart by one kind of separator
// throughout, or digits alone.
bool isGroupedNumber(std::u32string_view text)
{
    if (text.empty() || !isDigit(text.front()))
        return false;
    std::size_t firstGroup = 0;
    while (firstGroup < text.size() && isDigit(text[firstGroup]))
        ++firstGroup;
    if (firstGroup == text.size())
        return true;
    // The first group has one to three digits, and the rest must be whole blocks of one separator
    // and three digits. "1,000,000" gives firstGroup 1 and a rest of ",000,000", two blocks.
    // "1234,567" fails on the first group, and "1,000.000" fails on the second separator.
    if (firstGroup > 3 || !isGroupSeparator(text[firstGroup]))
        return false;
    const char32_t separator = text[firstGroup];
    const std::u32string_view rest = text.substr(firstGroup);
    if (rest.size() % 4 != 0)
        return false;
    for (std::size_t group = 0; group < rest.size(); group += 4) {
        if (rest[group] != separator)
            return false;
        if (!std::all_of(rest.begin() + std::ptrdiff_t(group) + 1, rest.begin() + std::ptrdiff_t(group) + 4, isDigit))
            return false;
    }
    return true;
}

bool fitsCap(const mpz_class &value)
{
    // mpz_sizeinbase counts the bits of the magnitude, so this holds for |value| < 2^MaxValueBits,
    // negative values included.
    return value == 0 || mpz_sizeinbase(value.get_mpz_t(), 2) < std::size_t(MaxValueBits);
}

class ExpressionReader
{
public:
    ExpressionReader(std::u32string_view text, std::size_t offset, Answer &answer)
        : m_text(text), m_offset(offset), m_answer(answer)
    {
    }

    void read()
    {
        const int root = sum();
        if (failed())
            return;
        skipBlanks();
        // sum reads as much as makes one expression, so anything left over is a stray part.
        // Examples are "2 3", or "1,000+1", where the comma ends the number 1.
        if (m_position < m_text.size())
            return fail(AnswerFault::NotAnAnswer, m_position);
        m_answer.value = m_answer.nodes[std::size_t(root)].value;
        m_answer.fault = AnswerFault::None;
    }

private:
    using Kind = AnswerNode::Kind;

    bool failed() const { return m_failed; }

    void fail(AnswerFault fault, std::size_t position)
    {
        // Only the first fault counts: later calls made while the levels above unwind keep its
        // kind and place. The place adds m_offset, the blanks trimmed before the text, so it
        // counts from the start of the typed answer.
        if (m_failed)
            return;
        m_failed = true;
        m_answer.fault = fault;
        m_answer.place = int(m_offset + position);
        m_answer.nodes.clear();
    }

    void skipBlanks()
    {
        while (m_position < m_text.size() && IsBlank(m_text[m_position]))
            ++m_position;
    }

    // The next character after blanks, or 0 at the end.
    char32_t peek()
    {
        skipBlanks();
        return m_position < m_text.size() ? m_text[m_position] : 0;
    }

    int add(Kind kind, mpz_class value, int first = -1, int second = -1)
    {
        AnswerNode node;
        node.kind = kind;
        node.operands[0] = first;
        node.operands[1] = second;
        node.value = std::move(value);
        m_answer.nodes.push_back(std::move(node));
        return int(m_answer.nodes.size()) - 1;
    }

    const mpz_class &valueOf(int node) const { return m_answer.nodes[std::size_t(node)].value; }

    // A node whose value is within the cap, or a fault at the operator.
    int checked(int node, std::size_t position)
    {
        if (!fitsCap(valueOf(node))) {
            fail(AnswerFault::TooLarge, position);
            return -1;
        }
        return node;
    }

    bool enter(std::size_t position)
    {
        // Depth counts open sums, signs and exponents, not just parentheses. The top-level sum
        // already takes one level, and "----2" takes one level per sign. Each successful enter is
        // matched by a --m_depth in its caller.
        if (++m_depth > MaxNesting) {
            fail(AnswerFault::TooLarge, position);
            return false;
        }
        return true;
    }

    int sum()
    {
        if (!enter(m_position))
            return -1;
        int left = product();
        while (!failed()) {
            const char32_t c = peek();
            if (c != U'+' && !isMinus(c))
                break;
            // The operator's position is kept so that an overflow of the sum is reported there.
            const std::size_t at = m_position++;
            const int right = product();
            if (failed())
                break;
            if (c == U'+')
                left = checked(add(Kind::Sum, valueOf(left) + valueOf(right), left, right), at);
            else
                left = checked(add(Kind::Difference, valueOf(left) - valueOf(right), left, right), at);
        }
        --m_depth;
        return left;
    }

    int product()
    {
        int left = signedTerm();
        while (!failed()) {
            const char32_t c = peek();
            if (!isProductSign(c) && !isQuotientSign(c))
                break;
            const std::size_t at = m_position++;
            const int right = signedTerm();
            if (failed())
                break;
            if (isProductSign(c)) {
                left = checked(add(Kind::Product, valueOf(left) * valueOf(right), left, right), at);
                continue;
            }
            const mpz_class &divisor = valueOf(right);
            // A zero divisor is refused before the divisibility test; 7/2 and 5/0 both give
            // InexactDivision.
            if (divisor == 0 || !mpz_divisible_p(valueOf(left).get_mpz_t(), divisor.get_mpz_t())) {
                fail(AnswerFault::InexactDivision, at);
                break;
            }
            mpz_class quotient;
            mpz_divexact(quotient.get_mpz_t(), valueOf(left).get_mpz_t(), divisor.get_mpz_t());
            // An exact quotient is never larger than its dividend, which already fits the cap, so
            // it needs no check.
            left = add(Kind::Quotient, std::move(quotient), left, right);
        }
        return left;
    }

    int signedTerm()
    {
        // A sign binds looser than ^ and !, so "-2^2" becomes Negate(Power(2, 2)) = -4. A plus
        // sign adds no node. Negation keeps the magnitude, so it needs no cap check.
        const char32_t c = peek();
        if (c != U'+' && !isMinus(c))
            return power();
        const std::size_t at = m_position++;
        if (!enter(at))
            return -1;
        const int operand = signedTerm();
        --m_depth;
        if (failed() || c == U'+')
            return operand;
        return add(Kind::Negate, -valueOf(operand), operand);
    }

    int power()
    {
        const int base = factorials();
        if (failed() || peek() != U'^')
            return base;
        const std::size_t at = m_position++;
        if (!enter(at))
            return -1;
        // Right to left, and the exponent may carry a sign: 2^3^2, 2^-1.
        const int exponent = signedTerm();
        --m_depth;
        if (failed())
            return -1;
        mpz_class value;
        if (!raise(valueOf(base), valueOf(exponent), value, at))
            return -1;
        return add(Kind::Power, std::move(value), base, exponent);
    }

    bool raise(const mpz_class &base, const mpz_class &exponent, mpz_class &value, std::size_t at)
    {
        if (base == 0 && exponent < 0) {
            fail(AnswerFault::InexactDivision, at);
            return false;
        }
        // 0, 1 and −1 to any power need no computing, however large it is.
        if (base == 0 || base == 1 || base == -1) {
            const bool odd = mpz_odd_p(exponent.get_mpz_t());
            // Base 0 reaches here only with a non-negative exponent, so 0^0 is 1 and 0^5 is 0. −1
            // gives 1 for an even exponent and −1 for an odd one.
            value = exponent == 0 ? mpz_class(1) : (base == -1 && !odd ? mpz_class(1) : base);
            return true;
        }
        if (exponent < 0) {
            fail(AnswerFault::InexactDivision, at);
            return false;
        }
        // |base| ≥ 2, so the power has at least as many bits as the exponent.
        const std::size_t baseBits = mpz_sizeinbase(base.get_mpz_t(), 2);
        // The first test makes get_ui exact before it is used. A base of b bits raised to e is at
        // least 2^((b−1)·e). For base 2^100 (101 bits) and exponent 82, 100·82 = 8200 ≥ 8192, so
        // it is refused without computing. 3^100 gives 1·100 and is computed.
        if (exponent >= MaxValueBits || (baseBits - 1) * exponent.get_ui() >= std::size_t(MaxValueBits)) {
            fail(AnswerFault::TooLarge, at);
            return false;
        }
        mpz_pow_ui(value.get_mpz_t(), base.get_mpz_t(), exponent.get_ui());
        // The estimate is only a lower bound, so the computed power is still measured: 3^5200
        // passes the estimate with 5200 but has about 8242 bits.
        if (!fitsCap(value)) {
            fail(AnswerFault::TooLarge, at);
            return false;
        }
        return true;
    }

    int factorials()
    {
        int operand = primary();
        // Each ! adds its own node, so 3!! is (3!)! = 720.
        while (!failed() && peek() == U'!') {
            const std::size_t at = m_position++;
            mpz_class value;
            if (!factorialOf(valueOf(operand), value, at))
                return -1;
            operand = add(Kind::Factorial, std::move(value), operand);
        }
        return operand;
    }

    // Whether n may be the argument of a factorial, C, D or P.
    bool factorialArgument(const mpz_class &n, std::size_t at)
    {
        // 500! has fewer than 4000 bits. So a factorial, and any C, D or P value built from
        // arguments in range, never reaches the value cap, and none of them gets a cap check.
        if (n < 0) {
            fail(AnswerFault::NegativeFactorial, at);
            return false;
        }
        if (n > MaxFactorialArgument) {
            fail(AnswerFault::TooLarge, at);
            return false;
        }
        return true;
    }

    bool factorialOf(const mpz_class &n, mpz_class &value, std::size_t at)
    {
        if (!factorialArgument(n, at))
            return false;
        mpz_fac_ui(value.get_mpz_t(), n.get_ui());
        return true;
    }

    int primary()
    {
        const char32_t c = peek();
        const std::size_t at = m_position;
        if (isDigit(c)) {
            std::size_t end = m_position;
            while (end < m_text.size() && isDigit(m_text[end]))
                ++end;
            const int node = add(Kind::Number, digitsValue(m_text.substr(m_position, end - m_position)));
            m_position = end;
            return node;
        }
        if (c == U'(') {
            ++m_position;
            const int inner = sum();
            if (failed())
                return -1;
            if (peek() != U')') {
                fail(AnswerFault::NotAnAnswer, m_position);
                return -1;
            }
            ++m_position;
            return inner;
        }
        char32_t name = (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c;
        // A(n, k) is how French classes write D(n, k).
        if (name == U'A')
            name = U'D';
        if (name == U'C' || name == U'D' || name == U'P') {
            ++m_position;
            return call(name, at);
        }
        fail(AnswerFault::NotAnAnswer, at);
        return -1;
    }

    // C(n, k), D(n, k) or P(n), the name read.
    int call(char32_t name, std::size_t at)
    {
        // Both arguments are full sums, so C(2+3, 1) is read. Range checks come only after the
        // closing parenthesis and are reported at the name's position.
        if (peek() != U'(') {
            fail(AnswerFault::NotAnAnswer, m_position);
            return -1;
        }
        ++m_position;
        const int first = sum();
        if (failed())
            return -1;
        int second = -1;
        if (name != U'P') {
            if (peek() != U',') {
                fail(AnswerFault::NotAnAnswer, m_position);
                return -1;
            }
            ++m_position;
            second = sum();
            if (failed())
                return -1;
        }
        if (peek() != U')') {
            fail(AnswerFault::NotAnAnswer, m_position);
            return -1;
        }
        ++m_position;
        const mpz_class &n = valueOf(first);
        if (!factorialArgument(n, at))
            return -1;
        if (name == U'P') {
            mpz_class value;
            mpz_fac_ui(value.get_mpz_t(), n.get_ui());
            return add(Kind::Permutations, std::move(value), first);
        }
        const mpz_class &k = valueOf(second);
        if (!factorialArgument(k, at))
            return -1;
        mpz_class value;
        // For k > n the value stays at its default, 0. Otherwise D is C(n, k)·k! = n!/(n−k)!, so
        // C(5, 2) = 10 and D(5, 2) = 20.
        if (k <= n) {
            mpz_bin_uiui(value.get_mpz_t(), n.get_ui(), k.get_ui());
            if (name == U'D') {
                mpz_class orders;
                mpz_fac_ui(orders.get_mpz_t(), k.get_ui());
                value *= orders;
            }
        }
        return add(name == U'C' ? Kind::Binomial : Kind::Falling, std::move(value), first, second);
    }

    std::u32string_view m_text;
    std::size_t m_offset;
    Answer &m_answer;
    std::size_t m_position = 0;
    int m_depth = 0;
    bool m_failed = false;
};

} // namespace

Answer readAnswer(std::u32string_view text)
{
    Answer answer;
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    // All blanks leave the default Answer, whose fault is Empty.
    if (begin == end)
        return answer;
    if (text.size() > std::size_t(MaxAnswerLength)) {
        answer.fault = AnswerFault::TooLarge;
        return answer;
    }
    const std::u32string_view trimmed = text.substr(begin, end - begin);
    // The grouped number is tried first because the expression reader stops a number at its first
    // separator.
    if (isGroupedNumber(trimmed)) {
        answer.fault = AnswerFault::None;
        answer.plainNumber = true;
        answer.value = digitsValue(trimmed);
        return answer;
    }
    // begin becomes the reader's offset, so fault places count from the start of the untrimmed
    // text.
    ExpressionReader(trimmed, begin, answer).read();
    return answer;
}

} // namespace Practice
