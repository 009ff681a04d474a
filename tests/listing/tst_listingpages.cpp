/*
 * Checks how a listing is cut into pages and how positions, slots and pixels map onto one another.
 * ListingPages numbers entries from 1 and pages from 0, and each page holds up to the page size in
 * rows of a fixed length. Its arrow moves and samePlaceOn keep the mark inside the list as pages
 * change. ListingGeometry, built by workedGeometry, turns a point back into a slot and an entry
 * into the frame drawn around it, and Small and the worked geometry are shared by several tests.
 */
#include "listing/listinglayout.h"
#include "listing/listingpages.h"
#include "support/testenvironment.h"

#include <QTest>

namespace {

// 50 entries in pages of 20, 6 a row: page 0 holds 1-20 in rows 1-6, 7-12,
// 13-18 and 19-20; page 1 holds 21-40; page 2, the last, 41-50 in rows
// 41-46 and 47-50.
const ListingPages Small(50, 20, 6);

// A client 700 high, the listing font's "Q" 12 wide and 19 high, rows 26
// apart, cells of 4 units, 18 a row: row 0 at 175 + 26 = 201.
ListingGeometry workedGeometry(int entriesPerRow = 18)
{
    ListingGeometry geometry;
    geometry.clientHeight = 700;
    geometry.lineHeight = 26;
    geometry.qw = 12;
    geometry.cellWidth = 4;
    // Only the number of entries per row varies, so one test can ask for a row with no room at
    // all.
    geometry.entriesPerRow = entriesPerRow;
    geometry.textHeight = 19;
    return geometry;
}

} // namespace

class TestListingPages : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void arrows_data();
    void arrows();
    void samePlaceOnAnotherPage_data();
    void samePlaceOnAnotherPage();
    void slotUnderAPoint_data();
    void slotUnderAPoint();
    void markFrameStaysInItsCell();

private:
    TestEnvironment m_environment;
};

void TestListingPages::pages_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<qint64>("page");
    QTest::addColumn<qint64>("pageCount");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");
    QTest::addColumn<int>("entries");
    // At 190 a page, 10077696 = 190 × 53040 + 96, so one more page holds the last 96 entries, and
    // page 1 runs from 191 to 380.
    QTest::newRow("the second page of the status text's example")
        << qint64(10077696) << 190 << qint64(1) << qint64(53041) << qint64(191) << qint64(380) << 190;
    // At 78 a page, 78 × 129201 = 10077678 leaves 18 entries for the last page, index 129201,
    // starting at 10077679.
    QTest::newRow("the last page of the largest list, 78 a page")
        << qint64(10077696) << 78 << qint64(129201) << qint64(129202) << qint64(10077679) << qint64(10077696) << 18;
    // At 104 a page, 104 × 96900 = 10077600 leaves 96 entries, starting at 10077601.
    QTest::newRow("the last page of the largest list, 104 a page")
        << qint64(10077696) << 104 << qint64(96900) << qint64(96901) << qint64(10077601) << qint64(10077696) << 96;
    QTest::newRow("a list that fits one page") << qint64(6) << 190 << qint64(0) << qint64(1) << qint64(1) << qint64(6)
                                               << 6;
    // 40 divides evenly by 20, so the last page is full and no empty page follows it.
    QTest::newRow("an exact fit has no short page") << qint64(40) << 20 << qint64(1) << qint64(2) << qint64(21)
                                                    << qint64(40) << 20;
}

void TestListingPages::pages()
{
    QFETCH(qint64, count);
    QFETCH(int, pageSize);
    QFETCH(qint64, page);
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    // The row length of 6 plays no part in these page figures.
    const ListingPages pages(count, pageSize, 6);
    QTEST(qint64(pages.pageCount()), "pageCount");
    QCOMPARE(qint64(pages.firstOf(page)), first);
    QCOMPARE(qint64(pages.lastOf(page)), last);
    QTEST(pages.entriesOn(page), "entries");
    // Both ends of a page must map back to that page, and its first entry takes slot 1, so slots
    // count from 1.
    QCOMPARE(qint64(pages.pageOf(first)), page);
    QCOMPARE(qint64(pages.pageOf(last)), page);
    QCOMPARE(pages.slotOf(first), 1);
}

