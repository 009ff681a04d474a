/*
 * Builds the practice's exercises and the facts about them. A table ties each context to one
 * model, with ranges of n and k at each level, and word lists serve the word context. Checked
 * constructors make the exercises a student types, rightFormula gives each model's formula, and
 * isListable says whether the listing windows can show an exercise whole. Each constructor fills
 * in the numbers first, then derives the formula with rightFormula and the count by evaluating
 * that formula, so the count and the formula agree.
 */
#include "exercise.h"

#include "anagrams/multiset.h"
#include "combinatorics/kinds.h"
#include "listing/elementset.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Practice {
namespace {

// The default Range, minimum 0 and maximum −1, is empty. The table below is indexed by ContextId
// in traitsOf, so its rows must stay in the enum's order.
constexpr Range none {};

// The small level keeps within the listing windows (n up to 6 elements or
// boxes, class up to 9); the larger level within what a class would call
// a sensible story.
// clang-format off
constexpr std::array<ContextTraits, ContextCount - 1> Contexts {{
    // context                        model                              small n    small k    larger n   larger k
    {ContextId::RacePodium,           Model::SimpleArrangements,         {3, 6},    {2, 3},    {8, 20},   {3, 5}},
    {ContextId::ClubOfficers,         Model::SimpleArrangements,         {3, 6},    {2, 3},    {10, 30},  {2, 4}},
    {ContextId::Playlist,             Model::SimpleArrangements,         {3, 6},    {2, 4},    {8, 20},   {3, 6}},
    {ContextId::PinCode,              Model::ArrangementsWithRepetition, none,      none,      {10, 10},  {3, 6}},
    {ContextId::CoinTosses,           Model::ArrangementsWithRepetition, {2, 2},    {2, 8},    {2, 2},    {7, 16}},
    {ContextId::DieRolls,             Model::ArrangementsWithRepetition, {6, 6},    {2, 3},    {6, 6},    {3, 8}},
    {ContextId::CombinationLock,      Model::ArrangementsWithRepetition, {2, 6},    {2, 4},    {5, 12},   {3, 5}},
    {ContextId::BookShelf,            Model::Permutations,               {3, 5},    none,      {6, 12},   none},
    {ContextId::Queue,                Model::Permutations,               {3, 5},    none,      {6, 15},   none},
    {ContextId::RowOfSeats,           Model::Permutations,               {3, 5},    none,      {6, 10},   none},
    {ContextId::QuizAnswers,          Model::PermutationsWithRepetition, {2, 4},    none,      {5, 8},    none},
    {ContextId::WordsFromLetters,     Model::PermutationsWithRepetition, {2, 4},    none,      {5, 7},    none},
    {ContextId::GamesForChildren,     Model::PermutationsWithRepetition, {2, 4},    none,      {5, 8},    none},
    {ContextId::Committee,            Model::SimpleCombinations,         {4, 6},    {2, 4},    {8, 30},   {3, 6}},
    {ContextId::TrianglesFromPoints,  Model::SimpleCombinations,         none,      none,       {8, 40},   {3, 3}},
    {ContextId::PizzaToppings,        Model::SimpleCombinations,         {4, 6},    {2, 4},    {8, 20},   {3, 5}},
    {ContextId::IceCreamScoops,       Model::CombinationsWithRepetition, {2, 6},    {2, 4},    {6, 20},   {3, 6}},
    {ContextId::DiceTogether,         Model::CombinationsWithRepetition, {6, 6},    {2, 4},    {6, 6},    {4, 9}},
    {ContextId::FruitBasket,          Model::CombinationsWithRepetition, {2, 6},    {2, 5},    {5, 12},   {4, 10}},
    {ContextId::WordLetters,          Model::Anagrams,                   {4, 6},    {2, 4},    {7, 12},   {3, 8}},
    {ContextId::FlagsInARow,          Model::Anagrams,                   {3, 6},    {2, 3},    {7, 12},   {2, 4}},
    {ContextId::DigitsOfNumber,       Model::Anagrams,                   {3, 6},    {2, 3},    {7, 10},   {2, 4}},
    {ContextId::SweetsToChildren,     Model::IdenticalIntoBoxes,         {2, 4},    {2, 6},    {3, 10},   {6, 20}},
    {ContextId::BallsIntoBoxes,       Model::IdenticalIntoBoxes,         {2, 6},    {2, 5},    {4, 12},   {5, 15}},
    {ContextId::VotesForCandidates,   Model::IdenticalIntoBoxes,         {2, 4},    {3, 6},    {3, 6},    {10, 30}},
    {ContextId::LettersIntoMailboxes, Model::DistinctIntoBoxes,          {2, 4},    {2, 4},    {3, 8},    {4, 8}},
    {ContextId::GuestsIntoRooms,      Model::DistinctIntoBoxes,          {2, 4},    {2, 4},    {3, 6},    {4, 8}},
    {ContextId::TasksToWorkers,       Model::DistinctIntoBoxes,          {2, 4},    {2, 5},    {3, 8},    {4, 10}},
}};
// clang-format on

constexpr ContextTraits OwnProblemTraits {ContextId::OwnProblem, Model::SimpleCombinations, none, none, none, none};

// Words written the same in the three languages: names of people and
// places, and words every language has taken in. The candidates keep those
// whose wrong models can be told apart.
constexpr std::array<std::string_view, 10> SmallWords {"KAYAK", "RADAR", "LLAMA", "SALSA", "PIZZA",
                                                      "BANANA", "ANANAS", "CANCAN", "ALPACA", "SAHARA"};
constexpr std::array<std::string_view, 8> LargerWords {
    "MISSISSIPPI", "ABRACADABRA", "BARBARA", "CINCINNATI", "TENNESSEE", "ALABAMA", "HALLELUJAH", "MASSACHUSETTS"};

// The first Model values are the Kind values, so a model below KindCount can be cast to its Kind.
bool isModelKind(Model model)
{
    return int(model) < KindCount;
}

// The models whose class is n.
bool classIsN(Model model)
{
    // The anagrams and the two box models are never taken to have class n.
    return isModelKind(model) && TraitsOf(Kind(int(model))).classIsN;
}

// Whether the class may pass n. The box models put any number of objects into the boxes. The
// default case is reached only by the kind models, since the other three are handled above.
bool repeats(Model model)
{
    switch (model) {
    case Model::IdenticalIntoBoxes:
    case Model::DistinctIntoBoxes:
        return true;
    case Model::Anagrams:
        return false;
    default:
        return TraitsOf(Kind(int(model))).repeats;
    }
}

// Example: SimpleCombinations with n = 5 allows k from 1 to 5, so k = 7 is refused;
// DistinctIntoBoxes with n = 3 allows k up to MaxOwnNumber.
Range ownClassRange(Model model, int n)
{
    return {1, repeats(model) ? MaxOwnNumber : n};
}

std::optional<Exercise> anagramExercise(std::vector<int> multiplicities, std::string word, ContextId context)
{
    const int letters = std::accumulate(multiplicities.begin(), multiplicities.end(), 0);
    // Fewer than two letters, or more than MaxOwnNumber, give no exercise; this also refuses an
    // empty word or an empty list of counts.
    if (letters < 2 || letters > MaxOwnNumber)
        return std::nullopt;
    Exercise exercise;
    exercise.model = Model::Anagrams;
    exercise.context = context;
    exercise.n = letters;
    // k is the number of distinct letters, one per count.
    exercise.k = int(multiplicities.size());
    exercise.multiplicities = std::move(multiplicities);
    exercise.word = std::move(word);
    exercise.formula = rightFormula(exercise);
    exercise.count = evaluate(exercise.formula);
    return exercise;
}

} // namespace

