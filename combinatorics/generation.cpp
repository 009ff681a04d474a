#include "generation.h"

#include "kinds.h"

#include <cassert>

ArrangementGenerator::ArrangementGenerator(const GenerationSetup &setup)
    : m_setup(setup)
    , m_discardsRepeats(!TraitsOf(setup.kind).repeats)
{
    assert(setup.k >= 1 && setup.k <= MaxClass);
    assert(setup.n >= MinElements && setup.n <= MaxElements);
    assert(TraitsOf(setup.kind).ordered || TraitsOf(setup.kind).repeats || setup.k <= setup.n);
    m_candidate.length = std::uint8_t(setup.k);
    for (int position = setup.k - 1; position >= 1; --position)
        place(position, start(position));
    m_values[0] = std::uint8_t(start(0));
}

// Simple combinations rise strictly from left to right, combinations with
// repetition never fall; the other kinds give every position every element.
int ArrangementGenerator::start(int position) const
{
    const KindTraits &traits = TraitsOf(m_setup.kind);
    if (traits.ordered)
        return 1;
    if (!traits.repeats)
        return m_values[position + 1] + 1;
    return position == m_setup.k - 1 ? 1 : m_values[position + 1];
}

int ArrangementGenerator::end(int position) const
{
    const KindTraits &traits = TraitsOf(m_setup.kind);
    return !traits.ordered && !traits.repeats ? m_setup.n - position : m_setup.n;
}

const Grouping *ArrangementGenerator::next()
{
    while (!m_exhausted) {
        if (m_values[0] > end(0)) {
            m_exhausted = !carry();
            continue;
        }
        // Every candidate meets the stop rule, kept or discarded: a listing
        // with no room ends at its first candidate, a full one at the first
        // candidate after its last entry.
        if (m_kept >= m_setup.maxEntries) {
            m_listingFull = true;
            m_exhausted = true;
            return nullptr;
        }
        const int value = m_values[0]++;
        if (!m_discardsRepeats || (m_leftRepeats == 0 && m_leftCounts[value] == 0)) {
            m_candidate.symbols[m_setup.k - 1] = ElementSymbol(m_setup.elements, value);
            ++m_kept;
            return &m_candidate;
        }
        // Where the positions to the left already repeat an element, the
        // rest of the rightmost wheel is discarded too, and a discarded
        // candidate leaves the stop rule as it found it: skip them at once.
        if (m_leftRepeats > 0)
            m_values[0] = std::uint8_t(end(0) + 1);
    }
    return nullptr;
}

void ArrangementGenerator::place(int position, int value)
{
    if (m_discardsRepeats) {
        const int old = m_values[position];
        if (old != 0 && --m_leftCounts[old] == 1)
            --m_leftRepeats;
        if (++m_leftCounts[value] == 2)
            ++m_leftRepeats;
    }
    m_values[position] = std::uint8_t(value);
    m_candidate.symbols[m_setup.k - 1 - position] = ElementSymbol(m_setup.elements, value);
}

// Turns the wheels left of the rightmost on by one: a wheel at its end
// carries into the one on its left, and the wheels to the right of the one
// that turned start again. False once the leftmost wheel has run out.
bool ArrangementGenerator::carry()
{
    int position = 1;
    while (position < m_setup.k && m_values[position] >= end(position))
        ++position;
    if (position == m_setup.k)
        return false;
    place(position, m_values[position] + 1);
    for (int right = position - 1; right >= 1; --right)
        place(right, start(right));
    m_values[0] = std::uint8_t(start(0));
    return true;
}
