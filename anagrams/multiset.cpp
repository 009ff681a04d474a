#include "multiset.h"

#include <cassert>

int Multiset::size() const
{
    int n = 0;
    for (const std::uint8_t multiplicity : view())
        n += multiplicity;
    return n;
}

std::int64_t MultisetArrangementCount(const Multiset &multiset)
{
    // Build n! / (n1! · … · nr!) one element at a time: the i-th element
    // multiplies by i and divides by how often its symbol came so far. Each
    // partial result counts the arrangements of the elements taken so far,
    // so every division is exact and nothing grows past the final count
    // times 12.
    std::int64_t count = 1;
    int taken = 0;
    for (const std::uint8_t multiplicity : multiset.view()) {
        for (int occurrence = 1; occurrence <= multiplicity; ++occurrence)
            count = count * ++taken / occurrence;
    }
    return count;
}

MultisetArrangement FirstArrangement(const Multiset &multiset)
{
    assert(multiset.size() <= MaxMultisetSize);
    MultisetArrangement first;
    for (std::uint8_t symbol = 0; symbol < multiset.symbolCount; ++symbol) {
        for (int i = 0; i < multiset.multiplicities[symbol]; ++i)
            first.symbols[first.length++] = symbol;
    }
    return first;
}

MultisetFormula FormulaOf(const Multiset &multiset, std::span<const std::uint8_t> writtenOrder)
{
    assert(writtenOrder.size() == multiset.symbolCount);
    MultisetFormula formula;
    formula.n = multiset.size();
    for (const std::uint8_t symbol : writtenOrder)
        formula.factorials.push_back(multiset.multiplicities[symbol]);
    formula.count = MultisetArrangementCount(multiset);
    return formula;
}

std::string FactorialsText(const MultisetFormula &formula)
{
    std::string below;
    for (const int k : formula.factorials) {
        if (!below.empty())
            below += " \u00B7 ";
        below += std::to_string(k) + '!';
    }
    if (formula.factorials.size() > 1)
        below = '(' + below + ')';
    return std::to_string(formula.n) + "! / " + below;
}

MultisetGenerator::MultisetGenerator(const Multiset &multiset, int maxEntries)
    : MultisetGenerator(FirstArrangement(multiset), maxEntries)
{
}

MultisetGenerator::MultisetGenerator(const MultisetArrangement &first, int maxEntries)
    : m_current(first)
    , m_maxEntries(maxEntries)
{
}

// The first call, and the calls once the room has run out.
const MultisetArrangement *MultisetGenerator::firstOrLast()
{
    if (m_exhausted)
        return nullptr;
    if (!m_started && m_maxEntries > 0) {
        m_started = true;
        m_room = m_maxEntries - 1;
        return &m_current;
    }
    // The same stop rule as the other kinds' listing: a full listing ends
    // at the first arrangement after its last entry, one with no room at
    // its first.
    m_exhausted = true;
    m_listingFull = !m_started || step();
    return nullptr;
}
