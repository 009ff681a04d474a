#pragma once

#include "multiset.h"

#include <cstdint>
#include <vector>

// Arrangements of the multiset that share the first places of the one
// explained and hold a smaller symbol at the next place. `prefix` holds
// those places only (its length is the place + 1); the window writes blanks
// for the places after it, up to the arrangement's length. `before`
// arrangements of the listing begin that way: the arrangements of the
// symbols left, (places left)! / (each symbol left's count)!.
struct MultisetBranch
{
    MultisetArrangement prefix;
    std::int64_t before = 0;
};

// The branches at one place (from 0) of the arrangement explained, smaller
// symbols first.
struct MultisetStep
{
    int place = 0;
    std::vector<MultisetBranch> branches;

    std::int64_t before() const;
};

// Why an arrangement stands where it does, place by place. Places without
// a smaller symbol left to put there are left out; the steps add up to
// position - 1.
struct MultisetExplanation
{
    std::vector<MultisetStep> steps;
    std::int64_t position = 0;
    std::int64_t count = 0;
};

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

private:
    Multiset m_multiset;
    int m_length;
    std::int64_t m_count;
};
