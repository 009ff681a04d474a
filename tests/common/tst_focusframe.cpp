/*
 * Checks the pixels that FocusFrame paints. init builds a silver window holding two buttons, a
 * read-only white-on-black box, an editable field and a black panel with a button on it, and grabs
 * it once before the frame exists. Each test then moves the focus and compares a fresh grab with
 * that first picture. The Ring-wide band around the focused control must alternate black and white
 * along each row, and everything outside the band must be unchanged. The last test builds its own
 * window, where the ring would fall past the window's sides or under a covering bar.
 */
#include "common/focusframe.h"
#include "support/testenvironment.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Silver differs from both ring colours and from the black panel, so a ring drawn in the wrong
// place shows up.
const QColor Silver(0xC0, 0xC0, 0xC0);
// The band width in pixels is taken from FocusFrame itself, so the checks follow the frame's own
// width.
constexpr int Ring = FocusFrame::Width;

// The ring around a control, as a list of window pixels.
QList<QPoint> ringAround(const QRect &control)
{
    QList<QPoint> pixels;
    // right() and bottom() are inclusive, hence the <= loops. For a 25×25 control at (20,20) and a
    // Ring of 2, the outer rectangle spans 18..46 on both axes: 29×29 pixels less the control's
    // 625, which leaves 216 band pixels.
    const QRect outer = control.adjusted(-Ring, -Ring, Ring, Ring);
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (!control.contains(x, y))
                pixels << QPoint(x, y);
        }
    }
    return pixels;
}

} // namespace

// The frame around the focused control: a dotted ring outside it, on any
// background, and nothing at all where the focus is not.
class TestFocusFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ringShowsAroundTheFocusedControl_data();
    void ringShowsAroundTheFocusedControl();
    void focusElsewhereLeavesThePixelsAsBefore();
    void windowWithTheFocusItselfShowsNoRing();
    void fieldThatTakesTypingShowsItsCaretInstead();
    void screenReadersDoNotSeeTheFrame();
    void partAtTheEdgesHasItsRingInside();

private:
    // findChild searches the whole tree, so "keyOnBlack", which sits inside the black panel, is
    // found as well; an unknown name gives null.
    QWidget *control(const char *name) const;
    // Converting every grab to one format lets QImage equality and pixel() comparisons work across
    // grabs.
    QImage picture() const { return m_window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Unlike the other test classes, one environment lasts for the whole test object.
    TestEnvironment m_environment;
    std::unique_ptr<QWidget> m_window;
    QImage m_withoutFrame;
};

void TestFocusFrame::init()
{
    m_window = std::make_unique<QWidget>();
    // The window takes focus only by click, and init ends by focusing the window itself, so the
    // reference picture has no control focused.
    m_window->setFocusPolicy(Qt::ClickFocus);
    m_window->setFixedSize(200, 120);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, Silver);
    m_window->setPalette(palette);
    // Without autoFillBackground the silver palette would not be painted behind the children.
    m_window->setAutoFillBackground(true);
    auto *key = new QPushButton(QStringLiteral("7"), m_window.get());
    key->setObjectName(QStringLiteral("key"));
    key->setGeometry(20, 20, 25, 25);
    auto *defaultKey = new QPushButton(QStringLiteral("Off"), m_window.get());
    defaultKey->setObjectName(QStringLiteral("defaultKey"));
    defaultKey->setGeometry(60, 20, 25, 25);
    // A default button is drawn as if it were focused, so this row checks that the ring still
    // appears around it.
    defaultKey->setDefault(true);
    // White on black and read-only, like the child windows' number boxes.
    auto *box = new QLineEdit(QStringLiteral("4"), m_window.get());
    box->setObjectName(QStringLiteral("box"));
    box->setGeometry(100, 20, 24, 22);
    box->setReadOnly(true);
    QPalette dark = box->palette();
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Text, Qt::white);
    box->setPalette(dark);
    auto *field = new QLineEdit(m_window.get());
    field->setObjectName(QStringLiteral("field"));
    field->setGeometry(140, 20, 50, 22);
    auto *black = new QWidget(m_window.get());
    black->setGeometry(0, 60, 200, 60);
    // This panel covers the lower half of the window and gives the "keyOnBlack" row a black
    // background.
    black->setPalette(QPalette(Qt::black));
    black->setAutoFillBackground(true);
    auto *onBlack = new QPushButton(QStringLiteral("8"), black);
    onBlack->setObjectName(QStringLiteral("keyOnBlack"));
    onBlack->setGeometry(20, 20, 25, 25);

    // Painting and focus depend on an exposed, active window, so the test waits for both before
    // taking any picture.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->setFocus();
    // The reference picture is taken before FocusFrame exists, so any later difference comes from
    // the frame or from the focused control.
    m_withoutFrame = picture();
    // The window owns the frame, so m_window.reset in cleanup deletes it along with the controls.
    new FocusFrame(m_window.get());
}

void TestFocusFrame::cleanup()
{
    m_window.reset();
}

QWidget *TestFocusFrame::control(const char *name) const
{
    return m_window->findChild<QWidget *>(QLatin1String(name));
}

void TestFocusFrame::ringShowsAroundTheFocusedControl_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("push button on silver") << "key";
    QTest::newRow("default button, which looks focused anyway") << "defaultKey";
    QTest::newRow("read-only white-on-black box") << "box";
    QTest::newRow("push button on black") << "keyOnBlack";
}

