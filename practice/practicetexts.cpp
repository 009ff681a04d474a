/*
 * Writes the practice's texts from core data: model names, an exercise as a problem book would
 * state it, error and verdict names, the question that mends an error, a count with its digits
 * grouped, a formula written out with its value, and the reasons an answer or a typed entry is
 * refused. Wordings pass through tr for translation. Numbers are written with QString::number, and
 * only groupedCount uses the locale's group separator. formulaText evaluates the same Formula it
 * writes, so the written formula and the value shown come from one source.
 */
#include "practicetexts.h"

#include <QStringList>

using Practice::ContextId;
using Practice::ErrorId;
using Practice::Exercise;
using Practice::Formula;
using Practice::FormulaShape;
using Practice::Model;

namespace {

// Written out in full up to this many factors; beyond, as a quotient of
// factorials.
constexpr int MaxFactorsWritten = 6;

// The middle dot stands between factors, as in 10·9·8.
const QString Dot = QStringLiteral("\u00B7");
// The minus sign U+2212, not the hyphen, is used in written formulas and before a negative count.
const QString Minus = QStringLiteral("\u2212");

QString factorial(int n)
{
    return QString::number(n) + QLatin1Char('!');
}

// 10·9·8, or 10!/7! past MaxFactorsWritten factors.
QString fallingProduct(int n, int k)
{
    // The quotient form is used past MaxFactorsWritten and also for k ≤ 0. D(10, 3) writes 10·9·8,
    // D(12, 8) writes 12!/4!, and D(5, 0) writes 5!/5!.
    if (k > MaxFactorsWritten || k <= 0)
        return factorial(n) + QLatin1Char('/') + factorial(n - k);
    QStringList factors;
    // Factors go down from n while they stay above n − k, which gives exactly k of them.
    for (int factor = n; factor > n - k; --factor)
        factors << QString::number(factor);
    return factors.join(Dot);
}

QString binomialQuotient(int n, int k)
{
    // binomialQuotient(10, 3) gives 10!/(3!·7!).
    return QStringLiteral("%1/(%2%3%4)").arg(factorial(n), factorial(k), Dot, factorial(n - k));
}

// The counts as "3, 2 and 1" would read: apart by commas, the reader's
// language having no say in digits.
QString countsList(const std::vector<int> &counts)
{
    // Counts {3, 2, 1} read "3, 2, 1", always with a comma and a space.
    QStringList numbers;
    for (const int count : counts)
        numbers << QString::number(count);
    return numbers.join(QStringLiteral(", "));
}

// The digits of DigitsOfNumber: 1 as often as the first count, 2 as often
// as the second, and so on.
QString digitsList(const std::vector<int> &counts)
{
    QStringList digits;
    // Digits count from 1, so counts {2, 1} give 1, 1, 2.
    for (std::size_t digit = 0; digit < counts.size(); ++digit) {
        for (int time = 0; time < counts[digit]; ++time)
            digits << QString::number(digit + 1);
    }
    return digits.join(QStringLiteral(", "));
}

} // namespace

QString PracticeTexts::modelName(Model model)
{
    // Each name ends with its model's formula.
    switch (model) {
    case Model::SimpleArrangements:
        return tr("simple arrangements D(n, k) = n!/(n − k)!");
    case Model::ArrangementsWithRepetition:
        return tr("arrangements with repetition n^k");
    case Model::Permutations:
        return tr("permutations n!");
    case Model::PermutationsWithRepetition:
        return tr("permutations with repetition n^n");
    case Model::SimpleCombinations:
        return tr("combinations C(n, k) = n!/(k!·(n − k)!)");
    case Model::CombinationsWithRepetition:
        return tr("combinations with repetition C(n + k − 1, k)");
    case Model::Anagrams:
        return tr("anagrams, permutations of alike objects n!/(n₁!·n₂!·…·nᵣ!)");
    case Model::IdenticalIntoBoxes:
        return tr("identical objects into boxes C(n + k − 1, k)");
    case Model::DistinctIntoBoxes:
        return tr("distinct objects into boxes n^k");
    }
    // Reached only for a value outside the enumeration, which gets an empty text.
    return {};
}

