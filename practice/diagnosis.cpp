/*
 * Decides the verdict on an answer: right by value, the right formula with wrong arithmetic, or
 * the value of one or more wrong models. For the formula test, writtenForms turns the exercise's
 * formula into the quotients of places it may be written as. flatten splits the answer's
 * expression tree into factor indices above and below the line. A SideMatcher for each side then
 * assigns consecutive factors to places, by a memoised search over the factor position and the set
 * of places already used. A form counts only when both sides match and at least one side shows a
 * place by its sign or written out, not as a bare number.
 */
#include "diagnosis.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Practice {
namespace {

using Kind = AnswerNode::Kind;

// One place of a written form: a factor of the formula's product or
// quotient, with the exercise's numbers.
struct Place
{
    enum class Shape { Factorial, Power, Falling, Binomial };
    Shape shape;
    // The factorial's m, the base, or the upper number; second is the exponent or the lower
    // number, left 0 for a factorial.
    int first;
    int second = 0;

    // 0! and 1! may be left out of a quotient.
    bool optional() const { return shape == Shape::Factorial && first <= 1; }
    // Used in SideMatcher::from to pass over a place equal to an earlier unused one.
    bool operator==(const Place &) const = default;
};

struct WrittenForm
{
    std::vector<Place> numerator;
    std::vector<Place> denominator;
};

using Shape = Place::Shape;

// Four forms of C(n,k): the sign, n!/(k!·(n−k)!), D(n,k)/k! and D(n,n−k)/(n−k)!. C(n,n−k) needs no
// form of its own, since a Binomial place accepts either lower number.
void addBinomialForms(std::vector<WrittenForm> &forms, int n, int k)
{
    forms.push_back({{{Shape::Binomial, n, k}}, {}});
    forms.push_back({{{Shape::Factorial, n}}, {{Shape::Factorial, k}, {Shape::Factorial, n - k}}});
    forms.push_back({{{Shape::Falling, n, k}}, {{Shape::Factorial, k}}});
    forms.push_back({{{Shape::Falling, n, n - k}}, {{Shape::Factorial, n - k}}});
}

// Each formula shape's forms as quotients of places. Product, Sum and Triangular give no forms, so
// their answers never show the right formula.
std::vector<WrittenForm> writtenForms(const Formula &formula)
{
    const std::vector<int> &numbers = formula.numbers;
    std::vector<WrittenForm> forms;
    switch (formula.shape) {
    case FormulaShape::Falling:
        forms.push_back({{{Shape::Falling, numbers[0], numbers[1]}}, {}});
        forms.push_back({{{Shape::Factorial, numbers[0]}}, {{Shape::Factorial, numbers[0] - numbers[1]}}});
        break;
    case FormulaShape::Power:
        forms.push_back({{{Shape::Power, numbers[0], numbers[1]}}, {}});
        break;
    case FormulaShape::Factorial:
        forms.push_back({{{Shape::Factorial, numbers[0]}}, {}});
        // n! may also be written D(n,n).
        forms.push_back({{{Shape::Falling, numbers[0], numbers[0]}}, {}});
        break;
    case FormulaShape::Binomial:
        addBinomialForms(forms, numbers[0], numbers[1]);
        break;
    case FormulaShape::Multiset:
        // The binomial forms of C(n+k−1,k), whose complement n+k−1−k = n−1 covers C(n+k−1,n−1);
        // for n = 3, k = 2 they include C(4,2), 4!/(2!·2!) and D(4,2)/2!.
        addBinomialForms(forms, numbers[0] + numbers[1] - 1, numbers[1]);
        break;
    case FormulaShape::FactorialQuotient: {
        // N! over one factorial per count; a count of 1 gives a 1! place, which is optional, so it
        // may be left out.
        WrittenForm form {{{Shape::Factorial, numbers[0]}}, {}};
        for (std::size_t i = 1; i < numbers.size(); ++i)
            form.denominator.push_back({Shape::Factorial, numbers[i]});
        forms.push_back(std::move(form));
        break;
    }
    case FormulaShape::Product:
    case FormulaShape::Sum:
    case FormulaShape::Triangular:
        break;
    }
    return forms;
}

// The factors of a product or quotient as written, each above or below the
// line: a/(b·c) and a/b/c both give a over b and c.
void flatten(const std::vector<AnswerNode> &nodes, int index, bool above, std::vector<int> &numerator,
             std::vector<int> &denominator)
{
    const AnswerNode &node = nodes[std::size_t(index)];
    // A quotient sends its right operand to the other side, so a/(b/c) puts a and c above and b
    // below. A product keeps both operands on the current side. Any other node is one factor,
    // recorded by its index.
    if (node.kind == Kind::Product || node.kind == Kind::Quotient) {
        flatten(nodes, node.operands[0], above, numerator, denominator);
        flatten(nodes, node.operands[1], node.kind == Kind::Product ? above : !above, numerator, denominator);
        return;
    }
    (above ? numerator : denominator).push_back(index);
}

// Past these, an expression is taken for its value alone.
constexpr std::size_t MaxFactors = 64;
// Places are tracked as bits of an unsigned mask, so their number must stay below its width.
constexpr std::size_t MaxPlaces = 24;
// Bounds the calls of from for one side; once the budget is spent, every further call gives
// NoMatch.
constexpr int MaxMatchingSteps = 200000;

// Matches the factors of one side of the line to the places of a written
// form: each place takes the next factors, in any order of the places.
class SideMatcher
{
public:
    SideMatcher(const std::vector<AnswerNode> &nodes, const std::vector<int> &factors, const std::vector<Place> &places)
        : m_nodes(nodes), m_factors(factors), m_places(places)
    {
    }

