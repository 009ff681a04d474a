#pragma once

#include "counting.h"
#include "listing/elementset.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

// One grouping, written with its leftmost element first.
struct Grouping
{
    std::array<char, MaxClass> symbols {};
    std::uint8_t length = 0;

    std::string_view text() const { return {symbols.data(), length}; }
};

struct GenerationSetup
{
    Kind kind = Kind::SimpleArrangements;
    ElementSet elements = ElementSet::Letters;
    int n = 3;
    // Already n for the permutations.
    int k = 2;
    // How many groupings the listing can take; the generation stops at the
    // first candidate built once that many are kept.
    int maxEntries = std::numeric_limits<int>::max();
};

// Produces the groupings of a kind in lexicographic order of their element
// values, the rightmost position changing fastest. The positions turn as the
// wheels of an odometer, each over the range its kind gives it, so the kinds
// without repetition meet every sequence and discard those that repeat an
// element. Expects n and k within their bounds, and k <= n for the simple
// combinations.
class ArrangementGenerator
{
public:
    explicit ArrangementGenerator(const GenerationSetup &setup);

    // The next grouping kept, or null once every grouping has been produced
    // or the listing is full.
    const Grouping *next();

    // How many groupings have been kept so far.
    int keptCount() const { return m_kept; }
    // Whether the listing stopped because it was full.
    bool listingFull() const { return m_listingFull; }

private:
    int start(int position) const;
    int end(int position) const;
    void place(int position, int value);
    bool carry();

    GenerationSetup m_setup;
    bool m_discardsRepeats;
    // Index 0 is the rightmost position; the ones from k on stay 0, which
    // the start of the leftmost position reads for the combinations.
    std::array<std::uint8_t, MaxClass + 1> m_values {};
    // How often each element stands left of the rightmost position, and how
    // many elements stand there more than once.
    std::array<std::uint8_t, MaxElements + 1> m_leftCounts {};
    int m_leftRepeats = 0;
    Grouping m_candidate;
    int m_kept = 0;
    bool m_exhausted = false;
    bool m_listingFull = false;
};
