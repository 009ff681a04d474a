// The practice's answers: a whole number with its groups of three, or an
// expression, read to the same value, or refused with the same fault at the
// same place, as a reading of the rules written apart: the text cut into
// tokens first, then parsed by binding powers (sums 10, products 20, signs
// 25, powers 30 from the left and a signed term on their right, factorials
// 40), each step computed as soon as it is parsed. The caps: 400
// characters, 32 levels of parentheses, arguments, signs and exponents, a
// factorial of at most 500, every value below 2^8192.
//
// The input: one character a byte, from the characters of the answers'
// rules and a few others.

#include "fuzzcheck.h"
#include "practice/answerreader.h"

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The digits appear more than once so that inputs draw them more often; "Q", "é" and "=" fall
// under no rule.
constexpr std::u32string_view Characters = U"0123456789012345678901+-\u2212\u00D7*\u00B7\u22C5/\u00F7^!(),CDPcdpxX"
                                           U" .\u00A0\u202F\tQ\u00E9=,.";

// Skipped between tokens and trimmed from both ends of the answer.
constexpr std::u32string_view Blanks = U" \t\u00A0\u202F";
// Blanks separate groups, so "1 000" reads as a number while "1  000" does not.
constexpr std::u32string_view GroupSeparators = U",. \u00A0\u202F";

bool in(std::u32string_view set, char32_t c)
{
    return set.find(c) != std::u32string_view::npos;
}

bool digit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// The fault starts as Empty, and Parser::run takes a fault still Empty to mean no step failed.
struct Outcome
{
    Practice::AnswerFault fault = Practice::AnswerFault::Empty;
    // An index into the untrimmed text; -1 when the fault has no place.
    int place = -1;
    bool plainNumber = false;
    mpz_class value;
};

// Digits; or one to three digits, then groups of a separator and three
// digits, the same separator each time.
std::optional<mpz_class> groupedNumber(std::u32string_view text)
{
    std::string digits;
    std::size_t i = 0;
    while (i < text.size() && digit(text[i]))
        digits += char(text[i++]);
    if (digits.empty())
        return std::nullopt;
    if (i < text.size()) {
        // The first group holds one to three digits: "1234,567" is refused.
        if (digits.size() > 3 || !in(GroupSeparators, text[i]))
            return std::nullopt;
        const char32_t separator = text[i];
        // Each group is the same separator and exactly three digits: "12,345,678" reads 12345678,
        // while "12,345.678" and "12,34" are refused.
        while (i < text.size()) {
            if (text[i] != separator || i + 4 > text.size())
                return std::nullopt;
            for (std::size_t j = i + 1; j < i + 4; ++j) {
                if (!digit(text[j]))
                    return std::nullopt;
                digits += char(text[j]);
            }
            i += 4;
        }
    }
    // Leading zeros are dropped by the conversion, so "007" reads 7.
    return mpz_class(digits, 10);
}

struct Token
{
    enum Type { Number, Plus, Minus, Times, Divide, Caret, Bang, Open, Close, Comma, Name, Other, End };
    Type type;
    // Where it starts, and where the character after it is.
    std::size_t at;
    std::size_t after;
    // The digits of a Number; the capital letter of a Name.
    std::string digits;
    char name = 0;
};