    // Ordered so that std::max keeps the better result.
    enum Result { NoMatch = 0, NumbersComputed = 1, NumbersWritten = 2 };

    // NumbersWritten when some place shows the exercise's numbers.
    Result match()
    {
        if (m_factors.size() > MaxFactors || m_places.size() > MaxPlaces)
            return NoMatch;
        return from(0, 0);
    }

private:
    // The node of the i-th factor, through the index that flatten recorded.
    const AnswerNode &factor(std::size_t i) const { return m_nodes[std::size_t(m_factors[i])]; }

    bool isNumber(std::size_t i, long value) const
    {
        return factor(i).kind == Kind::Number && factor(i).value == value;
    }

    // Compares the value field of the operand's node, whatever that node's kind.
    bool operandIs(const AnswerNode &node, int operand, int value) const
    {
        return m_nodes[std::size_t(node.operands[operand])].value == value;
    }

    // Whether the factor at i is the place written by its sign.
    bool bySign(const Place &place, std::size_t i) const
    {
        const AnswerNode &node = factor(i);
        switch (place.shape) {
        case Shape::Factorial:
            // m! matches m!, P(m) or D(m,m).
            return ((node.kind == Kind::Factorial || node.kind == Kind::Permutations) && operandIs(node, 0, place.first))
                || (node.kind == Kind::Falling && operandIs(node, 0, place.first) && operandIs(node, 1, place.first));
        case Shape::Power:
            return node.kind == Kind::Power && operandIs(node, 0, place.first) && operandIs(node, 1, place.second);
        case Shape::Falling:
            return (node.kind == Kind::Falling && operandIs(node, 0, place.first) && operandIs(node, 1, place.second))
                || (place.first == place.second && (node.kind == Kind::Factorial || node.kind == Kind::Permutations)
                    && operandIs(node, 0, place.first));
        case Shape::Binomial:
            // C(a,b), or the symmetric C(a,a−b).
            return node.kind == Kind::Binomial && operandIs(node, 0, place.first)
                && (operandIs(node, 1, place.second) || operandIs(node, 1, place.first - place.second));
        }
        return false;
    }

    // Whether the numbers from i on run from `top` down by `step` for
    // `length` factors (or up to `top` when written the other way).
    bool runs(std::size_t i, long top, long step, std::size_t length) const
    {
        // A run that would pass the last factor is refused before any factor is read.
        if (i + length > m_factors.size())
            return false;
        // Example: top 5, step 1, length 3 accepts 5·4·3 or 3·4·5; step 0 repeats one number, as a
        // power is written out.
        bool down = true;
        bool up = true;
        for (std::size_t j = 0; j < length; ++j) {
            down = down && isNumber(i + j, top - step * long(j));
            up = up && isNumber(i + j, top - step * long(length - 1 - j));
        }
        return down || up;
    }

    // The lengths of the written-out products of the place from i on (two
    // factors or more; one number is a computed value).
    std::vector<std::size_t> writtenOut(const Place &place, std::size_t i) const
    {
        std::vector<std::size_t> lengths;
        auto tryRun = [&](long top, long step, long length) {
            if (length >= 2 && runs(i, top, step, std::size_t(length)))
                lengths.push_back(std::size_t(length));
        };
        // Example: 4! gives lengths 3 (4·3·2) and 4 (4·3·2·1) when the factors run so, and 2!
        // gives only 2·1. 1! and 0! give none, since a run needs two factors.
        switch (place.shape) {
        case Shape::Factorial:
            tryRun(place.first, 1, place.first - 1); // m·…·2
            tryRun(place.first, 1, place.first);     // m·…·2·1
            break;
        case Shape::Power:
            // b^e as e copies of b, so the step is 0.
            tryRun(place.first, 0, place.second);
            break;
        case Shape::Falling:
            tryRun(place.first, 1, place.second);
            break;
        case Shape::Binomial:
            break;
        }
        return lengths;
    }

