/*
 * Drives the whole main frame built by FrameFixture to check how the practice window joins it: it
 * opens by F4 and by the counting menu's command, takes over the case the guide was showing, and
 * its Show me opens the combinatorics window on the same case. init gives each test a fresh frame
 * under its own TestEnvironment and makes that frame the active window, so synthesized keys reach
 * its shortcuts. Tests find windows by searching the frame's children rather than keeping them in
 * fields. cleanup drops the frame before the environment.
 */
#include "combinatorics/combinatoricswindow.h"
#include "guide/guidewindow.h"
#include "practice/practicewindow.h"
#include "support/framefixture.h"
#include "support/shownwindow.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

// The practice in the frame: its command and key, the guide's handover and
// Show me into the listing windows.
class TestPracticeFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f4OpensOnePracticeWindow();
    void commandStandsInTheCountingMenu();
    void guideHandsItsCaseOver_data();
    void guideHandsItsCaseOver();
    void showMeListsTheSmallCase();

private:
    // Searches the frame's children on every call, so it also finds a window opened by a shortcut
    // or a click; it returns null while no practice window exists.
    PracticeWindow *practice() const { return m_frame->findChild<PracticeWindow *>(); }

    // Made in init before the frame and reset in cleanup after it, so the frame never outlives the
    // environment it was built in.
    std::unique_ptr<TestEnvironment> m_environment;
    FrameFixture m_fixture;
    std::unique_ptr<MainFrame> m_frame;
};

void TestPracticeFrame::init()
{
    m_environment = std::make_unique<TestEnvironment>();
    m_frame = m_fixture.createFrame();
    QVERIFY(m_frame);
    // The frame must be the active window, or the F4 sent by keyClick would not reach its
    // shortcut. The wait fails the test if activation never comes.
    QApplication::setActiveWindow(m_frame.get());
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
}

void TestPracticeFrame::cleanup()
{
    m_frame.reset();
    m_environment.reset();
    // Override cursors stack, so each one left set is popped until none remains, and a busy cursor
    // cannot carry over into the next test.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// F4 opens the window in the frame with the focus on its first command; a
// second F4 brings the same one forward.
void TestPracticeFrame::f4OpensOnePracticeWindow()
{
    // The key goes to the frame itself: the shortcut must work with no child window open yet.
    QTest::keyClick(m_frame.get(), Qt::Key_F4);
    PracticeWindow *window = practice();
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Practice"));
    QCOMPARE(m_frame->openChildren(), QList<QWidget *> {window});
    QTRY_COMPARE(QApplication::focusWidget(), window->findChild<QWidget *>(QStringLiteral("startSession")));
    // The second F4 is sent from inside the practice window, where focus now is. The shortcut must
    // still act there and bring the one window forward rather than make another.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QCOMPARE(m_frame->findChildren<PracticeWindow *>().size(), 1);
}

void TestPracticeFrame::commandStandsInTheCountingMenu()
{
    // The counting menu is taken to be the menu bar's last menu. The command must be its last
    // entry, with F4 and the practice window's help topic.
    QMenu *counting = m_frame->menuBar()->actions().last()->menu();
    QVERIFY(counting);
    QAction *command = counting->findChild<QAction *>(QStringLiteral("practiceCommand"));
    QVERIFY(command);
    QCOMPARE(counting->actions().last(), command);
    QCOMPARE(command->text(), QStringLiteral("&Practice"));
    QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F4));
    QCOMPARE(command->property("helpTopic").toInt(), PracticeWindow::HelpTopic);
    // Triggering the action directly, with no key, must be enough to open the window.
    command->trigger();
    QVERIFY(practice());
}