std::vector<Token> tokens(std::u32string_view text)
{
    std::vector<Token> list;
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && in(Blanks, text[i]))
            ++i;
        if (i == text.size())
            break;
        const char32_t c = text[i];
        // A character in no set becomes an Other token of one character, refused wherever the
        // parser meets it.
        Token token {Token::Other, i, i + 1, {}, 0};
        if (digit(c)) {
            std::size_t j = i;
            while (j < text.size() && digit(text[j]))
                token.digits += char(text[j++]);
            token.after = j;
            token.type = Token::Number;
        } else if (c == U'+') {
            token.type = Token::Plus;
        } else if (c == U'-' || c == U'\u2212') {
            token.type = Token::Minus;
        } else if (in(U"*\u00D7\u00B7\u22C5xX", c)) {
            token.type = Token::Times;
        } else if (c == U'/' || c == U'\u00F7') {
            token.type = Token::Divide;
        } else if (c == U'^') {
            token.type = Token::Caret;
        } else if (c == U'!') {
            token.type = Token::Bang;
        } else if (c == U'(') {
            token.type = Token::Open;
        } else if (c == U')') {
            token.type = Token::Close;
        } else if (c == U',') {
            token.type = Token::Comma;
        } else if (in(U"ACDPacdp", c)) {
            token.type = Token::Name;
            token.name = char(c >= U'a' ? c - U'a' + U'A' : c);
            if (token.name == 'A')
                token.name = 'D';
        }
        list.push_back(token);
        i = token.after;
    }
    // The End token sits at the text's length, so a fault at the end names the place just past the
    // last character.
    list.push_back({Token::End, text.size(), text.size(), {}, 0});
    return list;
}

bool fits(const mpz_class &value)
{
    // mpz_sizeinbase counts the bits of the magnitude, so a negative value meets the same cap as
    // its positive.
    return mpz_sizeinbase(value.get_mpz_t(), 2) < 8192 || value == 0;
}

// Walks the tokens once through m_next; a step that fails records its fault through fail and
// returns nullopt, which every caller passes up, so the outcome holds the first fault met.
class Parser
{
public:
    // The offset is the count of leading blanks trimmed off, so places index the untrimmed text.
    Parser(std::vector<Token> list, std::size_t offset) : m_tokens(std::move(list)), m_offset(offset) { }

    Outcome run()
    {
        std::optional<mpz_class> value = group(0);
        // A token left over is refused where it starts: "2 3" fails at the 3, place 2.
        if (value && m_tokens[m_next].type != Token::End)
            fail(Practice::AnswerFault::NotAnAnswer, m_tokens[m_next].at);
        if (m_outcome.fault == Practice::AnswerFault::Empty) {
            m_outcome.fault = Practice::AnswerFault::None;
            m_outcome.value = *value;
        }
        return m_outcome;
    }

private:
    using Fault = Practice::AnswerFault;

    // Returns nullopt_t so that any function returning an optional can write return fail(...).
    std::nullopt_t fail(Fault fault, std::size_t at)
    {
        m_outcome.fault = fault;
        m_outcome.place = int(m_offset + at);
        return std::nullopt;
    }

    const Token &peek() const { return m_tokens[m_next]; }

    // A parenthesis, an argument or the whole answer: one level deeper,
    // counted where its text begins.
    std::optional<mpz_class> group(std::size_t begins)
    {
        // The whole answer is level 1, so a 32nd nested parenthesis fails, its place the character
        // just inside it.
        if (++m_depth > 32)
            return fail(Fault::TooLarge, begins);
        std::optional<mpz_class> value = expression(0);
        --m_depth;
        return value;
    }

