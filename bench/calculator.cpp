// Text to value, the calculator's evaluator beside muparser. Each pair of
// benchmarks evaluates one expression, written in each one's syntax (muparser
// has no implied product and calls pi "_pi"); muparser gets one parser made
// once and one SetExpr plus Eval per iteration. Compare the two medians:
//   build/bench/bench_calculator --benchmark_repetitions=10 \
//       --benchmark_report_aggregates_only=true

#include "calculator/evaluator.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <string>

namespace {

// "1.25+2.25+3.25+..." of exactly 200 characters.
std::string longSum()
{
    std::string text = "1.25";
    for (int term = 2; text.size() < 200; ++term)
        text += "+" + std::to_string(term) + ".25";
    return text.substr(0, 200);
}

struct Expression
{
    std::string ours;
    std::string muparser;
};

const Expression Sum {"2+3", "2+3"};
const Expression Functions {"2sin30+sqrt(2)", "2*sin(30)+sqrt(2)"};
const Expression Precedence {"(1+2)*3^2-4/5", "(1+2)*3^2-4/5"};
const Expression Logarithms {"ln(10)+exp(1)*abs(0-3)", "ln(10)+exp(1)*abs(0-3)"};
const Expression Constants {"2pi+e^2", "2*_pi+_e^2"};
const Expression LongSum {longSum(), longSum()};

void Calculator(benchmark::State &state, const Expression &expression)
{
    Evaluator evaluator;
    for (auto _ : state) {
        const EvalResult result = evaluator.EvaluateExpression(expression.ours);
        benchmark::DoNotOptimize(result);
    }
    if (!evaluator.EvalOk)
        state.SkipWithError("the expression does not evaluate");
}

void MuParser(benchmark::State &state, const Expression &expression)
{
    mu::Parser parser;
    for (auto _ : state) {
        parser.SetExpr(expression.muparser);
        benchmark::DoNotOptimize(parser.Eval());
    }
}

} // namespace

#define ORV_COMPARE(name)                                   \
    BENCHMARK_CAPTURE(Calculator, name, name);              \
    BENCHMARK_CAPTURE(MuParser, name, name)

ORV_COMPARE(Sum);
ORV_COMPARE(Functions);
ORV_COMPARE(Precedence);
ORV_COMPARE(Logarithms);
ORV_COMPARE(Constants);
ORV_COMPARE(LongSum);

BENCHMARK_MAIN();
