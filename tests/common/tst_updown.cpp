/*
 * Tests the up-down arrows paired with a line edit, pressed and held with the mouse or moved
 * through stepBy(). init() builds a new window before each test: the edit at 24 x 22 with the
 * arrows beside it at 15 x 22, range 1 to 100 and position 50. cleanup() destroys that window.
 * Each test counts changedByUser emissions with a QSignalSpy set up just before acting, then
 * checks position() and the edit's text. Repeats are timed by the arrows themselves, so the tests
 * wait on them with timeouts.
 */
#include "common/updown.h"
#include "support/testenvironment.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The arrows of a 15 x 22 control: the upper half steps up.
constexpr QPoint UpperArrow(7, 4);
// Row 17 lies below the middle of the 22-pixel height, so this point hits the arrow that steps
// down.
constexpr QPoint LowerArrow(7, 17);

// Several repeat intervals: a repeat still running would step in this time.
constexpr int QuietTime = 400;

} // namespace

// The arrows held down with the mouse: after a first delay they step again
// and again until the button is let go, and never past the range.
class TestUpDown : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void heldArrowRepeats_data();
    void heldArrowRepeats();
    void clickStepsOnce_data();
    void clickStepsOnce();
    void repeatStopsAtTheEndOfTheRange_data();
    void repeatStopsAtTheEndOfTheRange();
    void stepByMovesAsTheArrowsDo_data();
    void stepByMovesAsTheArrowsDo();

private:
    // Declared before the window, so it is constructed first and destroyed last.
    TestEnvironment m_environment;
    // Owns the edit and the arrows as Qt children. m_edit and m_arrows only point into it and are
    // stale after cleanup() until the next init().
    std::unique_ptr<QWidget> m_window;
    QLineEdit *m_edit = nullptr;
    UpDown *m_arrows = nullptr;
};

