#pragma once

#include "counting.h"

#include <array>
#include <cstddef>

// How a kind's groupings are counted, from n and its class k.
enum class CountFormula {
    // n · (n − 1) · … · (n − k + 1)
    Falling,
    // n^k
    Power,
    // C(n, k)
    Binomial,
    // C(n + k − 1, k)
    Multiset,
};

// What tells the six kinds apart. Generation, ranking, typed input, export,
// counting, the words about a grouping and the guide read it here, so that
// another kind is one more row (and its generator).
struct KindTraits
{
    // Whether two groupings of the same elements in another order differ.
    bool ordered;
    // Whether an element may stand in a grouping more than once.
    bool repeats;
    // Whether the class is n, the kind taking every element.
    bool classIsN;
    CountFormula formula;
    // Rows of the text table: the kind's name in the kind list, its formula
    // before the count, and its plural in the status panel.
    int nameRow;
    int formulaRow;
    int pluralRow;
};

inline constexpr std::array<KindTraits, KindCount> KindTable {{
    // ordered repeats classIsN formula                name formula plural
    {true, false, false, CountFormula::Falling, 11, 5, 25},   // simple arrangements
    {true, true, false, CountFormula::Power, 12, 6, 26},      // arrangements with repetition
    {true, false, true, CountFormula::Falling, 13, 7, 27},    // permutations
    {true, true, true, CountFormula::Power, 14, 8, 28},       // permutations with repetition
    {false, false, false, CountFormula::Binomial, 15, 9, 29}, // simple combinations
    {false, true, false, CountFormula::Multiset, 16, 10, 30}, // combinations with repetition
}};

constexpr const KindTraits &TraitsOf(Kind kind)
{
    return KindTable[std::size_t(kind)];
}
