/*
 * Builds the table of worked problems once and hands it out by reference. Each entry pairs a
 * ProblemId with the answer path that leads to its outcome, its n and class, the letter counts for
 * the anagrams, an optional word and the exact count as text. workedProblem() indexes the table by
 * the enum's value, so the entries must stay in ProblemId order.
 */
#include "problems.h"

namespace Guide {
namespace {

using enum Answer;

std::vector<Problem> makeProblems()
{
    // Each path lists its answers in the order the questions are asked (Length, Order, Repetition,
    // then Alike where it is asked), because isValidPath() rejects answers out of that order.
    const std::vector<Answer> simpleArrangements{OnlySome, OrderMatters, NoRepetition, AllDifferent};
    const std::vector<Answer> arrangementsWithRepetition{OnlySome, OrderMatters, RepetitionAllowed};
    const std::vector<Answer> permutations{AllElements, OrderMatters, NoRepetition, AllDifferent};
    const std::vector<Answer> permutationsWithRepetition{AllElements, OrderMatters, RepetitionAllowed};
    const std::vector<Answer> simpleCombinations{OnlySome, OrderDoesNotMatter, NoRepetition, AllDifferent};
    const std::vector<Answer> combinationsWithRepetition{OnlySome, OrderDoesNotMatter, RepetitionAllowed};
    const std::vector<Answer> anagrams{AllElements, OrderMatters, NoRepetition, SomeAlike};
    return {
        {ProblemId::RacePodium, simpleArrangements, 8, 3, {}, {}, "336"},
        {ProblemId::ClubOfficers, simpleArrangements, 5, 2, {}, {}, "20"},
        {ProblemId::PinCode, arrangementsWithRepetition, 10, 4, {}, {}, "10000"},
        {ProblemId::CoinTosses, arrangementsWithRepetition, 2, 5, {}, {}, "32"},
        {ProblemId::RowOfSeats, permutations, 5, 5, {}, {}, "120"},
        {ProblemId::BookShelf, permutations, 8, 8, {}, {}, "40320"},
        {ProblemId::DieRolls, permutationsWithRepetition, 6, 6, {}, {}, "46656"},
        {ProblemId::QuizAnswers, permutationsWithRepetition, 4, 4, {}, {}, "256"},
        {ProblemId::Handshakes, simpleCombinations, 6, 2, {}, {}, "15"},
        {ProblemId::TeamFromSquad, simpleCombinations, 12, 5, {}, {}, "792"},
        {ProblemId::IceCreamScoops, combinationsWithRepetition, 4, 3, {}, {}, "20"},
        {ProblemId::ThreeDice, combinationsWithRepetition, 6, 3, {}, {}, "56"},
        {ProblemId::Mississippi, anagrams, 11, 0, {1, 4, 4, 2}, "MISSISSIPPI", "34650"},
        {ProblemId::FlagsInARow, anagrams, 5, 0, {3, 2}, {}, "10"},
    };
}

} // namespace

const std::vector<Problem> &workedProblems()
{
    // The table is built on the first call and then kept for the program's life, so the references
    // handed out stay valid.
    static const std::vector<Problem> problems = makeProblems();
    return problems;
}

const Problem &workedProblem(ProblemId id)
{
    // at() throws std::out_of_range for an id whose value is past the table's end.
    return workedProblems().at(std::size_t(id));
}

} // namespace Guide
