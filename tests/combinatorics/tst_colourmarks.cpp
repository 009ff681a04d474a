// The coloured marks of a listing with the option of shapes: each colour in
// a shape of its own when it is on, the plain circles when it is off, as
// it is until the user chooses otherwise; the choice kept between windows.

#include "listing/explanationpanel.h"
#include "listing/listingbrowser.h"
#include "listing/listingview.h"
#include "support/combinatorwindow.h"
#include "support/listingpixels.h"
#include "support/testenvironment.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>

#include <cmath>
#include <functional>

using namespace ListingPixels;

namespace {

// Arrangements with repetition of 6 colours in class 1: A to F in slots 1
// to 6 of row 0, in cells of 4 units. A mark is a square of 12 - 2 = 10
// pixels in the middle of its "Q".
constexpr int MarkSize = 10;

QRect markBox(int slot)
{
    const QPoint entry = entryTopLeft(slot, {4, 18});
    return QRect(entry + QPoint((ListingQ - MarkSize) / 2, (ListingTextHeight - MarkSize) / 2), QSize(MarkSize, MarkSize));
}

// The shapes as areas of the mark's square, 0 to 10 across and down.
using Area = std::function<bool(double x, double y)>;

Area shapeArea(const QString &shape)
{
    constexpr double m = MarkSize / 2.0;
    if (shape == u"circle")
        return [](double x, double y) { return (x - m) * (x - m) + (y - m) * (y - m) <= m * m; };
    if (shape == u"square")
        return [](double, double) { return true; };
    if (shape == u"diamond")
        return [](double x, double y) { return std::abs(x - m) + std::abs(y - m) <= m; };
    if (shape == u"triangle up")
        return [](double x, double y) { return std::abs(x - m) <= y / 2; };
    if (shape == u"triangle down")
        return [](double x, double y) { return std::abs(x - m) <= (MarkSize - y) / 2; };
    if (shape == u"plus") {
        // Arms 4 pixels thick, 3 in from either side.
        return [](double x, double y) { return (y >= 3 && y <= 7) || (x >= 3 && x <= 7); };
    }
    qFatal("no shape %s", qPrintable(shape));
}

// Where the pixel (x, y) of the square lies: 25 points spread over it, its
// corners and sides included, all within the area or none.
enum class Cover { Inside, Outside, Edge };

Cover cover(const Area &area, int x, int y)
{
    int in = 0;
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 4; ++j)
            in += area(x + i / 4.0, y + j / 4.0);
    }
    return in == 25 ? Cover::Inside : in == 0 ? Cover::Outside : Cover::Edge;
}

// The rasteriser draws a circle from curves that fall short of it by a hair,
// so its pixels inside may lack one level of brightness; straight edges are
// exact.
bool sameColour(const QColor &pixel, const QColor &colour)
{
    return std::abs(pixel.red() - colour.red()) <= 1 && std::abs(pixel.green() - colour.green()) <= 1
        && std::abs(pixel.blue() - colour.blue()) <= 1;
}

// The pixels of a mark that show anything.
QList<QPoint> lit(const QImage &shot, const QRect &box)
{
    QList<QPoint> pixels;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            if ((shot.pixel(box.topLeft() + QPoint(x, y)) & 0xFFFFFF) != 0)
                pixels << QPoint(x, y);
        }
    }
    return pixels;
}

} // namespace

class TestColourMarks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void marksAreCirclesUntilShapesAreChosen();
    void eachColourTakesItsShape_data();
    void eachColourTakesItsShape();
    void everyPairOfMarksDiffersInShape();
    void turningShapesOffGivesThePlainCirclesBack();
    void choiceIsKeptForTheNextWindow();
    void keyboardReachesTheOption_data();
    void keyboardReachesTheOption();
    void explanationShowsTheShapes();

private:
    CombinatorWindow &openListing();
    QAction *option() const { return m_window->part<QAction>("shapedMarks"); }
    QImage shot() const { return m_window->window()->grab().toImage(); }

    TestEnvironment m_environment;
    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<CombinatorWindow> m_window;
};

void TestColourMarks::init()
{
    m_host = std::make_unique<TestHost>();
}

void TestColourMarks::cleanup()
{
    m_window.reset();
    m_host.reset();
}

CombinatorWindow &TestColourMarks::openListing()
{
    m_window = std::make_unique<CombinatorWindow>(*m_host);
    m_window->pick("tipo", 1);
    m_window->pick("telementi", 2);
    m_window->step("pelementi", 3);
    m_window->step("pclasse", -1);
    if (!m_window->list())
        qFatal("the listing did not end");
    return *m_window;
}

void TestColourMarks::marksAreCirclesUntilShapesAreChosen()
{
    openListing();
    QVERIFY(!option()->isChecked());
    const QImage picture = shot();
    const QList<QPoint> circle = lit(picture, markBox(1));
    for (int slot = 2; slot <= 6; ++slot)
        QCOMPARE(lit(picture, markBox(slot)), circle);
    const Area round = shapeArea(QStringLiteral("circle"));
    for (int y = 0; y < MarkSize; ++y) {
        for (int x = 0; x < MarkSize; ++x) {
            if (cover(round, x, y) != Cover::Edge)
                QCOMPARE(circle.contains(QPoint(x, y)), cover(round, x, y) == Cover::Inside);
        }
    }
}

