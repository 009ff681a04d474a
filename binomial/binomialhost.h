#pragma once

#include "binomial/celllisting.h"

// What the binomial window asks of the frame beyond what every child window
// asks (ChildHost): the numbers of Pascal's triangle lead to the groupings
// they count, which another window lists. The binomial window reaches that
// window only through here.
class BinomialHost
{
public:
    // What the combinatorics window lists of the simple combinations of n
    // elements.
    virtual Binomial::CombinationLimits combinationLimits(int n) const = 0;
    // Opens the combinatorics window, or brings it forward, with the simple
    // combinations of n elements in class k chosen as the user would choose
    // them, and starts its listing. The case lies within combinationLimits.
    virtual void listCombinations(int n, int k) = 0;

protected:
    ~BinomialHost() = default;
};
