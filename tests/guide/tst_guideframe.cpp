/*
 * Drives the main frame through QtTest to check the guide window. F2 or the Counting menu opens a
 * single guide toward the frame's lower right. Its "Show me" button fills in and starts the
 * listing of the combinatorics or anagrams window, a language switch rewords it, and F1 or its
 * Help button opens the guide's help page. Each test gets a fresh TestEnvironment and frame from
 * init, and cleanup destroys the frame before the environment. Helpers find the visible guide or
 * help viewer among the top-level widgets and look up children by object name, so the tests depend
 * on those names.
 */
#include "anagrams/anagramwindow.h"
#include "combinatorics/combinatoricswindow.h"
#include "common/help.h"
#include "common/helpviewer.h"
#include "guide/guidewindow.h"
#include "support/framefixture.h"
#include "support/shownwindow.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <memory>

namespace {

// Scans every top-level widget and returns the first visible GuideWindow, or null when none is
// shown; a hidden guide counts as absent.
GuideWindow *shownGuide()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *guide = qobject_cast<GuideWindow *>(window); guide && guide->isVisible())
            return guide;
    }
    return nullptr;
}

// Finds a child of type T by object name. A null window gives null, but so does a missing child,
// and most callers dereference the result unchecked, so a renamed widget crashes the test instead
// of failing it.
template <typename T = QWidget>
T *part(QWidget *window, const char *name)
{
    return window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

void chooseProblem(GuideWindow *guide, int index)
{
    auto *problems = part<QComboBox>(guide, "problems");
    problems->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice;
    // emitting it by hand runs the guide's handler as if the problem had been picked.
    emit problems->activated(index);
}

// The same scan as shownGuide, for the help viewer.
HelpViewer *helpViewer()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<HelpViewer *>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

} // namespace

class TestGuideFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f2OpensOneGuide();
    void guideOpensAtTheFramesLowerRight();
    void commandStandsInAMenuOfItsOwn();
    void showMeListsInTheCombinatoricsWindow_data();
    void showMeListsInTheCombinatoricsWindow();
    void showMeKeepsTheElementSetOfAnOpenWindow();
    void showMeListsInTheAnagramsWindow_data();
    void showMeListsInTheAnagramsWindow();
    void languageSwitchRewordsTheGuide();
    void helpOpensTheGuidesPage_data();
    void helpOpensTheGuidesPage();

private:
    std::unique_ptr<TestEnvironment> m_environment;
    FrameFixture m_fixture;
    // Made after m_environment in init and reset before it in cleanup, so the frame never outlives
    // the environment.
    std::unique_ptr<MainFrame> m_frame;
};

void TestGuideFrame::init()
{
    m_environment = std::make_unique<TestEnvironment>();
    m_frame = m_fixture.createFrame();
    QVERIFY(m_frame);
    // The frame must be the active window for the key clicks sent to it to reach its window
    // shortcuts such as F2.
    QApplication::setActiveWindow(m_frame.get());
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
}

