/*
 * Checks the counting code against fixed tables: the product over a range of factors, the number
 * of groupings of each kind for n elements in class k, and the class maximum and class kept after
 * a change of kind or n. Each _data slot builds rows whose columns its test slot fetches and
 * compares, with the kind given as an index cast to Kind.
 */
#include "combinatorics/counting.h"
#include "support/testenvironment.h"

#include <QTest>

class TestCounting : public QObject
{
    Q_OBJECT

private slots:
    void rangeProduct_data();
    void rangeProduct();
    void arrangementCount_data();
    void arrangementCount();
    void classLimit_data();
    void classLimit();

private:
    TestEnvironment m_environment;
};

// The rows fit b!/a!, the product of a + 1 through b: 4 and 6 give 5 × 6 = 30, 5 and 14 give 6 × …
// × 14 = 726485760, 0 and 3 give 6, and a b not above a gives 1.
void TestCounting::rangeProduct_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("product");
    QTest::newRow("1..6 is 6!") << 1 << 6 << 720;
    QTest::newRow("from 0 the first factor is 1") << 0 << 3 << 6;
    QTest::newRow("upper part of a factorial") << 4 << 6 << 30;
    QTest::newRow("largest count's numerator 14!/5!") << 5 << 14 << 726485760;
    QTest::newRow("empty range") << 3 << 3 << 1;
    QTest::newRow("b below a") << 5 << 2 << 1;
}

void TestCounting::rangeProduct()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, product);
    QCOMPARE(RangeProduct(std::uint8_t(a), std::uint8_t(b)), product);
}

// Kind indices: 0 simple arrangements, 1 with repetition, 2 permutations, 3 permutations with
// repetition, 4 combinations, 5 combinations with repetition. For n = 6, k = 9: 6^9 = 10077696
// with repetition, and C(6 + 9 − 1, 9) = C(14, 9) = 2002 for combinations with repetition;
// permutations ignore k, giving 6! = 720, and 6^6 = 46656 with repetition.
void TestCounting::arrangementCount_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("count");
    QTest::newRow("simple arrangements n4 k2") << 0 << 4 << 2 << 12;
    QTest::newRow("arrangements with repetition n4 k2") << 1 << 4 << 2 << 16;
    QTest::newRow("combinations n4 k2") << 4 << 4 << 2 << 6;
    QTest::newRow("combinations with repetition n4 k2") << 5 << 4 << 2 << 10;
    QTest::newRow("arrangements with repetition n6 k9") << 1 << 6 << 9 << 10077696;
    QTest::newRow("combinations with repetition n6 k9") << 5 << 6 << 9 << 2002;
    QTest::newRow("permutations n6 ignore the class") << 2 << 6 << 3 << 720;
    QTest::newRow("permutations with repetition n6") << 3 << 6 << 2 << 46656;
    QTest::newRow("simple arrangements n1") << 0 << 1 << 1 << 1;
    QTest::newRow("combinations n1") << 4 << 1 << 1 << 1;
    QTest::newRow("permutations n1") << 2 << 1 << 1 << 1;
    QTest::newRow("arrangements with repetition n1 k9") << 1 << 1 << 9 << 1;
    QTest::newRow("combinations n6 k5") << 4 << 6 << 5 << 6;
}

void TestCounting::arrangementCount()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, count);
    QCOMPARE(ArrangementCount(Kind(kind), n, k), count);
}

// The maximum is 9 for the kinds with repetition and n − 1 for the others, but not under 1; a
// class above it comes down to it, one within it is kept. So simple arrangements of 3 from class 9
// end at 2.
void TestCounting::classLimit_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("classBefore");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("classAfter");
    QTest::newRow("with repetition the class reaches 9 whatever n") << 1 << 2 << 9 << 9 << 9;
    QTest::newRow("combinations with repetition keep the class") << 5 << 1 << 7 << 9 << 7;
    QTest::newRow("back to simple arrangements from class 9") << 0 << 3 << 9 << 2 << 2;
    QTest::newRow("n lowered to 3 with class 4") << 4 << 3 << 4 << 2 << 2;
    QTest::newRow("class within range is kept") << 0 << 6 << 3 << 5 << 3;
    QTest::newRow("permutations keep a range of n - 1") << 2 << 5 << 2 << 4 << 2;
    QTest::newRow("n 1 keeps a range of 1") << 0 << 1 << 2 << 1 << 1;
    QTest::newRow("n 1 combinations keep class 1") << 4 << 1 << 1 << 1 << 1;
}

void TestCounting::classLimit()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(int, classBefore);
    QFETCH(int, maximum);
    QFETCH(int, classAfter);
    const ClassLimit limit = UpdateClassLimit(Kind(kind), n, classBefore);
    QCOMPARE(limit.maximum, maximum);
    QCOMPARE(limit.classSize, classAfter);
}

QTEST_APPLESS_MAIN(TestCounting)
#include "tst_counting.moc"
