/*
 * Tests the exact counts of the guide: exactCount for each Kind of n elements and class k, and
 * exactAnagramCount for letter multiplicities. Both return a decimal string, or nothing outside
 * their ranges, and isCountable must agree with exactCount. Large cases are compared with fixed
 * literals. Small cases are compared with the brute-force listings of enumeration.h:
 * countGroupings over differentElements(n), and countAnagrams over a word whose multiplicities are
 * given alongside it. No QApplication is created.
 */
#include "guide/exactcount.h"
#include "enumeration.h"

#include <QTest>

using namespace Guide;

// Lets Kind be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Kind)

class TestGuideCounts : public QObject
{
    Q_OBJECT

private slots:
    void exactForLargeN_data();
    void exactForLargeN();
    void everySmallCaseAsListed();
    void outsideTheRangesNoCount_data();
    void outsideTheRangesNoCount();
    void anagrams_data();
    void anagrams();
    void anagramsOfSmallWordsAsListed_data();
    void anagramsOfSmallWordsAsListed();
};

// The literals were computed apart, with Python's exact integers (math.perm,
// math.comb, math.factorial and **), except C(99, 49), given with the task.
void TestGuideCounts::exactForLargeN_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("count");

    QTest::newRow("99^99 arrangements with repetition, 198 digits")
        << Kind::ArrangementsWithRepetition << 99 << 99
        << "3697296376497267726571879056288054405956687642817411024302599724235525704552775234214106500101282327"
           "27940978889548326540119429996769494359451621570193644014418071060667659301384999779999159200499899";
    // Same literal as the row above: permutations with repetition of 99 are counted as
    // arrangements with repetition of class 99.
    QTest::newRow("99^99 as permutations with repetition of 99")
        << Kind::PermutationsWithRepetition << 99 << 99
        << "3697296376497267726571879056288054405956687642817411024302599724235525704552775234214106500101282327"
           "27940978889548326540119429996769494359451621570193644014418071060667659301384999779999159200499899";
    QTest::newRow("99! permutations, 156 digits ending in 22 zeros")
        << Kind::Permutations << 99 << 99
        << "9332621544394415268169923885626670049071596826438162146859296389521759999322991560894146397615651828"
           "62536979208272237582511852109168640000000000000000000000";
    // All 99 taken in order are the 99! permutations, hence the same literal as the row above.
    QTest::newRow("simple arrangements of all 99 are 99!")
        << Kind::SimpleArrangements << 99 << 99
        << "9332621544394415268169923885626670049071596826438162146859296389521759999322991560894146397615651828"
           "62536979208272237582511852109168640000000000000000000000";
    QTest::newRow("simple arrangements 99!/49!")
        << Kind::SimpleArrangements << 99 << 50
        << "1534259378127483018601365229764734869614229860842344479723893493491079479386177536000000000000";
    QTest::newRow("C(99, 49) simple combinations")
        << Kind::SimpleCombinations << 99 << 49 << "50445672272782096667406248628";
    // With repetition, n elements of class k count as C(n + k − 1, k): 99 + 99 − 1 gives C(197,
    // 99).
    QTest::newRow("combinations with repetition n99 k99 is C(197, 99), past the binomial window")
        << Kind::CombinationsWithRepetition << 99 << 99 << "11375441539711467483090977019784442697802084130077052367000";
    // 99 + 50 − 1 gives C(148, 50).
    QTest::newRow("combinations with repetition n99 k50 is C(148, 50)")
        << Kind::CombinationsWithRepetition << 99 << 50 << "8916051141223540479327889054639831136760";
    QTest::newRow("2^99 a coin tossed 99 times")
        << Kind::ArrangementsWithRepetition << 2 << 99 << "633825300114114700748351602688";
    QTest::newRow("10^30 zeros across limbs") << Kind::ArrangementsWithRepetition << 10 << 30
                                              << "1000000000000000000000000000000";
    // The result is larger than 2^64, so it cannot be held in a 64-bit integer.
    QTest::newRow("21^20 past 2^64") << Kind::ArrangementsWithRepetition << 21 << 20 << "278218429446951548637196401";
    QTest::newRow("1^99 one element") << Kind::ArrangementsWithRepetition << 1 << 99 << "1";
    // With a single element there is one grouping, whatever the class.
    QTest::newRow("combinations with repetition of one element") << Kind::CombinationsWithRepetition << 1 << 99 << "1";
    QTest::newRow("C(99, 99) the whole set") << Kind::SimpleCombinations << 99 << 99 << "1";
    QTest::newRow("C(99, 1)") << Kind::SimpleCombinations << 99 << 1 << "99";
}

void TestGuideCounts::exactForLargeN()
{
    QFETCH(Kind, kind);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, count);
    // The count must match as an engaged optional holding the exact decimal digits.
    QCOMPARE(exactCount({kind, n, k}), std::optional(count.toStdString()));
}

// Every case with n up to 6 and k up to 6, the way the combinatorics window
// lists them, against its groupings counted one by one.
void TestGuideCounts::everySmallCaseAsListed()
{
    // Tells the brute-force listing how each kind counts. classIsN marks the permutation kinds,
    // whose listing length is n rather than k.
    struct Rules
    {
        Kind kind;
        bool ordered, repetition, classIsN;
    };
    const Rules rules[] = {
        {Kind::SimpleArrangements, true, false, false},  {Kind::ArrangementsWithRepetition, true, true, false},
        {Kind::Permutations, true, false, true},         {Kind::PermutationsWithRepetition, true, true, true},
        {Kind::SimpleCombinations, false, false, false}, {Kind::CombinationsWithRepetition, false, true, false},
    };
    for (const Rules &rule : rules) {
        for (int n = 1; n <= 6; ++n) {
            // With repetition the class may exceed n, up to 6; without repetition it stops at n.
            for (int k = 1; k <= (rule.repetition ? 6 : n); ++k) {
                // For the permutation kinds every k gives the same case, so the inner loop checks
                // it again for each k.
                const int length = rule.classIsN ? n : k;
                // Lists every grouping of length `length` from n different letters and keeps the
                // distinct ones.
                const auto listed = countGroupings(differentElements(n), length, rule.ordered, rule.repetition);
                QCOMPARE(exactCount({rule.kind, n, length}), std::optional(std::to_string(listed)));
            }
        }
    }
}

