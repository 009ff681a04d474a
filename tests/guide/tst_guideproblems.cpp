/*
 * Checks the guide's worked problems against one another. Each problem's answers must lead the
 * questionnaire to the expected outcome. The stated count must match both a count from listing the
 * groupings one by one and the exact count from the guide's formulas. The tests also check whether
 * the windows list each problem as asked, that the seven covered outcomes have two problems each
 * out of fourteen, and that each anagram word matches its multiplicities. The helpers in the
 * anonymous namespace rebuild each problem from its answers and numbers alone.
 */
#include "guide/exactcount.h"
#include "guide/listingoffer.h"
#include "guide/outcome.h"
#include "guide/problems.h"
#include "enumeration.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <numeric>

using namespace Guide;

Q_DECLARE_METATYPE(Guide::Outcome)
Q_DECLARE_METATYPE(Guide::ProblemId)

namespace {

// True when the answer is among the problem's answers, wherever it stands.
bool gave(const Problem &problem, Answer answer)
{
    return std::find(problem.answers.begin(), problem.answers.end(), answer) != problem.answers.end();
}

// Each letter the number of times its count says: {3, 2} is AAABB.
std::string lettersOf(const std::vector<int> &multiplicities)
{
    std::string letters;
    for (std::size_t i = 0; i < multiplicities.size(); ++i)
        letters.append(std::size_t(multiplicities[i]), char('A' + i));
    return letters;
}

// The problem as its answers describe it, counted one grouping at a time:
// the orders of the word's letters where some are alike, otherwise n
// different elements taken n or k at a time.
std::int64_t listedCount(const Problem &problem)
{
    // Alike elements mean anagrams: of the problem's word, or of letters built from the
    // multiplicities when it has no word.
    if (gave(problem, Answer::SomeAlike))
        return countAnagrams(problem.word.empty() ? lettersOf(problem.multiplicities) : std::string(problem.word));
    // Taking all the elements lists groupings of length n; otherwise the length is k.
    const int length = gave(problem, Answer::AllElements) ? problem.n : problem.k;
    // The answers for order and repetition pick the kind of grouping; for example, handshakes
    // among 6 give length 2 with neither answer, 15 groupings.
    return countGroupings(differentElements(problem.n), length, gave(problem, Answer::OrderMatters),
                          gave(problem, Answer::RepetitionAllowed));
}

std::optional<std::string> coreCount(const Problem &problem, Outcome outcome)
{
    // Anagrams are counted from the multiplicities; the other outcomes go through kindCaseOf, and
    // numbers out of range give nullopt.
    if (outcome == Outcome::Anagrams)
        return exactAnagramCount(problem.multiplicities);
    const auto kindCase = kindCaseOf(outcome, problem.n, problem.k);
    return kindCase ? exactCount(*kindCase) : std::nullopt;
}

bool listedAsAsked(const Problem &problem, Outcome outcome)
{
    // Both branches dereference the optional unchecked, so they hold only for problems that have
    // an offer and a kind case.
    if (outcome == Outcome::Anagrams)
        return anagramOffer(problem.multiplicities)->asAsked;
    return listingOffer(*kindCaseOf(outcome, problem.n, problem.k)).asAsked;
}

} // namespace

class TestGuideProblems : public QObject
{
    Q_OBJECT

private slots:
    void problem_data();
    void problem();
    void twoProblemsForEachKindAndForAnagrams();
    void anagramWordsMatchTheirCounts();
};

