/*
 * Supplies every text the guide shows, each read through tr at the call, so a language change
 * shows at the next call. The switches map each question, answer, outcome or problem enumerator to
 * its sentence, and a value outside the enumerators gets an empty string. pathText is built from
 * questionName and answer. reason passes the written sentence through keepTermsTogether. Counts
 * are grouped with the locale's separator followed by a zero-width space, and plainCount strips
 * that space again.
 */
#include "guidetexts.h"

#include <QLocale>
#include <QStringList>

using Guide::Answer;
using Guide::Outcome;
using Guide::ProblemId;
using Guide::Question;

namespace {

// Lets a count of two hundred digits wrap between its groups.
constexpr QChar BreakAllowed(0x200B);

// "n − 1" and "n + p − 1" read as one term: a line may not break inside them.
QString keepTermsTogether(QString sentence)
{
    // Only a minus sign U+2212 or a plus with a plain space on each side is matched, so "n − p +
    // 1" becomes one run that cannot break, while a hyphen-minus is left as it is.
    return sentence.replace(QStringLiteral(" − "), QStringLiteral("\u00A0−\u00A0"))
        .replace(QStringLiteral(" + "), QStringLiteral("\u00A0+\u00A0"));
}

} // namespace

QString GuideTexts::question(Question question)
{
    switch (question) {
    case Question::Length:
        return tr("Does each answer fill one place for each of the n elements, or some other number p of places?");
    case Question::Order:
        return tr("Does the order matter?");
    case Question::Repetition:
        return tr("May an element be used more than once in the same answer?");
    case Question::Alike:
        return tr("Are some of the elements alike, so that swapping them changes nothing?");
    }
    // Reached only by a value outside the enumerators, which gets an empty text; a new Question
    // needs a case here and in questionName.
    return {};
}

QString GuideTexts::questionName(Question question)
{
    switch (question) {
    case Question::Length:
        return tr("Places");
    case Question::Order:
        return tr("Order");
    case Question::Repetition:
        return tr("Repetition");
    case Question::Alike:
        return tr("Alike elements");
    }
    return {};
}

QString GuideTexts::swapTest()
{
    // The window shows this only under the Order question.
    return tr("The swap test: swap two elements of one answer. AB and BA: the same answer or two?");
}

QString GuideTexts::answer(Answer answer)
{
    switch (answer) {
    case Answer::AllElements:
        return tr("n places, one for each element");
    case Answer::OnlySome:
        return tr("p places, another number");
    case Answer::OrderMatters:
        return tr("Two answers: the order matters");
    case Answer::OrderDoesNotMatter:
        return tr("The same answer: the order does not matter");
    case Answer::RepetitionAllowed:
        return tr("Yes, an element may come back");
    case Answer::NoRepetition:
        return tr("No, each element at most once");
    case Answer::SomeAlike:
        return tr("Yes, some are alike");
    case Answer::AllDifferent:
        return tr("No, each can be told apart");
    }
    return {};
}

QString GuideTexts::example(Answer answer)
{
    switch (answer) {
    case Answer::AllElements:
        return tr("For example: 5 people on 5 seats in a row; a die rolled 6 times.");
    case Answer::OnlySome:
        return tr("For example: a podium of 3 steps for 8 runners; a PIN of 4 digits, each from 10.");
    case Answer::OrderMatters:
        return tr("For example: gold for Ann and silver for Ben is not silver for Ann and gold for Ben.");
    case Answer::OrderDoesNotMatter:
        return tr("For example: Ann shaking hands with Ben is Ben shaking hands with Ann.");
    case Answer::RepetitionAllowed:
        return tr("For example: the digits of a PIN, 7 0 7 7.");
    case Answer::NoRepetition:
        return tr("For example: a runner stands on one step of the podium only.");
    case Answer::SomeAlike:
        return tr("For example: the four S of MISSISSIPPI; 3 red flags that look the same.");
    case Answer::AllDifferent:
        return tr("For example: 8 different books on a shelf.");
    }
    return {};
}

