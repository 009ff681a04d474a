#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

// Why an entry stands where it does in a listing in lexicographic order,
// place by place. At each place, the entries that agree with it on the
// places to the left and hold a smaller symbol there come before it, one
// branch for each smaller symbol. Places without a branch are left out; the
// branches add up to position - 1.
//
// `Beginning` writes a branch's first places: a grouping with blanks after
// them, the first places of a multiset's arrangement, or the symbols a
// window shows.
template <typename Beginning>
struct PlaceBranch
{
    Beginning beginning;
    // How many entries of the listing begin so.
    std::int64_t before = 0;
};

template <typename Beginning>
struct PlaceStep
{
    // From 0.
    int place = 0;
    // Smaller symbols first.
    std::vector<PlaceBranch<Beginning>> branches;

    std::int64_t before() const
    {
        std::int64_t sum = 0;
        for (const PlaceBranch<Beginning> &branch : branches)
            sum += branch.before;
        return sum;
    }
};

template <typename Beginning>
struct PlaceExplanation
{
    std::vector<PlaceStep<Beginning>> steps;
    std::int64_t position = 0;
    std::int64_t count = 0;

    // The same explanation with each beginning written by `write`.
    template <typename Write>
    auto rewritten(Write write) const
    {
        PlaceExplanation<std::invoke_result_t<Write, const Beginning &>> written {{}, position, count};
        for (const PlaceStep<Beginning> &step : steps) {
            auto &writtenStep = written.steps.emplace_back();
            writtenStep.place = step.place;
            for (const PlaceBranch<Beginning> &branch : step.branches)
                writtenStep.branches.push_back({write(branch.beginning), branch.before});
        }
        return written;
    }
};
