#include "orderings.h"

#include <algorithm>

std::int64_t OrderingCount(const GroupingValues &grouping)
{
    std::array<int, MaxElements + 1> multiplicity {};
    std::int64_t count = 1;
    for (int i = 0; i < grouping.length; ++i) {
        // Build k! / (m1! · m2! · ...) one place at a time: the i-th element
        // multiplies by i and divides by how often its value came so far,
        // and every partial result is a whole number of orders.
        const int value = grouping.values[std::size_t(i)];
        ++multiplicity[std::size_t(value)];
        count = count * (i + 1) / multiplicity[std::size_t(value)];
    }
    return count;
}

std::vector<GroupingValues> Orderings(const GroupingValues &grouping, std::size_t limit)
{
    std::vector<GroupingValues> orders;
    GroupingValues order = grouping;
    const auto first = order.values.begin();
    const auto last = first + order.length;
    std::sort(first, last);
    // next_permutation walks the distinct orders of a multiset in
    // lexicographic order, which is the listing's.
    do {
        if (orders.size() >= limit)
            break;
        orders.push_back(order);
    } while (std::next_permutation(first, last));
    return orders;
}
