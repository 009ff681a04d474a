#pragma once

#include "classcode.h"
#include "diagnosis.h"
#include "exercise.h"

#include <array>
#include <string>
#include <vector>

// A session's exercises, made from its settings (or its class code), and
// the record of the student's answers for the teacher.
namespace Practice {

// Every exercise a context can make at a level: its numbers within the
// context's ranges (the small level also within the listing windows and
// SmallLevelMaxCount), without colliding wrong models (hasCollision). For
// WordLetters, one exercise per word of contextWords; for the counts
// contexts, every list of counts in their order, n letters of k kinds.
std::vector<Exercise> candidateExercises(ContextId context, Level level);

// The session of valid settings. The models chosen take turns in a random
// order drawn once for each round, so each comes about as often; each
// exercise draws a context of its model and then one of that context's
// candidates (again, up to 8 times, while it is already in the session),
// all with SessionRandom seeded from the code's 30 bits.
// The same settings give the same exercises, in the same order, everywhere.
std::vector<Exercise> generateSession(const SessionSettings &settings);

// One answer checked, as the session's CSV keeps it.
struct AttemptRecord
{
    // The exercise's number in the session, from 1.
    int exercise = 0;
    Model model = Model::SimpleCombinations;
    int n = 0;
    int k = 0;
    // The anagrams: the word, or the counts as "3 2 1".
    std::string letters;
    // The answer as typed.
    std::u32string answer;
    Verdict verdict = Verdict::NotRecognised;
    std::vector<ErrorId> errors;
};

AttemptRecord recordAttempt(int exerciseNumber, const Exercise &exercise, std::u32string_view typed,
                            const Diagnosis &diagnosis);

// Stable names for files: "right", "wrong-model", "wrong-arithmetic",
// "not-recognised"; the models as "simple-arrangements",
// "arrangements-with-repetition", "permutations",
// "permutations-with-repetition", "simple-combinations",
// "combinations-with-repetition", "anagrams", "identical-into-boxes",
// "distinct-into-boxes".
std::string_view verdictKey(Verdict verdict);
std::string_view modelKey(Model model);

// The CSV's fields of a record, in the order exercise, kind, n, k, answer,
// verdict, error: kind by modelKey (with the word or counts after a blank
// for the anagrams), the answer as typed, the errors by errorKey apart by
// "+". The window may put translated words in their place; it quotes the
// fields.
std::array<std::u32string, 7> csvFields(const AttemptRecord &record);

// How many answers of a session each error explained, in the order of
// ErrorId, and how many were right, wrong in arithmetic or not recognised.
struct SessionSummary
{
    std::array<int, ErrorCount> byError {};
    int right = 0;
    int wrongArithmetic = 0;
    int notRecognised = 0;
};

SessionSummary summarise(const std::vector<AttemptRecord> &records);

} // namespace Practice
