#pragma once

#include "binomial/binomialhost.h"

#include <QList>

#include <utility>

// Stands for the frame's part in the binomial window's listings: the
// combinatorics window's simple combinations as its arrows allow them (n
// from 1 to 6, classes from 1 to n − 1 but at least 1), and a record of the
// listings asked for, (n, k) in order.
class ListingRecorder : public BinomialHost
{
public:
    Binomial::CombinationLimits combinationLimits(int n) const override { return {6, 1, n > 1 ? n - 1 : 1}; }
    void listCombinations(int n, int k) override { listed.append({n, k}); }

    QList<std::pair<int, int>> listed;
};
