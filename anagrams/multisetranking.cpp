#include "multisetranking.h"

#include <cassert>

namespace {

// The walk along an arrangement: how many of each symbol are left for the
// places still open, and how many arrangements they make.
class Remainder
{
public:
    Remainder(const Multiset &multiset, std::int64_t count)
        : m_left(multiset.multiplicities)
        , m_symbolCount(multiset.symbolCount)
        , m_places(multiset.size())
        , m_arrangements(count)
    {
    }

    // How many arrangements of what is left put `symbol` first. Exact: it
    // is itself a count of arrangements.
    std::int64_t beginningWith(int symbol) const
    {
        return m_arrangements * m_left[std::size_t(symbol)] / m_places;
    }

    // Those that put a symbol below `symbol` first: the sum of the exact
    // counts of each, so the division is exact too.
    std::int64_t beginningBelow(int symbol) const
    {
        int smallerLeft = 0;
        for (int smaller = 0; smaller < symbol; ++smaller)
            smallerLeft += m_left[std::size_t(smaller)];
        return m_arrangements * smallerLeft / m_places;
    }

    bool has(int symbol) const { return m_left[std::size_t(symbol)] > 0; }

    // The largest symbol left: the one an unranking takes once every smaller
    // one has been passed, so that the walk stays among the symbols.
    int largestLeft() const
    {
        int symbol = m_symbolCount - 1;
        while (symbol > 0 && m_left[std::size_t(symbol)] == 0)
            --symbol;
        return symbol;
    }

    void place(int symbol)
    {
        assert(has(symbol));
        m_arrangements = beginningWith(symbol);
        --m_left[std::size_t(symbol)];
        --m_places;
    }

private:
    std::array<std::uint8_t, MaxMultisetSymbols> m_left;
    int m_symbolCount;
    int m_places;
    std::int64_t m_arrangements;
};

} // namespace

MultisetRanker::MultisetRanker(const Multiset &multiset)
    : m_multiset(multiset)
    , m_length(multiset.size())
    , m_count(MultisetArrangementCount(multiset))
{
    assert(m_length >= 1 && m_length <= MaxMultisetSize);
}

std::int64_t MultisetRanker::rank(const MultisetArrangement &arrangement) const
{
    assert(arrangement.length == m_length);
    Remainder remainder(m_multiset, m_count);
    std::int64_t before = 0;
    for (const std::uint8_t symbol : arrangement.view()) {
        before += remainder.beginningBelow(symbol);
        remainder.place(symbol);
    }
    return before + 1;
}

MultisetArrangement MultisetRanker::unrank(std::int64_t position) const
{
    assert(position >= 1 && position <= m_count);
    Remainder remainder(m_multiset, m_count);
    MultisetArrangement arrangement;
    arrangement.length = std::uint8_t(m_length);
    std::int64_t skip = position - 1;
    for (int place = 0; place < m_length; ++place) {
        const int largest = remainder.largestLeft();
        int symbol = 0;
        for (; symbol < largest; ++symbol) {
            if (!remainder.has(symbol))
                continue;
            const std::int64_t below = remainder.beginningWith(symbol);
            if (skip < below)
                break;
            skip -= below;
        }
        arrangement.symbols[std::size_t(place)] = std::uint8_t(symbol);
        remainder.place(symbol);
    }
    return arrangement;
}

MultisetExplanation MultisetRanker::explain(const MultisetArrangement &arrangement) const
{
    assert(arrangement.length == m_length);
    MultisetExplanation explanation;
    explanation.count = m_count;
    explanation.position = 1;
    Remainder remainder(m_multiset, m_count);
    MultisetArrangement prefix;
    for (int place = 0; place < m_length; ++place) {
        const int symbol = arrangement.symbols[std::size_t(place)];
        PlaceStep<MultisetArrangement> step {place, {}};
        prefix.length = std::uint8_t(place + 1);
        for (int smaller = 0; smaller < symbol; ++smaller) {
            if (!remainder.has(smaller))
                continue;
            prefix.symbols[std::size_t(place)] = std::uint8_t(smaller);
            step.branches.push_back({prefix, remainder.beginningWith(smaller)});
        }
        explanation.position += step.before();
        if (!step.branches.empty())
            explanation.steps.push_back(std::move(step));
        prefix.symbols[std::size_t(place)] = std::uint8_t(symbol);
        remainder.place(symbol);
    }
    return explanation;
}

std::vector<std::pair<int, std::int64_t>> MultisetRanker::continuations(const MultisetArrangement &beginning) const
{
    assert(beginning.length < m_length);
    Remainder remainder(m_multiset, m_count);
    for (const std::uint8_t symbol : beginning.view())
        remainder.place(symbol);
    std::vector<std::pair<int, std::int64_t>> branches;
    for (int symbol = 0; symbol < m_multiset.symbolCount; ++symbol) {
        if (remainder.has(symbol))
            branches.emplace_back(symbol, remainder.beginningWith(symbol));
    }
    return branches;
}
