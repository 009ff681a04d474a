#pragma once

#include "counting.h"
#include "generation.h"
#include "listing/placeexplanation.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// One grouping as element values 1..n, the leftmost place first. A value 0
// stands for a blank place where a grouping is shown only in part.
struct GroupingValues
{
    std::array<std::uint8_t, MaxClass> values {};
    std::uint8_t length = 0;

    bool operator==(const GroupingValues &) const = default;
};

// The grouping written in the symbols of an element set.
Grouping toGrouping(const GroupingValues &grouping, ElementSet elements);

// Why a grouping stands where it does; a branch's beginning is a grouping
// with its first places filled and blanks after them.
using RankExplanation = PlaceExplanation<GroupingValues>;

// The position (1 to the count) of each grouping of a kind in the listing's
// order, and the grouping at each position, found place by place from the
// number of groupings each choice leaves open: O(n·k), without walking the
// list. Expects n and k within their bounds (k is n for the permutations),
// and groupings of the kind.
class GroupingRanker
{
public:
    GroupingRanker(Kind kind, int n, int k);

    Kind kind() const { return m_kind; }
    int elementCount() const { return m_n; }
    int classSize() const { return m_k; }
    std::int64_t count() const { return m_count; }

    std::int64_t rank(const GroupingValues &grouping) const;
    // Expects 1 <= position <= count().
    GroupingValues unrank(std::int64_t position) const;
    RankExplanation explain(const GroupingValues &grouping) const;
    // The values the place after the first `placed` places of `beginning`
    // may hold, smaller first, each with how many groupings of the listing
    // begin with `beginning` and it: the branches of the counting tree.
    // Expects placed < classSize().
    std::vector<std::pair<int, std::int64_t>> continuations(const GroupingValues &beginning, int placed) const;

private:
    int lowestValue(int previous) const;
    bool isFree(int value, unsigned used) const;
    std::int64_t completions(int remainingPlaces, int value, int usedCount) const;

    Kind m_kind;
    int m_n;
    int m_k;
    bool m_skipsUsed;
    std::int64_t m_count = 0;
};