void TestGuideCounts::outsideTheRangesNoCount_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");

    // Each row breaks one range: n outside 1..99, class 0 or 100, a class above n without
    // repetition, or a class other than n for the permutation kinds.
    QTest::newRow("no elements") << Kind::ArrangementsWithRepetition << 0 << 2;
    QTest::newRow("100 elements") << Kind::SimpleCombinations << 100 << 2;
    QTest::newRow("class 0") << Kind::SimpleArrangements << 5 << 0;
    QTest::newRow("simple arrangements of class above n") << Kind::SimpleArrangements << 5 << 6;
    QTest::newRow("simple combinations of class above n") << Kind::SimpleCombinations << 5 << 6;
    QTest::newRow("with repetition class 100") << Kind::ArrangementsWithRepetition << 5 << 100;
    QTest::newRow("combinations with repetition class 100") << Kind::CombinationsWithRepetition << 5 << 100;
    QTest::newRow("permutations of class other than n") << Kind::Permutations << 5 << 3;
    QTest::newRow("n^n of class other than n") << Kind::PermutationsWithRepetition << 5 << 6;
}

void TestGuideCounts::outsideTheRangesNoCount()
{
    QFETCH(Kind, kind);
    QFETCH(int, n);
    QFETCH(int, k);
    // isCountable and exactCount must agree: neither may offer a count here.
    QVERIFY(!isCountable({kind, n, k}));
    QCOMPARE(exactCount({kind, n, k}), std::nullopt);
}

void TestGuideCounts::anagrams_data()
{
    QTest::addColumn<QList<int>>("multiplicities");
    QTest::addColumn<QString>("count");

    // 11! = 39916800 divided by 4!·4!·2! = 1152 gives 34650; the lone M adds a factor 1!.
    QTest::newRow("MISSISSIPPI 11!/(1!·4!·4!·2!)") << QList<int>{1, 4, 4, 2} << "34650";
    QTest::newRow("12 different letters 12!") << QList<int>(12, 1) << "479001600";
    QTest::newRow("99 letters, three of 33 each: 99!/(33!)^3")
        << QList<int>{33, 33, 33} << "1425432294246982705017331107505766145041177820";
    QTest::newRow("99 different letters 99!")
        << QList<int>(99, 1)
        << "9332621544394415268169923885626670049071596826438162146859296389521759999322991560894146397615651828"
           "62536979208272237582511852109168640000000000000000000000";
    QTest::newRow("one letter 99 times") << QList<int>{99} << "1";
    QTest::newRow("a single letter") << QList<int>{1} << "1";
    // A null QString marks the cases where no count is expected.
    QTest::newRow("no letters") << QList<int>{} << QString();
    QTest::newRow("a letter counted 0 times") << QList<int>{2, 0, 1} << QString();
    QTest::newRow("a negative count") << QList<int>{3, -1} << QString();
    // Two letters of 50 add up to 100, one past the 99 letters allowed.
    QTest::newRow("100 letters") << QList<int>{50, 50} << QString();
    // Adding the multiplicities would overflow int, and the row expects no count rather than a
    // wrapped sum.
    QTest::newRow("a count too large to add up") << QList<int>{2147483647, 2} << QString();
}

void TestGuideCounts::anagrams()
{
    QFETCH(QList<int>, multiplicities);
    QFETCH(QString, count);
    // isNull(), not isEmpty(), decides, matching the QString() rows.
    const auto expected = count.isNull() ? std::nullopt : std::optional(count.toStdString());
    QCOMPARE(exactAnagramCount({multiplicities.constData(), std::size_t(multiplicities.size())}), expected);
}

void TestGuideCounts::anagramsOfSmallWordsAsListed_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<int>>("multiplicities");

    QTest::newRow("AABB") << "AABB" << QList<int>{2, 2};
    QTest::newRow("ABC") << "ABC" << QList<int>{1, 1, 1};
    QTest::newRow("AAAA") << "AAAA" << QList<int>{4};
    QTest::newRow("BANANA") << "BANANA" << QList<int>{1, 3, 2};
    // A 5, B 2, R 2, C 1, D 1: the multiplicities must match the word, since only the word is
    // listed.
    QTest::newRow("ABRACADABRA") << "ABRACADABRA" << QList<int>{5, 2, 2, 1, 1};
}

void TestGuideCounts::anagramsOfSmallWordsAsListed()
{
    QFETCH(QString, word);
    QFETCH(QList<int>, multiplicities);
    // Counts each distinct order of the word's letters one by one, so repeated letters are counted
    // once.
    const auto listed = countAnagrams(word.toStdString());
    QCOMPARE(exactAnagramCount({multiplicities.constData(), std::size_t(multiplicities.size())}),
             std::optional(std::to_string(listed)));
}

// Only counts are checked, so no application object is needed.
QTEST_APPLESS_MAIN(TestGuideCounts)
#include "tst_guidecounts.moc"
