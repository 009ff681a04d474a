#pragma once

#include "anagrams/multiset.h"
#include "exactcount.h"

#include <optional>
#include <span>
#include <vector>

// What "Show me" can open. The combinatorics window lists at most
// MaxElements (6) elements and, for each kind, the classes of
// UpdateClassLimit (counting.h); the anagrams window from MinMultisetSize to
// MaxMultisetSize (2 to 12) letters (multiset.h).
// Past those limits the guide says which limit was passed and offers the
// largest case the window can list: n and k each brought down to its limit.
namespace Guide {

struct ListingOffer
{
    // The case "Show me" opens the combinatorics window with.
    KindCase listed;
    // listed holds exactly the groupings asked for, perhaps under another
    // kind: the window's simple arrangements stop at class n − 1, so those
    // of all n elements are listed as the permutations of n, the same list.
    bool asAsked = false;
    // n was above MaxElements; listed has MaxElements.
    bool elementsBeyondWindow = false;
    // k was above classMaximum, the window's largest class for the kind
    // with listed.n elements; listed has classMaximum.
    bool classBeyondWindow = false;
    int classMaximum = 0;
};

// For a countable case (isCountable).
ListingOffer listingOffer(const KindCase &asked);

struct AnagramOffer
{
    // The letter counts the anagrams window opens with, in the order given.
    std::vector<int> listed;
    bool asAsked = false;
};

// For the counts of a word's letters. Past 12 letters one copy at a time is
// taken from the letter with most copies (the first such), which keeps as
// many different letters, and as much of the word's shape, as the window can
// show; past 12 different letters the last ones go. None below 2 letters,
// which the window cannot be brought up to.
std::optional<AnagramOffer> anagramOffer(std::span<const int> multiplicities);

} // namespace Guide