// The counts by hand: 8·7·6, 5·4, 10^4, 2^5, 5!, 8!, 6^6, 4^4, C(6, 2),
// C(12, 5), C(6, 3), C(8, 3), 11!/(4!·4!·2!), 5!/(3!·2!).
void TestGuideProblems::problem_data()
{
    QTest::addColumn<ProblemId>("id");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("listedAsAsked");

    QTest::newRow("podium of 3 from 8 runners, past the window's 6")
        << ProblemId::RacePodium << Outcome::SimpleArrangements << "336" << false;
    QTest::newRow("president and secretary from 5") << ProblemId::ClubOfficers << Outcome::SimpleArrangements << "20" << true;
    QTest::newRow("PIN of 4 digits, past the window's 6")
        << ProblemId::PinCode << Outcome::ArrangementsWithRepetition << "10000" << false;
    QTest::newRow("coin tossed 5 times") << ProblemId::CoinTosses << Outcome::ArrangementsWithRepetition << "32" << true;
    QTest::newRow("5 people in a row") << ProblemId::RowOfSeats << Outcome::Permutations << "120" << true;
    QTest::newRow("8 books on a shelf, past the window's 6") << ProblemId::BookShelf << Outcome::Permutations << "40320" << false;
    QTest::newRow("die rolled 6 times") << ProblemId::DieRolls << Outcome::PermutationsWithRepetition << "46656" << true;
    QTest::newRow("4 questions of 4 answers") << ProblemId::QuizAnswers << Outcome::PermutationsWithRepetition << "256" << true;
    QTest::newRow("handshakes among 6") << ProblemId::Handshakes << Outcome::SimpleCombinations << "15" << true;
    QTest::newRow("team of 5 from 12, past the window's 6")
        << ProblemId::TeamFromSquad << Outcome::SimpleCombinations << "792" << false;
    QTest::newRow("3 scoops from 4 flavours") << ProblemId::IceCreamScoops << Outcome::CombinationsWithRepetition << "20" << true;
    QTest::newRow("three dice together") << ProblemId::ThreeDice << Outcome::CombinationsWithRepetition << "56" << true;
    QTest::newRow("anagrams of MISSISSIPPI, 11 letters") << ProblemId::Mississippi << Outcome::Anagrams << "34650" << true;
    QTest::newRow("3 red and 2 white flags") << ProblemId::FlagsInARow << Outcome::Anagrams << "10" << true;
}

// The answers lead to the problem's kind; the count stated, the count the
// guide computes and the groupings listed one by one agree.
void TestGuideProblems::problem()
{
    QFETCH(ProblemId, id);
    QFETCH(Outcome, outcome);
    QFETCH(QString, count);
    QFETCH(bool, listedAsAsked);

    const Problem &problem = workedProblem(id);
    QCOMPARE(problem.id, id);
    // Replays the answers in order; nullopt would mean they do not form a path through the
    // questions.
    const auto questionnaire = Questionnaire::answered(problem.answers);
    QVERIFY(questionnaire);
    QCOMPARE(questionnaire->outcome(), std::optional(outcome));

    QCOMPARE(QString::fromUtf8(problem.count), count);
    QCOMPARE(QString::number(listedCount(problem)), count);
    QCOMPARE(coreCount(problem, outcome), std::optional(count.toStdString()));
    // The :: prefix reaches the helper, since the QFETCH variable of the same name hides it in
    // this scope.
    QCOMPARE(::listedAsAsked(problem, outcome), listedAsAsked);
}

void TestGuideProblems::twoProblemsForEachKindAndForAnagrams()
{
    std::map<Outcome, int> problemsOf;
    for (const Problem &problem : workedProblems())
        ++problemsOf[std::get<Outcome>(after(problem.answers))];
    const Outcome covered[] = {Outcome::SimpleArrangements, Outcome::ArrangementsWithRepetition,
                               Outcome::Permutations,       Outcome::PermutationsWithRepetition,
                               Outcome::SimpleCombinations, Outcome::CombinationsWithRepetition,
                               Outcome::Anagrams};
    // operator[] inserts 0 for an outcome no problem reaches, so a gap fails the comparison rather
    // than crashing.
    for (const Outcome outcome : covered)
        QCOMPARE(problemsOf[outcome], 2);
    QCOMPARE(workedProblems().size(), std::size_t(14));
}

// A word's letters counted in order of first appearance, and n their total.
void TestGuideProblems::anagramWordsMatchTheirCounts()
{
    for (const Problem &problem : workedProblems()) {
        // Problems without multiplicities are skipped; every other problem's multiplicities must
        // sum to n.
        if (problem.multiplicities.empty())
            continue;
        QCOMPARE(std::accumulate(problem.multiplicities.begin(), problem.multiplicities.end(), 0), problem.n);
        if (problem.word.empty())
            continue;
        std::string seen;
        std::vector<int> counts;
        // Each new letter is appended to seen and gets a count of 1, so its index in seen is also
        // its index in counts; MISSISSIPPI gives M, I, S, P and 1, 4, 4, 2.
        for (const char letter : problem.word) {
            const auto place = seen.find(letter);
            if (place == std::string::npos) {
                seen += letter;
                counts.push_back(1);
            } else {
                ++counts[place];
            }
        }
        QCOMPARE(counts, problem.multiplicities);
    }
}

QTEST_APPLESS_MAIN(TestGuideProblems)
#include "tst_guideproblems.moc"
