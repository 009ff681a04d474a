/*
 * Decides, from the answers given so far, either which question the guide asks next or which kind
 * of grouping the answers lead to. after() finds each answer by the question it answers, not by
 * its position. It asks Length, Order and Repetition in turn, and asks Alike only when repetition
 * is ruled out and the grouping is not the whole set without order. isValidPath() replays a path
 * through after(). Questionnaire keeps its path valid by taking an answer only when it answers the
 * current question.
 */
#include "questions.h"

#include <algorithm>

namespace Guide {
namespace {

// The answer given to a question along the path, if it was asked.
std::optional<Answer> answerTo(std::span<const Answer> path, Question question)
{
    // The first answer to the question is taken; a valid path holds at most one answer to each
    // question.
    const auto found = std::find_if(path.begin(), path.end(),
                                    [question](Answer answer) { return questionOf(answer) == question; });
    if (found == path.end())
        return std::nullopt;
    return *found;
}

// With repetition, alike elements are only the same element taken again, so
// the count is decided by length and order alone.
Outcome withRepetition(bool allElements, bool ordered)
{
    if (allElements)
        return ordered ? Outcome::PermutationsWithRepetition : Outcome::CombinationsWithRepetitionOfClassN;
    return ordered ? Outcome::ArrangementsWithRepetition : Outcome::CombinationsWithRepetition;
}

Outcome allDifferent(bool allElements, bool ordered)
{
    if (allElements)
        return Outcome::Permutations;
    return ordered ? Outcome::SimpleArrangements : Outcome::SimpleCombinations;
}

Outcome someAlike(bool allElements, bool ordered)
{
    if (allElements)
        return Outcome::Anagrams;
    return ordered ? Outcome::OrderedFromAlike : Outcome::ChosenFromAlike;
}

} // namespace

Question questionOf(Answer answer)
{
    switch (answer) {
    case Answer::AllElements:
    case Answer::OnlySome:
        return Question::Length;
    case Answer::OrderMatters:
    case Answer::OrderDoesNotMatter:
        return Question::Order;
    case Answer::RepetitionAllowed:
    case Answer::NoRepetition:
        return Question::Repetition;
    case Answer::SomeAlike:
    case Answer::AllDifferent:
        return Question::Alike;
    }
    return Question::Length;
}

std::array<Answer, 2> answersTo(Question question)
{
    switch (question) {
    case Question::Length:
        return {Answer::AllElements, Answer::OnlySome};
    case Question::Order:
        return {Answer::OrderMatters, Answer::OrderDoesNotMatter};
    case Question::Repetition:
        return {Answer::RepetitionAllowed, Answer::NoRepetition};
    case Question::Alike:
        // Alike offers AllDifferent first, unlike the enum, which declares SomeAlike before it.
        return {Answer::AllDifferent, Answer::SomeAlike};
    }
    return {};
}

Next after(std::span<const Answer> path)
{
    const auto length = answerTo(path, Question::Length);
    if (!length)
        return Question::Length;
    const auto order = answerTo(path, Question::Order);
    if (!order)
        return Question::Order;
    const auto repetition = answerTo(path, Question::Repetition);
    if (!repetition)
        return Question::Repetition;

    const bool allElements = *length == Answer::AllElements;
    const bool ordered = *order == Answer::OrderMatters;
    // For example, OnlySome, OrderMatters, RepetitionAllowed gives withRepetition(false, true),
    // which is ArrangementsWithRepetition, and Alike is never asked.
    if (*repetition == Answer::RepetitionAllowed)
        return withRepetition(allElements, ordered);
    // The whole set without order is one grouping, alike elements or not.
    if (allElements && !ordered)
        return Outcome::OneWayOnly;

    // Alike is reached only without repetition and only when the grouping is not the whole
    // unordered set.
    const auto alike = answerTo(path, Question::Alike);
    if (!alike)
        return Question::Alike;
    return *alike == Answer::SomeAlike ? someAlike(allElements, ordered) : allDifferent(allElements, ordered);
}

bool isValidPath(std::span<const Answer> path)
{
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Each answer must answer the question that after() asks for the answers before it. If
        // those answers already reach an outcome, the check fails, so a path cannot run past its
        // outcome. For example, AllElements, OrderDoesNotMatter, NoRepetition, SomeAlike fails at
        // the fourth answer, because the first three give OneWayOnly. A path that stops before its
        // outcome still passes.
        const Next asked = after(path.first(i));
        if (!std::holds_alternative<Question>(asked) || std::get<Question>(asked) != questionOf(path[i]))
            return false;
    }
    return true;
}

std::optional<Questionnaire> Questionnaire::answered(std::span<const Answer> path)
{
    // An invalid path yields no questionnaire, rather than one holding part of the path.
    if (!isValidPath(path))
        return std::nullopt;
    Questionnaire questionnaire;
    questionnaire.m_path.assign(path.begin(), path.end());
    return questionnaire;
}

std::optional<Question> Questionnaire::currentQuestion() const
{
    const Next coming = next();
    if (const auto *question = std::get_if<Question>(&coming))
        return *question;
    return std::nullopt;
}

std::optional<Outcome> Questionnaire::outcome() const
{
    const Next coming = next();
    if (const auto *outcome = std::get_if<Outcome>(&coming))
        return *outcome;
    return std::nullopt;
}

bool Questionnaire::answer(Answer answer)
{
    const auto question = currentQuestion();
    // currentQuestion() is empty once an outcome is reached, so any further answer is refused.
    if (!question || *question != questionOf(answer))
        return false;
    m_path.push_back(answer);
    return true;
}

void Questionnaire::back()
{
    // Calling back() on an empty path leaves it empty.
    if (!m_path.empty())
        m_path.pop_back();
}

} // namespace Guide