    // Takes only operators that bind tighter than `binding`; a right side at 11 or 21 stops at the
    // next operator of its own kind, so "8-3-2" is 3 and "8/4/2" is 1.
    std::optional<mpz_class> expression(int binding)
    {
        std::optional<mpz_class> left = prefix();
        while (left) {
            const Token &op = peek();
            if ((op.type == Token::Plus || op.type == Token::Minus) && binding < 10) {
                ++m_next;
                const std::optional<mpz_class> right = expression(11);
                if (!right)
                    return std::nullopt;
                *left = op.type == Token::Plus ? mpz_class(*left + *right) : mpz_class(*left - *right);
                if (!fits(*left))
                    return fail(Fault::TooLarge, op.at);
            } else if ((op.type == Token::Times || op.type == Token::Divide) && binding < 20) {
                ++m_next;
                const std::optional<mpz_class> right = expression(21);
                if (!right)
                    return std::nullopt;
                if (op.type == Token::Times) {
                    *left *= *right;
                    if (!fits(*left))
                        return fail(Fault::TooLarge, op.at);
                } else {
                    // Division holds only when it is exact: "7/2" and "0/0" are refused at the
                    // "/".
                    if (*right == 0 || *left % *right != 0)
                        return fail(Fault::InexactDivision, op.at);
                    *left /= *right;
                }
            } else if (op.type == Token::Caret && binding < 30) {
                ++m_next;
                if (++m_depth > 32)
                    return fail(Fault::TooLarge, op.at);
                // The exponent at 25 stops at sums and products but takes powers, signs and
                // factorials: "2^3^2" is 512, "2^3!" is 64, "2^3*2" is 16.
                const std::optional<mpz_class> exponent = expression(25);
                --m_depth;
                if (!exponent)
                    return std::nullopt;
                // A failed power leaves `left` empty, which ends the loop.
                left = power(*left, *exponent, op.at);
            } else if (op.type == Token::Bang && binding < 40) {
                ++m_next;
                // Factorials repeat to the left: "3!!" is 720.
                left = factorial(*left, op.at);
            } else {
                break;
            }
        }
        return left;
    }

    std::optional<mpz_class> power(const mpz_class &base, const mpz_class &exponent, std::size_t at)
    {
        // Bases -1, 0 and 1 never loop, whatever the exponent: 0^0 is 1, (-1)^3 is -1, 1^-5 is 1,
        // and 0^-1 is refused.
        if (abs(base) <= 1) {
            if (base == 0 && exponent < 0)
                return fail(Fault::InexactDivision, at);
            if (exponent == 0)
                return mpz_class(1);
            return base == -1 && mpz_even_p(exponent.get_mpz_t()) ? mpz_class(1) : base;
        }
        if (exponent < 0)
            return fail(Fault::InexactDivision, at);
        // |base| ≥ 2^(bits − 1): past the cap for certain once that power is.
        const mpz_class lowerBits = mpz_class(mpz_sizeinbase(base.get_mpz_t(), 2) - 1) * exponent;
        if (lowerBits >= 8192)
            return fail(Fault::TooLarge, at);
        mpz_class value = 1;
        // Here the exponent is below 8192, so get_ui is exact and the loop runs at most 8191
        // times.
        for (unsigned long i = 0; i < exponent.get_ui(); ++i)
            value *= base;
        if (!fits(value))
            return fail(Fault::TooLarge, at);
        return value;
    }

    std::optional<mpz_class> factorialArgument(const mpz_class &n, std::size_t at)
    {
        if (n < 0)
            return fail(Fault::NegativeFactorial, at);
        if (n > 500)
            return fail(Fault::TooLarge, at);
        return n;
    }

    std::optional<mpz_class> factorial(const mpz_class &n, std::size_t at)
    {
        if (!factorialArgument(n, at))
            return std::nullopt;
        mpz_class value = 1;
        // n is at most 500, so get_si is exact; 0! and 1! are 1.
        for (long i = 2; i <= n.get_si(); ++i)
            value *= i;
        return value;
    }

    std::optional<mpz_class> prefix()
    {
        const Token token = peek();
        // The token is taken before the switch, so default names it as the place of its fault.
        ++m_next;
        switch (token.type) {
        case Token::Number:
            return mpz_class(token.digits, 10);
        case Token::Plus:
        case Token::Minus: {
            if (++m_depth > 32)
                return fail(Fault::TooLarge, token.at);
            // A sign takes only what binds at 25 or tighter: "-2+3" is 1, "-2^2" is -4.
            std::optional<mpz_class> operand = expression(25);
            --m_depth;
            if (operand && token.type == Token::Minus)
                *operand = -*operand;
            return operand;
        }
        case Token::Open: {
            std::optional<mpz_class> inner = group(token.after);
            if (!inner)
                return std::nullopt;
            // A missing ")" is refused at whatever comes instead: "(2" fails at place 2, the End
            // token.
            if (peek().type != Token::Close)
                return fail(Fault::NotAnAnswer, peek().at);
            ++m_next;
            return inner;
        }
        case Token::Name:
            return call(token);
        default:
            return fail(Fault::NotAnAnswer, token.at);
        }
    }