QString PracticeTexts::exerciseText(const Exercise &exercise)
{
    // An own problem has no context sentence, so it is told by its model and its numbers. An
    // anagram is told by its word, or by its letter counts when there is no word; any other model
    // is told by n and k.
    if (exercise.context == ContextId::OwnProblem) {
        if (exercise.model == Model::Anagrams) {
            if (!exercise.word.empty())
                return tr("Your problem: %1, the word %2.")
                    .arg(modelName(exercise.model), QString::fromStdString(exercise.word));
            return tr("Your problem: %1, letters counted %2.")
                .arg(modelName(exercise.model), countsList(exercise.multiplicities));
        }
        return tr("Your problem: %1, with n = %2 and k = %3.")
            .arg(modelName(exercise.model))
            .arg(exercise.n)
            .arg(exercise.k);
    }
    return contextText(exercise);
}

// Each situation in the words of a problem book. The number that may be 1
// is the %n of its plural forms.
QString PracticeTexts::contextText(const Exercise &exercise)
{
    const int n = exercise.n;
    const int k = exercise.k;
    // In each case %n takes the number whose plural the sentence turns on and %1 takes the other.
    // Where two phrases both use %n, as in RowOfSeats, the same number fills both.
    switch (exercise.context) {
    case ContextId::RacePodium:
        return tr("%1 runners take part in a race. In how many ways can the first %n place(s) be taken?", "", k)
            .arg(n);
    case ContextId::ClubOfficers:
        return tr("A club of %1 members elects %n different officer(s) (a president, a secretary, …); nobody holds "
                  "two offices. In how many ways can the offices be filled?",
                  "", k)
            .arg(n);
    case ContextId::Playlist:
        return tr("A playlist plays %n different song(s) one after the other, chosen from %1 songs. How many "
                  "playlists are there?",
                  "", k)
            .arg(n);
    case ContextId::PinCode:
        return tr("A code has %n digit(s), each one of the %1 digits 0 to 9, and digits may repeat. How many codes "
                  "are there?",
                  "", k)
            .arg(n);
    // Coin tosses pass only k; the two faces are part of the wording itself.
    case ContextId::CoinTosses:
        return tr("A coin is tossed %n time(s) and each result, heads or tails, is written down in order. How many "
                  "sequences can come out?",
                  "", k);
    case ContextId::DieRolls:
        return tr("A die with faces 1 to %1 is rolled %n time(s) and the results are written down in order. How "
                  "many sequences can come out?",
                  "", k)
            .arg(n);
    case ContextId::CombinationLock:
        return tr("A lock has %n dial(s), each showing one of %1 symbols. How many settings does it have?", "", k)
            .arg(n);
    case ContextId::BookShelf:
        return tr("In how many ways can %n different books stand in a row on a shelf?", "", n);
    case ContextId::Queue:
        return tr("%n people stand in a queue at a counter. In how many orders can they stand?", "", n);
    case ContextId::RowOfSeats:
        return tr("%n friends sit in a row of %n seats, one on each seat. In how many ways can they sit?", "", n);
    case ContextId::QuizAnswers:
        return tr("A quiz has %n questions, each answered with one of %n letters; a letter may answer several "
                  "questions. In how many ways can the whole quiz be answered?",
                  "", n);
    case ContextId::WordsFromLetters:
        return tr("How many words of %n letters, meaningful or not, can be written with an alphabet of %n letters, "
                  "if a letter may come more than once?",
                  "", n);
    case ContextId::GamesForChildren:
        return tr("%n children each choose one of %n games; several may choose the same game. In how many ways can "
                  "they choose?",
                  "", n);
    case ContextId::Committee:
        return tr("A committee of %n person(s) is chosen from %1 people. How many different committees are there?",
                  "", k)
            .arg(n);
    // Triangles take n as %n and k as %1, the reverse of most cases.
    case ContextId::TrianglesFromPoints:
        return tr("%n points lie on a circle. How many triangles have %1 of these points as their corners?", "", n)
            .arg(k);
    case ContextId::PizzaToppings:
        return tr("A pizza gets %n different topping(s) chosen from %1. How many different pizzas can be made?", "",
                  k)
            .arg(n);
    case ContextId::IceCreamScoops:
        return tr("A cup holds %n scoop(s) of ice cream from %1 flavours, and a flavour may come more than once. "
                  "How many different cups are there?",
                  "", k)
            .arg(n);
    case ContextId::DiceTogether:
        return tr("%n dice with faces 1 to %1 are thrown together; only which numbers come out counts, not which "
                  "die shows them. How many different results are there?",
                  "", k)
            .arg(n);
    case ContextId::FruitBasket:
        return tr("A basket of %n piece(s) of fruit is made from %1 kinds of fruit, as many of a kind as you like. "
                  "How many different baskets are there?",
                  "", k)
            .arg(n);
    // Only the word is inserted; n and k are not used here.
    case ContextId::WordLetters:
        return tr("How many different words, meaningful or not, can be written with all the letters of %1?")
            .arg(QString::fromStdString(exercise.word));
    // For n = 6, k = 3 and counts {3, 2, 1} this reads "6 flags … 3 colours … of each: 3, 2, 1."
    case ContextId::FlagsInARow:
        return tr("%n flags hang in a row; flags of the same colour are alike. There are %1 colours, with this "
                  "many flags of each: %2. How many different rows are there?",
                  "", n)
            .arg(k)
            .arg(countsList(exercise.multiplicities));
    case ContextId::DigitsOfNumber:
        return tr("How many different numbers of %n digits can be written with all the digits %1, each used as "
                  "often as it is listed?",
                  "", n)
            .arg(digitsList(exercise.multiplicities));
    case ContextId::SweetsToChildren:
        return tr("%n identical sweet(s) are shared among %1 children; a child may get none. In how many ways can "
                  "they be shared?",
                  "", k)
            .arg(n);
    case ContextId::BallsIntoBoxes:
        return tr("%n identical ball(s) are put into %1 numbered boxes; a box may stay empty. In how many ways can "
                  "they be put?",
                  "", k)
            .arg(n);
    case ContextId::VotesForCandidates:
        return tr("%n voter(s) each give one secret vote to one of %1 candidates. How many different tallies can "
                  "the count of the votes give?",
                  "", k)
            .arg(n);
    case ContextId::LettersIntoMailboxes:
        return tr("%n different letter(s) are posted, each into one of %1 mailboxes. In how many ways can they be "
                  "posted?",
                  "", k)
            .arg(n);
    case ContextId::GuestsIntoRooms:
        return tr("%n guest(s) are given rooms in a hotel with %1 rooms, any number of guests to a room. In how "
                  "many ways can the rooms be given?",
                  "", k)
            .arg(n);
    case ContextId::TasksToWorkers:
        return tr("%n different task(s) are each given to one of %1 workers; a worker may get several. In how many "
                  "ways can the tasks be given?",
                  "", k)
            .arg(n);
    // exerciseText never sends an own problem here, and it gets the empty text below.
    case ContextId::OwnProblem:
        break;
    }
    return {};
}

