#include "practicerun.h"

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
    if (m_index < 0 || m_index >= int(m_exercises.size()))
        return nullptr;
    return &m_exercises[std::size_t(m_index)];
}

CheckedAnswer PracticeRun::check(std::u32string_view typed)
{
    CheckedAnswer checked {readAnswer(typed), std::nullopt};
    const Exercise *exercise = current();
    if (!exercise || !checked.answer.ok())
        return checked;
    checked.diagnosis = diagnose(*exercise, checked.answer);
    ++m_attempts;
    m_records.push_back(recordAttempt(m_index + 1, *exercise, typed, *checked.diagnosis));
    m_lastDiagnosis = checked.diagnosis;
    m_steps = 0;
    if (checked.diagnosis->verdict == Verdict::Right)
        m_solved = true;
    return checked;
}

bool PracticeRun::showNextStep()
{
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

std::string csvField(const std::string &field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string sessionCsv(const std::vector<AttemptRecord> &records)
{
    std::string csv = "exercise,kind,n,k,answer,verdict,error\r\n";
    for (const AttemptRecord &record : records) {
        const std::array<std::string, 7> fields = csvFields(record);
        for (std::size_t i = 0; i < fields.size(); ++i)
            csv += (i > 0 ? "," : "") + csvField(fields[i]);
        csv += "\r\n";
    }
    return csv;
}

} // namespace Practice