void TestUpDown::init()
{
    m_window = std::make_unique<QWidget>();
    m_edit = new QLineEdit(m_window.get());
    m_edit->setGeometry(0, 0, 24, 22);
    // The arrows write their position into m_edit, which is why tests compare its text with
    // QString::number(position).
    m_arrows = new UpDown(m_edit, m_window.get());
    m_arrows->setGeometry(24, 0, 15, 22);
    m_arrows->setRange(1, 100);
    // Starting at 50 leaves room for many repeats either way before the test reaches an end of the
    // range.
    m_arrows->setPosition(50);
    m_window->show();
    // Mouse events are sent only once the window is mapped, so a failed wait stops the test here.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestUpDown::cleanup()
{
    m_window.reset();
}

void TestUpDown::heldArrowRepeats_data()
{
    QTest::addColumn<QPoint>("arrow");
    QTest::addColumn<int>("direction");
    QTest::newRow("upper arrow") << UpperArrow << 1;
    QTest::newRow("lower arrow") << LowerArrow << -1;
}

void TestUpDown::heldArrowRepeats()
{
    QFETCH(QPoint, arrow);
    QFETCH(int, direction);
    QSignalSpy steps(m_arrows, &UpDown::changedByUser);

    // The press alone steps once at once, before any repeat delay, as the two checks below
    // require.
    QTest::mousePress(m_arrows, Qt::LeftButton, {}, arrow);
    QCOMPARE(steps.count(), 1);
    QCOMPARE(m_arrows->position(), 50 + direction);
    // At least two repeats must come within 5 s, whatever the first delay and interval are.
    QTRY_VERIFY_WITH_TIMEOUT(steps.count() >= 3, 5000);

    QTest::mouseRelease(m_arrows, Qt::LeftButton, {}, arrow);
    // The steps counted up to the release give the distance moved: four steps on the lower arrow
    // leave 46.
    const int stepsWhileHeld = int(steps.count());
    QCOMPARE(m_arrows->position(), 50 + direction * stepsWhileHeld);
    // Nothing may step after the release: a repeat still running would fire within QuietTime.
    QTest::qWait(QuietTime);
    QCOMPARE(steps.count(), stepsWhileHeld);
    QCOMPARE(m_arrows->position(), 50 + direction * stepsWhileHeld);
}

void TestUpDown::clickStepsOnce_data()
{
    // Same rows as the held test: each arrow with its direction.
    heldArrowRepeats_data();
}

// Let go before the first delay, an arrow takes one step.
void TestUpDown::clickStepsOnce()
{
    QFETCH(QPoint, arrow);
    QFETCH(int, direction);
    QSignalSpy steps(m_arrows, &UpDown::changedByUser);

    QTest::mouseClick(m_arrows, Qt::LeftButton, {}, arrow);
    // Waits past where a held arrow would already have repeated, so a second step would show here.
    QTest::qWait(QuietTime + 200);
    QCOMPARE(steps.count(), 1);
    QCOMPARE(m_arrows->position(), 50 + direction);
    QCOMPARE(m_edit->text(), QString::number(50 + direction));
}

void TestUpDown::repeatStopsAtTheEndOfTheRange_data()
{
    QTest::addColumn<QPoint>("arrow");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // From 98 the held upper arrow steps to 99, then 100, giving the two reports checked at the
    // end. From 3 the lower arrow reaches 1 in two steps as well.
    QTest::newRow("up to the maximum") << UpperArrow << 98 << 100;
    QTest::newRow("down to the minimum") << LowerArrow << 3 << 1;
}

// Held at the end of the range the arrows neither wrap round nor report.
void TestUpDown::repeatStopsAtTheEndOfTheRange()
{
    QFETCH(QPoint, arrow);
    QFETCH(int, start);
    QFETCH(int, end);
    m_arrows->setPosition(start);
    QSignalSpy steps(m_arrows, &UpDown::changedByUser);

    QTest::mousePress(m_arrows, Qt::LeftButton, {}, arrow);
    QTRY_COMPARE_WITH_TIMEOUT(m_arrows->position(), end, 5000);
    // Keeps holding at the end so that further repeats have time to fire; none may move or report.
    QTest::qWait(QuietTime);
    QTest::mouseRelease(m_arrows, Qt::LeftButton, {}, arrow);
    QCOMPARE(m_arrows->position(), end);
    QCOMPARE(m_edit->text(), QString::number(end));
    QCOMPARE(steps.count(), 2);
}

void TestUpDown::stepByMovesAsTheArrowsDo_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("reports");

    QTest::newRow("one step up") << 50 << 1 << true << 51 << 1;
    // One call reports once, however many steps it takes: 50 − 3 gives 47.
    QTest::newRow("three steps down at once") << 50 << -3 << true << 47 << 1;
    // 99 + 5 is clamped to 100, and the move of one still reports.
    QTest::newRow("held at the maximum") << 99 << 5 << true << 100 << 1;
    QTest::newRow("at the minimum: no move, no report") << 1 << -1 << true << 1 << 0;
    QTest::newRow("disabled arrows do nothing") << 50 << 1 << false << 50 << 0;
}

// The window's keys and screen readers move the arrows through stepBy().
void TestUpDown::stepByMovesAsTheArrowsDo()
{
    QFETCH(int, start);
    QFETCH(int, steps);
    QFETCH(bool, enabled);
    QFETCH(int, end);
    QFETCH(int, reports);
    m_arrows->setPosition(start);
    // The spy is set up after these two setters, so only stepBy() can show up in its count.
    m_arrows->setEnabled(enabled);
    QSignalSpy moves(m_arrows, &UpDown::changedByUser);

    m_arrows->stepBy(steps);
    QCOMPARE(m_arrows->position(), end);
    QCOMPARE(m_edit->text(), QString::number(end));
    QCOMPARE(moves.count(), reports);
}

QTEST_MAIN(TestUpDown)
#include "tst_updown.moc"
