// One press of the combinatorics window's new-listing button, and a turn of
// the page of the whole list.
//   build/bench/bench_combinatorics --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// The generation alone at its worst cases, beside a bare nested loop that
// walks the same 46,656 sequences of six elements and tests each for a
// repeat; then a whole listing, the picture cleared and every entry drawn
// into it, at the largest listings: 190 entries, and the 104 permutations of
// six elements that fit the worked example's window.
//
// Rank and unrank, one query per iteration, for every kind at its largest n
// and k; and a page turn at the largest list (6^9 arrangements with
// repetition of class 9): its last full page of 190 entries unranked and
// drawn into the kept picture, and its last page.
//
// The counting tree of that list beside it: opened (worked out, laid out
// and painted for the page shown), and turned with the pages, one step a
// page from the first, the middle or the last part of the list. Its nodes
// follow the page, not the list: the "nodes" counter stays the same
// wherever the pages are.

#include "combinatorics/generation.h"
#include "combinatorics/groupingsource.h"
#include "combinatorics/groupingsymbols.h"
#include "combinatorics/listingplan.h"
#include "combinatorics/ranking.h"
#include "listing/countingtree.h"
#include "listing/listinglayout.h"
#include "listing/listingpicture.h"
#include "listing/treedrawing.h"
#include "common/fonts.h"
#include "querypositions.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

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
    const ListingStyle style {font, ElementAlphabet(elements),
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
            benchmark::DoNotOptimize(picture.drawEntry(generator.keptCount(), SymbolsOf(*entry, elements).view()));
        picture.finish();
        shown = generator.keptCount();
    }
    state.counters["entries"] = shown;
}

void unrank(benchmark::State &state, Kind kind, int n, int k)
{
    const GroupingRanker ranker(kind, n, k);
    const std::vector<std::int64_t> positions = queryPositions(ranker.count());
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ranker.unrank(positions[next]));
        next = (next + 1) % positions.size();
    }
}

void rank(benchmark::State &state, Kind kind, int n, int k)
{
    const GroupingRanker ranker(kind, n, k);
    std::vector<GroupingValues> groupings;
    for (const std::int64_t position : queryPositions(ranker.count()))
        groupings.push_back(ranker.unrank(position));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ranker.rank(groupings[next]));
        next = (next + 1) % groupings.size();
    }
}

// A window 2280 pixels wide: 285 columns, 15 entries of class 9 a row, so
// that a page holds the most a listing ever shows, 190 entries.
void pageTurn(benchmark::State &state, ElementSet elements, bool lastPage)
{
    constexpr int WideColumns = 285;
    const QFontMetrics windowFont(Fonts::dialog(11));
    const ListingPlan plan = PlanListing(Kind::ArrangementsWithRepetition, elements, 6, 9, WideColumns, false);
    const QFont font = Fonts::dialog(16, Fonts::Bold);
    const ListingStyle style {font, ElementAlphabet(elements),
                              listingGeometry(font, ClientHeight, 2 * windowFont.height(), plan.cellWidth,
                                              plan.entriesPerRow)};
    const GroupingSource source(Kind::ArrangementsWithRepetition, 6, 9, elements, QLocale::c());
    const int pageSize = plan.generation.maxEntries;
    const std::int64_t pages = (source.count() + pageSize - 1) / pageSize;
    const std::int64_t first = (lastPage ? pages - 1 : pages - 2) * pageSize + 1;
    const int entries = int(std::min<std::int64_t>(pageSize, source.count() - first + 1));
    const QRect area(0, ClientHeight / 4, WideColumns * windowFont.horizontalAdvance(QLatin1Char('Q')),
                     ClientHeight - ClientHeight / 4);
    ListingPicture picture;
    for (auto _ : state) {
        picture.clear(area, 1.0);
        picture.setStyle(style);
        picture.drawPage(source, first, entries);
        picture.finish();
    }
    state.counters["entries"] = entries;
}

// The tree's view beside a listing of the full screen's width.
const QSize TreeViewSize(560, 620);
constexpr int TreePageSize = 190;

