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

namespace {

using Multiplicities = std::array<int, MaxElements + 1>;

Multiplicities multiplicitiesOf(const GroupingValues &grouping)
{
    Multiplicities multiplicity {};
    for (int i = 0; i < grouping.length; ++i)
        ++multiplicity[std::size_t(grouping.values[std::size_t(i)])];
    return multiplicity;
}

// With `orders` orders of the `places` elements left, putting `value` (left
// multiplicity[value] times) at the next place leaves this many.
std::int64_t ordersAfter(std::int64_t orders, int places, const Multiplicities &multiplicity, int value)
{
    return orders * multiplicity[std::size_t(value)] / places;
}

} // namespace

GroupingValues OrderingAt(const GroupingValues &grouping, std::int64_t index)
{
    Multiplicities multiplicity = multiplicitiesOf(grouping);
    std::int64_t orders = OrderingCount(grouping);
    GroupingValues order;
    order.length = grouping.length;
    for (int place = 0; place < grouping.length; ++place) {
        const int places = grouping.length - place;
        for (int value = 1; value <= MaxElements; ++value) {
            if (multiplicity[std::size_t(value)] == 0)
                continue;
            const std::int64_t after = ordersAfter(orders, places, multiplicity, value);
            if (index < after) {
                order.values[std::size_t(place)] = std::uint8_t(value);
                --multiplicity[std::size_t(value)];
                orders = after;
                break;
            }
            index -= after;
        }
    }
    return order;
}

std::int64_t OrderingIndex(const GroupingValues &order)
{
    Multiplicities multiplicity = multiplicitiesOf(order);
    std::int64_t orders = OrderingCount(order);
    std::int64_t index = 0;
    for (int place = 0; place < order.length; ++place) {
        const int places = order.length - place;
        const int placed = order.values[std::size_t(place)];
        for (int value = 1; value < placed; ++value) {
            if (multiplicity[std::size_t(value)] > 0)
                index += ordersAfter(orders, places, multiplicity, value);
        }
        orders = ordersAfter(orders, places, multiplicity, placed);
        --multiplicity[std::size_t(placed)];
    }
    return index;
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
