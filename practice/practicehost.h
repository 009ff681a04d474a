#pragma once

#include "guide/exactcount.h"
#include "listing/elementset.h"

#include <QString>

#include <vector>

// What the practice window asks of the frame beyond a child window's needs:
// the listing windows, for Show me. The practice is a window of the
// windows' layer and reaches the others only through here. The calls are
// the guide's (GuideHost), so that one answer of the frame serves both.
class PracticeHost
{
public:
    // Opens the combinatorics window, or brings it forward, set to the case
    // and listing it. The case lies within the window's limits.
    virtual void listGroupings(const Guide::KindCase &listed) = 0;
    // The same with the anagrams window and a word, or how many times each
    // element of the set occurs.
    virtual void listAnagramsOfWord(const QString &word) = 0;
    virtual void listAnagramsOfCounts(ElementSet elements, const std::vector<int> &counts) = 0;

protected:
    ~PracticeHost() = default;
};
