/*
 * Checks Binomial::planDrawing, which turns a DrawingRequest into a DrawingPlan: a flat list of
 * positioned text pieces plus heading, title and triangle-row fields. In Formula mode the pieces
 * are Pascal's triangle, one piece per number, followed by the expansion of (a + b)^n. In
 * Coefficient mode only the expansion is laid out, with one term written out among dots. The
 * helpers split the list at the expansion's lead text and rebuild the expected line with the same
 * width function. They also print pieces as strings for comparison.
 */
#include "binomial/drawingplan.h"

#include <QTest>

#include <algorithm>

using Binomial::DrawingPlan;
using Binomial::DrawingRequest;
using Binomial::Mode;
using Binomial::TextPiece;

Q_DECLARE_METATYPE(Binomial::Mode)

namespace {

// Not additive, like a real face with kerning: the width of a line differs
// from the sum of the widths of its pieces, so only a plan that measures the
// whole line so far gets the positions right.
int fakeWidth(std::string_view text)
{
    // Six units per character plus a quarter unit per character, truncated. So "ab" and "cd"
    // measure 12 each, but "abcd" measures 25, not 24.
    return int(6 * text.size() + text.size() / 4);
}

const std::string ExpansionLead = "     (a + b)";

DrawingPlan plan(Mode mode, int n, int k = 0, int clientHeight = 600)
{
    return Binomial::planDrawing({mode, n, k, "coefficient n. ", clientHeight}, fakeWidth);
}

std::vector<TextPiece> triangleOf(const DrawingPlan &plan)
{
    // Everything before the first piece whose text is the expansion's lead counts as triangle. If
    // no piece has that text, the whole list is returned.
    const auto lead = std::find_if(plan.pieces.begin(), plan.pieces.end(),
                                   [](const TextPiece &piece) { return piece.text == ExpansionLead; });
    return {plan.pieces.begin(), lead};
}

std::vector<TextPiece> expansionOf(const DrawingPlan &plan)
{
    const std::size_t triangleSize = triangleOf(plan).size();
    return {plan.pieces.begin() + std::ptrdiff_t(triangleSize), plan.pieces.end()};
}

// The line as the rule lays it out: "^" before a text marks an exponent.
std::vector<TextPiece> expectedLine(int top, const QStringList &texts)
{
    std::vector<TextPiece> pieces;
    std::string before;
    for (const QString &entry : texts) {
        const bool raised = entry.startsWith(u'^');
        const std::string text = (raised ? entry.mid(1) : entry).toStdString();
        // Each piece's x is the width of all the text before it, not a sum of piece widths. A
        // raised piece sits 6 above the line's top. A bare "^" gives an empty raised piece, which
        // is how a power of 1 appears, and being empty it adds no width.
        pieces.push_back({text, fakeWidth(before), raised ? top - 6 : top, raised});
        before += text;
    }
    return pieces;
}

QString describe(const std::vector<TextPiece> &pieces)
{
    QStringList entries;
    for (const TextPiece &piece : pieces) {
        // Each piece prints as "text"@x,y, with a trailing ^ when raised. Comparing these joined
        // strings makes a failing QCOMPARE print both lines whole.
        entries << QStringLiteral("\"%1\"@%2,%3%4")
                       .arg(QString::fromStdString(piece.text))
                       .arg(piece.x)
                       .arg(piece.y)
                       .arg(piece.raised ? QStringLiteral("^") : QString());
    }
    return entries.join(u' ');
}

QStringList dots(int count)
{
    return QStringList(count, QStringLiteral("."));
}

} // namespace

class TestDrawingPlan : public QObject
{
    Q_OBJECT

private slots:
    void triangleOfFourRows();
    void triangleOfTwoRows();
    void triangleOfTwelveRows();
    void coefficientModeDrawsNoTriangle();
    void triangleEntryIsTheNumberAtItsPlace_data();
    void triangleEntryIsTheNumberAtItsPlace();
    void expansion_data();
    void expansion();
    void headings_data();
    void headings();
};

void TestDrawingPlan::triangleOfFourRows()
{
    // n = 4 gives five rows, 0 to 4, each 20 below the one before and each place 40 to the right.
    // Every row starts at x = 20, so the triangle is left-aligned.
    const std::vector<TextPiece> expected {
        {"1", 20, 100},
        {"1", 20, 120}, {"1", 60, 120},
        {"1", 20, 140}, {"2", 60, 140}, {"1", 100, 140},
        {"1", 20, 160}, {"3", 60, 160}, {"3", 100, 160}, {"1", 140, 160},
        {"1", 20, 180}, {"4", 60, 180}, {"6", 100, 180}, {"4", 140, 180}, {"1", 180, 180},
    };
    QCOMPARE(describe(triangleOf(plan(Mode::Formula, 4))), describe(expected));
}