void TestGuideFrame::cleanup()
{
    m_frame.reset();
    m_environment.reset();
    // A cursor left pushed by one test would carry into the next; the loop empties the whole
    // override stack, however deep it is.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TestGuideFrame::f2OpensOneGuide()
{
    QTest::keyClick(m_frame.get(), Qt::Key_F2);
    GuideWindow *guide = shownGuide();
    QVERIFY(guide);
    QCOMPARE(guide->windowTitle(), QStringLiteral("Which kind is it?"));
    // The guide may already be active when F2 returns, or become active only after more events;
    // either way passes.
    QVERIFY(guide->isActiveWindow() || QTest::qWaitForWindowActive(guide));
    // A second request brings the same guide forward, answers and all.
    QTest::mouseClick(part<QPushButton>(guide, "secondAnswer"), Qt::LeftButton);
    // Gives activation back to the frame so the second F2 reaches the frame's shortcut rather than
    // the guide.
    QApplication::setActiveWindow(m_frame.get());
    QTest::keyClick(m_frame.get(), Qt::Key_F2);
    // The same pointer, a single GuideWindow child and a path still one answer long show that the
    // guide was neither recreated nor reset.
    QCOMPARE(shownGuide(), guide);
    QCOMPARE(m_frame->findChildren<GuideWindow *>().size(), 1);
    QCOMPARE(guide->questionnaire().path().size(), std::size_t(1));
}

// The lists start at the frame's top left: the guide opens away from them.
void TestGuideFrame::guideOpensAtTheFramesLowerRight()
{
    m_frame->openWindow<GuideWindow>();
    GuideWindow *guide = shownGuide();
    QVERIFY(guide);
    const QRect frame = m_frame->frameGeometry();
    const QRect placed = guide->frameGeometry();
    // The guide must lie wholly inside the frame; on failure the message prints the guide's
    // top-left corner.
    QVERIFY2(frame.contains(placed), qPrintable(QStringLiteral("%1 %2").arg(placed.x()).arg(placed.y())));
    QVERIFY(placed.center().x() > frame.center().x());
    QVERIFY(placed.center().y() > frame.center().y());
}

// The help menu keeps its items; the guide and the anagrams come in a menu
// of their own after the five of every language.
void TestGuideFrame::commandStandsInAMenuOfItsOwn()
{
    QStringList helpItems;
    // The whole ordered list of object names is compared, so an item that is added, removed or
    // moved fails the test.
    for (QAction *item : m_frame->findChild<QMenu *>(QStringLiteral("N1"))->actions())
        helpItems << item->objectName();
    QCOMPARE(helpItems, (QStringList {"Guida1", "N10", "email1", "N4", "Sito1", "N3", "Informazioni1"}));

    const QList<QAction *> bar = m_frame->menuBar()->actions();
    // Six top-level menus, with the new one last, which is how bar.last() reaches it.
    QCOMPARE(bar.size(), 6);
    QCOMPARE(bar.last()->text(), QStringLiteral("&Counting"));
    QMenu *counting = bar.last()->menu();
    QVERIFY(counting);
    QStringList items;
    for (QAction *item : counting->actions())
        items << item->objectName();
    QCOMPARE(items, (QStringList {"anagramsCommand", "whichKind", "practiceCommand"}));
    QAction *command = counting->findChild<QAction *>(QStringLiteral("whichKind"));
    QCOMPARE(command->text(), QStringLiteral("&Which kind is it?"));
    QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F2));
    // The action's helpTopic dynamic property must equal GuideWindow::HelpTopic;
    // helpOpensTheGuidesPage then checks that F1 on this action opens the guide's page.
    QCOMPARE(command->property("helpTopic").toInt(), GuideWindow::HelpTopic);
}

void TestGuideFrame::showMeListsInTheCombinatoricsWindow_data()
{
    // problem is the index chosen in the guide's problems box; kind, n, k and count are what the
    // combinatorics window must show afterwards.
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("count");
    // Handshakes among 6: C(6, 2) = 15, within the window's limits.
    QTest::newRow("handshakes, as asked") << 9 << 4 << "6" << "2" << "15";
    // Ice cream, 3 scoops of 4 flavours: C(4 + 3 − 1, 3) = 20.
    QTest::newRow("scoops of ice cream, as asked") << 11 << 5 << "4" << "3" << "20";
    // 8 runners are past the window's 6: the podiums of 6 runners, 6·5·4.
    QTest::newRow("medals of a race, the largest case") << 1 << 0 << "6" << "3" << "120";
    // Rolls of a die: 6^6. The class box of the permutations, disabled,
    // keeps within n − 1.
    QTest::newRow("rolls of a die, permutations with repetition") << 7 << 3 << "6" << "5" << "46656";
}

