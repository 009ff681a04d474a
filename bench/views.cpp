// The views of why a count divides, per entry asked for: a page of a view is
// up to 190 entries, each found from its position without walking the list.
//   build/bench/bench_views --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// The arrangements grouped by their elements at the largest list (6^9
// arrangements with repetition of class 9, in 2,002 blocks), made and asked
// for an entry; the combinations with repetition beside their codes, and the
// simple combinations split by the last element, at their largest; and the
// labelled letters of an eight-letter word, 8! = 40,320 orders.

#include "anagrams/anagramsetup.h"
#include "anagrams/labelledsource.h"
#include "combinatorics/orderforgottensource.h"
#include "combinatorics/pascalsplitsource.h"
#include "combinatorics/starsandbarssource.h"
#include "querypositions.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void entries(benchmark::State &state, const ListingSource &source)
{
    const std::vector<std::int64_t> positions = queryPositions(source.count());
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(source.entry(positions[next]));
        next = (next + 1) % positions.size();
    }
}

void orderForgottenMade(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            std::make_unique<OrderForgottenSource>(Kind::ArrangementsWithRepetition, 6, 9, ElementSet::Letters, QLocale::c()));
}

void orderForgottenEntry(benchmark::State &state)
{
    entries(state, OrderForgottenSource(Kind::ArrangementsWithRepetition, 6, 9, ElementSet::Letters, QLocale::c()));
}

void starsAndBarsEntry(benchmark::State &state)
{
    entries(state, StarsAndBarsSource(6, 9, ElementSet::Letters, QLocale::c()));
}

void pascalSplitEntry(benchmark::State &state)
{
    entries(state, PascalSplitSource(6, 3, ElementSet::Letters, QLocale::c()));
}

void labelledEntry(benchmark::State &state)
{
    entries(state, LabelledSource(SetupOf(ReadWord(U"ABRACADA")), QLocale::c()));
}

} // namespace

BENCHMARK(orderForgottenMade);
BENCHMARK(orderForgottenEntry);
BENCHMARK(starsAndBarsEntry);
BENCHMARK(pascalSplitEntry);
BENCHMARK(labelledEntry);

BENCHMARK_MAIN();
