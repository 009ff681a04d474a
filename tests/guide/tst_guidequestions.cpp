/*
 * Checks the guide's questions without any widgets. A Questionnaire takes answers one at a time,
 * refuses any answer whose question is not the one being asked, and stops asking once the answers
 * reach an Outcome. The data rows pair each answer path with its outcome. The count test compares
 * the core's exact count for that outcome at n = 4, k = 3 with a count made by listing groupings
 * of AABC or ABCD. A recursive walk from an empty Questionnaire shows that each outcome has
 * exactly one path, and further tests cover back(), restart() and answered().
 */
#include "guide/exactcount.h"
#include "guide/outcome.h"
#include "guide/questions.h"
#include "enumeration.h"

#include <QTest>

#include <map>

using namespace Guide;
using Path = QList<Answer>;

// These declarations let the QTest data columns and QFETCH hold the guide's enums.
Q_DECLARE_METATYPE(Guide::Answer)
Q_DECLARE_METATYPE(Guide::Outcome)
Q_DECLARE_METATYPE(Guide::Question)

namespace {

// The span points into the list's own storage, so it is valid only while that list lives and is
// not changed; every call here passes a list that outlives the call.
std::span<const Answer> asSpan(const Path &path)
{
    return {path.constData(), std::size_t(path.size())};
}

// True when the answer appears anywhere in the path; listedCount reads its flags this way,
// whatever their position.
bool gave(const Path &path, Answer answer)
{
    return path.contains(answer);
}

// The count the core gives an outcome for n = 4, k = 3, with the letters
// AABC where some elements are alike; none where it has no formula.
std::optional<std::string> coreCount(Outcome outcome)
{
    // Outcomes with a kind case are counted through it at n = 4 and k = 3; simple arrangements,
    // for one, must come out at the listed 4·3·2 = 24.
    if (const auto kindCase = kindCaseOf(outcome, 4, 3))
        return exactCount(*kindCase);
    if (outcome == Outcome::Anagrams) {
        // The letter counts of AABC: A twice, B and C once, so 4!/(2!·1!·1!) = 24/2 = 12 anagrams.
        const int aabc[] = {2, 1, 1};
        return exactAnagramCount(aabc);
    }
    // The empty optional that marks an outcome with no formula comes from this branch, and the
    // count test handles that case separately.
    return fixedCount(outcome);
}

// What the answers describe, counted by listing: 4 elements (AABC when some
// are alike), groupings of all 4 places or of 3.
std::int64_t listedCount(const Path &path)
{
    // A path that never reaches the Alike question, such as one with repetition allowed, lists
    // four different letters.
    const std::string pool = gave(path, Answer::SomeAlike) ? "AABC" : "ABCD";
    const int length = gave(path, Answer::AllElements) ? 4 : 3;
    // For OnlySome, OrderDoesNotMatter, RepetitionAllowed this lists unordered triples from ABCD
    // with repeats, which must match C(4 + 3 − 1, 3) = 20.
    return countGroupings(pool, length, gave(path, Answer::OrderMatters), gave(path, Answer::RepetitionAllowed));
}

} // namespace

// QTest runs each private slot as one test; a slot ending in _data fills the rows for the slot of
// the same name.
class TestGuideQuestions : public QObject
{
    Q_OBJECT

private slots:
    void everyAnswerAnswersOneOfTheQuestions();
    void pathLeadsToOutcome_data();
    void pathLeadsToOutcome();
    // Reuses the eleven rows of pathLeadsToOutcome, so both tests cover the same paths; only the
    // path column is fetched there.
    void pathCountsWhatItsAnswersDescribe_data() { pathLeadsToOutcome_data(); }
    void pathCountsWhatItsAnswersDescribe();
    void everyOutcomeHasExactlyOnePath();
    void answerNotAskedIsRefused_data();
    void answerNotAskedIsRefused();
    void backAsksTheLastQuestionAgain();
    void answeredTakesOnlyValidPaths();
};

void TestGuideQuestions::everyAnswerAnswersOneOfTheQuestions()
{
    std::map<Answer, int> seen;
    // Question(q) relies on the questions being numbered from 0 to QuestionCount − 1.
    for (int q = 0; q < QuestionCount; ++q) {
        const auto question = Question(q);
        for (const Answer answer : answersTo(question)) {
            // Each answer offered for a question must map back to that same question, so no answer
            // can sit under two questions.
            QCOMPARE(questionOf(answer), question);
            ++seen[answer];
        }
    }
    // The map counts distinct answers, and their total must be twice the number of questions.
    QCOMPARE(seen.size(), std::size_t(2 * QuestionCount));
}

