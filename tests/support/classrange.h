#pragma once

#include <algorithm>
#include <utility>

// The classes a kind (its number in the kind list) takes with n elements:
// up to 9 with repetition, up to n - 1 (but at least 1) without, and n
// alone for the permutations.
inline std::pair<int, int> classRange(int kind, int n)
{
    if (kind == 1 || kind == 5)
        return {1, 9};
    if (kind == 2 || kind == 3)
        return {n, n};
    return {1, std::max(1, n - 1)};
}