void TestDrawingPlan::triangleOfTwoRows()
{
    const std::vector<TextPiece> expected {
        {"1", 20, 100},
        {"1", 20, 120}, {"1", 60, 120},
        {"1", 20, 140}, {"2", 60, 140}, {"1", 100, 140},
    };
    QCOMPARE(describe(triangleOf(plan(Mode::Formula, 2))), describe(expected));
}

void TestDrawingPlan::triangleOfTwelveRows()
{
    const std::vector<TextPiece> triangle = triangleOf(plan(Mode::Formula, 12));
    // Rows 0 to 12 hold 1 + 2 + ... + 13 = 91 numbers.
    QCOMPARE(triangle.size(), std::size_t(13 * 14 / 2));
    const TextPiece last = triangle.back();
    QCOMPARE(QString::fromStdString(last.text), QStringLiteral("1"));
    QCOMPARE(last.x, 500);
    QCOMPARE(last.y, 340);
    // The last row has 13 places, 0 to 12, so seven from the end is place 6, C(12, 6). It stands
    // at x = 20 + 40·6 = 260 and y = 100 + 20·12 = 340.
    const TextPiece middle = triangle[triangle.size() - 7];
    QCOMPARE(QString::fromStdString(middle.text), QStringLiteral("924"));
    QCOMPARE(middle.x, 260);
    QCOMPARE(middle.y, 340);
}

void TestDrawingPlan::coefficientModeDrawsNoTriangle()
{
    for (int k : {0, 2, 4})
        QVERIFY(triangleOf(plan(Mode::Coefficient, 4, k)).empty());
}

// Row n, place k stands at (20 + 40·k, 100 + 20·n).
void TestDrawingPlan::triangleEntryIsTheNumberAtItsPlace_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");

    QTest::newRow("the top of the triangle") << 4 << 0 << 0 << "1";
    QTest::newRow("C(4, 2) in the middle of the last row") << 4 << 4 << 2 << "6";
    QTest::newRow("C(4, 4) at the end of the last row") << 4 << 4 << 4 << "1";
    QTest::newRow("C(3, 1) in a row above") << 4 << 3 << 1 << "3";
    QTest::newRow("C(12, 6), the largest") << 12 << 12 << 6 << "924";
    QTest::newRow("C(11, 5)") << 12 << 11 << 5 << "462";
}

void TestDrawingPlan::triangleEntryIsTheNumberAtItsPlace()
{
    QFETCH(int, n);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);

    const DrawingPlan drawing = plan(Mode::Formula, n);
    // Formula mode reports n + 1 triangle rows, and the last check expects 0 in coefficient mode.
    QCOMPARE(drawing.triangleRows, n + 1);
    const TextPiece &entry = Binomial::triangleEntry(drawing, row, column);
    QCOMPARE(QString::fromStdString(entry.text), text);
    QCOMPARE(entry.x, 20 + 40 * column);
    QCOMPARE(entry.y, 100 + 20 * row);
    QCOMPARE(plan(Mode::Coefficient, n, 2).triangleRows, 0);
}

