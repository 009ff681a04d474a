/*
 * Keeps a student's way through a list of exercises. Starting a session or an own problem resets
 * all progress through start. check reads, diagnoses and records each answer, showNextStep
 * uncovers the feedback one step at a time, and next moves on. sessionCsv writes the recorded
 * attempts out as CSV.
 */
#include "practicerun.h"

#include <QString>

namespace Practice {

void PracticeRun::start(std::vector<Exercise> exercises)
{
    m_exercises = std::move(exercises);
    m_index = 0;
    m_solved = false;
    m_attempts = 0;
    m_steps = 0;
    m_lastDiagnosis.reset();
    m_records.clear();
}

void PracticeRun::startSession(const SessionSettings &settings)
{
    m_settings = settings;
    // startOwnProblem leaves the previous settings in place; only startSession replaces them.
    m_ownProblem = false;
    start(generateSession(settings));
}

void PracticeRun::startOwnProblem(const Exercise &exercise)
{
    m_ownProblem = true;
    start({exercise});
}

const Exercise *PracticeRun::current() const
{
    // Past the last exercise, as after next() on the last one, there is no current exercise.
    if (m_index < 0 || m_index >= int(m_exercises.size()))
        return nullptr;
    return &m_exercises[std::size_t(m_index)];
}

CheckedAnswer PracticeRun::check(std::u32string_view typed)
{
    CheckedAnswer checked {readAnswer(typed), std::nullopt};
    const Exercise *exercise = current();
    // An answer that was refused, or one with no exercise at hand, returns here before it is
    // counted or recorded. Its diagnosis stays empty.
    if (!exercise || !checked.answer.ok())
        return checked;
    checked.diagnosis = diagnose(*exercise, checked.answer);
    ++m_attempts;
    m_records.push_back(recordAttempt(m_index + 1, *exercise, typed, *checked.diagnosis));
    m_lastDiagnosis = checked.diagnosis;
    // Each new diagnosis starts its feedback again from step 0.
    m_steps = 0;
    if (checked.diagnosis->verdict == Verdict::Right)
        m_solved = true;
    return checked;
}

bool PracticeRun::showNextStep()
{
    // With FeedbackSteps at 3, this returns true three times after a wrong answer and false after
    // that.
    if (!m_lastDiagnosis || m_lastDiagnosis->verdict == Verdict::Right || m_steps >= FeedbackSteps)
        return false;
    ++m_steps;
    return true;
}

void PracticeRun::next()
{
    if (finished())
        return;
    ++m_index;
    m_solved = false;
    m_attempts = 0;
    m_steps = 0;
    m_lastDiagnosis.reset();
}

namespace {

QString csvField(const std::u32string &typed)
{
    const QString field = QString::fromStdU32String(typed);
    // A field with no comma, quote, CR or LF goes out as typed. Any other field is quoted with
    // each quote doubled, so a"b becomes "a""b".
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\r'))
        && !field.contains(QLatin1Char('\n')))
        return field;
    return QLatin1Char('"') + QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

QByteArray sessionCsv(const std::vector<AttemptRecord> &records)
{
    QString csv = QStringLiteral("exercise,kind,n,k,answer,verdict,error\r\n");
    for (const AttemptRecord &record : records) {
        const std::array<std::u32string, 7> fields = csvFields(record);
        for (std::size_t i = 0; i < fields.size(); ++i)
            csv += (i > 0 ? QStringLiteral(",") : QString()) + csvField(fields[i]);
        csv += QStringLiteral("\r\n");
    }
    return csv.toUtf8();
}

} // namespace Practice