// These names also head the summary's lines, one for each error counted.
QString PracticeTexts::errorName(ErrorId error)
{
    switch (error) {
    case ErrorId::Order:
        return tr("Error of order");
    case ErrorId::Repetition:
        return tr("Error of repetition");
    case ErrorId::OrderAndRepetition:
        return tr("Errors of order and repetition");
    case ErrorId::Alike:
        return tr("Alike objects taken as different");
    case ErrorId::Swapped:
        return tr("n and k swapped");
    case ErrorId::Incomplete:
        return tr("Formula incomplete");
    case ErrorId::OffByOne:
        return tr("One too many or too few");
    case ErrorId::NoModel:
        return tr("No counting model");
    }
    return {};
}

// Used both by verdictHeading and by the session summary, so the two read alike.
QString PracticeTexts::wrongArithmeticName()
{
    return tr("Right formula, wrong arithmetic");
}

QString PracticeTexts::notRecognisedName()
{
    return tr("Not recognised");
}

// Right, wrong arithmetic and not recognised each have a single heading; only a wrong model falls
// through to the error names.
QString PracticeTexts::verdictHeading(const Practice::Diagnosis &diagnosis)
{
    switch (diagnosis.verdict) {
    case Practice::Verdict::Right:
        return tr("Right!");
    case Practice::Verdict::WrongArithmetic:
        return wrongArithmeticName();
    case Practice::Verdict::NotRecognised:
        return notRecognisedName();
    case Practice::Verdict::WrongModel:
        break;
    }
    // A wrong model may fit several errors. Their names are joined with a translated "or", for
    // example "Error of order or n and k swapped".
    QStringList names;
    for (const ErrorId error : diagnosis.errors)
        names << errorName(error);
    return names.join(tr(" or "));
}

