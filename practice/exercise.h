#pragma once

#include "combinatorics/counting.h"
#include "formula.h"

#include <gmpxx.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

// The practice's exercises: a counting model, its numbers and the situation
// (context) it is told in. The core owns which contexts each model has and
// which numbers make sense in each; the window owns their wording, written
// through tr() in the three languages, one text per ContextId.
namespace Practice {

// The six kinds, in the order and with the numbers of Kind, then the
// arrangements of a word with repeated letters and the two distribution
// models.
enum class Model {
    SimpleArrangements,
    ArrangementsWithRepetition,
    Permutations,
    PermutationsWithRepetition,
    SimpleCombinations,
    CombinationsWithRepetition,
    // n!/(n1!·…·nr!) for letters (or objects) occurring n1, …, nr times.
    Anagrams,
    // k identical objects into n distinct boxes: C(n + k − 1, k).
    IdenticalIntoBoxes,
    // k distinct objects into n distinct boxes: n^k.
    DistinctIntoBoxes,
};
inline constexpr int ModelCount = 9;

constexpr Model modelOf(Kind kind)
{
    return Model(int(kind));
}

// The kind that lists the model's groupings in the combinatorics window:
// the kind itself, combinations with repetition of the n boxes in class k
// for identical objects (which boxes get the objects), arrangements with
// repetition of the n boxes in class k for distinct objects (the box of
// each object in turn); none for the anagrams, which the anagrams window
// lists.
std::optional<Kind> listingKind(Model model);

// The situations an exercise is told in, at least three for each model. The
// window gives each its text in the three languages; the numbers are the
// exercise's n and k (or the word, or the letters' counts).
enum class ContextId {
    // Simple arrangements: n and k < n.
    RacePodium,     // n runners; in how many ways can the first k places go?
    ClubOfficers,   // a club of n elects k different officers (president, ...)
    Playlist,       // k different songs played in order, chosen from n
    // Arrangements with repetition: n symbols, k places.
    PinCode,        // codes of k digits 0 to 9 (n = 10), digits may repeat
    CoinTosses,     // a coin (n = 2) tossed k times: the sequences of results
    DieRolls,       // a die (n = 6) rolled k times: the sequences of results
    CombinationLock, // a lock with k dials, each showing n symbols
    // Permutations: n (k is n).
    BookShelf,      // n different books in a row on a shelf
    Queue,          // n people standing in a queue
    RowOfSeats,     // n people on n seats in a row
    // Permutations with repetition, n places from n symbols (k is n).
    QuizAnswers,    // n questions, each answered with one of n letters
    WordsFromLetters, // words of n letters from an alphabet of n letters, repeats allowed
    GamesForChildren, // n children each choose one of n games, several may choose the same
    // Simple combinations: k of n, k < n.
    Committee,      // a committee of k people from n
    TrianglesFromPoints, // n points on a circle: the triangles they make (k = 3)
    PizzaToppings,  // k different toppings from n
    // Combinations with repetition: k of n, repeats allowed.
    IceCreamScoops, // a cup of k scoops from n flavours, a flavour may come again
    DiceTogether,   // k dice (n = 6 faces) thrown together, results without order
    FruitBasket,    // a basket of k fruits from n kinds
    // Anagrams: the word, or the counts.
    WordLetters,    // the arrangements of the letters of a word (contextWords)
    FlagsInARow,    // flags in a row, alike within each colour (counts)
    DigitsOfNumber, // numbers written with given digits, some repeated (counts)
    // Identical objects into distinct boxes: k objects, n boxes.
    SweetsToChildren, // k identical sweets shared among n children
    BallsIntoBoxes,   // k identical balls into n numbered boxes
    VotesForCandidates, // k secret ballots among n candidates: the possible tallies
    // Distinct objects into distinct boxes: k objects, n boxes.
    LettersIntoMailboxes, // k letters posted into n mailboxes
    GuestsIntoRooms,      // k guests into n rooms, any number in a room
    TasksToWorkers,       // k different tasks, each given to one of n workers
    // An exercise the student typed: no situation, only the model.
    OwnProblem,
};
inline constexpr int ContextCount = int(ContextId::OwnProblem) + 1;

enum class Level {
    // Numbers small enough for the listing windows (n up to 6 elements,
    // class up to 9, words up to 12 letters) and a count of at most
    // SmallLevelMaxCount, so that the list can be shown whole.
    Small,
    // Larger numbers, within each context's sense.
    Larger,
};
inline constexpr int SmallLevelMaxCount = 720;
// A list the student may type in whole, to be checked (typedlist.h).
inline constexpr int MaxTypedListCount = 30;

struct Range
{
    int minimum = 0;
    int maximum = -1;

    bool empty() const { return maximum < minimum; }
    bool contains(int value) const { return value >= minimum && value <= maximum; }
    bool operator==(const Range &) const = default;
};

// The numbers that make sense in a context, at each level (an empty range:
// the context is not used at that level). For the models whose class is n,
// k is n and its range is not read. For the anagrams, n ranges over the
// number of letters and k over the number of distinct letters (or
// colours, or digits); the word context takes its words from contextWords.
struct ContextTraits
{
    ContextId id;
    Model model;
    Range smallN;
    Range smallK;
    Range largerN;
    Range largerK;
};

const ContextTraits &traitsOf(ContextId context);
// The contexts of a model, in the order of ContextId; OwnProblem is not
// among them.
std::vector<ContextId> contextsOf(Model model);

// The words of the WordLetters context at a level, in capitals A–Z, the same
// in every language.
std::span<const std::string_view> contextWords(Level level);

struct Exercise
{
    Model model = Model::SimpleCombinations;
    ContextId context = ContextId::OwnProblem;
    // The elements (or boxes) and the class (or objects); for the models
    // whose class is n, k is n. For the anagrams, n is the number of
    // letters and k the number of distinct letters.
    int n = 0;
    int k = 0;
    // The anagrams: how many times each letter (or colour, or digit)
    // occurs, in the order the word first uses them.
    std::vector<int> multiplicities;
    // The anagrams of a word: the word in capitals; empty otherwise.
    std::string word;
    // The right count and its formula.
    mpz_class count;
    Formula formula;
};

// The limits of an exercise the student types in, as the guide counts them:
// n from 1 to 99, k from 1 to n without repetition, 1 to 99 with
// repetition; a word of 2 to 99 letters A–Z (either case), or counts of at
// least 1 adding up to 2 to 99.
inline constexpr int MaxOwnNumber = 99;

// An exercise of a model with the given numbers; none when they are out of
// the limits above. k is ignored where the class is n.
std::optional<Exercise> makeExercise(Model model, int n, int k, ContextId context = ContextId::OwnProblem);
// The anagrams of a word (letters A–Z, either case), or of counts.
std::optional<Exercise> makeWordExercise(std::string_view word, ContextId context = ContextId::OwnProblem);
std::optional<Exercise> makeCountsExercise(std::span<const int> multiplicities,
                                           ContextId context = ContextId::OwnProblem);

// The right formula of a model with its numbers.
Formula rightFormula(const Exercise &exercise);

// Whether the listing windows can list the exercise's groupings whole
// (Show me): n up to 6 and the combinatorics window's class range (up to 9
// with repetition, below n without) for a kind, a word of at most 12
// letters, or at most 12 objects of at most 6 kinds, for the anagrams.
bool isListable(const Exercise &exercise);

} // namespace Practice
