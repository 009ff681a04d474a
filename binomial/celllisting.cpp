/*
 * Reports the first way n and k fall outside the limits: class too low, then too many elements,
 * then class too high.
 */
#include "celllisting.h"

namespace Binomial {

ListingFault listingFault(int n, int k, const CombinationLimits &limits)
{
    if (k < limits.minClass)
        return ListingFault::ClassBelowRange;
    if (n > limits.maxElements)
        return ListingFault::TooManyElements;
    if (k > limits.maxClass)
        return ListingFault::ClassAboveRange;
    return ListingFault::None;
}

} // namespace Binomial