namespace {

// Whether the model's groupings are ordered: the two combination models and identical objects into
// boxes are not, and every other model is.
bool isOrdered(Model model)
{
    switch (model) {
    case Model::SimpleCombinations:
    case Model::CombinationsWithRepetition:
    case Model::IdenticalIntoBoxes:
        return false;
    default:
        return true;
    }
}

// Whether an element may repeat: only simple arrangements, permutations and simple combinations
// forbid it.
bool allowsRepeats(Model model)
{
    switch (model) {
    case Model::SimpleArrangements:
    case Model::Permutations:
    case Model::SimpleCombinations:
        return false;
    default:
        return true;
    }
}

} // namespace

QString PracticeTexts::mendingQuestion(const Practice::Diagnosis &diagnosis, const Exercise &exercise)
{
    // A right answer has nothing to mend. Wrong arithmetic and an unrecognised answer each get one
    // question, whatever the model.
    switch (diagnosis.verdict) {
    case Practice::Verdict::Right:
        return {};
    case Practice::Verdict::WrongArithmetic:
        return tr("Your formula is right: work it out again, one factor at a time.");
    case Practice::Verdict::NotRecognised:
        return tr("Ask yourself the guide's questions: does the order matter? May an element come more than once?");
    case Practice::Verdict::WrongModel:
        break;
    }
    const Model model = exercise.model;
    // Only the first error listed picks the question; an empty list falls back to the NoModel
    // question.
    switch (diagnosis.errors.empty() ? ErrorId::NoModel : diagnosis.errors.front()) {
    case ErrorId::Order:
        // The question is worded from the exercise's own model: an ordered model speaks of one
        // answer, an unordered one of the elements chosen.
        return isOrdered(model) ? tr("Swap two of the elements in one answer: is it the same answer, or another one?")
                                : tr("Swap two of the elements you chose: is it another choice, or the same one?");
    // The repetition question also follows the exercise's model: where repeats are allowed it asks
    // whether they were counted, and where they are not it asks whether they can occur.
    case ErrorId::Repetition:
        return allowsRepeats(model) ? tr("May the same element come more than once? Did you count the answers where it does?")
                                    : tr("Can the same element come twice here? Did you count answers where it does?");
    case ErrorId::OrderAndRepetition:
        return tr("Answer two questions for this problem: does the order matter, and may an element come more than "
                  "once?");
    case ErrorId::Alike:
        return tr("Swap two alike objects: does anything change? Each different arrangement counts once.");
    case ErrorId::Swapped:
        return tr("Which number tells how many there are to choose from, and which how many places or objects? The "
                  "base of a power is the number of choices at each place.");
    case ErrorId::Incomplete:
        return tr("Which factorials belong under the fraction line? Divide by the order of every group that does "
                  "not count.");
    case ErrorId::OffByOne:
        return tr("Read the numbers of the problem again: how many elements are there, and how many places?");
    case ErrorId::NoModel:
        return tr("Counting multiplies the choices of each step: how many choices are there at the first step, and "
                  "how many at the next?");
    }
    return {};
}

