/*
 * Checks Binomial::listingFault, which decides whether C(n, k) can be listed under a
 * CombinationLimits and, if not, which fault it reports. The data-driven tests feed (n, k) pairs
 * either through windowLimits or through the fixed limits {4, 2, 3}. A counting test sweeps every
 * number of rows 0 to 12 of the triangle.
 */
#include "binomial/celllisting.h"

#include <QTest>

using Binomial::CombinationLimits;
using Binomial::ListingFault;

// Registers the enum so that addColumn and QFETCH can carry it as a column of test data.
Q_DECLARE_METATYPE(ListingFault)

namespace {

// The combinatorics window's simple combinations: n from 1 to 6, classes
// from 1 to n − 1, but at least 1.
CombinationLimits windowLimits(int n)
{
    // The first limit caps the number of elements and the other two bound the class, as the
    // otherLimits rows show. For n = 1 the upper class bound would be 0, so it is raised to 1 and
    // C(1, 1) stays listable.
    return {6, 1, n > 1 ? n - 1 : 1};
}

} // namespace

class TestCellListing : public QObject
{
    Q_OBJECT

private slots:
    void numbersOfTheTriangle_data();
    void numbersOfTheTriangle();
    void everyNumberOfTwelveRows();
    void otherLimits_data();
    void otherLimits();
};

void TestCellListing::numbersOfTheTriangle_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<ListingFault>("fault");

    QTest::newRow("C(5, 2): ten pairs of five") << 5 << 2 << ListingFault::None;
    QTest::newRow("C(1, 1): the one element alone") << 1 << 1 << ListingFault::None;
    QTest::newRow("C(6, 5): the largest row and class") << 6 << 5 << ListingFault::None;
    QTest::newRow("C(2, 1)") << 2 << 1 << ListingFault::None;
    // These rows fix the order of the checks. A class below range wins even over too many
    // elements, as C(9, 0) shows. Too many elements wins over a class above range, as C(12, 12)
    // shows.
    QTest::newRow("C(0, 0): the top, class 0") << 0 << 0 << ListingFault::ClassBelowRange;
    QTest::newRow("C(4, 0): class 0") << 4 << 0 << ListingFault::ClassBelowRange;
    QTest::newRow("C(9, 0): class 0 before the row") << 9 << 0 << ListingFault::ClassBelowRange;
    QTest::newRow("C(7, 3): seven elements") << 7 << 3 << ListingFault::TooManyElements;
    QTest::newRow("C(12, 12): the row before the class") << 12 << 12 << ListingFault::TooManyElements;
    QTest::newRow("C(4, 4): all four elements") << 4 << 4 << ListingFault::ClassAboveRange;
    QTest::newRow("C(6, 6): all six elements") << 6 << 6 << ListingFault::ClassAboveRange;
    QTest::newRow("C(2, 2): both elements") << 2 << 2 << ListingFault::ClassAboveRange;
}

void TestCellListing::numbersOfTheTriangle()
{
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(ListingFault, fault);
    QCOMPARE(Binomial::listingFault(n, k, windowLimits(n)), fault);
}

// Of the 91 numbers of rows 0 to 12, those that lie strictly inside rows 2
// to 6, and C(1, 1), can be listed: 1 + 2 + 3 + 4 + 5, and 1.
void TestCellListing::everyNumberOfTwelveRows()
{
    int listable = 0;
    for (int n = 0; n <= 12; ++n) {
        for (int k = 0; k <= n; ++k)
            listable += Binomial::listingFault(n, k, windowLimits(n)) == ListingFault::None;
    }
    QCOMPARE(listable, 16);
}

// The rule reads the limits it is given, whatever they are.
void TestCellListing::otherLimits_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<ListingFault>("fault");

    QTest::newRow("below the first class") << 4 << 1 << ListingFault::ClassBelowRange;
    QTest::newRow("the first class") << 4 << 2 << ListingFault::None;
    QTest::newRow("the last class") << 4 << 3 << ListingFault::None;
    QTest::newRow("above the last class") << 4 << 4 << ListingFault::ClassAboveRange;
    QTest::newRow("one element too many") << 5 << 2 << ListingFault::TooManyElements;
}

void TestCellListing::otherLimits()
{
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(ListingFault, fault);
    QCOMPARE(Binomial::listingFault(n, k, {4, 2, 3}), fault);
}

QTEST_APPLESS_MAIN(TestCellListing)
#include "tst_celllisting.moc"