// What the view does at each step: the page's paths opened, the tree laid
// out and the part in sight painted.
void drawTree(CountingTree &tree, std::int64_t first, QImage &image)
{
    tree.setPage(first, std::min<std::int64_t>(first + TreePageSize - 1, tree.drawn().count()));
    const TreeDrawing drawing(tree, {Fonts::dialog(16, Fonts::Bold), QLocale::c(), false, true});
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::black);
    painter.setClipRect(image.rect());
    const QRectF leaf = drawing.nodeRect(tree.nodeOf(first));
    painter.translate(0, -leaf.top() + TreeViewSize.height() / 3.0);
    drawing.paint(painter, {});
}

void treeOpens(benchmark::State &state)
{
    const auto source = std::make_shared<GroupingSource>(Kind::ArrangementsWithRepetition, 6, 9,
                                                         ElementSet::Letters, QLocale::c());
    QImage image(TreeViewSize, QImage::Format_RGB32);
    std::size_t nodes = 0;
    for (auto _ : state) {
        CountingTree tree(source);
        drawTree(tree, 1, image);
        nodes = tree.nodes().size();
    }
    state.counters["nodes"] = double(nodes);
}

// One page turn a step, from the page at `part` of the list on.
void treeTurnsWithThePages(benchmark::State &state, double part)
{
    const auto source = std::make_shared<GroupingSource>(Kind::ArrangementsWithRepetition, 6, 9,
                                                         ElementSet::Letters, QLocale::c());
    CountingTree tree(source);
    QImage image(TreeViewSize, QImage::Format_RGB32);
    const std::int64_t pages = source->count() / TreePageSize;
    const std::int64_t start = std::int64_t(part * double(pages - 1));
    std::int64_t page = start;
    std::size_t mostNodes = 0;
    for (auto _ : state) {
        drawTree(tree, page * TreePageSize + 1, image);
        mostNodes = std::max(mostNodes, tree.nodes().size());
        page = page + 1 < pages ? page + 1 : start;
    }
    state.counters["nodes"] = double(mostNodes);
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

BENCHMARK_CAPTURE(unrank, simple_arrangements_n6_k5, Kind::SimpleArrangements, 6, 5);
BENCHMARK_CAPTURE(unrank, with_repetition_n6_k9, Kind::ArrangementsWithRepetition, 6, 9);
BENCHMARK_CAPTURE(unrank, permutations_n6, Kind::Permutations, 6, 6);
BENCHMARK_CAPTURE(unrank, permutations_with_repetition_n6, Kind::PermutationsWithRepetition, 6, 6);
BENCHMARK_CAPTURE(unrank, combinations_n6_k5, Kind::SimpleCombinations, 6, 5);
BENCHMARK_CAPTURE(unrank, combinations_with_repetition_n6_k9, Kind::CombinationsWithRepetition, 6, 9);
BENCHMARK_CAPTURE(rank, simple_arrangements_n6_k5, Kind::SimpleArrangements, 6, 5);
BENCHMARK_CAPTURE(rank, with_repetition_n6_k9, Kind::ArrangementsWithRepetition, 6, 9);
BENCHMARK_CAPTURE(rank, permutations_n6, Kind::Permutations, 6, 6);
BENCHMARK_CAPTURE(rank, permutations_with_repetition_n6, Kind::PermutationsWithRepetition, 6, 6);
BENCHMARK_CAPTURE(rank, combinations_n6_k5, Kind::SimpleCombinations, 6, 5);
BENCHMARK_CAPTURE(rank, combinations_with_repetition_n6_k9, Kind::CombinationsWithRepetition, 6, 9);

BENCHMARK_CAPTURE(pageTurn, letters_190_last_full_page, ElementSet::Letters, false);
BENCHMARK_CAPTURE(pageTurn, colours_190_last_full_page, ElementSet::Colours, false);
BENCHMARK_CAPTURE(pageTurn, letters_last_page, ElementSet::Letters, true);

BENCHMARK(treeOpens)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(treeTurnsWithThePages, from_the_first_page, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(treeTurnsWithThePages, from_the_middle, 0.5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(treeTurnsWithThePages, from_the_last_pages, 0.999)->Unit(benchmark::kMicrosecond);