std::optional<Kind> listingKind(Model model)
{
    switch (model) {
    case Model::Anagrams:
        return std::nullopt;
    case Model::IdenticalIntoBoxes:
        return Kind::CombinationsWithRepetition;
    case Model::DistinctIntoBoxes:
        return Kind::ArrangementsWithRepetition;
    default:
        return Kind(int(model));
    }
}

const ContextTraits &traitsOf(ContextId context)
{
    // OwnProblem has no row in the table, so it is answered before the index.
    if (context == ContextId::OwnProblem)
        return OwnProblemTraits;
    return Contexts[std::size_t(context)];
}

std::vector<ContextId> contextsOf(Model model)
{
    std::vector<ContextId> contexts;
    // The scan follows the table, so the contexts come in ContextId order and OwnProblem never
    // appears.
    for (const ContextTraits &traits : Contexts)
        if (traits.model == model)
            contexts.push_back(traits.id);
    return contexts;
}

std::span<const std::string_view> contextWords(Level level)
{
    if (level == Level::Small)
        return SmallWords;
    return LargerWords;
}

std::optional<Exercise> makeExercise(Model model, int n, int k, ContextId context)
{
    // The anagrams are made only from a word or from counts.
    if (model == Model::Anagrams || n < 1 || n > MaxOwnNumber)
        return std::nullopt;
    // For the models whose class is n, the k given is replaced by n.
    if (classIsN(model))
        k = n;
    else if (!ownClassRange(model, n).contains(k))
        return std::nullopt;
    Exercise exercise;
    exercise.model = model;
    exercise.context = context;
    exercise.n = n;
    exercise.k = k;
    exercise.formula = rightFormula(exercise);
    exercise.count = evaluate(exercise.formula);
    return exercise;
}