QString GuideTexts::pathText(std::span<const Answer> path)
{
    QStringList lines;
    // Each answer names its own question through Guide::questionOf, so the path needs no list of
    // questions beside it; "%1: %2" goes through tr as well, so a language can punctuate the pair
    // its own way.
    for (const Answer given : path)
        lines.append(tr("%1: %2").arg(questionName(Guide::questionOf(given)), answer(given)));
    // An empty path gives an empty string.
    return lines.join(QLatin1Char('\n'));
}

QString GuideTexts::outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::SimpleArrangements:
        return tr("Simple arrangements");
    case Outcome::ArrangementsWithRepetition:
        return tr("Arrangements with repetition");
    case Outcome::Permutations:
        return tr("Permutations");
    case Outcome::PermutationsWithRepetition:
        return tr("Permutations with repetition");
    case Outcome::SimpleCombinations:
        return tr("Simple combinations");
    case Outcome::CombinationsWithRepetition:
        return tr("Combinations with repetition");
    case Outcome::CombinationsWithRepetitionOfClassN:
        return tr("Combinations with repetition of class n");
    case Outcome::Anagrams:
        return tr("Anagrams: the orders of a word with alike letters");
    case Outcome::OneWayOnly:
        return tr("One way only");
    case Outcome::OrderedFromAlike:
        return tr("Outside these kinds: rows of alike elements");
    case Outcome::ChosenFromAlike:
        return tr("Outside these kinds: choices among alike elements");
    }
    return {};
}

QString GuideTexts::reason(Outcome outcome)
{
    // The joining runs on the translated sentence, so it takes effect in every language whose
    // sentence writes the signs with plain spaces around them.
    return keepTermsTogether(reasonAsWritten(outcome));
}

QString GuideTexts::reasonAsWritten(Outcome outcome)
{
    switch (outcome) {
    case Outcome::SimpleArrangements:
        return tr("The first place can take any of the n elements, the second any of the n − 1 left, and so on "
                  "for p places: n · (n − 1) · … · (n − p + 1), which is n!/(n − p)!.");
    case Outcome::ArrangementsWithRepetition:
        return tr("Each of the p places can take any of the n elements, whatever the other places hold: n "
                  "multiplied by itself p times.");
    case Outcome::Permutations:
        return tr("The first place can take any of the n elements, the next any of the n − 1 left, down to the "
                  "last place, which takes the one element left: n!.");
    case Outcome::PermutationsWithRepetition:
        return tr("Each of the n places can take any of the n elements: n multiplied by itself n times.");
    case Outcome::SimpleCombinations:
        // For handshakes, n = 6 and p = 2: 6!/4! = 30 ordered pairs, divided by 2! gives 15.
        return tr("The n!/(n − p)! arrangements of p elements hold each choice once in each of its p! orders; "
                  "dividing by p! leaves each choice once.");
    case Outcome::CombinationsWithRepetition:
        return tr("A choice says how many times each element is taken, p in all: write p marks and n − 1 bars "
                  "between the elements in a row of n + p − 1 places, and choose the p places of the marks.");
    case Outcome::CombinationsWithRepetitionOfClassN:
        // n = 3 gives 3 marks and 2 bars in 5 places, so C(5,3) = 10.
        return tr("These are the combinations with repetition with p = n: n marks and n − 1 bars in a row of "
                  "2n − 1 places, and the n places of the marks chosen.");
    case Outcome::Anagrams:
        // For the flags, 3 red and 2 white: 5! = 120 orders, divided by 3!·2! = 12, gives 10 rows.
        return tr("The n! orders of the letters hold each word n₁!·n₂!·…·nᵣ! times, once for each way of "
                  "swapping alike letters among themselves; dividing leaves each word once.");
    case Outcome::OneWayOnly:
        return tr("Every element is taken and the order does not matter, so there is one answer only: the whole "
                  "set.");
    case Outcome::OrderedFromAlike:
        return tr("The formulas count elements that can all be told apart. With alike elements, go case by case "
                  "over how many of each kind are taken, and add up the orders of each case.");
    case Outcome::ChosenFromAlike:
        return tr("The formulas count elements that can all be told apart. With alike elements a choice only "
                  "says how many of each kind are taken: count those choices case by case.");
    }
    return {};
}