void TestListingPages::arrows_data()
{
    QTest::addColumn<qint64>("from");
    QTest::addColumn<int>("move");
    QTest::addColumn<qint64>("to");
    const int left = int(MarkMove::Left), right = int(MarkMove::Right);
    const int up = int(MarkMove::Up), down = int(MarkMove::Down);
    QTest::newRow("right along a row") << qint64(3) << right << qint64(4);
    QTest::newRow("right from a row's end to the next row") << qint64(6) << right << qint64(7);
    QTest::newRow("right from a page's last entry to the next page") << qint64(20) << right << qint64(21);
    QTest::newRow("left from a page's first entry to the previous page") << qint64(21) << left << qint64(20);
    QTest::newRow("left stays on the first") << qint64(1) << left << qint64(1);
    QTest::newRow("right stays on the last") << qint64(50) << right << qint64(50);
    // Down adds one row of 6 while the row below has the same column.
    QTest::newRow("down a row") << qint64(3) << down << qint64(9);
    // 15 is column 3 of page 0's fourth row. The short row 19-20 has no column 3, so the mark goes
    // to column 3 of page 1's first row, 21 + 2 = 23.
    QTest::newRow("down past a short last row to the next page's first row") << qint64(15) << down << qint64(23);
    QTest::newRow("down from the short last row to the next page") << qint64(19) << down << qint64(21);
    // The last page has no page after it, so moving down into a column the short row lacks stops
    // on the last entry, 50.
    QTest::newRow("down on the last page to its shorter last row") << qint64(45) << down << qint64(50);
    QTest::newRow("down stays in the last row") << qint64(48) << down << qint64(48);
    QTest::newRow("up a row") << qint64(9) << up << qint64(3);
    // Up from page 1's first row lands in page 0's last row, 19-20, in the same column.
    QTest::newRow("up to the previous page's short last row") << qint64(21) << up << qint64(19);
    // 23 is in column 3, which the row 19-20 lacks, so up goes one row higher to 15 instead of
    // stopping short of it.
    QTest::newRow("up to a column the short last row lacks") << qint64(23) << up << qint64(15);
    QTest::newRow("up stays in the first row") << qint64(4) << up << qint64(4);
}

void TestListingPages::arrows()
{
    QFETCH(qint64, from);
    QFETCH(int, move);
    QTEST(qint64(Small.moved(from, MarkMove(move))), "to");
}

void TestListingPages::samePlaceOnAnotherPage_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("page");
    QTest::addColumn<qint64>("expected");
    // Position 3 is slot 3 of page 0, so on page 1 it becomes 20 + 3.
    QTest::newRow("the same slot on the next page") << qint64(3) << qint64(1) << qint64(23);
    QTest::newRow("back to the first page") << qint64(37) << qint64(0) << qint64(17);
    // Slot 17 lies past page 2's 10 entries (41-50), so the last of them, 50, is taken.
    QTest::newRow("the last entry of a shorter page") << qint64(17) << qint64(2) << qint64(50);
}

void TestListingPages::samePlaceOnAnotherPage()
{
    QFETCH(qint64, position);
    QFETCH(qint64, page);
    QTEST(qint64(Small.samePlaceOn(page, position)), "expected");
}

void TestListingPages::slotUnderAPoint_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("entriesPerRow");
    QTest::addColumn<int>("slot");
    // Row 0 starts at y 201, and the first cell starts at x 12, one 12-pixel unit in. A cell spans
    // 4 × 12 = 48 pixels, so slot 1 covers x 12 to 59 and y 201 to 226; 0 means no slot.
    QTest::newRow("the first entry's text") << 13 << 202 << 18 << 1;
    QTest::newRow("the free units after it") << 58 << 224 << 18 << 1;
    QTest::newRow("the left margin") << 11 << 205 << 18 << 0;
    QTest::newRow("above the first row") << 13 << 200 << 18 << 0;
    QTest::newRow("the second row's first entry") << 12 << 227 << 18 << 19;
    // Column 17 starts at 12 × (17 × 4 + 1) = 828 and its cell ends just before 876.
    QTest::newRow("the last column") << 875 << 205 << 18 << 18;
    QTest::newRow("right of the last column") << 876 << 205 << 18 << 0;
    // x 109 falls in column (109 − 12) / 48 = 2 of row 1, which is slot 21, past the 20 entries
    // listed.
    QTest::newRow("past the entries listed") << 109 << 227 << 18 << 0;
    // With no entries a row, no point finds a slot.
    QTest::newRow("a row with no room") << 13 << 202 << 0 << 0;
}

// 20 entries are listed.
void TestListingPages::slotUnderAPoint()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, entriesPerRow);
    QTEST(workedGeometry(entriesPerRow).slotAt({x, y}, 20), "slot");
}

// Around an entry of 3 symbols in cells of 4 units: 3 pixels either side
// of its text stay within the unit left free, 2 above and below within the
// 7 pixels between the rows.
void TestListingPages::markFrameStaysInItsCell()
{
    const ListingGeometry geometry = workedGeometry();
    // Three symbols take 36 pixels, and 3 on each side makes 42. The 19-pixel text plus 2 above
    // and 2 below makes 23, starting at 201 − 2 = 199.
    QCOMPARE(geometry.markFrame(1, 3), (Rect {9, 199, 42, 23}));
    QCOMPARE(geometry.markFrame(20, 3), (Rect {12 * 5 - 3, 227 - 2, 42, 23}));
}

QTEST_APPLESS_MAIN(TestListingPages)
#include "tst_listingpages.moc"
