#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Counts by listing, the way a student would check a small case by hand:
// take `length` elements of the pool one after another, every way there is,
// and keep the different results. Alike elements are the same letter in the
// pool, so swapping them gives nothing new; where order does not matter the
// letters of each result are sorted, so that AB and BA are kept once.
inline std::int64_t countGroupings(std::string_view pool, int length, bool ordered, bool repetition)
{
    std::set<std::string> found;
    std::string taken;
    std::vector<bool> used(pool.size(), false);
    std::function<void()> extend = [&] {
        if (int(taken.size()) == length) {
            std::string grouping = taken;
            if (!ordered)
                std::sort(grouping.begin(), grouping.end());
            found.insert(grouping);
            return;
        }
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (used[i] && !repetition)
                continue;
            used[i] = true;
            taken.push_back(pool[i]);
            extend();
            taken.pop_back();
            used[i] = false;
        }
    };
    extend();
    return std::int64_t(found.size());
}

// n different elements: A, B, C, …
inline std::string differentElements(int n)
{
    std::string pool;
    for (int i = 0; i < n; ++i)
        pool += char('A' + i);
    return pool;
}

// The different orders of a word's letters, counted one by one.
inline std::int64_t countAnagrams(std::string word)
{
    std::sort(word.begin(), word.end());
    std::int64_t count = 0;
    do
        ++count;
    while (std::next_permutation(word.begin(), word.end()));
    return count;
}
