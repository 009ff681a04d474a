/*
 * Checks two listing helpers. smallCaseOf shrinks a model or word exercise to a nearby case small
 * enough to list. groupedCase lays the groupings a wrong reasoning counts beside the right ones,
 * or gives no value when no listing can show the error. Each groupedCase test builds an exercise
 * with makeExercise or makeWordExercise and asks for the listing under one ErrorId. It then checks
 * the counted kind and total, and how many right and counted groupings each group holds, through
 * the sizes helper.
 */
#include "practice/smallcase.h"

#include <QTest>

using namespace Practice;

// Lets QTest::addColumn<Model> and QFETCH keep Model values in the data table.
Q_DECLARE_METATYPE(Model)

class TestPracticeSmallCase : public QObject
{
    Q_OBJECT

private slots:
    void smallCaseOfKinds_data();
    void smallCaseOfKinds();
    void smallCaseOfWords_data();
    void smallCaseOfWords();
    void pairsCountedInBothOrders();
    void arrangementsCountedOncePerPair();
    void repeatsCountedWhereThereAreNone();
    void repeatsMissedByArrangements();
    void objectsTakenAsDifferent();
    void lettersLabelled();
    void wordsOfAnyLetters();
    void errorsNoListShows();
};

namespace {

using Groupings = std::vector<TypedGrouping>;

// Gives, group by group in order, the number of right groupings (right true) or of counted
// groupings (right false), so a whole listing's shape compares as one vector.
std::vector<int> sizes(const GroupedCase &grouped, bool right)
{
    std::vector<int> sizes;
    for (const CaseGroup &group : grouped.groups)
        sizes.push_back(int((right ? group.right : group.counted).size()));
    return sizes;
}

} // namespace

// The nearest numbers whose list has 2 to 30 groupings, within the listing
// window (n up to 6, a class below n without repetition), a class of 2 at
// least: the distance |n − n'| + |k − k'| is smallest, the smaller n' first.
void TestPracticeSmallCase::smallCaseOfKinds_data()
{
    QTest::addColumn<Model>("model");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("smallN");
    QTest::addColumn<int>("smallK");
    QTest::addColumn<int>("count");

    QTest::newRow("committee of 3 from 10: C(6,3) = 20") << Model::SimpleCombinations << 10 << 3 << 6 << 3 << 20;
    QTest::newRow("podium of 3 from 10: D(6,2) = 30") << Model::SimpleArrangements << 10 << 3 << 6 << 2 << 30;
    // With repetition the class can exceed n, so 10 digits in class 4 shrink to 5 digits in class
    // 2, and 5^2 = 25 fits within 30.
    QTest::newRow("PIN of 4 digits: 5^2 = 25") << Model::ArrangementsWithRepetition << 10 << 4 << 5 << 2 << 25;
    QTest::newRow("5 books: 4! = 24") << Model::Permutations << 5 << 5 << 4 << 4 << 24;
    QTest::newRow("already small: C(5,2) itself") << Model::SimpleCombinations << 5 << 2 << 5 << 2 << 10;
    // The class is raised to 2, the least the window allows; n stays 6 because C(6,2) = 15 already
    // fits.
    QTest::newRow("a class of 1 grows to 2: C(6,1) gives C(6,2)") << Model::SimpleCombinations << 6 << 1 << 6 << 2
                                                                  << 15;
    // For identical objects into boxes, n is the boxes and k the objects, so 2 boxes and 9 objects
    // give C(10,9) = 10.
    QTest::newRow("20 sweets among 10 children: 9 between 2, C(10,9) = 10")
        << Model::IdenticalIntoBoxes << 10 << 20 << 2 << 9 << 10;
}

void TestPracticeSmallCase::smallCaseOfKinds()
{
    QFETCH(Model, model);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, smallN);
    QFETCH(int, smallK);
    QFETCH(int, count);
    // The parameters are dereferenced unchecked, so each row must name a valid exercise; the
    // Committee context is passed so the test can see that smallCaseOf keeps it.
    const Exercise small = smallCaseOf(*makeExercise(model, n, k, ContextId::Committee));
    QCOMPARE(small.model, model);
    QCOMPARE(small.context, ContextId::Committee);
    QCOMPARE(small.n, smallN);
    QCOMPARE(small.k, smallK);
    // The count is compared as mpz_class, the type Exercise::count holds.
    QCOMPARE(small.count, mpz_class(count));
}

void TestPracticeSmallCase::smallCaseOfWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("small");
    QTest::addColumn<int>("count");

    QTest::newRow("BANANA: B A A N N, 5!/(2!·2!)") << "BANANA" << "BANAN" << 30;
    QTest::newRow("MISSISSIPPI: M I I S S, 5!/(2!·2!)") << "MISSISSIPPI" << "MISSI" << 30;
    QTest::newRow("ANNA is small already") << "ANNA" << "ANNA" << 6;
    // ABRACADABRA has five A, two B, two R and one each of C and D; the kept letters A A B B R
    // give 5!/(2!·2!) = 30.
    QTest::newRow("ABRACADABRA: A A B B R, a second R or a C would make more than 30") << "ABRACADABRA" << "ABRAB"
                                                                                         << 30;
}