void TestDrawingPlan::expansion_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("top");
    QTest::addColumn<QStringList>("texts");

    const QStringList lead4 {"     (a + b)", "^4"};
    // For n = 4, (4 + 4) × 20 + 100 gives the top 260. A power of 1 is an empty raised piece, so
    // 4ab³ is written " + 4a", "^3", "b", "^".
    QTest::newRow("formula n=4")
        << Mode::Formula << 4 << 0 << 260
        << lead4 + QStringList {" = a", "^4", " + 4a", "^3", "b", "^", " + 6a", "^2", "b", "^2",
                                " + 4a", "^", "b", "^3", " + b", "^4"};
    // (n + 4) x 20 + 100, below the title, not on top of it.
    QTest::newRow("formula n=2 follows the rule")
        << Mode::Formula << 2 << 0 << 220
        << QStringList {"     (a + b)", "^2", " = a", "^2", " + 2a", "^", "b", "^", " + b", "^2"};

    QStringList twelve {"     (a + b)", "^12", " = a", "^12", " + 12a", "^11", "b", "^",
                        " + 66a", "^10", "b", "^2"};
    const char *rest[] = {"220", "495", "792", "924", "792", "495", "220", "66", "12"};
    // Terms j = 1 and 2 are written out above; the loop adds j = 3 to 11, with coefficient rest[j
    // − 3], a raised to 12 − j and b raised to j. The power of a becomes a bare "^" at j = 11, and
    // j = 3 gives " + 220a", "^9", "b", "^3".
    for (int j = 3; j <= 11; ++j) {
        twelve << QStringLiteral(" + %1a").arg(rest[j - 3])
               << (12 - j >= 2 ? QStringLiteral("^%1").arg(12 - j) : QStringLiteral("^"))
               << "b" << QStringLiteral("^%1").arg(j);
    }
    twelve << " + b" << "^12";
    QTest::newRow("formula n=12") << Mode::Formula << 12 << 0 << 420 << twelve;

    // A third of the client height, truncated: 601 / 3 = 200.
    QTest::newRow("coefficient n=4 k=0")
        << Mode::Coefficient << 4 << 0 << 200 << lead4 + QStringList {" = a", "^4", ".", ".", "."};
    // In coefficient mode, k dots stand before the term written out. For k > 0 the " = " is its
    // own piece ahead of them, while k = 0 puts " = a" in front of the first term.
    QTest::newRow("coefficient n=4 k=2")
        << Mode::Coefficient << 4 << 2 << 200
        << lead4 + QStringList {" = ", ".", ".", " + 6a", "^2", "b", "^2", "."};
    QTest::newRow("coefficient n=4 k=4")
        << Mode::Coefficient << 4 << 4 << 200
        << lead4 + QStringList {" = ", ".", ".", ".", ".", " + b", "^4"};

    const QStringList lead99 {"     (a + b)", "^99"};
    QTest::newRow("coefficient n=99 k=0")
        << Mode::Coefficient << 99 << 0 << 200 << lead99 + QStringList {" = a", "^99"} + dots(98);
    QTest::newRow("coefficient n=99 k=1")
        << Mode::Coefficient << 99 << 1 << 200
        << lead99 + QStringList {" = ", ".", " + 99a", "^98", "b", "^"} + dots(97);
    QTest::newRow("coefficient n=99 k=49, 29 digits")
        << Mode::Coefficient << 99 << 49 << 200
        << lead99 + QStringList {" = "} + dots(49)
               + QStringList {" + 50445672272782096667406248628a", "^50", "b", "^49"} + dots(49);
    QTest::newRow("coefficient n=99 k=98")
        << Mode::Coefficient << 99 << 98 << 200
        << lead99 + QStringList {" = "} + dots(98) + QStringList {" + 99a", "^", "b", "^98"};
    QTest::newRow("coefficient n=99 k=99")
        << Mode::Coefficient << 99 << 99 << 200
        << lead99 + QStringList {" = "} + dots(99) + QStringList {" + b", "^99"};
}

void TestDrawingPlan::expansion()
{
    QFETCH(Mode, mode);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(int, top);
    QFETCH(QStringList, texts);

    // Only the pieces from the lead on are compared, so the triangle in formula mode does not
    // enter this check.
    const std::vector<TextPiece> line = expansionOf(plan(mode, n, k, 601));
    QCOMPARE(describe(line), describe(expectedLine(top, texts)));
}

void TestDrawingPlan::headings_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("titleShown");
    QTest::addColumn<int>("titleTop");

    // The title's top is 40 below the last triangle row at 100 + 20·n. For n = 4 that is 180 + 40
    // = 220, and the expansion's top at 260 is 40 lower again.
    QTest::newRow("formula n=2") << Mode::Formula << 2 << 0 << "" << true << 180;
    QTest::newRow("formula n=4") << Mode::Formula << 4 << 0 << "" << true << 220;
    QTest::newRow("formula n=12") << Mode::Formula << 12 << 0 << "" << true << 380;
    // In coefficient mode the heading is the request's prefix "coefficient n. " followed by k, and
    // no title is shown.
    QTest::newRow("coefficient names term 2") << Mode::Coefficient << 4 << 2 << "coefficient n. 2" << false << 0;
    QTest::newRow("coefficient names term 0") << Mode::Coefficient << 99 << 0 << "coefficient n. 0" << false << 0;
    QTest::newRow("coefficient names term 99") << Mode::Coefficient << 99 << 99 << "coefficient n. 99" << false << 0;
}

void TestDrawingPlan::headings()
{
    QFETCH(Mode, mode);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, heading);
    QFETCH(bool, titleShown);
    QFETCH(int, titleTop);

    const DrawingPlan drawing = plan(mode, n, k);
    QCOMPARE(QString::fromStdString(drawing.coefficientHeading), heading);
    QCOMPARE(drawing.titleShown, titleShown);
    if (titleShown)
        QCOMPARE(drawing.titleTop, titleTop);
}

QTEST_APPLESS_MAIN(TestDrawingPlan)
#include "tst_drawingplan.moc"
