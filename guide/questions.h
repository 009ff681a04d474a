#pragma once

#include <array>
#include <optional>
#include <span>
#include <variant>
#include <vector>

// The questions that lead from a word problem to the kind of grouping it
// asks for, the way teachers ask them: one at a time, each answer deciding
// what is asked next. Only identifiers live here; the window words each
// question, the example of each answer and the sentence on each outcome
// through tr(), so the three languages stay in the translation files.
namespace Guide {

// The questions, always asked in this order; Alike is asked only where its
// answer changes the count (see after()).
enum class Question {
    // How many places has each grouping: as many as there are elements (n),
    // or fewer (k)? Without repetition "n places" means that every element
    // is used once; with repetition it means n picks, some elements perhaps
    // twice and others not at all (n^n, the combinatorics window's
    // permutations with repetition).
    Length,
    // The swap test: swap two elements of one answer ("AB and BA"): the same
    // answer, or a new one?
    Order,
    // May the same element be taken again once it has been used (the digits
    // of a PIN), or is each one used at most once (the people on a podium,
    // the letter tiles of a word)?
    Repetition,
    // Are some of the elements alike, so that swapping them changes nothing
    // (the letters of a word with repeats, flags of the same colour)?
    Alike,
};
constexpr int QuestionCount = 4;

// Every answer has an identifier of its own, so that the window can give
// each its example; questionOf() tells which question it answers.
enum class Answer {
    AllElements,        // Length: n places, as many as the elements
    OnlySome,           // Length: k places
    OrderMatters,       // Order: AB and BA are two answers
    OrderDoesNotMatter, // Order: AB and BA are the same answer
    RepetitionAllowed,  // Repetition: an element may come back
    NoRepetition,       // Repetition: each element at most once
    SomeAlike,          // Alike: some elements cannot be told apart
    AllDifferent,       // Alike: every element can be told apart
};

// Where the answers lead. The first six are the combinatorics window's
// kinds, in the order and with the numbers of its kind list.
enum class Outcome {
    SimpleArrangements,          // k of n, order matters, no repetition: n!/(n − k)!
    ArrangementsWithRepetition,  // k of n, order matters, repetition: n^k
    Permutations,                // all n, order matters, no repetition: n!
    PermutationsWithRepetition,  // n places, order matters, repetition: n^n
    SimpleCombinations,          // k of n, order does not matter, no repetition: C(n, k)
    CombinationsWithRepetition,  // k of n, order does not matter, repetition: C(n + k − 1, k)
    // n places, order does not matter, repetition: the combinations with
    // repetition of class n, C(2n − 1, n). "n places" means here what it
    // means for n^n, so the two answers that differ only in order lead to
    // the kinds that differ only in order, each with its class taken as n.
    CombinationsWithRepetitionOfClassN,
    // All n, order matters, no repetition, some alike: the anagrams of a
    // word, n!/(n1!·n2!·…·nr!).
    Anagrams,
    // All n, order does not matter, no repetition: the whole set, one way
    // only (whether some elements are alike or not).
    OneWayOnly,
    // k of n, no repetition, some alike, in order or not: the formulas of
    // simple arrangements and combinations assume n different elements, and
    // no single formula replaces them; the count goes case by case over how
    // many of each alike group are taken.
    OrderedFromAlike,
    ChosenFromAlike,
};
constexpr int OutcomeCount = 11;

Question questionOf(Answer answer);

// The two answers to a question, in the order the window offers them.
std::array<Answer, 2> answersTo(Question question);

// What a valid path of answers leads to: the next question to ask, or the
// outcome once nothing more needs asking.
using Next = std::variant<Question, Outcome>;
Next after(std::span<const Answer> path);

// Whether each answer of the path answers the question asked at its point
// and the path stops at its outcome.
bool isValidPath(std::span<const Answer> path);

// The guide's state: the answers given so far, which the window shows as the
// reason for the outcome, and what they lead to.
class Questionnaire
{
public:
    Questionnaire() = default;

    // A questionnaire with the answers of a whole path (a worked problem's);
    // none when the path is not valid.
    static std::optional<Questionnaire> answered(std::span<const Answer> path);

    const std::vector<Answer> &path() const { return m_path; }
    Next next() const { return after(m_path); }
    std::optional<Question> currentQuestion() const;
    std::optional<Outcome> outcome() const;

    // Takes the answer if it answers the current question; false, and
    // nothing changes, otherwise (also once the outcome is reached).
    bool answer(Answer answer);

    // Takes back the last answer, so that its question is asked again.
    void back();
    void restart() { m_path.clear(); }

private:
    std::vector<Answer> m_path;
};

} // namespace Guide
