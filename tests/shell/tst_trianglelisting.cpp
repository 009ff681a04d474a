// In the frame, a number of the binomial window's triangle opens the
// combinatorics window on the simple combinations it counts, and lists them.

#include "binomial/binomialwindow.h"
#include "combinatorics/combinatoricswindow.h"
#include "common/updown.h"
#include "support/framefixture.h"
#include "support/shownwindow.h"
#include "support/testenvironment.h"
#include "support/widgetparts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolTip>

#include <memory>

using WidgetParts::part;
using WidgetParts::press;

// Each test gets a fresh frame from init and loses it in cleanup. The binomial window is driven
// only through keys, clicks and named parts, the way a user would.
class TestTriangleListing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void numberListsItsCombinations_data();
    void numberListsItsCombinations();
    void numberTheWindowCannotListOpensNothing();
    void limitsAreThoseOfTheClassArrows();

private:
    // The binomial window of the frame, drawn for n, with the focus in it.
    BinomialWindow *drawTriangle(int n);

    // Held by pointer so that each test function gets its own environment, made in init and
    // dropped in cleanup.
    std::unique_ptr<TestEnvironment> m_environment;
    FrameFixture m_fixture;
    std::unique_ptr<MainFrame> m_frame;
};

void TestTriangleListing::init()
{
    m_environment = std::make_unique<TestEnvironment>();
    m_frame = m_fixture.createFrame();
    QVERIFY(m_frame);
    // Keys sent by press reach the active window, so the frame must be active before any test
    // types.
    QApplication::setActiveWindow(m_frame.get());
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
}

void TestTriangleListing::cleanup()
{
    // The frame goes before the environment, the reverse of the order in init.
    m_frame.reset();
    m_environment.reset();
    // A tool-tip left showing would satisfy the next test's QTRY checks before its own click.
    QToolTip::hideText();
    // Override cursors stack, so restoring one at a time until none remains clears any the test
    // left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

BinomialWindow *TestTriangleListing::drawTriangle(int n)
{
    // qFatal is used instead of QVERIFY, which can only return from a function that returns void.
    auto *window = m_frame->openWindow<BinomialWindow>();
    if (!window)
        qFatal("no binomial window");
    window->setFocus();
    // The window starts at exponent 4, and each Ctrl+Up raises it by one. For example, n = 6 takes
    // 2 presses. An n below 4 gets no presses and then fails the check that follows.
    for (int step = 4; step < n; ++step)
        press({"Ctrl+Up"});
    press({"F5"});
    if (window->exponent() != n)
        qFatal("the binomial window did not take n = %d", n);
    return window;
}

void TestTriangleListing::numberListsItsCombinations_data()
{
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("count");

    // No keys: a click on C(n, k).
    QTest::newRow("a click on C(5, 2)") << 5 << QStringList {} << 5 << 2 << "10";
    // C(6, 3) = 20, the middle of row 6.
    QTest::newRow("a click on C(6, 3)") << 6 << QStringList {} << 6 << 3 << "20";
    // Rows above the drawn one are clickable too, so C(1, 1) appears with drawn = 4.
    QTest::newRow("a click on C(1, 1)") << 4 << QStringList {} << 1 << 1 << "1";
    // F6 moves the focus into the triangle, where it lands on C(drawn, 2). Return then opens that
    // number.
    QTest::newRow("Enter on C(5, 2), where the focus starts") << 5 << QStringList {"F6", "Return"} << 5 << 2 << "10";
    // Right moves from C(4, 2) to C(4, 3), and C(4, 3) = 4.
    QTest::newRow("Enter on C(4, 3), one to the right") << 4 << QStringList {"F6", "Right", "Return"} << 4 << 3 << "4";
}

// The combinatorics window comes to the front with the kind, n, the class
// and the count, and lists as many groupings.
void TestTriangleListing::numberListsItsCombinations()
{
    QFETCH(int, drawn);
    QFETCH(QStringList, keys);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, count);

    BinomialWindow *binomial = drawTriangle(drawn);
    if (keys.isEmpty())
        QTest::mouseClick(part<QAbstractButton>(binomial, qPrintable(QStringLiteral("cell%1_%2").arg(n).arg(k))),
                          Qt::LeftButton);
    else
        press(keys);

    auto *window = m_frame->findChild<CombinatoricsWindow *>();
    QVERIFY(window);
    // The listing runs after the window opens, so the checks wait for it to end before reading any
    // text.
    QVERIFY(listingEnded());
    // Index 4 of the kind list is the simple combinations.
    QCOMPARE(part<QComboBox>(window, "tipo")->currentIndex(), 4);
    QCOMPARE(part<QLineEdit>(window, "elementi")->text(), QString::number(n));
    QCOMPARE(part<QLineEdit>(window, "classe")->text(), QString::number(k));
    // Only the tail of the label is fixed: two blanks, "=", two blanks, then the count.
    QVERIFY2(part<QLabel>(window, "Label3")->text().endsWith(QStringLiteral("  =  ") + count),
             qPrintable(part<QLabel>(window, "Label3")->text()));
    // The new window must be the active child, not only created.
    QCOMPARE(m_frame->findChild<QMdiArea *>()->activeSubWindow()->widget(), window);
}

// The reason shows by the number and no combinatorics window opens.
void TestTriangleListing::numberTheWindowCannotListOpensNothing()
{
    BinomialWindow *binomial = drawTriangle(7);
    QTest::mouseClick(part<QAbstractButton>(binomial, "cell7_2"), Qt::LeftButton);
    // The tool-tip appears after the click has been handled, so the test polls for it.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("The combinatorics window lists at most 6 elements, and row 7 has 7."));
    // A class equal to n is refused even though C(5, 5) exists: with 5 elements the class stops at
    // 4.
    QTest::mouseClick(part<QAbstractButton>(binomial, "cell5_5"), Qt::LeftButton);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("With 5 elements the combinatorics window lists classes up to 4, not 5. "
                                                  "C(5, 5) = 1 counts the one grouping that takes all 5 elements."));
    // Neither refused click may leave a combinatorics window behind.
    QVERIFY(!m_frame->findChild<CombinatoricsWindow *>());
}

// What the frame tells the binomial window is what the combinatorics
// window's class arrows allow for simple combinations of n elements.
void TestTriangleListing::limitsAreThoseOfTheClassArrows()
{
    auto *window = m_frame->openWindow<CombinatoricsWindow>();
    QVERIFY(window);
    auto *kinds = part<QComboBox>(window, "tipo");
    // Setting the index does not act as the user's pick, so activated is emitted by hand, as
    // CombinatorWindow::pick does.
    kinds->setCurrentIndex(4);
    emit kinds->activated(4);
    auto *nArrows = part<UpDown>(window, "pelementi");
    auto *classArrows = part<UpDown>(window, "pclasse");
    for (int n = 1; n <= 6; ++n) {
        // setPosition changes only the number box, so changeN is called to bring the class arrows'
        // range in line with it.
        nArrows->setPosition(n);
        window->changeN();
        const Binomial::CombinationLimits limits = m_frame->combinationLimits(n);
        QCOMPARE(limits.maxElements, nArrows->maximum());
        QCOMPARE(limits.minClass, classArrows->minimum());
        QCOMPARE(limits.maxClass, classArrows->maximum());
    }
}

QTEST_MAIN(TestTriangleListing)
#include "tst_trianglelisting.moc"
