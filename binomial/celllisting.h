#pragma once

// Which numbers of Pascal's triangle the combinatorics window can list. The
// number in row n, place k counts the simple combinations of n elements in
// class k; that window lists them only within its own limits, which its
// host hands over, so that this rule holds whatever the limits are.
namespace Binomial {

// What the combinatorics window lists of the simple combinations of n
// elements: up to maxElements elements, classes minClass to maxClass.
struct CombinationLimits
{
    int maxElements = 0;
    int minClass = 0;
    int maxClass = 0;
};

// Why a number of the triangle cannot be listed, the first reason found in
// this order.
enum class ListingFault {
    None,
    // k below the window's first class: C(n, 0) counts the empty grouping.
    ClassBelowRange,
    // Row n has more elements than the window lists.
    TooManyElements,
    // k above the window's classes for n elements: its combinations stop
    // short of class n.
    ClassAboveRange,
};

// For 0 <= k <= n; limits are those for n elements.
ListingFault listingFault(int n, int k, const CombinationLimits &limits);

} // namespace Binomial
