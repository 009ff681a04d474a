/*
 * Checks the listing's layout arithmetic with data-driven Qt tests: each *_data slot fills a table
 * of inputs and expected values, and its partner slot fetches one row at a time and compares the
 * layout function's result with it. The figures follow one screen: class widths feed PlanRoom and
 * ListingLimit, ListingTop places the listing a quarter of the way down the client area, and a
 * ListingGeometry turns slots into pixel positions of entries and marks. Colours and the
 * shown-count sentence are checked the same way.
 */
#include "listing/listinglayout.h"
#include "listing/statustext.h"
#include "support/testenvironment.h"

#include <QRect>
#include <QTest>

class TestListingLayout : public QObject
{
    Q_OBJECT

private slots:
    void cellWidth_data();
    void cellWidth();
    void listingRoom_data();
    void listingRoom();
    void listingLimit_data();
    void listingLimit();
    void listingTop_data();
    void listingTop();
    void explanationArea_data();
    void explanationArea();
    void entryPlaces_data();
    void entryPlaces();
    void marksAreCentredInTheirCells();
    void colours_data();
    void colours();
    void shownCountText_data();
    void shownCountText();

private:
    TestEnvironment m_environment;
};

void TestListingLayout::cellWidth_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("width");
    // Expected widths for classes 1 to 9, read at k − 1: classes 1-3 get 4 units, class 4 gets 5,
    // classes 5-7 get 8 and classes 8-9 get 10.
    const int widths[] = {4, 4, 4, 5, 8, 8, 8, 10, 10};
    for (int k = 1; k <= 9; ++k)
        QTest::addRow("class %d", k) << k << widths[k - 1];
    // Words are longer than any class: one unit stays free after them.
    QTest::newRow("a word of 10 letters") << 10 << 11;
    QTest::newRow("a word of 12 letters") << 12 << 13;
}

void TestListingLayout::cellWidth()
{
    QFETCH(int, k);
    QTEST(CellWidth(k), "width");
}

void TestListingLayout::listingRoom_data()
{
    QTest::addColumn<int>("entryWidth");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("maxEntries");
    // 126 columns, as in the worked example.
    QTest::newRow("class 2: 18 a row, capped at 190") << 2 << false << 4 << 18 << 190;
    // Every expected row count fits 126 / (2 × cellWidth − 1), as in 126 / 15 = 8 for cells of 8
    // and 126 / 25 = 5 for cells of 13. The maximum is 13 rows, or 9 on a small screen, and class
    // 2's 13 × 18 = 234 is held down to 190.
    QTest::newRow("class 6: 8 a row, 13 rows") << 6 << false << 8 << 8 << 104;
    QTest::newRow("11 units: 126 / 23 = 5 a row") << 11 << false << 12 << 5 << 65;
    QTest::newRow("12 units on a small screen: 9 rows of 5") << 12 << true << 13 << 5 << 45;
}

void TestListingLayout::listingRoom()
{
    QFETCH(int, entryWidth);
    QFETCH(bool, narrow);
    // All rows use 126 character columns; only the entry width and the small-screen flag vary.
    const ListingRoom room = PlanRoom(entryWidth, 126, narrow);
    QTEST(room.cellWidth, "cellWidth");
    QTEST(room.entriesPerRow, "perRow");
    QTEST(room.maxEntries, "maxEntries");
}

void TestListingLayout::listingLimit_data()
{
    QTest::addColumn<int>("charColumns");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<int>("limit");
    // ListingLimit is expected to give 13 rows normally and 9 on a small screen, so 8 a row gives
    // 104, or 72 when narrow. Unlike PlanRoom it applies no cap of 190, so cells of 4 give 234.
    QTest::newRow("worked example, cells of 4") << 126 << 4 << false << 13 * 18;
    QTest::newRow("worked example, cells of 8") << 126 << 8 << false << 104;
    QTest::newRow("small screen") << 126 << 8 << true << 72;
    QTest::newRow("13 rows of 20 are 260, not 4") << 180 << 5 << false << 260;
    QTest::newRow("over 255 columns") << 300 << 4 << false << 13 * 42;
    // 18 columns cannot hold one cell of 10 (18 / 19 = 0), so no entry fits and the limit is 0.
    QTest::newRow("no room for one entry") << 18 << 10 << false << 0;
}

void TestListingLayout::listingLimit()
{
    QFETCH(int, charColumns);
    QFETCH(int, cellWidth);
    QFETCH(bool, narrow);
    // EntriesPerRow feeds ListingLimit directly, so a wrong row count shows up here as a wrong
    // limit.
    QTEST(ListingLimit(narrow, EntriesPerRow(charColumns, cellWidth)), "limit");
}

void TestListingLayout::listingTop_data()
{
    QTest::addColumn<int>("clientHeight");
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<int>("top");
    // 701 / 4 drops the fraction to give 175; the small screen adds the 19 passed as the line
    // height.
    QTest::newRow("a quarter of the height") << 701 << false << 175;
    QTest::newRow("small screen, one line lower") << 701 << true << 175 + 19;
}

void TestListingLayout::listingTop()
{
    QFETCH(int, clientHeight);
    QFETCH(bool, narrow);
    QTEST(ListingTop(clientHeight, narrow, 19), "top");
}

