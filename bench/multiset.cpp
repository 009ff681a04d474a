// The arrangements of a word with repeated letters.
//   build/bench/bench_multiset --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// The generation of every arrangement of MISSISSIPPI (34,650) and of
// AAABBBCCCDDE (1,108,800), beside a bare loop of std::next_permutation over
// the same sorted letters: what the generator adds to the algorithm is its
// stop rule and the pointer it hands out. Then rank and unrank, one query
// per iteration, for those words and for twelve different letters, the most
// symbols an arrangement has.

#include "anagrams/multiset.h"
#include "anagrams/multisetinput.h"
#include "anagrams/multisetranking.h"
#include "querypositions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

Multiset multisetOf(std::u32string_view word)
{
    return ReadWord(word).multiset;
}

void bareNextPermutation(benchmark::State &state, std::string letters)
{
    std::sort(letters.begin(), letters.end());
    std::int64_t kept = 0;
    for (auto _ : state) {
        kept = 0;
        do {
            benchmark::DoNotOptimize(letters.data());
            ++kept;
        } while (std::next_permutation(letters.begin(), letters.end()));
    }
    state.counters["arrangements"] = double(kept);
}

void generate(benchmark::State &state, std::u32string_view word)
{
    const Multiset multiset = multisetOf(word);
    std::int64_t kept = 0;
    for (auto _ : state) {
        MultisetGenerator generator(multiset);
        kept = 0;
        while (const MultisetArrangement *arrangement = generator.next()) {
            benchmark::DoNotOptimize(arrangement);
            ++kept;
        }
    }
    state.counters["arrangements"] = double(kept);
}

void unrank(benchmark::State &state, std::u32string_view word)
{
    const MultisetRanker ranker(multisetOf(word));
    const std::vector<std::int64_t> positions = queryPositions(ranker.count());
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ranker.unrank(positions[next]));
        next = (next + 1) % positions.size();
    }
}

void rank(benchmark::State &state, std::u32string_view word)
{
    const MultisetRanker ranker(multisetOf(word));
    std::vector<MultisetArrangement> arrangements;
    for (const std::int64_t position : queryPositions(ranker.count()))
        arrangements.push_back(ranker.unrank(position));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ranker.rank(arrangements[next]));
        next = (next + 1) % arrangements.size();
    }
}

void explain(benchmark::State &state, std::u32string_view word)
{
    const MultisetRanker ranker(multisetOf(word));
    const MultisetArrangement last = ranker.unrank(ranker.count());
    for (auto _ : state)
        benchmark::DoNotOptimize(ranker.explain(last));
}

} // namespace

BENCHMARK_CAPTURE(bareNextPermutation, mississippi, std::string("MISSISSIPPI"));
BENCHMARK_CAPTURE(generate, mississippi, U"MISSISSIPPI");
BENCHMARK_CAPTURE(bareNextPermutation, aaabbbcccdde, std::string("AAABBBCCCDDE"));
BENCHMARK_CAPTURE(generate, aaabbbcccdde, U"AAABBBCCCDDE");

BENCHMARK_CAPTURE(unrank, mississippi, U"MISSISSIPPI");
BENCHMARK_CAPTURE(unrank, aaabbbcccdde, U"AAABBBCCCDDE");
BENCHMARK_CAPTURE(unrank, twelve_different_letters, U"ABCDEFGHIJKL");
BENCHMARK_CAPTURE(rank, mississippi, U"MISSISSIPPI");
BENCHMARK_CAPTURE(rank, aaabbbcccdde, U"AAABBBCCCDDE");
BENCHMARK_CAPTURE(rank, twelve_different_letters, U"ABCDEFGHIJKL");
// The last arrangement has a branch at almost every place.
BENCHMARK_CAPTURE(explain, last_of_twelve_different_letters, U"ABCDEFGHIJKL");
BENCHMARK_MAIN();
