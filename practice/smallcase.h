#pragma once

#include "combinatorics/counting.h"
#include "exercise.h"
#include "wrongmodels.h"

#include <optional>
#include <string>
#include <vector>

// The second step of the feedback: a case of the exercise's kind small
// enough to read whole, with what the wrong model counted set beside each
// right grouping, so that the student sees what was counted twice, what
// was missed and what is not a grouping of this kind at all. Plain C++: the
// window only writes it out.
namespace Practice {

struct SmallCaseGroup
{
    // A grouping of the right kind, in letters A, B, C, …
    std::string grouping;
    // The wrong model's groupings that stand for it: one when it was counted
    // once, several when it was counted again in another order or with its
    // alike letters swapped, none when it was missed.
    std::vector<std::string> counted;
};

struct SmallCase
{
    // The case the listing windows show (Show me): a kind with n and k, or
    // the anagrams of `word`.
    std::optional<Kind> kind;
    int n = 0;
    int k = 0;
    std::string word;
    // Whether the groups set the wrong model's groupings beside the right
    // ones; otherwise the groups hold the right list alone.
    bool compared = false;
    // For the anagrams' alike letters: the wrong model tells the copies of a
    // letter apart, written with a digit after it (A1, A2).
    bool labelled = false;
    std::vector<SmallCaseGroup> groups;
    // The wrong model's groupings that are no grouping of the right kind.
    std::vector<std::string> notAllowed;

    int rightCount() const { return int(groups.size()); }
    int wrongCount() const;
};

// The small case of the exercise's model, compared with `wrong` when the
// wrong model counts groupings of the same elements and places (an error of
// order or repetition, alike letters taken as different); otherwise, or
// without a wrong model, the right list alone.
SmallCase smallCase(const Exercise &exercise, const WrongModel *wrong);

} // namespace Practice