void TestPracticeSmallCase::smallCaseOfWords()
{
    QFETCH(QString, word);
    QFETCH(QString, small);
    QFETCH(int, count);
    // The word's context must survive the shrink as well, checked below.
    const Exercise smallCase = smallCaseOf(*makeWordExercise(word.toStdString(), ContextId::WordLetters));
    QCOMPARE(QString::fromStdString(smallCase.word), small);
    QCOMPARE(smallCase.count, mpz_class(count));
    QCOMPARE(smallCase.context, ContextId::WordLetters);
}

// C(4,2) answered as D(4,2): every pair counted in its two orders.
void TestPracticeSmallCase::pairsCountedInBothOrders()
{
    // ErrorId::Order lists order counted where it has no place: 6 right pairs, 12 counted ordered
    // pairs.
    const std::optional<GroupedCase> grouped = groupedCase(*makeExercise(Model::SimpleCombinations, 4, 2), ErrorId::Order);
    QVERIFY(grouped);
    QCOMPARE(grouped->countedKind, std::optional(Kind::SimpleArrangements));
    QCOMPARE(grouped->countedClass, 2);
    QCOMPARE(grouped->countedTotal, 12);
    // There is one group per right pair, keyed by it; each holds that pair and the two orders
    // counted for it.
    QCOMPARE(grouped->groups.size(), std::size_t(6));
    QCOMPARE(sizes(*grouped, true), std::vector<int>(6, 1));
    QCOMPARE(sizes(*grouped, false), std::vector<int>(6, 2));
    // Groups follow the pairs in order 12 13 14 23 24 34, with elements numbered from 1, so index
    // 4 is BD.
    const CaseGroup &bd = grouped->groups[4];
    QCOMPARE(bd.key, TypedGrouping({2, 4}));
    QCOMPARE(bd.right, Groupings({{2, 4}}));
    QCOMPARE(bd.counted, Groupings({{2, 4}, {4, 2}}));
}

// D(3,2) answered as C(3,2): one counted for the two orders of each pair.
void TestPracticeSmallCase::arrangementsCountedOncePerPair()
{
    // Here the three groups are the counted pairs 12 13 23; each collects the two right orders of
    // its pair.
    const std::optional<GroupedCase> grouped = groupedCase(*makeExercise(Model::SimpleArrangements, 3, 2), ErrorId::Order);
    QVERIFY(grouped);
    QCOMPARE(grouped->countedKind, std::optional(Kind::SimpleCombinations));
    QCOMPARE(grouped->groups.size(), std::size_t(3));
    QCOMPARE(grouped->groups[1].key, TypedGrouping({1, 3}));
    QCOMPARE(grouped->groups[1].right, Groupings({{1, 3}, {3, 1}}));
    QCOMPARE(grouped->groups[1].counted, Groupings({{1, 3}}));
}

// C(3,2) answered as C(4,2): AA, BB and CC counted beside the three pairs.
void TestPracticeSmallCase::repeatsCountedWhereThereAreNone()
{
    const std::optional<GroupedCase> grouped =
        groupedCase(*makeExercise(Model::SimpleCombinations, 3, 2), ErrorId::Repetition);
    QVERIFY(grouped);
    QCOMPARE(grouped->countedKind, std::optional(Kind::CombinationsWithRepetition));
    QCOMPARE(grouped->countedTotal, 6);
    // There are six groups, one per counted combination in order 11 12 13 22 23 33; only the three
    // without a repeat are right, hence 0 1 1 0 1 0.
    QCOMPARE(sizes(*grouped, true), (std::vector<int> {0, 1, 1, 0, 1, 0}));
    QCOMPARE(sizes(*grouped, false), (std::vector<int> {1, 1, 1, 1, 1, 1}));
    QCOMPARE(grouped->groups[3].counted, Groupings({{2, 2}}));
}

// 2^2 codes answered as D(2,2): 11 and 22 missed.
void TestPracticeSmallCase::repeatsMissedByArrangements()
{
    const std::optional<GroupedCase> grouped =
        groupedCase(*makeExercise(Model::ArrangementsWithRepetition, 2, 2), ErrorId::Repetition);
    QVERIFY(grouped);
    QCOMPARE(grouped->countedKind, std::optional(Kind::SimpleArrangements));
    QCOMPARE(grouped->groups.size(), std::size_t(4));
    // Groups run 11 12 21 22: every code is right, but D(2,2) counts only 12 and 21.
    QCOMPARE(sizes(*grouped, true), (std::vector<int> {1, 1, 1, 1}));
    QCOMPARE(sizes(*grouped, false), (std::vector<int> {0, 1, 1, 0}));
    QCOMPARE(grouped->groups[2].key, TypedGrouping({2, 1}));
}

