// One click of the binomial window's draw button: the plan of the picture,
// at the largest triangle (formula mode, n = 12) and the longest line
// (coefficient mode, n = 99, the 29-digit middle term).
//   build/bench/bench_binomial --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "binomial/drawingplan.h"
#include "common/fonts.h"

#include <QFontMetrics>

#include <benchmark/benchmark.h>

namespace {

using Binomial::Mode;

enum class Widths { Fixed, WindowFont };

int fixedWidth(std::string_view text)
{
    return int(7 * text.size());
}

// As the window measures: the bold serif face, 11 pixels high.
int windowFontWidth(std::string_view text)
{
    static const QFontMetrics metrics(Fonts::serif(11, Fonts::Bold));
    return metrics.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void planClick(benchmark::State &state, Mode mode, int n, int k, Widths widths)
{
    const Binomial::DrawingRequest request {mode, n, k, "coefficient n. ", 540};
    const Binomial::TextWidth width = widths == Widths::Fixed ? fixedWidth : windowFontWidth;
    for (auto _ : state) {
        Binomial::DrawingPlan plan = Binomial::planDrawing(request, width);
        benchmark::DoNotOptimize(plan);
    }
}

} // namespace

BENCHMARK_CAPTURE(planClick, formula_n12_fixed, Mode::Formula, 12, 0, Widths::Fixed);
BENCHMARK_CAPTURE(planClick, coefficient_n99_k49_fixed, Mode::Coefficient, 99, 49, Widths::Fixed);
BENCHMARK_CAPTURE(planClick, formula_n12_font, Mode::Formula, 12, 0, Widths::WindowFont);
BENCHMARK_CAPTURE(planClick, coefficient_n99_k49_font, Mode::Coefficient, 99, 49, Widths::WindowFont);
