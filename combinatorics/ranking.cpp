#include "ranking.h"

#include "kinds.h"

#include <cassert>

namespace {

// Large enough for the combinations with repetition: n - 1 + k <= 14.
constexpr int BinomialRows = 16;

struct Tables
{
    std::int64_t binomial[BinomialRows][BinomialRows] {};
    std::int64_t power[MaxElements + 1][MaxClass + 1] {};
    // The ordered choices of r out of m, m! / (m - r)!; 0 when r > m.
    std::int64_t falling[MaxElements + 1][MaxClass + 1] {};

    constexpr Tables()
    {
        for (int a = 0; a < BinomialRows; ++a) {
            binomial[a][0] = 1;
            for (int b = 1; b <= a; ++b)
                binomial[a][b] = binomial[a - 1][b - 1] + binomial[a - 1][b];
        }
        for (int base = 0; base <= MaxElements; ++base) {
            power[base][0] = 1;
            for (int e = 1; e <= MaxClass; ++e)
                power[base][e] = power[base][e - 1] * base;
            falling[base][0] = 1;
            for (int r = 1; r <= base; ++r)
                falling[base][r] = falling[base][r - 1] * (base - r + 1);
        }
    }
};

constexpr Tables tables;

std::int64_t binomial(int a, int b)
{
    return a < 0 || b < 0 || b > a ? 0 : tables.binomial[a][b];
}

std::int64_t falling(int m, int r)
{
    return tables.falling[m][r];
}

} // namespace

Grouping toGrouping(const GroupingValues &grouping, ElementSet elements)
{
    Grouping written;
    written.length = grouping.length;
    for (std::size_t i = 0; i < grouping.length; ++i)
        written.symbols[i] = ElementSymbol(elements, grouping.values[i]);
    return written;
}

GroupingRanker::GroupingRanker(Kind kind, int n, int k)
    : m_kind(kind)
    , m_n(n)
    , m_k(k)
    , m_skipsUsed(TraitsOf(kind).ordered && !TraitsOf(kind).repeats)
{
    assert(n >= MinElements && n <= MaxElements && k >= 1 && k <= MaxClass);
    assert(TraitsOf(kind).repeats || k <= n);
    switch (TraitsOf(kind).formula) {
    case CountFormula::Power:
        m_count = tables.power[n][k];
        break;
    case CountFormula::Falling:
        m_count = falling(n, k);
        break;
    case CountFormula::Binomial:
        m_count = binomial(n, k);
        break;
    case CountFormula::Multiset:
        m_count = binomial(n - 1 + k, k);
        break;
    }
}

// The first value a place may hold after the value at its left (0 at the
// leftmost place): the listing's wheels start there.
int GroupingRanker::lowestValue(int previous) const
{
    const KindTraits &traits = TraitsOf(m_kind);
    if (traits.ordered)
        return 1;
    if (!traits.repeats)
        return previous + 1;
    return previous < 1 ? 1 : previous;
}

// The arrangements without repetition skip the elements already placed;
// the simple combinations need not, their values rise.
bool GroupingRanker::isFree(int value, unsigned used) const
{
    return !m_skipsUsed || !(used & (1u << value));
}

// How many groupings of the listing continue a beginning whose last place
// holds `value`, with `remainingPlaces` still to fill and `usedCount`
// different elements placed so far.
std::int64_t GroupingRanker::completions(int remainingPlaces, int value, int usedCount) const
{
    switch (TraitsOf(m_kind).formula) {
    case CountFormula::Power:
        return tables.power[m_n][remainingPlaces];
    case CountFormula::Falling:
        return falling(m_n - usedCount, remainingPlaces);
    case CountFormula::Binomial:
        // Rising values above `value`.
        return binomial(m_n - value, remainingPlaces);
    case CountFormula::Multiset:
        // Values from `value` on, never falling: a multiset of the
        // n - value + 1 elements left.
        return binomial(m_n - value + remainingPlaces, remainingPlaces);
    }
    return 0;
}

std::int64_t GroupingRanker::rank(const GroupingValues &grouping) const
{
    std::int64_t before = 0;
    unsigned used = 0;
    int previous = 0;
    for (int place = 0; place < m_k; ++place) {
        const int value = grouping.values[std::size_t(place)];
        for (int smaller = lowestValue(previous); smaller < value; ++smaller) {
            if (isFree(smaller, used))
                before += completions(m_k - 1 - place, smaller, place + 1);
        }
        used |= 1u << value;
        previous = value;
    }
    return before + 1;
}

GroupingValues GroupingRanker::unrank(std::int64_t position) const
{
    assert(position >= 1 && position <= m_count);
    GroupingValues grouping;
    grouping.length = std::uint8_t(m_k);
    std::int64_t skip = position - 1;
    unsigned used = 0;
    int previous = 0;
    for (int place = 0; place < m_k; ++place) {
        // The largest value takes what is left, so that the walk stays
        // within the elements whatever it is given.
        int value = lowestValue(previous);
        for (; value < m_n; ++value) {
            if (!isFree(value, used))
                continue;
            const std::int64_t below = completions(m_k - 1 - place, value, place + 1);
            if (skip < below)
                break;
            skip -= below;
        }
        grouping.values[std::size_t(place)] = std::uint8_t(value);
        used |= 1u << value;
        previous = value;
    }
    return grouping;
}

RankExplanation GroupingRanker::explain(const GroupingValues &grouping) const
{
    RankExplanation explanation;
    explanation.count = m_count;
    unsigned used = 0;
    int previous = 0;
    GroupingValues shown;
    shown.length = std::uint8_t(m_k);
    for (int place = 0; place < m_k; ++place) {
        const int value = grouping.values[std::size_t(place)];
        PlaceStep<GroupingValues> step {place, {}};
        for (int smaller = lowestValue(previous); smaller < value; ++smaller) {
            const std::int64_t before = isFree(smaller, used) ? completions(m_k - 1 - place, smaller, place + 1) : 0;
            if (before == 0)
                continue;
            shown.values[std::size_t(place)] = std::uint8_t(smaller);
            step.branches.push_back({shown, before});
        }
        if (!step.branches.empty())
            explanation.steps.push_back(std::move(step));
        shown.values[std::size_t(place)] = std::uint8_t(value);
        used |= 1u << value;
        previous = value;
    }
    explanation.position = 1;
    for (const PlaceStep<GroupingValues> &step : explanation.steps)
        explanation.position += step.before();
    return explanation;
}

std::vector<std::pair<int, std::int64_t>> GroupingRanker::continuations(const GroupingValues &beginning,
                                                                        int placed) const
{
    assert(placed >= 0 && placed < m_k);
    unsigned used = 0;
    int previous = 0;
    for (int place = 0; place < placed; ++place) {
        previous = beginning.values[std::size_t(place)];
        used |= 1u << previous;
    }
    std::vector<std::pair<int, std::int64_t>> branches;
    for (int value = lowestValue(previous); value <= m_n; ++value) {
        if (!isFree(value, used))
            continue;
        const std::int64_t entries = completions(m_k - 1 - placed, value, placed + 1);
        if (entries > 0)
            branches.emplace_back(value, entries);
    }
    return branches;
}