QString PracticeTexts::groupedCount(const mpz_class &count, const QLocale &locale)
{
    // get_str writes base 10 digits, with a leading '-' for a negative value.
    const std::string digits = count.get_str();
    const bool negative = !digits.empty() && digits.front() == '-';
    const QString separator = locale.groupSeparator();
    QString grouped = negative ? Minus : QString();
    const std::size_t first = negative ? 1 : 0;
    for (std::size_t i = first; i < digits.size(); ++i) {
        // A separator goes before each digit that starts a group of three counted from the right.
        // For 1234567, i = 1 and i = 4 leave 6 and 3 digits, giving 1,234,567 with a comma
        // separator.
        if (i > first && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += QLatin1Char(digits[i]);
    }
    return grouped;
}

QString PracticeTexts::formulaText(const Formula &formula, const QLocale &locale)
{
    const std::vector<int> &numbers = formula.numbers;
    // A missing number is written as 0 instead of being read past the vector's end.
    auto number = [&numbers](std::size_t index) { return index < numbers.size() ? numbers[index] : 0; };
    QString written;
    switch (formula.shape) {
    case FormulaShape::Falling:
        //: The simple arrangements' count D(n, k), written A(n, k) in French.
        written = tr("D(%1, %2) = %3").arg(number(0)).arg(number(1)).arg(fallingProduct(number(0), number(1)));
        break;
    case FormulaShape::Power:
        // Only D(n, k) goes through tr; this and the other shapes are written the same in every
        // language.
        written = QStringLiteral("%1^%2").arg(number(0)).arg(number(1));
        break;
    case FormulaShape::Factorial:
        written = factorial(number(0));
        break;
    case FormulaShape::Binomial:
        written = QStringLiteral("C(%1, %2) = %3").arg(number(0)).arg(number(1)).arg(binomialQuotient(number(0), number(1)));
        break;
    case FormulaShape::Multiset: {
        // The rule is written before the value: n = 3, k = 2 gives C(3 + 2 − 1, 2) = C(4, 2) =
        // 4!/(2!·2!).
        const int top = number(0) + number(1) - 1;
        written = QStringLiteral("C(%1 + %2 %3 1, %2) = C(%4, %2) = %5")
                      .arg(number(0))
                      .arg(number(1))
                      .arg(Minus)
                      .arg(top)
                      .arg(binomialQuotient(top, number(1)));
        break;
    }
    case FormulaShape::FactorialQuotient: {
        QStringList divisors;
        for (std::size_t i = 1; i < numbers.size(); ++i)
            divisors << factorial(numbers[i]);
        // One divisor stands bare, and several go in brackets joined by dots: {5, 2, 1} gives
        // 5!/(2!·1!), and {4, 2} gives 4!/2!.
        written = factorial(number(0)) + QLatin1Char('/')
            + (divisors.size() == 1 ? divisors.front() : QLatin1Char('(') + divisors.join(Dot) + QLatin1Char(')'));
        break;
    }
    case FormulaShape::Product:
        written = QString::number(number(0)) + Dot + QString::number(number(1));
        break;
    case FormulaShape::Sum:
        written = QStringLiteral("%1 + %2").arg(number(0)).arg(number(1));
        break;
    case FormulaShape::Triangular:
        // Triangular is written as its sum, so n = 4 gives 1 + 2 + … + 4 = 10.
        written = QStringLiteral("1 + 2 + \u2026 + %1").arg(number(0));
        break;
    }
    // For C(10, 3) this appends " = 120".
    return written + QStringLiteral(" = ") + groupedCount(Practice::evaluate(formula), locale);
}

QString PracticeTexts::answerFault(const Practice::Answer &answer)
{
    QString reason;
    // None and Empty return at once. The other faults build a reason that then gets the place and
    // the note that no attempt is spent.
    switch (answer.fault) {
    case Practice::AnswerFault::None:
        return {};
    case Practice::AnswerFault::Empty:
        return tr("Type a number, or an expression such as C(10, 3).");
    case Practice::AnswerFault::NotAnAnswer:
        reason = tr("This is neither a whole number nor an expression.");
        break;
    case Practice::AnswerFault::InexactDivision:
        reason = tr("A division leaves a remainder: a count is a whole number.");
        break;
    case Practice::AnswerFault::NegativeFactorial:
        reason = tr("There is no factorial of a negative number.");
        break;
    case Practice::AnswerFault::TooLarge:
        reason = tr("The answer is too long or too large to work out.");
        break;
    }
    // place counts from 0 and is shown counting from 1, so place 4 reads "See character 5."; a
    // negative place adds nothing.
    if (answer.place >= 0)
        reason += QLatin1Char(' ') + tr("See character %1.").arg(answer.place + 1);
    return reason + QLatin1Char(' ') + tr("It costs no attempt.");
}

// Each EntryFault becomes the short reason written in brackets after an invalid entry.
QString PracticeTexts::entryFault(Practice::EntryFault fault)
{
    switch (fault) {
    case Practice::EntryFault::UnknownSymbol:
        return tr("not a symbol of the elements");
    case Practice::EntryFault::BeyondElements:
        return tr("an element beyond the first n");
    case Practice::EntryFault::WrongLength:
        return tr("wrong length");
    case Practice::EntryFault::Repeated:
        return tr("an element repeated where none may repeat");
    case Practice::EntryFault::OtherOrder:
        return tr("the same elements in another order, where order does not count");
    }
    return {};
}