    // The best result of matching the factors from i on to the places not in used. Each unused
    // place may take factor i by its sign, take a written-out run that starts at i, or take factor
    // i as a computed number. Results are memoised by (i, used).
    Result from(std::size_t i, unsigned used)
    {
        if (++m_steps > MaxMatchingSteps)
            return NoMatch;
        // All factors are taken: every place not taken must be optional (0! or 1!). A full match
        // gives NumbersComputed, which the callers raise when a place along the way was shown.
        if (i == m_factors.size()) {
            for (std::size_t p = 0; p < m_places.size(); ++p)
                if (!((used >> p) & 1u) && !m_places[p].optional())
                    return NoMatch;
            return NumbersComputed;
        }
        const auto key = std::make_pair(i, used);
        if (const auto known = m_known.find(key); known != m_known.end())
            return known->second;
        Result best = NoMatch;
        // The search stops as soon as NumbersWritten is reached, since nothing ranks higher.
        for (std::size_t p = 0; p < m_places.size() && best != NumbersWritten; ++p) {
            if ((used >> p) & 1u)
                continue;
            // Alike places are taken in order, so that each way is tried once.
            bool earlierAlike = false;
            // Example: with places 4!, 2!, 2!, the second 2! is tried only once the first one is
            // used.
            for (std::size_t q = 0; q < p; ++q)
                earlierAlike = earlierAlike || (!((used >> q) & 1u) && m_places[q] == m_places[p]);
            if (earlierAlike)
                continue;
            const unsigned now = used | (1u << p);
            if (bySign(m_places[p], i))
                best = std::max(best, from(i + 1, now) == NoMatch ? NoMatch : NumbersWritten);
            for (const std::size_t length : writtenOut(m_places[p], i))
                best = std::max(best, from(i + length, now) == NoMatch ? NoMatch : NumbersWritten);
            if (factor(i).kind == Kind::Number)
                best = std::max(best, from(i + 1, now));
        }
        m_known.emplace(key, best);
        return best;
    }

    const std::vector<AnswerNode> &m_nodes;
    const std::vector<int> &m_factors;
    const std::vector<Place> &m_places;
    std::map<std::pair<std::size_t, unsigned>, Result> m_known;
    int m_steps = 0;
};

} // namespace

bool showsRightFormula(const Answer &answer, const Exercise &exercise)
{
    // A faulty or empty answer, or a plain number, never shows a formula.
    if (!answer.ok() || answer.plainNumber || answer.nodes.empty())
        return false;
    std::vector<int> numerator;
    std::vector<int> denominator;
    // The root is taken to be the last node.
    flatten(answer.nodes, int(answer.nodes.size()) - 1, true, numerator, denominator);
    // The forms are tried in turn. Example: D(6,4) answered 6!/2 matches the form 6! over (6−4)! =
    // 2!, with 6! by its sign above and 2 as a computed number below.
    for (const WrittenForm &form : writtenForms(exercise.formula)) {
        const auto above = SideMatcher(answer.nodes, numerator, form.numerator).match();
        if (above == SideMatcher::NoMatch)
            continue;
        const auto below = SideMatcher(answer.nodes, denominator, form.denominator).match();
        if (below == SideMatcher::NoMatch)
            continue;
        // Two sides matched by computed numbers alone, such as 720/2, give only a value, so the
        // next form is tried.
        if (above == SideMatcher::NumbersWritten || below == SideMatcher::NumbersWritten)
            return true;
    }
    return false;
}

Diagnosis diagnose(const Exercise &exercise, const Answer &answer)
{
    Diagnosis diagnosis;
    // An answer equal to the count is right, whatever its form.
    if (answer.value == exercise.count) {
        diagnosis.verdict = Verdict::Right;
        return diagnosis;
    }
    // The formula test comes before the wrong models, so a wrong value written in the right form
    // is taken for an arithmetic slip.
    if (showsRightFormula(answer, exercise)) {
        diagnosis.verdict = Verdict::WrongArithmetic;
        return diagnosis;
    }
    // Every wrong model whose count equals the answer is kept, even when its error is already
    // listed; each error is added once.
    for (WrongModel &model : wrongModels(exercise)) {
        if (model.count != answer.value)
            continue;
        if (std::find(diagnosis.errors.begin(), diagnosis.errors.end(), model.error) == diagnosis.errors.end())
            diagnosis.errors.push_back(model.error);
        diagnosis.models.push_back(std::move(model));
    }
    diagnosis.verdict = diagnosis.errors.empty() ? Verdict::NotRecognised : Verdict::WrongModel;
    return diagnosis;
}

} // namespace Practice