// Black and white in turn, so that the ring stands out from any background.
void TestFocusFrame::ringShowsAroundTheFocusedControl()
{
    QFETCH(QString, name);
    QWidget *focused = control(name.toLatin1().constData());
    focused->setFocus(Qt::TabFocusReason);
    const QImage shown = picture();

    // Mapped to window coordinates because the geometry of keyOnBlack is relative to the panel:
    // (20,20) in a panel at (0,60) becomes (20,80).
    const QRect place(focused->mapTo(m_window.get(), QPoint(0, 0)), focused->size());
    for (const QPoint &pixel : ringAround(place)) {
        // Either colour is accepted at any pixel, so the phase of the dots is free. The check on
        // the right-hand neighbour then forces each row of the band to alternate.
        const QColor expected = (pixel.x() + pixel.y()) % 2 == 0 ? QColor(Qt::black) : QColor(Qt::white);
        const QColor other = expected == Qt::black ? QColor(Qt::white) : QColor(Qt::black);
        const QColor colour = shown.pixelColor(pixel);
        QVERIFY2(colour == expected || colour == other, qPrintable(colour.name()));
        const QPoint right = pixel + QPoint(1, 0);
        if (ringAround(place).contains(right))
            QVERIFY(shown.pixelColor(right) != colour);
    }
    // Outside the ring, nothing changed but the control itself.
    const QRect ring = place.adjusted(-Ring, -Ring, Ring, Ring);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Pixels inside the control's own rectangle are inside ring too, so a control that
            // restyles itself on focus does not fail this check.
            if (!ring.contains(x, y) && shown.pixel(x, y) != m_withoutFrame.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed").arg(x).arg(y)));
        }
    }
}

// Today's pixels come back when the focus leaves: the frame leaves no trace.
void TestFocusFrame::focusElsewhereLeavesThePixelsAsBefore()
{
    control("key")->setFocus(Qt::TabFocusReason);
    // This first makes sure that the focus changed the picture, so the equality after moving focus
    // away is not trivially true.
    QVERIFY(picture() != m_withoutFrame);
    m_window->setFocus(Qt::TabFocusReason);
    QCOMPARE(picture(), m_withoutFrame);
}

void TestFocusFrame::windowWithTheFocusItselfShowsNoRing()
{
    // The box takes and then loses the focus before the window is focused, so a ring that had been
    // shown must also be gone.
    control("box")->setFocus();
    control("box")->clearFocus();
    m_window->setFocus();
    // The window itself holds the focus, and the picture must match the reference, so no ring is
    // drawn around the whole window.
    QCOMPARE(QApplication::focusWidget(), m_window.get());
    QCOMPARE(picture(), m_withoutFrame);
}

void TestFocusFrame::fieldThatTakesTypingShowsItsCaretInstead()
{
    QWidget *field = control("field");
    field->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), field);
    const QImage shown = picture();
    // geometry can be used directly because the field's parent is the window.
    const QRect place = field->geometry();
    // An editable field gets no ring: every band pixel keeps its value from the reference picture.
    for (const QPoint &pixel : ringAround(place))
        QCOMPARE(shown.pixelColor(pixel), m_withoutFrame.pixelColor(pixel));
}

void TestFocusFrame::screenReadersDoNotSeeTheFrame()
{
    control("key")->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    QStringList parts;
    // Lists the objectName of each accessible child of the window, in the order the interface
    // reports them.
    for (int i = 0; i < window->childCount(); ++i)
        parts << window->child(i)->object()->objectName();
    // The four named controls and then the black panel, which has no name and so gives "".
    // FocusFrame, made after all of them, must not appear.
    QCOMPARE(parts, QStringList({"key", "defaultKey", "box", "field", ""}));
}

// A part that reaches the window's sides and runs under a bar laid across
// it, as a listing under a status bar: the ring lies inside the sides and
// above the bar, and crosses nothing else.
void TestFocusFrame::partAtTheEdgesHasItsRingInside()
{
    // A window of its own on the stack, so the frame parented to it is deleted when the test
    // returns.
    QWidget window;
    window.setFocusPolicy(Qt::ClickFocus);
    window.setFixedSize(200, 120);
    window.setPalette(QPalette(Silver));
    window.setAutoFillBackground(true);
    auto *area = new QWidget(&window);
    // The area covers rows 40 to 119 and reaches both sides of the window.
    area->setGeometry(0, 40, 200, 80);
    area->setFocusPolicy(Qt::ClickFocus);
    area->setPalette(QPalette(Qt::black));
    area->setAutoFillBackground(true);
    auto *bar = new QWidget(&window);
    // Made later, the bar lies on top of the area's last 20 rows, so only rows 40 to 99 of the
    // area are visible.
    bar->setGeometry(0, 100, 200, 20);
    bar->setPalette(QPalette(Qt::darkGray));
    bar->setAutoFillBackground(true);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.setFocus();
    const QImage before = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    new FocusFrame(&window);

    area->setFocus();
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The ring spans the full width and rows 40−Ring to 99. Its side bands fall inside the
    // window's edges, its bottom band ends just above the bar, and its top band lies above the
    // area.
    const QRect ring(0, 40 - Ring, 200, 60 + Ring);
    const QRect inside = ring.adjusted(Ring, Ring, -Ring, -Ring);
    const auto onRing = [&](int x, int y) { return ring.contains(x, y) && !inside.contains(x, y); };
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor colour = shown.pixelColor(x, y);
            if (!onRing(x, y))
                QCOMPARE(colour, before.pixelColor(x, y));
            else
                QVERIFY(colour == Qt::black || colour == Qt::white);
            // For the last column, x+1 is 200, which is off the ring, so that column gets no
            // neighbour check.
            if (onRing(x, y) && onRing(x + 1, y))
                QVERIFY(colour != shown.pixelColor(x + 1, y));
        }
    }
}

QTEST_MAIN(TestFocusFrame)
#include "tst_focusframe.moc"
