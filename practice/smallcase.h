#pragma once

#include "exercise.h"
#include "typedlist.h"
#include "wrongmodels.h"

#include <cstdint>
#include <optional>
#include <vector>

// The second step of the feedback: a small case of the exercise's model,
// and the list the student's wrong model counts there, grouped by what its
// groupings stand for, so that what was counted twice, or missed, shows.
namespace Practice {

// An exercise of the same model and context whose list can be shown whole
// and typed (at most MaxTypedListCount groupings, within the listing
// windows), as near the exercise's numbers as can be: the exercise itself
// when it is that small. A class of at least 2 where the exercise has one,
// so that order shows. For the anagrams of more than 6 letters or 30
// arrangements, the word's letters (or the counts) in their order, at most
// 2 copies of each, while the count stays small: BANANA gives BANAN,
// MISSISSIPPI gives MISSI.
Exercise smallCaseOf(const Exercise &exercise);

// The groupings of one group: those of the right list and those the wrong
// model counts, which stand for the same thing (the same elements, the
// same word).
struct CaseGroup
{
    // What the group's groupings stand for: the elements in rising order
    // where one of the two models does not count order, else the grouping
    // itself; for the anagrams, the word.
    TypedGrouping key;
    std::vector<TypedGrouping> right;
    std::vector<TypedGrouping> counted;
};

struct GroupedCase
{
    Exercise smallCase;
    // The kind whose list the wrong model counts (for Show me); none for
    // the anagrams.
    std::optional<Kind> countedKind;
    int countedClass = 0;
    int countedTotal = 0;
    // In the order of their keys, the listing's order.
    std::vector<CaseGroup> groups;
    // The anagrams taken with alike letters as different: the counted
    // groupings are orders of labelled letters, 0..N−1; each label's symbol
    // (as in the right list) and its copy (from 1, in the order the word
    // has them): BANAN gives B1 A1 N1 A2 N2.
    struct Label
    {
        std::uint8_t symbol;
        std::uint8_t copy;
    };
    std::vector<Label> labels;
};

// The small case grouped for an error of its model: order, repetition, or
// both (the list of the kind that differs so); alike (distinct objects
// into the boxes, or the letters labelled); none for the errors no list
// shows (swapped, incomplete, off by one, no model) or for a case too
// large to list whole (more than MaxGroupedCount groupings counted).
inline constexpr int MaxGroupedCount = 1000;
std::optional<GroupedCase> groupedCase(const Exercise &smallCase, ErrorId error);

} // namespace Practice