QString GuideTexts::problemTitle(ProblemId problem)
{
    // Titles and wordings are two switches over the same ids; a new problem needs a case in both,
    // or it shows an empty text.
    switch (problem) {
    case ProblemId::RacePodium: return tr("Medals of a race");
    case ProblemId::ClubOfficers: return tr("President and secretary");
    case ProblemId::PinCode: return tr("PIN codes");
    case ProblemId::CoinTosses: return tr("Coin tosses");
    case ProblemId::RowOfSeats: return tr("Seats in a row");
    case ProblemId::BookShelf: return tr("Books on a shelf");
    case ProblemId::DieRolls: return tr("Rolls of a die");
    case ProblemId::QuizAnswers: return tr("Answers to a quiz");
    case ProblemId::Handshakes: return tr("Handshakes");
    case ProblemId::TeamFromSquad: return tr("A team from a squad");
    case ProblemId::IceCreamScoops: return tr("Scoops of ice cream");
    case ProblemId::ThreeDice: return tr("Three dice together");
    case ProblemId::Mississippi: return tr("The letters of MISSISSIPPI");
    case ProblemId::FlagsInARow: return tr("Flags in a row");
    }
    return {};
}

QString GuideTexts::problemWording(ProblemId problem)
{
    switch (problem) {
    case ProblemId::RacePodium:
        return tr("8 runners run a race. In how many ways can the gold, silver and bronze medals go?");
    case ProblemId::ClubOfficers:
        return tr("A club of 5 members elects a president and a secretary, two different people. How many "
                  "outcomes can the vote have?");
    case ProblemId::PinCode:
        return tr("How many PIN codes of 4 digits are there, each digit from 0 to 9?");
    case ProblemId::CoinTosses:
        return tr("A coin is tossed 5 times. How many sequences of heads and tails can come up?");
    case ProblemId::RowOfSeats:
        return tr("In how many ways can 5 people sit on 5 seats in a row?");
    case ProblemId::BookShelf:
        return tr("In how many orders can 8 different books stand on a shelf?");
    case ProblemId::DieRolls:
        return tr("A die is rolled 6 times. How many sequences of results can come up?");
    case ProblemId::QuizAnswers:
        return tr("A quiz has 4 questions, each answered with one of the 4 letters A to D. In how many ways can "
                  "the answer sheet be filled in?");
    case ProblemId::Handshakes:
        return tr("6 people meet and each shakes hands once with each of the others. How many handshakes are "
                  "there?");
    case ProblemId::TeamFromSquad:
        return tr("A coach picks a team of 5 players from a squad of 12. How many different teams can she pick?");
    case ProblemId::IceCreamScoops:
        return tr("A cup holds 3 scoops of ice cream from 4 flavours, and a flavour may come more than once. How "
                  "many different cups are there?");
    case ProblemId::ThreeDice:
        return tr("Three dice are thrown together. How many results are there if only the numbers shown count, "
                  "not which die shows which?");
    case ProblemId::Mississippi:
        return tr("How many different words can be written with all the letters of MISSISSIPPI?");
    case ProblemId::FlagsInARow:
        return tr("5 flags hang in a row: 3 red ones, all alike, and 2 white ones, also alike. How many "
                  "different rows are there?");
    }
    return {};
}

QString GuideTexts::breakableCount(std::string_view digits, const QLocale &locale)
{
    // A separator goes before digit i whenever the number of digits from i to the end is a
    // multiple of three, so groups are counted from the right. "1234567" gets one before the 2 and
    // one before the 5, which reads 1,234,567 in an English locale. The zero-width space comes
    // after the separator, so a line may break there while the separator stays with the group
    // before it. A locale with an empty separator still gets the break points.
    const QString separator = locale.groupSeparator();
    QString grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator + BreakAllowed;
        // Each byte becomes one character unchanged; the digits given by get_str are ASCII.
        grouped += QLatin1Char(digits[i]);
    }
    return grouped;
}

QString GuideTexts::plainCount(const QString &breakable)
{
    // Removes the zero-width spaces only, so the locale's separators stay as they were.
    return QString(breakable).remove(BreakAllowed);
}