void TestGuideQuestions::pathLeadsToOutcome_data()
{
    using enum Answer;
    QTest::addColumn<Path>("path");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("k places, ordered, no repeats, all different: simple arrangements")
        << Path{OnlySome, OrderMatters, NoRepetition, AllDifferent} << Outcome::SimpleArrangements;
    QTest::newRow("k places, ordered, repeats: arrangements with repetition, alike not asked")
        << Path{OnlySome, OrderMatters, RepetitionAllowed} << Outcome::ArrangementsWithRepetition;
    QTest::newRow("k places, ordered, no repeats, some alike: outside the kinds")
        << Path{OnlySome, OrderMatters, NoRepetition, SomeAlike} << Outcome::OrderedFromAlike;
    QTest::newRow("k places, unordered, no repeats, all different: simple combinations")
        << Path{OnlySome, OrderDoesNotMatter, NoRepetition, AllDifferent} << Outcome::SimpleCombinations;
    QTest::newRow("k places, unordered, repeats: combinations with repetition, alike not asked")
        << Path{OnlySome, OrderDoesNotMatter, RepetitionAllowed} << Outcome::CombinationsWithRepetition;
    QTest::newRow("k places, unordered, no repeats, some alike: outside the kinds")
        << Path{OnlySome, OrderDoesNotMatter, NoRepetition, SomeAlike} << Outcome::ChosenFromAlike;
    QTest::newRow("n places, ordered, no repeats, all different: permutations")
        << Path{AllElements, OrderMatters, NoRepetition, AllDifferent} << Outcome::Permutations;
    QTest::newRow("n places, ordered, repeats: n^n, alike not asked")
        << Path{AllElements, OrderMatters, RepetitionAllowed} << Outcome::PermutationsWithRepetition;
    QTest::newRow("n places, ordered, no repeats, some alike: anagrams")
        << Path{AllElements, OrderMatters, NoRepetition, SomeAlike} << Outcome::Anagrams;
    QTest::newRow("n places, unordered, repeats: combinations with repetition of class n")
        << Path{AllElements, OrderDoesNotMatter, RepetitionAllowed} << Outcome::CombinationsWithRepetitionOfClassN;
    QTest::newRow("n places, unordered, no repeats: one way only, alike not asked")
        << Path{AllElements, OrderDoesNotMatter, NoRepetition} << Outcome::OneWayOnly;
}

// Each answer is taken only when its question is the one asked, so the
// questions come in the path's order and stop where the outcome is reached.
void TestGuideQuestions::pathLeadsToOutcome()
{
    QFETCH(Path, path);
    QFETCH(Outcome, outcome);

    Questionnaire questionnaire;
    for (const Answer answer : path) {
        // The outcome must stay empty until the last answer, so a path that reached its outcome
        // early would fail here.
        QVERIFY(!questionnaire.outcome());
        // The current question has to be the one this answer belongs to, which fixes the order in
        // which questions are asked.
        QCOMPARE(questionnaire.currentQuestion(), std::optional(questionOf(answer)));
        QVERIFY(questionnaire.answer(answer));
    }
    QCOMPARE(questionnaire.outcome(), std::optional(outcome));
    // Once the outcome is set no question remains, and path() returns the answers exactly as
    // given.
    QVERIFY(!questionnaire.currentQuestion());
    QCOMPARE(questionnaire.path(), std::vector<Answer>(path.begin(), path.end()));
}

// The count of the outcome the path leads to, for 4 elements and class 3, is
// the number of different groupings the answers describe, listed one by
// one. Where the guide has no formula, the formula for different elements
// would be wrong.
void TestGuideQuestions::pathCountsWhatItsAnswersDescribe()
{
    QFETCH(Path, path);

    // std::get throws unless after() holds an Outcome; every row's path ends at one.
    const Outcome outcome = std::get<Outcome>(after(asSpan(path)));
    const std::int64_t listed = listedCount(path);
    const auto counted = coreCount(outcome);
    // Where the core has a formula, its exact decimal string must equal the listed count written
    // out.
    if (counted) {
        QCOMPARE(*counted, std::to_string(listed));
        return;
    }
    // The rows without a formula end in SomeAlike. Swapping it for AllDifferent gives the outcome
    // for different elements, whose count must not match the listing of AABC; simple arrangements
    // of ABCD, for one, count 4·3·2 = 24.
    Path different = path;
    different.last() = Answer::AllDifferent;
    QCOMPARE_NE(*coreCount(std::get<Outcome>(after(asSpan(different)))), std::to_string(listed));
}

