#pragma once

#include "combinatorics/counting.h"

#include <optional>
#include <span>
#include <string>

// Exact counts for the n and k a student gives the guide, as decimal texts:
// like the binomial window's terms they go up to n = 99, where 99^99 has
// 198 digits.
namespace Guide {

// One case of the combinatorics window's kinds. Permutations, with or
// without repetition, have no class of their own: their k is n, as in the
// window.
struct KindCase
{
    Kind kind = Kind::SimpleArrangements;
    int n = 1;
    int k = 1;

    bool operator==(const KindCase &) const = default;
};

struct Range
{
    int minimum;
    int maximum;

    bool contains(int value) const { return value >= minimum && value <= maximum; }
};

inline constexpr int MaxCountedElements = 99;
inline constexpr int MaxCountedClass = 99;

// n: 1 to 99.
Range elementRange();

// The classes the kind's formula counts for n elements: at most n without
// repetition (a class above n has no grouping), up to 99 with repetition,
// exactly n for the permutations.
Range classRange(Kind kind, int n);

bool isCountable(const KindCase &kindCase);

// The number of groupings of the case; none when n or k is out of range.
std::optional<std::string> exactCount(const KindCase &kindCase);

// The anagrams of a word whose letters occur m1, m2, …, mr times:
// (m1 + … + mr)! / (m1!·…·mr!). Each count at least 1, their total at most
// MaxCountedElements; none otherwise.
std::optional<std::string> exactAnagramCount(std::span<const int> multiplicities);

} // namespace Guide
