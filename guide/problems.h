#pragma once

#include "questions.h"

#include <string_view>
#include <vector>

// Worked problems: choosing one fills the guide's answers and numbers. The
// core holds each problem's data; its wording belongs to the window, which
// writes it through tr() so that it reaches the translation files with the
// window's other texts (the core links no Qt, and lupdate would not see texts
// kept here). The comments give the situation each wording must describe,
// with the numbers of the data.
namespace Guide {

enum class ProblemId {
    // Simple arrangements.
    RacePodium,   // 8 runners; in how many ways can gold, silver and bronze go? n 8, k 3: 336
    ClubOfficers, // a club of 5 elects a president and a secretary (two people): n 5, k 2: 20
    // Arrangements with repetition.
    PinCode,    // PIN codes of 4 digits, 0 to 9: n 10, k 4: 10000
    CoinTosses, // a coin tossed 5 times: sequences of heads and tails: n 2, k 5: 32
    // Permutations.
    RowOfSeats, // 5 people sit on 5 seats in a row: n 5: 120
    BookShelf,  // 8 different books on a shelf: n 8: 40320
    // Permutations with repetition (n places from n elements).
    DieRolls,    // a die rolled 6 times: sequences of results: n 6: 46656
    QuizAnswers, // 4 questions, each answered with one of 4 letters A to D: n 4: 256
    // Simple combinations.
    Handshakes,    // 6 people each shake hands once with each other: n 6, k 2: 15
    TeamFromSquad, // a team of 5 players picked from a squad of 12: n 12, k 5: 792
    // Combinations with repetition.
    IceCreamScoops, // a cup of 3 scoops from 4 flavours, a flavour may come twice: n 4, k 3: 20
    ThreeDice,      // three dice thrown together, the results without order: n 6, k 3: 56
    // Anagrams.
    Mississippi, // the anagrams of MISSISSIPPI: M 1, I 4, S 4, P 2: 34650
    FlagsInARow, // 5 flags in a row, 3 red and 2 white alike: 10
};

struct Problem
{
    ProblemId id;
    // The answers that lead to the problem's outcome, in the order asked.
    std::vector<Answer> answers;
    // The elements and the class; k is n where the class is n. For the
    // anagrams n is the number of letters and k is 0.
    int n = 0;
    int k = 0;
    // The anagrams: how many times each letter (or colour) occurs.
    std::vector<int> multiplicities;
    // The anagrams of a word: the word, in capitals, the same in every
    // language, its letters counted in multiplicities in order of first
    // appearance. Empty where the elements are not letters.
    std::string_view word;
    // The answer, exact.
    std::string_view count;
};

// Two problems for each of the six kinds and two for the anagrams, in the
// order of ProblemId.
const std::vector<Problem> &workedProblems();

const Problem &workedProblem(ProblemId id);

} // namespace Guide