// Show me chooses the kind, n and the class in the combinatorics window and
// starts its listing, whose labels show the count.
void TestGuideFrame::showMeListsInTheCombinatoricsWindow()
{
    QFETCH(int, problem);
    QFETCH(int, kind);
    QFETCH(QString, n);
    QFETCH(QString, k);
    QFETCH(QString, count);
    m_frame->openWindow<GuideWindow>();
    GuideWindow *guide = shownGuide();
    QVERIFY(guide);
    chooseProblem(guide, problem);
    QTest::mouseClick(part<QPushButton>(guide, "showMe"), Qt::LeftButton);

    auto *window = m_frame->findChild<CombinatoricsWindow *>();
    QVERIFY(window);
    // The labels are read only after listingEnded reports true, since the count is shown once the
    // listing has run.
    QVERIFY(listingEnded());
    QCOMPARE(part<QComboBox>(window, "tipo")->currentIndex(), kind);
    QCOMPARE(part<QLineEdit>(window, "elementi")->text(), n);
    QCOMPARE(part<QLineEdit>(window, "classe")->text(), k);
    QCOMPARE(part<QLabel>(window, "Label1")->text(), QStringLiteral("n = ") + n);
    // The label must end with the count after "  =  ", two spaces on each side; on failure the
    // message shows the whole text.
    QVERIFY2(part<QLabel>(window, "Label3")->text().endsWith(QStringLiteral("  =  ") + count),
             qPrintable(part<QLabel>(window, "Label3")->text()));
    // The guide stays open beside the list it opened.
    QCOMPARE(shownGuide(), guide);
}

void TestGuideFrame::showMeKeepsTheElementSetOfAnOpenWindow()
{
    m_frame->openWindow<CombinatoricsWindow>();
    auto *window = m_frame->findChild<CombinatoricsWindow *>();
    QVERIFY(window);
    // Picks the second element set the way a user would, so the window's own handler runs before
    // the guide acts.
    auto *elements = part<QComboBox>(window, "telementi");
    elements->setCurrentIndex(1);
    emit elements->activated(1);
    m_frame->openWindow<GuideWindow>();
    chooseProblem(shownGuide(), 9);
    QTest::mouseClick(part<QPushButton>(shownGuide(), "showMe"), Qt::LeftButton);
    QVERIFY(listingEnded());
    // Show me reuses the open window: there is still one, its element set stays at index 1, and
    // only the kind moves to 4, the handshakes value from the combinatorics data.
    QCOMPARE(m_frame->findChildren<CombinatoricsWindow *>().size(), 1);
    QCOMPARE(elements->currentIndex(), 1);
    QCOMPARE(part<QComboBox>(window, "tipo")->currentIndex(), 4);
}

void TestGuideFrame::showMeListsInTheAnagramsWindow_data()
{
    QTest::addColumn<int>("problem");
    // input holds an AnagramWindow::Input as an int; counts gives the expected text of the fields
    // count1, count2 and onward.
    QTest::addColumn<int>("input");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QString>("formula");
    // 11!/(1!·4!·4!·2!) = 39916800/(24·24·2) = 34650.
    QTest::newRow("the letters of MISSISSIPPI: the word")
        << 13 << int(AnagramWindow::Input::Word) << "MISSISSIPPI" << QStringList()
        << "P = 11! / (1! · 4! · 4! · 2!) = 34,650";
    // 3 red flags and 2 white: 5!/(3!·2!) = 10, as counts of A and B.
    QTest::newRow("flags in a row: the counts")
        << 14 << int(AnagramWindow::Input::Counts) << QString() << QStringList {"3", "2", "0", "0", "0", "0"}
        << "P = 5! / (3! · 2!) = 10";
}

// Show me sets the anagrams window's input as the user would and starts its
// listing, whose label shows the formula with the count.
void TestGuideFrame::showMeListsInTheAnagramsWindow()
{
    QFETCH(int, problem);
    QFETCH(int, input);
    QFETCH(QString, word);
    QFETCH(QStringList, counts);
    QFETCH(QString, formula);
    m_frame->openWindow<GuideWindow>();
    GuideWindow *guide = shownGuide();
    QVERIFY(guide);
    chooseProblem(guide, problem);
    QTest::mouseClick(part<QPushButton>(guide, "showMe"), Qt::LeftButton);

    auto *window = m_frame->findChild<AnagramWindow *>();
    QVERIFY(window);
    QVERIFY(listingEnded());
    QCOMPARE(int(window->input()), input);
    // Rows that enter counts rather than a word leave word empty, and then the word field is not
    // checked.
    if (!word.isEmpty())
        QCOMPARE(part<QLineEdit>(window, "word")->text(), word);
    // The field names are built from the position, so counts.at(0) is compared with count1; an
    // empty list checks no field.
    for (qsizetype i = 0; i < counts.size(); ++i)
        QCOMPARE(part<QLineEdit>(window, qPrintable(QStringLiteral("count%1").arg(i + 1)))->text(), counts.at(i));
    QCOMPARE(part<QLabel>(window, "formulaLabel")->text(), formula);
    // An anagram problem must be listed in the anagrams window alone, without opening the
    // combinatorics window.
    QVERIFY(m_frame->findChildren<CombinatoricsWindow *>().isEmpty());
    QCOMPARE(shownGuide(), guide);
}

