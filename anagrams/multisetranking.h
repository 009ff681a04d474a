#pragma once

#include "multiset.h"
#include "listing/placeexplanation.h"

#include <cstdint>
#include <utility>
#include <vector>

// Why an arrangement stands where it does; a branch's beginning holds its
// first places only (its length is the place + 1). The arrangements of the
// symbols left after a beginning number (places left)! / (each symbol
// left's count)!.
using MultisetExplanation = PlaceExplanation<MultisetArrangement>;

// The position (1 to the count) of each arrangement of a multiset in the
// listing's order, and the arrangement at each position, found place by
// place from how many arrangements each symbol leaves open: O(n·r) exact
// 64-bit arithmetic, without walking the list.
//
// With m places left and c arrangements of the symbols left, putting symbol
// s (left k times) at the next place leaves c · k / m arrangements.
class MultisetRanker
{
public:
    explicit MultisetRanker(const Multiset &multiset);

    const Multiset &multiset() const { return m_multiset; }
    int length() const { return m_length; }
    std::int64_t count() const { return m_count; }

    // Expects an arrangement of the multiset (ParseArrangement in
    // multisetinput.h makes sure of it).
    std::int64_t rank(const MultisetArrangement &arrangement) const;
    // Expects 1 <= position <= count().
    MultisetArrangement unrank(std::int64_t position) const;
    MultisetExplanation explain(const MultisetArrangement &arrangement) const;
    // The symbols the place after `beginning` (the first places of an
    // arrangement, fewer than length()) may hold, smaller first, each with
    // how many arrangements begin with `beginning` and it: the branches of
    // the counting tree.
    std::vector<std::pair<int, std::int64_t>> continuations(const MultisetArrangement &beginning) const;

private:
    Multiset m_multiset;
    int m_length;
    std::int64_t m_count;
};