    std::optional<mpz_class> call(const Token &name)
    {
        if (peek().type != Token::Open)
            return fail(Fault::NotAnAnswer, peek().at);
        const std::size_t firstBegins = peek().after;
        ++m_next;
        const std::optional<mpz_class> n = group(firstBegins);
        if (!n)
            return std::nullopt;
        std::optional<mpz_class> k;
        // P takes one argument, C and D two.
        if (name.name != 'P') {
            if (peek().type != Token::Comma)
                return fail(Fault::NotAnAnswer, peek().at);
            const std::size_t secondBegins = peek().after;
            ++m_next;
            k = group(secondBegins);
            if (!k)
                return std::nullopt;
        }
        if (peek().type != Token::Close)
            return fail(Fault::NotAnAnswer, peek().at);
        ++m_next;
        // Arguments are checked only once the call is closed, each refused at the name, n before
        // k.
        if (!factorialArgument(*n, name.at))
            return std::nullopt;
        if (name.name == 'P')
            return factorial(*n, name.at);
        if (!factorialArgument(*k, name.at))
            return std::nullopt;
        // n·(n − 1)·…·(n − k + 1), divided by k! for C.
        mpz_class falling = 1;
        // When k exceeds n the product passes through zero: D(3, 5) and C(3, 5) are 0, while D(5,
        // 2) is 20 and C(5, 2) is 10.
        for (long i = 0; i < k->get_si(); ++i)
            falling *= *n - i;
        if (name.name == 'D')
            return falling;
        // k passed factorialArgument, so factorial cannot fail here, and k! divides the falling
        // product exactly.
        return mpz_class(falling / *factorial(*k, name.at));
    }

    std::vector<Token> m_tokens;
    std::size_t m_offset;
    std::size_t m_next = 0;
    // Levels of groups, signs and exponents open at this point.
    int m_depth = 0;
    Outcome m_outcome;
};

Outcome expect(std::u32string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && in(Blanks, text[begin]))
        ++begin;
    while (end > begin && in(Blanks, text[end - 1]))
        --end;
    Outcome outcome;
    if (begin == end)
        return outcome;
    // The cap counts the untrimmed text, blanks included, and names no place.
    if (text.size() > 400) {
        outcome.fault = Practice::AnswerFault::TooLarge;
        return outcome;
    }
    const std::u32string_view trimmed = text.substr(begin, end - begin);
    // A whole number is tried before tokens, so "1,000" is the plain number 1000.
    if (const std::optional<mpz_class> number = groupedNumber(trimmed)) {
        outcome.fault = Practice::AnswerFault::None;
        outcome.plainNumber = true;
        outcome.value = *number;
        return outcome;
    }
    return Parser(tokens(trimmed), begin).run();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::u32string text;
    for (std::size_t i = 0; i < size; ++i)
        text += Characters[data[i] % Characters.size()];
    const Practice::Answer answer = Practice::readAnswer(text);
    const Outcome expected = expect(text);
    require(answer.fault == expected.fault, "the answer is read, or refused for the same fault");
    // Both hold -1 for faults with no place.
    require(answer.place == expected.place, "a refusal names the place of its fault");
    if (!answer.ok()) {
        require(answer.nodes.empty(), "a refused answer keeps no expression");
        return 0;
    }
    require(answer.plainNumber == expected.plainNumber, "a whole number is told from an expression");
    require(answer.value == expected.value, "the answer's value is the rules' value");
    // A plain number keeps no nodes; an expression's last node is its root.
    require(answer.plainNumber == answer.nodes.empty(), "an expression keeps its tree");
    if (!answer.plainNumber)
        require(answer.nodes.back().value == answer.value, "the tree's root holds the value");
    return 0;
}
