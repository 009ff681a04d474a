#pragma once

#include "answerreader.h"
#include "diagnosis.h"
#include "exercise.h"
#include "session.h"

#include <QByteArray>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The student's way through a session, or through a problem of their own:
// the exercise at hand, the answers checked and recorded, and how many
// steps of the feedback on the last wrong answer are shown. Plain C++, so
// that the window only shows what it holds.
namespace Practice {

// The feedback on a wrong answer, one step at a time: the error's name with
// the question that mends it, a small case listed grouped, the worked
// formula with the count.
inline constexpr int FeedbackSteps = 3;

struct CheckedAnswer
{
    Answer answer;
    // None when the answer was refused (it costs no attempt).
    std::optional<Diagnosis> diagnosis;
};

class PracticeRun
{
public:
    // A session of exercises from its class code.
    void startSession(const SessionSettings &settings);
    // One exercise the student typed.
    void startOwnProblem(const Exercise &exercise);

    bool started() const { return !m_exercises.empty(); }
    bool isOwnProblem() const { return m_ownProblem; }
    const SessionSettings &settings() const { return m_settings; }
    const std::vector<Exercise> &exercises() const { return m_exercises; }
    // From 0; past the last once the session is over.
    int index() const { return m_index; }
    bool finished() const { return started() && m_index >= int(m_exercises.size()); }
    const Exercise *current() const;

    // Reads the answer and, when it is an answer, diagnoses and records it.
    CheckedAnswer check(std::u32string_view typed);
    // The current exercise has been answered right.
    bool solved() const { return m_solved; }
    // The answers counted on the current exercise.
    int attempts() const { return m_attempts; }
    const std::optional<Diagnosis> &lastDiagnosis() const { return m_lastDiagnosis; }

    // The feedback steps shown on the last wrong answer, 0 to FeedbackSteps.
    int stepsShown() const { return m_steps; }
    // Shows one more step; false when all are shown or there is no wrong
    // answer to explain.
    bool showNextStep();

    // On to the next exercise.
    void next();

    const std::vector<AttemptRecord> &records() const { return m_records; }

private:
    void start(std::vector<Exercise> exercises);

    SessionSettings m_settings;
    bool m_ownProblem = false;
    std::vector<Exercise> m_exercises;
    int m_index = 0;
    bool m_solved = false;
    int m_attempts = 0;
    int m_steps = 0;
    std::optional<Diagnosis> m_lastDiagnosis;
    std::vector<AttemptRecord> m_records;
};

// The session's record as a CSV file: a header line, then one line per
// answer (exercise, kind, n, k, answer, verdict, error), fields with a
// comma, a quote or a line break quoted, lines ended by CR LF, in UTF-8.
QByteArray sessionCsv(const std::vector<AttemptRecord> &records);

} // namespace Practice
