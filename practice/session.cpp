/*
 * Makes a session's exercises and keeps the record of its answers. candidateExercises lists, for
 * one context and level, every exercise whose numbers lie in the context's ranges and pass
 * fitsLevel. generateSession gathers those lists for the chosen models and draws from them with a
 * SessionRandom, so one seed always gives one sequence. recordAttempt turns each checked answer
 * into an AttemptRecord; csvFields spells a record out for the file, and summarise counts the
 * records by verdict and by error.
 */
#include "session.h"

#include <algorithm>
#include <map>

namespace Practice {
namespace {

// A collision rules an exercise out at either level. The larger level takes everything else; the
// small level also needs the exercise to be listable and its count to be at most
// SmallLevelMaxCount.
bool fitsLevel(const Exercise &exercise, Level level)
{
    if (hasCollision(exercise))
        return false;
    return level == Level::Larger || (isListable(exercise) && exercise.count <= SmallLevelMaxCount);
}

// The maker may return no exercise, and an empty optional is dropped just as one that fails the
// level is.
void keepIfFits(std::vector<Exercise> &candidates, std::optional<Exercise> exercise, Level level)
{
    if (exercise && fitsLevel(*exercise, level))
        candidates.push_back(std::move(*exercise));
}

// Every list of `parts` counts of at least 1, falling or level, adding up to
// `total`, with at least one count above 1 (else nothing is alike).
void addCountLists(std::vector<Exercise> &candidates, ContextId context, Level level, int total, int parts)
{
    std::vector<int> counts;
    // The lambda takes itself so that it can recurse. counts holds the prefix built so far; it is
    // pushed and popped around each call, so it is empty again when fill returns.
    auto fill = [&](auto &self, int left, int largest) -> void {
        const int placesLeft = parts - int(counts.size());
        if (placesLeft == 0) {
            // Counts never rise, so the front is the largest; requiring it to be above 1 rejects
            // only the all-ones list.
            if (left == 0 && counts.front() > 1)
                keepIfFits(candidates, makeCountsExercise(counts, context), level);
            return;
        }
        // The bound leaves at least 1 for each later place and never exceeds the previous count,
        // so the lists come out in descending order. For total 4 in 2 parts this tries 3, then 2,
        // then 1, which gives 3 1 and 2 2; 1 1 leaves 2 unplaced and is dropped.
        for (int count = std::min(largest, left - (placesLeft - 1)); count >= 1; --count) {
            counts.push_back(count);
            self(self, left - count, count);
            counts.pop_back();
        }
    };
    fill(fill, total, total);
}

// Joins the counts with single blanks, so {3, 2, 1} becomes "3 2 1".
std::string countsText(const std::vector<int> &counts)
{
    std::string text;
    for (const int count : counts)
        text += (text.empty() ? "" : " ") + std::to_string(count);
    return text;
}

// Copies each byte to one code point, which keeps its meaning only for ASCII text.
std::u32string widened(std::string_view ascii)
{
    return {ascii.begin(), ascii.end()};
}

bool sameExercise(const Exercise &a, const Exercise &b)
{
    return a.context == b.context && a.n == b.n && a.k == b.k && a.multiplicities == b.multiplicities
        && a.word == b.word;
}

// How many times an exercise is drawn again when it is already in the
// session, before it is kept all the same (a context may have few).
constexpr int MaxRedraws = 8;

} // namespace

std::vector<Exercise> candidateExercises(ContextId context, Level level)
{
    std::vector<Exercise> candidates;
    const ContextTraits &traits = traitsOf(context);
    const Range n = level == Level::Small ? traits.smallN : traits.largerN;
    const Range k = level == Level::Small ? traits.smallK : traits.largerK;
    if (context == ContextId::WordLetters) {
        for (const std::string_view word : contextWords(level))
            keepIfFits(candidates, makeWordExercise(word, context), level);
        return candidates;
    }
    for (int elements = n.minimum; elements <= n.maximum; ++elements) {
        // For the anagrams, n is the number of letters and each k in the range is a number of
        // kinds, giving every falling list of that many counts that sums to n.
        if (traits.model == Model::Anagrams) {
            for (int kinds = k.minimum; kinds <= k.maximum; ++kinds)
                addCountLists(candidates, context, level, elements, kinds);
        } else if (k.empty()) {
            // With an empty k range, each n gives one exercise whose class equals n.
            keepIfFits(candidates, makeExercise(traits.model, elements, elements, context), level);
        } else {
            for (int taken = k.minimum; taken <= k.maximum; ++taken)
                keepIfFits(candidates, makeExercise(traits.model, elements, taken, context), level);
        }
    }
    return candidates;
}

std::vector<Exercise> generateSession(const SessionSettings &settings)
{
    std::vector<Exercise> session;
    if (!isValid(settings))
        return session;
    std::map<ContextId, std::vector<Exercise>> candidates;
    std::vector<Model> models;
    std::map<Model, std::vector<ContextId>> contexts;
    // Models are visited in enum order. A context with no candidates is left out, and a model with
    // no context left is never drawn; if no chosen model remains, the session is empty.
    for (int m = 0; m < ModelCount; ++m) {
        const Model model = Model(m);
        if (!settings.chooses(model))
            continue;
        for (const ContextId context : contextsOf(model)) {
            std::vector<Exercise> made = candidateExercises(context, settings.level);
            if (made.empty())
                continue;
            candidates[context] = std::move(made);
            contexts[model].push_back(context);
        }
        if (!contexts[model].empty())
            models.push_back(model);
    }
    if (models.empty())
        return session;

    SessionRandom random(sessionSeed(settings));
    std::vector<Model> round = models;
    for (int i = 0; i < settings.exerciseCount; ++i) {
        // The models take turns, and turn 0 starts a round with a Fisher–Yates shuffle. With two
        // models and five exercises the turns are 0 1 0 1 0, so the order is reshuffled before
        // exercises 1, 3 and 5.
        const std::size_t turn = std::size_t(i) % round.size();
        if (turn == 0) {
            for (std::size_t j = round.size() - 1; j > 0; --j)
                std::swap(round[j], round[random.below(j + 1)]);
        }
        const std::vector<ContextId> &modelContexts = contexts[round[turn]];
        const Exercise *drawn = nullptr;
        // Up to MaxRedraws + 1, that is 9, draws. Each draw picks a context and then a candidate,
        // and the loop stops at the first candidate not yet in the session; if all 9 are repeats,
        // the last one drawn is kept.
        for (int draw = 0; draw <= MaxRedraws; ++draw) {
            const ContextId context = modelContexts[random.below(modelContexts.size())];
            const std::vector<Exercise> &made = candidates[context];
            // drawn points into candidates, which no longer changes; it is copied into the session
            // below.
            drawn = &made[random.below(made.size())];
            const bool already = std::any_of(session.begin(), session.end(),
                                             [&](const Exercise &earlier) { return sameExercise(earlier, *drawn); });
            if (!already)
                break;
        }
        session.push_back(*drawn);
    }
    return session;
}

AttemptRecord recordAttempt(int exerciseNumber, const Exercise &exercise, std::u32string_view typed,
                            const Diagnosis &diagnosis)
{
    AttemptRecord record;
    record.exercise = exerciseNumber;
    record.model = exercise.model;
    record.n = exercise.n;
    record.k = exercise.k;
    // Only the anagrams get letters. The other models leave them empty, and csvFields then adds
    // nothing after the kind.
    if (exercise.model == Model::Anagrams)
        record.letters = exercise.word.empty() ? countsText(exercise.multiplicities) : exercise.word;
    record.answer = typed;
    record.verdict = diagnosis.verdict;
    record.errors = diagnosis.errors;
    return record;
}

std::string_view verdictKey(Verdict verdict)
{
    // Indexed by the verdict's value, so these keys must keep Verdict's order.
    static constexpr std::array<std::string_view, 4> Keys {"right", "wrong-model", "wrong-arithmetic", "not-recognised"};
    return Keys[std::size_t(verdict)];
}

std::string_view modelKey(Model model)
{
    static constexpr std::array<std::string_view, ModelCount> Keys {"simple-arrangements",
                                                                   "arrangements-with-repetition",
                                                                   "permutations",
                                                                   "permutations-with-repetition",
                                                                   "simple-combinations",
                                                                   "combinations-with-repetition",
                                                                   "anagrams",
                                                                   "identical-into-boxes",
                                                                   "distinct-into-boxes"};
    return Keys[std::size_t(model)];
}

std::array<std::u32string, 7> csvFields(const AttemptRecord &record)
{
    std::string kind(modelKey(record.model));
    if (!record.letters.empty())
        kind += " " + record.letters;
    std::string errors;
    // Errors are joined in the record's order with "+"; a record with none gives an empty field.
    for (const ErrorId error : record.errors)
        errors += (errors.empty() ? "" : "+") + std::string(errorKey(error));
    return {widened(std::to_string(record.exercise)),
            widened(kind),
            widened(std::to_string(record.n)),
            widened(std::to_string(record.k)),
            record.answer,
            widened(verdictKey(record.verdict)),
            widened(errors)};
}

SessionSummary summarise(const std::vector<AttemptRecord> &records)
{
    SessionSummary summary;
    for (const AttemptRecord &record : records) {
        // Only wrong-model answers add to byError, one count for each error they carry. An answer
        // with two errors counts under both, so byError may sum to more than the number of
        // wrong-model answers.
        switch (record.verdict) {
        case Verdict::Right:
            ++summary.right;
            break;
        case Verdict::WrongArithmetic:
            ++summary.wrongArithmetic;
            break;
        case Verdict::NotRecognised:
            ++summary.notRecognised;
            break;
        case Verdict::WrongModel:
            for (const ErrorId error : record.errors)
                ++summary.byError[std::size_t(error)];
            break;
        }
    }
    return summary;
}

} // namespace Practice