void TestPracticeFrame::guideHandsItsCaseOver_data()
{
    // problem is a row of the guide's problems list; exercise is the text the practice must then
    // show; wrong is typed as the answer, and verdict is what the check must say. The MISSISSIPPI
    // row types the right count and so expects a right verdict. In the flags row, 120 = 5!, which
    // counts the alike flags as different.
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("verdict");
    // Handshakes among 6: C(6, 2) = 15; the ordered count 6·5 = 30.
    QTest::newRow("handshakes") << 9 << "Your problem: combinations C(n, k) = n!/(k!·(n − k)!), with n = 6 and k = 2."
                                << "30" << "30 is not the count (attempt 1).";
    // MISSISSIPPI: 11!/(1!·4!·4!·2!) = 34,650.
    QTest::newRow("MISSISSIPPI")
        << 13 << "Your problem: anagrams, permutations of alike objects n!/(n₁!·n₂!·…·nᵣ!), the word MISSISSIPPI."
        << "34650" << "Right! 34,650 is the count.";
    // Flags, 3 of one colour and 2 of another: 5!/(3!·2!) = 10.
    QTest::newRow("flags") << 14
                           << "Your problem: anagrams, permutations of alike objects n!/(n₁!·n₂!·…·nᵣ!), letters "
                              "counted 3, 2."
                           << "120" << "120 is not the count (attempt 1).";
}

// The guide's outcome: "Check an answer of mine" opens the practice with
// the case as the student's own problem, the caret in the answer.
void TestPracticeFrame::guideHandsItsCaseOver()
{
    QFETCH(int, problem);
    QFETCH(QString, exercise);
    QFETCH(QString, wrong);
    QFETCH(QString, verdict);
    GuideWindow *guide = m_frame->openWindow<GuideWindow>();
    QVERIFY(guide);
    auto *problems = guide->findChild<QComboBox *>(QStringLiteral("problems"));
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice. The
    // signal is therefore emitted by hand, so the guide reacts as it would to a pick.
    problems->setCurrentIndex(problem);
    emit problems->activated(problem);
    auto *check = guide->findChild<QPushButton *>(QStringLiteral("checkAnswer"));
    QVERIFY(check->isVisible());
    QCOMPARE(check->text(), QStringLiteral("Check an &answer of mine"));
    QTest::mouseClick(check, Qt::LeftButton);

    // The practice window the click opened is looked up among the frame's children, not taken from
    // the guide.
    PracticeWindow *window = practice();
    QVERIFY(window);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("exerciseText"))->text(), exercise);
    auto *answer = window->findChild<QLineEdit *>(QStringLiteral("answer"));
    // QTRY waits, because focus may reach the answer field only after the window is shown.
    QTRY_VERIFY(answer->hasFocus());
    QTest::keyClicks(answer, wrong);
    QTest::keyClick(answer, Qt::Key_Return);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("verdict"))->text(), verdict);
}

// Show me on the second step lists the small case in the combinatorics
// window: a committee of 2 from 5, small enough to be its own.
void TestPracticeFrame::showMeListsTheSmallCase()
{
    PracticeWindow *window = m_frame->openWindow<PracticeWindow>();
    QVERIFY(window);
    auto *kinds = window->findChild<QComboBox *>(QStringLiteral("ownModel"));
    // Row 4 of the kind list, with n 5 and k 2, is expected to come back as row 4 of the
    // combinatorics window's tipo list and in its elementi and classe fields.
    kinds->setCurrentIndex(4);
    window->findChild<QSpinBox *>(QStringLiteral("ownN"))->setValue(5);
    window->findChild<QSpinBox *>(QStringLiteral("ownK"))->setValue(2);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("startOwnProblem")), Qt::LeftButton);
    auto *answer = window->findChild<QLineEdit *>(QStringLiteral("answer"));
    // 20 is the ordered count 5·4, a wrong answer, so the next-step button appears. Two presses
    // reach the step with the small case and its Show me button.
    QTest::keyClicks(answer, QStringLiteral("20"));
    QTest::keyClick(answer, Qt::Key_Return);
    auto *next = window->findChild<QPushButton *>(QStringLiteral("nextStep"));
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("showMe")), Qt::LeftButton);
    auto *groupings = m_frame->findChild<CombinatoricsWindow *>();
    QVERIFY(groupings);
    // The combinatorics fields are read only once listingEnded holds.
    QVERIFY(listingEnded());
    QCOMPARE(groupings->findChild<QComboBox *>(QStringLiteral("tipo"))->currentIndex(), 4);
    QCOMPARE(groupings->findChild<QLineEdit *>(QStringLiteral("elementi"))->text(), QStringLiteral("5"));
    QCOMPARE(groupings->findChild<QLineEdit *>(QStringLiteral("classe"))->text(), QStringLiteral("2"));
}

QTEST_MAIN(TestPracticeFrame)
#include "tst_practiceframe.moc"