void TestColourMarks::eachColourTakesItsShape_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("A: a white circle") << 1 << "circle" << QColor(0xFFFFFF);
    QTest::newRow("B: a yellow triangle pointing up") << 2 << "triangle up" << QColor(0xFFFF00);
    QTest::newRow("C: a fuchsia triangle pointing down") << 3 << "triangle down" << QColor(0xFF00FF);
    QTest::newRow("D: a green plus") << 4 << "plus" << QColor(0x008000);
    QTest::newRow("E: an aqua diamond") << 5 << "diamond" << QColor(0x00FFFF);
    QTest::newRow("F: a red square") << 6 << "square" << QColor(0xFF0000);
}

// Every pixel wholly inside the shape shows the colour, every pixel wholly
// outside it stays black; the pixels its outline crosses are blended.
void TestColourMarks::eachColourTakesItsShape()
{
    QFETCH(int, slot);
    QFETCH(QString, shape);
    QFETCH(QColor, colour);

    openListing();
    option()->trigger();
    QVERIFY(option()->isChecked());
    const QImage picture = shot();
    const QRect box = markBox(slot);
    const Area area = shapeArea(shape);
    int inside = 0;
    for (int y = 0; y < MarkSize; ++y) {
        for (int x = 0; x < MarkSize; ++x) {
            const QColor pixel(picture.pixel(box.topLeft() + QPoint(x, y)));
            switch (cover(area, x, y)) {
            case Cover::Inside:
                ++inside;
                QVERIFY(sameColour(pixel, colour));
                break;
            case Cover::Outside:
                QCOMPARE(pixel, QColor(Qt::black));
                break;
            case Cover::Edge:
                break;
            }
        }
    }
    QVERIFY(inside >= 16);
    // Nothing strays out of the mark's square.
    const QRect around = box.adjusted(-1, -1, 1, 1);
    for (const QPoint &corner : {around.topLeft(), around.topRight(), around.bottomLeft(), around.bottomRight()})
        QCOMPARE(picture.pixel(corner) & 0xFFFFFF, 0u);
}

// So the marks differ for every reader, whichever colours run together.
void TestColourMarks::everyPairOfMarksDiffersInShape()
{
    openListing();
    option()->trigger();
    const QImage picture = shot();
    for (int a = 1; a <= 6; ++a) {
        for (int b = a + 1; b <= 6; ++b)
            QVERIFY2(lit(picture, markBox(a)) != lit(picture, markBox(b)), qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
    }
}

void TestColourMarks::turningShapesOffGivesThePlainCirclesBack()
{
    openListing();
    const QImage circles = shot();
    option()->trigger();
    QVERIFY(shot() != circles);
    option()->trigger();
    QVERIFY(!option()->isChecked());
    QCOMPARE(shot(), circles);
}

// The choice lives in the user's preferences, which the frame keeps, not in
// the program's settings file, and a window opened later starts with it.
void TestColourMarks::choiceIsKeptForTheNextWindow()
{
    openListing();
    const QImage circles = shot();
    option()->trigger();
    const QImage shaped = shot();
    m_window.reset();
    QVERIFY(m_host->userPreferences.shapedMarks());
    QVERIFY(QDir(m_environment.path()).entryList(QDir::Files).isEmpty());

    openListing();
    QVERIFY(option()->isChecked());
    QCOMPARE(shot(), shaped);
    option()->trigger();
    m_window.reset();
    openListing();
    QCOMPARE(shot(), circles);
}

void TestColourMarks::keyboardReachesTheOption_data()
{
    QTest::addColumn<bool>("menuKey");
    QTest::newRow("the menu key") << true;
    QTest::newRow("Shift+F10") << false;
}

// The listing's menu opens from the keyboard once the listing has the
// focus; its last item is the option.
void TestColourMarks::keyboardReachesTheOption()
{
    QFETCH(bool, menuKey);
    openListing();
    CombinatorWindow::press({"F6"});
    auto *view = m_window->part<ListingView>("listingView");
    if (menuKey) {
        // What the system makes of the menu key.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), view->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(view, &request);
    } else {
        CombinatorWindow::press({"Shift+F10"});
    }
    auto *menu = m_window->part<QMenu>("listingMenu");
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(menu->activeAction(), option());
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(option()->isChecked());
}

// The marks in the explanation take the shapes too; screen readers still
// hear the colours' names.
void TestColourMarks::explanationShowsTheShapes()
{
    openListing();
    CombinatorWindow::press({"F6", "Right*6"});
    auto *panel = m_window->part<ExplanationPanel>("explanationPanel");
    QVERIFY(panel->toPlainText().contains(QStringLiteral("so \u25CF is number 6 of 6")));
    option()->trigger();
    QVERIFY(panel->toPlainText().contains(QStringLiteral("so \u25A0 is number 6 of 6")));
    QVERIFY(panel->accessibleDescription().contains(QStringLiteral("so red is number 6 of 6")));
}

QTEST_MAIN(TestColourMarks)
#include "tst_colourmarks.moc"