void TestGuideFrame::languageSwitchRewordsTheGuide()
{
    m_frame->openWindow<GuideWindow>();
    GuideWindow *guide = shownGuide();
    // A problem is chosen before the switch so that the test can check the choice survives it.
    chooseProblem(guide, 9);
    m_frame->chooseItalian();
    QCOMPARE(shownGuide(), guide);
    // The change of language reaches the windows as a posted event.
    QTRY_COMPARE(guide->windowTitle(), QStringLiteral("Quale tipo è?"));
    QCOMPARE(part<QLabel>(guide, "outcomeName")->text(), QStringLiteral("Combinazioni semplici"));
    // The answers stay; the count is grouped the Italian way.
    QCOMPARE(part<QComboBox>(guide, "problems")->currentIndex(), 9);
    // Only the end of the count label is compared.
    QVERIFY(part<QLabel>(guide, "count")->text().endsWith(QStringLiteral(" = 15")));
    auto *menu = m_frame->findChild<QMenu *>(QStringLiteral("countingMenu"));
    QCOMPARE(menu->title(), QStringLiteral("&Conteggio"));
    QCOMPARE(menu->findChild<QAction *>(QStringLiteral("whichKind"))->text(), QStringLiteral("&Quale tipo è?"));
}

void TestGuideFrame::helpOpensTheGuidesPage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("how");
    // Three languages by three ways of asking for help give nine rows, each named "language, how".
    for (const char *language : {"Italiano1", "Inglese1", "Francese1"}) {
        for (const char *how : {"F1 in the guide", "its Help button", "F1 on the menu command"})
            QTest::addRow("%s, %s", language, how) << language << how;
    }
}

// The guide's page of the help file of the language in use, and not the
// anagrams' page beside it in the same menu.
void TestGuideFrame::helpOpensTheGuidesPage()
{
    QFETCH(QString, language);
    QFETCH(QString, how);
    // Copies the three help files from ORV_RUNTIME_DIR into the environment's directory;
    // QFile::copy fails when the target already exists, so each row relies on the fresh
    // environment made by init.
    for (const char *name : {"Calcolo orvantis.hlp", "Orvantis analysis.hlp", "Calcul orvantis.hlp"}) {
        QVERIFY(QFile::copy(QStringLiteral(ORV_RUNTIME_DIR "/") + QString::fromUtf8(name),
                            m_environment->filePath(QString::fromUtf8(name))));
    }
    // Switches the language through the action with that object name, as a user choosing it from
    // the menu would.
    m_frame->findChild<QAction *>(language)->trigger();
    if (how == QLatin1String("F1 on the menu command")) {
        auto *menu = m_frame->findChild<QMenu *>(QStringLiteral("countingMenu"));
        // The popup must be exposed before key events reach it, and whichKind made its active
        // action so that F1 applies to that command.
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(m_frame->findChild<QAction *>(QStringLiteral("whichKind")));
        QTest::keyClick(menu, Qt::Key_F1);
        menu->close();
    } else {
        m_frame->openWindow<GuideWindow>();
        GuideWindow *guide = shownGuide();
        QVERIFY(guide);
        if (how == QLatin1String("F1 in the guide")) {
            // The guide shares its activation with the frame: make it the
            // window that takes the keys.
            QApplication::setActiveWindow(guide);
            // Activation arrives through events, so the test waits for it before sending F1.
            QTRY_COMPARE(QApplication::activeWindow(), guide);
            QTest::keyClick(guide, Qt::Key_F1);
        } else {
            QTest::mouseClick(part<QPushButton>(guide, "help"), Qt::LeftButton);
        }
    }
    // Help must leave a visible viewer whose current page id is "guide".
    QVERIFY(helpViewer());
    QCOMPARE(helpViewer()->currentPageId(), QStringLiteral("guide"));
}

QTEST_MAIN(TestGuideFrame)
#include "tst_guideframe.moc"