// Labels ending at x = 300 and y = 120, a control bar 26 high and the bevel
// ending at y = 200: beside the labels the area starts 24 pixels right of
// them and 4 below the bar, and ends 8 pixels from the window's right edge
// and 4 above the bevel's bottom; it needs 160 pixels there, or goes below
// the labels from x = 4.
void TestListingLayout::explanationArea_data()
{
    QTest::addColumn<int>("clientWidth");
    QTest::addColumn<QRect>("area");
    // A QRect built from two corners counts both of them, so for this row ExplanationArea must
    // return a width of 992 − 325 + 1 = 668 and a height of 196 − 30 + 1 = 167.
    QTest::newRow("beside the labels") << 1000 << QRect(QPoint(325, 30), QPoint(992, 196));
    // At a client width of 493 the right edge falls at 485, exactly 160 past the left edge at 325.
    QTest::newRow("just room beside them") << 493 << QRect(QPoint(325, 30), QPoint(485, 196));
    // One pixel narrower, the span is only 159, so the area moves below the labels: its top is 120
    // + 4 = 124 and its left edge 4.
    QTest::newRow("below them, one pixel short") << 492 << QRect(QPoint(4, 124), QPoint(484, 196));
}

void TestListingLayout::explanationArea()
{
    QFETCH(int, clientWidth);
    QFETCH(QRect, area);
    // The braces give, in order, the client width, the bar height, the labels' right and bottom
    // edges, and the bevel's bottom, as in the comment above the table.
    const Rect rect = ExplanationArea({clientWidth, 26, 300, 120, 200});
    QCOMPARE(QRect(rect.x, rect.y, rect.width, rect.height), area);
}

void TestListingLayout::entryPlaces_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // An 8-pixel "Q", cells of 4, 18 entries a row, 26-pixel lines, client
    // height 800: row 0 lies at 200 + 26.
    QTest::newRow("first") << 1 << 8 << 226;
    // x is qw × (1 + column × cellWidth), one unit of margin and then 4 units per cell, so the
    // second slot sits at 8 × 5 = 40 and the sixth at 8 × 21 = 168.
    QTest::newRow("second, one cell on") << 2 << 40 << 226;
    QTest::newRow("sixth") << 6 << 168 << 226;
    QTest::newRow("last of row 0") << 18 << 8 * (17 * 4 + 1) << 226;
    // Slot 19 wraps to column 0 of row 1, one line lower at 226 + 26.
    QTest::newRow("first of row 1") << 19 << 8 << 252;
    // Slot 219 is column 2 of row 12, so x is 8 × (1 + 2 × 4) = 72 and y is 200 + 13 × 26.
    QTest::newRow("row 12") << 12 * 18 + 3 << 8 * 9 << 200 + 13 * 26;
}

void TestListingLayout::entryPlaces()
{
    QFETCH(int, slot);
    QFETCH(int, x);
    QFETCH(int, y);
    const ListingGeometry geometry {800, 26, 8, 4, 18, 19};
    QCOMPARE(geometry.entryTopLeft(slot), (Point {x, y}));
}

void TestListingLayout::marksAreCentredInTheirCells()
{
    // A 14-pixel "Q" and a 19-pixel line: marks of 12 pixels, one pixel in
    // from each side of their cell, 3 pixels below the line's top.
    const ListingGeometry geometry {800, 26, 14, 4, 18, 19};
    // The second argument picks the symbol within the entry, and each symbol takes one 14-pixel
    // unit, so symbol 2 starts one unit further right at 28 + 1. The mark's top is the row's line
    // at 226 plus (19 − 12) / 2, rounded down to 3.
    QCOMPARE(geometry.markRect(1, 1), (Rect {15, 229, 12, 12}));
    QCOMPARE(geometry.markRect(1, 2), (Rect {29, 229, 12, 12}));
    QCOMPARE(geometry.markRect(2, 1), (Rect {14 * 5 + 1, 229, 12, 12}));
    // Slot 19 is the first slot of row 1, so its third symbol lies at 14 × 3 + 1 and its mark one
    // line lower, at 252 + 3.
    QCOMPARE(geometry.markRect(19, 3), (Rect {14 * 3 + 1, 255, 12, 12}));
}

void TestListingLayout::colours_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<uint>("rgb");
    QTest::newRow("A white") << 'A' << 0xFFFFFFu;
    QTest::newRow("B yellow") << 'B' << 0xFFFF00u;
    QTest::newRow("C fuchsia") << 'C' << 0xFF00FFu;
    QTest::newRow("D green") << 'D' << 0x008000u;
    QTest::newRow("E aqua") << 'E' << 0x00FFFFu;
    QTest::newRow("F red") << 'F' << 0xFF0000u;
}

void TestListingLayout::colours()
{
    QFETCH(char, letter);
    QFETCH(uint, rgb);
    // ColourOf's result is converted to uint and compared with plain 24-bit RGB values.
    QCOMPARE(uint(ColourOf(letter)), rgb);
}

void TestListingLayout::shownCountText_data()
{
    QTest::addColumn<bool>("french");
    QTest::addColumn<QString>("leadIn");
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QString>("text");
    // The flag alone chooses the word order: Italian runs with it off and reads like English, with
    // the lead-in before the number.
    QTest::newRow("English") << false << "the first" << "permutations" << "the first 104 permutations";
    QTest::newRow("Italian") << false << "le prime" << "permutazioni" << "le prime 104 permutazioni";
    QTest::newRow("French puts the number first") << true << "premières" << "permutations"
                                                  << "les 104 premières permutations";
}

void TestListingLayout::shownCountText()
{
    QFETCH(bool, french);
    QFETCH(QString, leadIn);
    QFETCH(QString, plural);
    // The count is fixed at 104 in every row; only the language's words change.
    const std::string text = ShownCountText(french, leadIn.toStdString(), plural.toStdString(), 104);
    QTEST(QString::fromStdString(text), "text");
}

QTEST_APPLESS_MAIN(TestListingLayout)
#include "tst_listinglayout.moc"