// 2 alike objects into 2 boxes answered as 2^2: the objects told apart,
// one in each box is counted twice.
void TestPracticeSmallCase::objectsTakenAsDifferent()
{
    // The groups are the ways 11, 12 and 22 of putting the two objects in boxes; the mixed one
    // holds one right grouping but two counted ones, the objects told apart.
    const std::optional<GroupedCase> grouped = groupedCase(*makeExercise(Model::IdenticalIntoBoxes, 2, 2), ErrorId::Alike);
    QVERIFY(grouped);
    QCOMPARE(grouped->countedKind, std::optional(Kind::ArrangementsWithRepetition));
    QCOMPARE(grouped->groups.size(), std::size_t(3));
    QCOMPARE(grouped->groups[1].right, Groupings({{1, 2}}));
    QCOMPARE(grouped->groups[1].counted, Groupings({{1, 2}, {2, 1}}));
}

// ANNA answered as 4!: A1 N1 N2 A2 in every order, four for each word.
void TestPracticeSmallCase::lettersLabelled()
{
    // For this word no counted kind is set; labels give each letter position its symbol (A 0, N 1)
    // and its copy number.
    const std::optional<GroupedCase> grouped = groupedCase(*makeWordExercise("ANNA"), ErrorId::Alike);
    QVERIFY(grouped);
    QVERIFY(!grouped->countedKind);
    QCOMPARE(grouped->countedTotal, 24);
    QCOMPARE(grouped->labels.size(), std::size_t(4));
    // In word order A N N A, the labels read A1 N1 N2 A2 as (symbol, copy) pairs.
    const std::vector<std::pair<int, int>> labels {{0, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QCOMPARE(int(grouped->labels[i].symbol), labels[i].first);
        QCOMPARE(int(grouped->labels[i].copy), labels[i].second);
    }
    QCOMPARE(sizes(*grouped, true), std::vector<int>(6, 1));
    QCOMPARE(sizes(*grouped, false), std::vector<int>(6, 4));
    // AANN: A1 A2 N1 N2, A1 A2 N2 N1, A2 A1 N1 N2, A2 A1 N2 N1.
    QCOMPARE(grouped->groups[0].right, Groupings({{0, 0, 1, 1}}));
    // Counted groupings hold indices into labels: 0 and 3 are A1 and A2, 1 and 2 are N1 and N2.
    QCOMPARE(grouped->groups[0].counted, Groupings({{0, 3, 1, 2}, {0, 3, 2, 1}, {3, 0, 1, 2}, {3, 0, 2, 1}}));
}

// ANNA answered as 2^4: sixteen words of A and N, six of them anagrams.
void TestPracticeSmallCase::wordsOfAnyLetters()
{
    // Every four-letter word of A and N is a group, 2^4 = 16, and only the six anagrams of ANNA
    // hold a right grouping.
    const std::optional<GroupedCase> grouped = groupedCase(*makeWordExercise("ANNA"), ErrorId::Repetition);
    QVERIFY(grouped);
    QCOMPARE(grouped->countedTotal, 16);
    QCOMPARE(grouped->groups.size(), std::size_t(16));
    int anagrams = 0;
    for (const CaseGroup &group : grouped->groups)
        anagrams += int(group.right.size());
    QCOMPARE(anagrams, 6);
    // The first group is AAAA, which is no anagram, so its right list is empty.
    QCOMPARE(grouped->groups[0].key, TypedGrouping({0, 0, 0, 0}));
    QVERIFY(grouped->groups[0].right.empty());
}

void TestPracticeSmallCase::errorsNoListShows()
{
    const Exercise pairs = *makeExercise(Model::SimpleCombinations, 4, 2);
    // Under each of these errors groupedCase gives no value for C(4,2).
    for (const ErrorId error : {ErrorId::Swapped, ErrorId::Incomplete, ErrorId::OffByOne, ErrorId::NoModel, ErrorId::Alike})
        QVERIFY(!groupedCase(pairs, error));
    // Order gives no listing for alike objects into boxes, nor for a word.
    QVERIFY(!groupedCase(*makeExercise(Model::IdenticalIntoBoxes, 2, 2), ErrorId::Order));
    QVERIFY(!groupedCase(*makeWordExercise("ANNA"), ErrorId::Order));
    // Too large to list whole: C(10,3).
    QVERIFY(!groupedCase(*makeExercise(Model::SimpleCombinations, 10, 3), ErrorId::Order));
}

// Runs the slots with no GUI application object.
QTEST_GUILESS_MAIN(TestPracticeSmallCase)
#include "tst_practicesmallcase.moc"
