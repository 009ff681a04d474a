#pragma once

#include <cstdint>

// The six kinds of grouping, in the order of the kind list; the order is the
// kind's number everywhere.
enum class Kind {
    SimpleArrangements,
    ArrangementsWithRepetition,
    Permutations,
    PermutationsWithRepetition,
    SimpleCombinations,
    CombinationsWithRepetition,
};
constexpr int KindCount = 6;

constexpr int MinElements = 1;
constexpr int MaxElements = 6;
// The largest class of the kinds whose class does not depend on n.
constexpr int MaxClass = 9;

// The product of the integers a + 1 .. b; 1 when b <= a.
std::int32_t RangeProduct(std::uint8_t a, std::uint8_t b);

// How many groupings of a kind n elements make in class k. The permutations
// take every element, so k does not matter to them.
std::int32_t ArrangementCount(Kind kind, int n, int k);

// The permutations have no class of their own: their class is n.
bool hasOwnClass(Kind kind);

struct ClassLimit
{
    int maximum;
    int classSize;
};

// The class range once n or the kind has changed, and the class brought into
// it. The range never closes below 1, so n = 1 keeps a class of 1.
ClassLimit UpdateClassLimit(Kind kind, int n, int classSize);
