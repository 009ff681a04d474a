#pragma once

#include "ranking.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The arrangements that one combination stands for: every distinct order of
// its elements. A simple combination of class k stands for k! of them, which
// is why there are k! times as many simple arrangements as combinations; a
// combination with repetition stands for fewer, its equal elements being
// interchangeable.

// How many distinct orders the elements of a grouping have:
// k! / (m1! · m2! · ...) where m1, m2, ... count the equal elements.
std::int64_t OrderingCount(const GroupingValues &grouping);

// The first `limit` of those orders, in the listing's order.
std::vector<GroupingValues> Orderings(const GroupingValues &grouping, std::size_t limit);

// The order of a grouping's elements that stands at `index` (from 0) among
// all of them in the listing's order, found place by place without walking
// the orders before it. Expects index < OrderingCount(grouping).
GroupingValues OrderingAt(const GroupingValues &grouping, std::int64_t index);
// Where an order stands among the orders of its own elements, from 0.
std::int64_t OrderingIndex(const GroupingValues &order);