// Walks every answer to every question asked: each outcome is reached once,
// so no outcome is unreachable and no two paths give the same one.
void TestGuideQuestions::everyOutcomeHasExactlyOnePath()
{
    std::map<Outcome, int> reached;
    // std::function lets the lambda call itself, and the Questionnaire is taken by value so each
    // branch works on its own state.
    std::function<void(Questionnaire)> walk = [&](Questionnaire questionnaire) {
        if (const auto outcome = questionnaire.outcome()) {
            ++reached[*outcome];
            return;
        }
        for (const Answer answer : answersTo(*questionnaire.currentQuestion())) {
            // Copying before answering keeps every sibling answer starting from the same state.
            Questionnaire next = questionnaire;
            QVERIFY(next.answer(answer));
            walk(next);
        }
    };
    walk(Questionnaire());
    // Every outcome must be reached, and each one by a single path.
    QCOMPARE(reached.size(), std::size_t(OutcomeCount));
    for (const auto &[outcome, paths] : reached)
        QCOMPARE(paths, 1);
}

void TestGuideQuestions::answerNotAskedIsRefused_data()
{
    using enum Answer;
    QTest::addColumn<Path>("given");
    QTest::addColumn<Answer>("refused");

    QTest::newRow("order before length") << Path{} << OrderMatters;
    QTest::newRow("length twice") << Path{OnlySome} << AllElements;
    QTest::newRow("alike before repetition") << Path{AllElements, OrderMatters} << SomeAlike;
    QTest::newRow("alike after repetition allowed, the outcome reached")
        << Path{OnlySome, OrderMatters, RepetitionAllowed} << SomeAlike;
    QTest::newRow("alike after the whole set without order, the outcome reached")
        << Path{AllElements, OrderDoesNotMatter, NoRepetition} << AllDifferent;
    QTest::newRow("anything after the last question")
        << Path{AllElements, OrderMatters, NoRepetition, SomeAlike} << AllDifferent;
}

void TestGuideQuestions::answerNotAskedIsRefused()
{
    QFETCH(Path, given);
    QFETCH(Answer, refused);

    // answered() rebuilds the state after the given answers; every given prefix here is valid, so
    // it must succeed.
    auto questionnaire = Questionnaire::answered(asSpan(given));
    QVERIFY(questionnaire);
    // A refused answer returns false and must leave the path as it was.
    QVERIFY(!questionnaire->answer(refused));
    QCOMPARE(questionnaire->path(), std::vector<Answer>(given.begin(), given.end()));
    // isValidPath agrees with answer(): the same answer appended to the given path does not make a
    // valid path.
    QVERIFY(!isValidPath(asSpan(given + Path{refused})));
}

void TestGuideQuestions::backAsksTheLastQuestionAgain()
{
    using enum Answer;
    Questionnaire questionnaire;
    // back() on an empty path leaves the first question current.
    questionnaire.back();
    QCOMPARE(questionnaire.currentQuestion(), std::optional(Question::Length));

    for (const Answer answer : {OnlySome, OrderMatters, RepetitionAllowed})
        QVERIFY(questionnaire.answer(answer));
    QCOMPARE(questionnaire.outcome(), std::optional(Outcome::ArrangementsWithRepetition));
    // Back from an outcome removes the last answer and asks Repetition again; a different answer
    // then leads on to the Alike question.
    questionnaire.back();
    QCOMPARE(questionnaire.currentQuestion(), std::optional(Question::Repetition));
    QVERIFY(questionnaire.answer(NoRepetition));
    QCOMPARE(questionnaire.currentQuestion(), std::optional(Question::Alike));

    // restart() drops every answer and returns to the first question.
    questionnaire.restart();
    QVERIFY(questionnaire.path().empty());
    QCOMPARE(questionnaire.currentQuestion(), std::optional(Question::Length));
}

void TestGuideQuestions::answeredTakesOnlyValidPaths()
{
    using enum Answer;
    const Path partial{AllElements, OrderMatters};
    const auto started = Questionnaire::answered(asSpan(partial));
    QVERIFY(started);
    QCOMPARE(started->currentQuestion(), std::optional(Question::Repetition));

    // A path is refused when an answer comes before its question is asked, here Order before
    // Length, or when a question is answered twice.
    QVERIFY(!Questionnaire::answered(asSpan(Path{OrderMatters, AllElements})));
    QVERIFY(!Questionnaire::answered(asSpan(Path{AllElements, AllElements})));
}

// No QApplication is made, as these tests use no widgets.
QTEST_APPLESS_MAIN(TestGuideQuestions)
#include "tst_guidequestions.moc"
