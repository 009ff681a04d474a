// A practice session: the ten exercises of a class code, at each level, and
// ten thousand typed answers read and diagnosed, a mix of right numbers,
// wrong models, expressions and answers nothing explains.
//   build/bench/bench_practice --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "practice/diagnosis.h"
#include "practice/session.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Practice;

void generateTenExercises(benchmark::State &state, Level level)
{
    SessionSettings settings;
    settings.level = level;
    int seed = 0;
    for (auto _ : state) {
        settings.seed = seed;
        seed = (seed + 1) % (MaxSessionSeed + 1);
        std::vector<Exercise> session = generateSession(settings);
        benchmark::DoNotOptimize(session);
    }
}
BENCHMARK_CAPTURE(generateTenExercises, small, Level::Small)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(generateTenExercises, larger, Level::Larger)->Unit(benchmark::kMillisecond);

// For each exercise of a session: its count, each wrong model's count, an
// expression of its right formula's form with one number wrong, and a
// number one past the count.
std::vector<std::pair<const Exercise *, std::u32string>> answersFor(const std::vector<Exercise> &session)
{
    std::vector<std::pair<const Exercise *, std::u32string>> answers;
    auto text = [](const std::string &digits) { return std::u32string(digits.begin(), digits.end()); };
    for (const Exercise &exercise : session) {
        answers.emplace_back(&exercise, text(exercise.count.get_str()));
        for (const WrongModel &model : wrongModels(exercise))
            answers.emplace_back(&exercise, text(model.count.get_str()));
        answers.emplace_back(&exercise, text(std::to_string(exercise.n) + "!/(" + std::to_string(exercise.k) + "!*2)"));
        answers.emplace_back(&exercise, text(mpz_class(exercise.count + 1).get_str()));
    }
    return answers;
}

void diagnoseTenThousandAnswers(benchmark::State &state, Level level)
{
    SessionSettings settings;
    settings.level = level;
    settings.seed = 2026;
    const std::vector<Exercise> session = generateSession(settings);
    const auto answers = answersFor(session);
    for (auto _ : state) {
        int right = 0;
        for (int i = 0; i < 10000; ++i) {
            const auto &[exercise, typed] = answers[std::size_t(i) % answers.size()];
            const Answer answer = readAnswer(typed);
            if (answer.ok())
                right += diagnose(*exercise, answer).verdict == Verdict::Right;
        }
        benchmark::DoNotOptimize(right);
    }
    state.counters["answers"] = benchmark::Counter(10000, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK_CAPTURE(diagnoseTenThousandAnswers, small, Level::Small)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(diagnoseTenThousandAnswers, larger, Level::Larger)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
