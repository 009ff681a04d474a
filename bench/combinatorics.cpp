// One press of the combinatorics window's new-listing button.
//   build/bench/bench_combinatorics --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// The generation alone at its worst cases, beside a bare nested loop that
// walks the same 46,656 sequences of six elements and tests each for a
// repeat; then a whole listing, the picture cleared and every entry drawn
// into it, at the largest listings: 190 entries, and the 104 permutations of
// six elements that fit the worked example's window.

#include "combinatorics/generation.h"
#include "combinatorics/listinglayout.h"
#include "combinatorics/listingpicture.h"
#include "combinatorics/listingplan.h"
#include "common/fonts.h"

#include <QFontMetrics>

#include <benchmark/benchmark.h>

namespace {

void bareLoop(benchmark::State &state)
{
    for (auto _ : state) {
        int kept = 0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                for (int c = 1; c <= 6; ++c)
                    for (int d = 1; d <= 6; ++d)
                        for (int e = 1; e <= 6; ++e)
                            for (int f = 1; f <= 6; ++f) {
                                benchmark::DoNotOptimize(f);
                                const unsigned seen = (1u << a) | (1u << b) | (1u << c) | (1u << d)
                                                      | (1u << e) | (1u << f);
                                kept += seen == 0b1111110;
                            }
        benchmark::DoNotOptimize(kept);
    }
}

void generate(benchmark::State &state, GenerationSetup setup)
{
    for (auto _ : state) {
        ArrangementGenerator generator(setup);
        int kept = 0;
        while (const Grouping *entry = generator.next()) {
            benchmark::DoNotOptimize(entry);
            ++kept;
        }
        benchmark::DoNotOptimize(kept);
    }
}

GenerationSetup listed(Kind kind, int n, int k)
{
    return {kind, ElementSet::Letters, n, k, MaxListedEntries};
}

// A client area 1008 pixels wide, 126 "Q" widths of the window font.
constexpr int ClientWidth = 1008;
constexpr int ClientHeight = 700;
constexpr int CharColumns = 126;

void listing(benchmark::State &state, Kind kind, ElementSet elements, int n, int k)
{
    const QFontMetrics windowFont(Fonts::dialog(11));
    const ListingPlan plan = PlanListing(kind, elements, n, k, CharColumns, false);
    const QFont font = Fonts::dialog(16, Fonts::Bold);
    const ListingStyle style {font, elements,
                              listingGeometry(font, ClientHeight, 2 * windowFont.height(), plan.cellWidth,
                                              plan.entriesPerRow)};
    const QRect area(0, ClientHeight / 4, ClientWidth, ClientHeight - ClientHeight / 4);
    ListingPicture picture;
    int shown = 0;
    for (auto _ : state) {
        picture.clear(area, 1.0);
        picture.setStyle(style);
        ArrangementGenerator generator(plan.generation);
        while (const Grouping *entry = generator.next())
            benchmark::DoNotOptimize(picture.drawEntry(generator.keptCount(), *entry));
        picture.finish();
        shown = generator.keptCount();
    }
    state.counters["entries"] = shown;
}

} // namespace

BENCHMARK(bareLoop);
BENCHMARK_CAPTURE(generate, permutations_n6_unlimited, GenerationSetup {Kind::Permutations, ElementSet::Letters, 6, 6});
BENCHMARK_CAPTURE(generate, simple_arrangements_n6_k5, listed(Kind::SimpleArrangements, 6, 5));
BENCHMARK_CAPTURE(generate, with_repetition_n6_k9, listed(Kind::ArrangementsWithRepetition, 6, 9));
BENCHMARK_CAPTURE(generate, permutations_n6, listed(Kind::Permutations, 6, 6));
BENCHMARK_CAPTURE(generate, permutations_with_repetition_n6, listed(Kind::PermutationsWithRepetition, 6, 6));
BENCHMARK_CAPTURE(generate, combinations_n6_k5, listed(Kind::SimpleCombinations, 6, 5));
BENCHMARK_CAPTURE(generate, combinations_with_repetition_n6_k9, listed(Kind::CombinationsWithRepetition, 6, 9));

BENCHMARK_CAPTURE(listing, letters_190, Kind::ArrangementsWithRepetition, ElementSet::Letters, 6, 3);
BENCHMARK_CAPTURE(listing, colours_190, Kind::ArrangementsWithRepetition, ElementSet::Colours, 6, 3);
BENCHMARK_CAPTURE(listing, permutations_of_six_letters, Kind::Permutations, ElementSet::Letters, 6, 6);
BENCHMARK_CAPTURE(listing, permutations_of_six_colours, Kind::Permutations, ElementSet::Colours, 6, 6);