std::optional<Exercise> makeWordExercise(std::string_view word, ContextId context)
{
    std::string capitals;
    std::vector<int> multiplicities;
    std::string firstAppearance;
    for (const char c : word) {
        // Only ASCII a–z are folded to capitals. Any other byte outside A–Z, such as a digit or a
        // blank, refuses the whole word.
        const char letter = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
        if (letter < 'A' || letter > 'Z')
            return std::nullopt;
        capitals += letter;
        // firstAppearance holds each distinct letter once, at the index of its count in
        // multiplicities. Example: BANANA gives BAN and counts {1, 3, 2}, so n = 6 and k = 3.
        const std::size_t seen = firstAppearance.find(letter);
        if (seen == std::string::npos) {
            firstAppearance += letter;
            multiplicities.push_back(1);
        } else {
            ++multiplicities[seen];
        }
    }
    return anagramExercise(std::move(multiplicities), std::move(capitals), context);
}

std::optional<Exercise> makeCountsExercise(std::span<const int> multiplicities, ContextId context)
{
    // At most MaxOwnNumber counts, each from 1 to MaxOwnNumber. Their sum is checked in
    // anagramExercise, so a lone {1} is refused there.
    if (multiplicities.empty() || multiplicities.size() > std::size_t(MaxOwnNumber))
        return std::nullopt;
    if (std::any_of(multiplicities.begin(), multiplicities.end(),
                    [](int count) { return count < 1 || count > MaxOwnNumber; }))
        return std::nullopt;
    // The word is left empty, which marks a counts exercise.
    return anagramExercise({multiplicities.begin(), multiplicities.end()}, {}, context);
}

Formula rightFormula(const Exercise &exercise)
{
    const int n = exercise.n;
    const int k = exercise.k;
    switch (exercise.model) {
    case Model::Anagrams: {
        // N comes first, then each letter's count in order of first appearance, the order that a
        // FactorialQuotient's places follow.
        Formula formula {FormulaShape::FactorialQuotient, {n}};
        formula.numbers.insert(formula.numbers.end(), exercise.multiplicities.begin(), exercise.multiplicities.end());
        return formula;
    }
    case Model::IdenticalIntoBoxes:
        return {FormulaShape::Multiset, {n, k}};
    case Model::DistinctIntoBoxes:
        return {FormulaShape::Power, {n, k}};
    // Permutations are given as n!, not through the kind's count formula.
    case Model::Permutations:
        return {FormulaShape::Factorial, {n}};
    default:
        break;
    }
    // The other kinds take the shape of their CountFormula.
    switch (TraitsOf(Kind(int(exercise.model))).formula) {
    case CountFormula::Falling:
        return {FormulaShape::Falling, {n, k}};
    case CountFormula::Power:
        return {FormulaShape::Power, {n, k}};
    case CountFormula::Binomial:
        return {FormulaShape::Binomial, {n, k}};
    case CountFormula::Multiset:
        return {FormulaShape::Multiset, {n, k}};
    }
    // An empty Formula is returned when no case matches.
    return {};
}

bool isListable(const Exercise &exercise)
{
    if (exercise.model == Model::Anagrams) {
        // A word exercise is bounded only by its length; a counts exercise is also bounded by its
        // number of distinct counts.
        if (!exercise.word.empty())
            return exercise.n <= MaxMultisetSize;
        return exercise.n <= MaxMultisetSize && exercise.k <= ElementSetSize;
    }
    // The window's class range: below n for the simple arrangements and
    // combinations, whose class n would make permutations or one grouping.
    const Kind kind = *listingKind(exercise.model);
    const ClassLimit limit = UpdateClassLimit(kind, exercise.n, exercise.k);
    // n must not pass MaxElements. The class is checked against the limit only for kinds that have
    // their own class.
    return exercise.n <= MaxElements && (!hasOwnClass(kind) || exercise.k <= limit.maximum);
}

} // namespace Practice
