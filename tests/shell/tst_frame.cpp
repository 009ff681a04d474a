/*
 * Drives the main frame through its timed title phase and then its menu commands, checking the
 * frame's geometry, language, child windows, modal dialogs and saved settings. FrameFixture builds
 * either a title-phase frame or a ready frame, records the cursor moves and the links the frame
 * opens, and decides whether a link is taken. Each test gets a fresh TestEnvironment from init,
 * which cleanup destroys. The helpers in the anonymous namespace find the frame's parts by object
 * name. ModalAnswerer catches each modal dialog, records it and closes it so that the triggering
 * command returns.
 */
#include "support/framefixture.h"
#include "support/modalanswerer.h"
#include "support/testenvironment.h"

#include "binomial/binomialwindow.h"
#include "combinatorics/combinatoricswindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

// Qt Test runs the private slots in declaration order, calling init before each test function and
// cleanup after it; each _data slot supplies the rows for the function named like it.
class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void titleWindowIsCentredAndBlue();
    void titleShowsAuthorLinesAfterFortyOneTicks();
    void frameAppearsAfterTwentyFiveMoreTicks();
    void frameLayoutMetricsFollowTheFont();
    void backgroundPictureIsDecodedAndShown_data();
    void backgroundPictureIsDecodedAndShown();
    void menuCaptionsFollowTheLanguage_data();
    void menuCaptionsFollowTheLanguage();
    void languageSwitchClosesEveryChildWindow();
    void backgroundFollowsTheChildWindows();
    void eachChildWindowOpensOnceFromItsCommand_data();
    void eachChildWindowOpensOnceFromItsCommand();
    void examplesOpenOneCombinatoricsWindow();
    void binomialOpensOneWindowThatStartsAfreshAfterClosing();
    void closeAllWithoutChildrenShowsTheBackground();
    void previousAndNextActivateTheOtherChild();
    void windowMenuListsTheChildWindows();
    void windowMenuChecksTheActiveWindow();
    void hintsCommandTogglesTheSharedFlag();
    void calculatorCommandRunsTheDialogModally();
    void aboutCommandGivesTheOkButtonTheHand();
    void mailAndHomePageMinimiseOnlyWhenTheDesktopTookTheLink_data();
    void mailAndHomePageMinimiseOnlyWhenTheDesktopTookTheLink();
    void exitClosesTheFrameAndItsChildren();
    void exitKeepsTheDefaultLanguageForTheNextStart();

private:
    // A fresh working directory for each test, so that a settings file one
    // test leaves behind cannot start the next one in another language.
    std::unique_ptr<TestEnvironment> m_environment;
    // Unlike the environment, init does not replace this; tests read its cursorPositions and
    // openedUrls and set its linksHaveAHandler flag.
    FrameFixture m_fixture;
};

namespace {

// The offscreen screen is 800 x 800. The maximised frame's client area is
// 796 x 796 inside its 2-pixel border and 796 x 778 below the 18-pixel menu
// bar of the 11-pixel dialog face, whose text is 13 pixels high.
constexpr int ChildWidth = 792;
// Each size is 4 pixels less than the client area: 796 - 4 = 792 and 778 - 4 = 774.
constexpr int ChildHeight = 774;

// The five menus of each language, then the program's own counting menu.
const QStringList EnglishMenuBar {u"&File"_qs, u"&Examples"_qs, u"&Newton's binomial"_qs, u"&Windows"_qs,
                                  u"   ?   "_qs, u"&Counting"_qs};
// Only the "   ?   " caption is the same in every language; the counting menu's caption is
// translated too.
const QStringList FrenchMenuBar {u"&Fichier"_qs, u"&Exemples"_qs, u"&Binôme de Newton"_qs, u"F&enêtres"_qs,
                                 u"   ?   "_qs, u"&Dénombrement"_qs};

// These lookups search the whole object tree by object name and return null when nothing matches;
// the tests dereference the result without checking.
QMdiArea *area(MainFrame &frame)
{
    return frame.findChild<QMdiArea *>(QStringLiteral("mdiArea"));
}

QLabel *background(MainFrame &frame)
{
    return frame.findChild<QLabel *>(QStringLiteral("Immatem"));
}

QAction *item(MainFrame &frame, const char *name)
{
    return frame.findChild<QAction *>(QString::fromLatin1(name));
}

template <typename T>
T *part(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// Captions keep their '&' mnemonic marks and follow the menu bar's order, so they compare directly
// with the lists above.
QStringList menuBarCaptions(MainFrame &frame)
{
    QStringList captions;
    for (QAction *top : frame.menuBar()->actions())
        captions << top->text();
    return captions;
}

// The entries that the window menu lists for the open child windows, as the
// user sees the menu open.
QList<QAction *> windowListEntries(MainFrame &frame)
{
    auto *windowMenu = frame.findChild<QMenu *>(QStringLiteral("Finestre1"));
    // Emitting the signal runs whatever is connected to it without showing the menu, so the list
    // is rebuilt as it would be on opening.
    emit windowMenu->aboutToShow();
    QList<QAction *> entries;
    for (QAction *action : windowMenu->actions()) {
        const QString text = action->text();
        // Only entries such as "&1 ..." count: the leading '&' followed by a digit marks a window
        // entry, and the size check guards at(1) on one-character texts.
        if (text.size() > 1 && text.at(0) == QLatin1Char('&') && text.at(1).isDigit())
            entries << action;
    }
    return entries;
}

QStringList checkedEntries(MainFrame &frame)
{
    QStringList checked;
    for (QAction *entry : windowListEntries(frame)) {
        if (entry->isChecked())
            checked << entry->text();
    }
    return checked;
}

// Lets deferred deletions of closed windows happen.
void settle()
{
    // deleteLater deletions are not run by processEvents alone, so they are sent explicitly first;
    // processEvents then delivers whatever those deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void clickArrow(QWidget *arrows, bool up)
{
    // Clicks the upper or the lower half of the arrow widget: for a 20-pixel height, y is 5 for up
    // and 15 for down.
    const int y = up ? arrows->height() / 4 : arrows->height() * 3 / 4;
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, y));
}

} // namespace

void TestFrame::init()
{
    // Each test gets a new working directory, so files written by one test are gone before the
    // next one starts.
    m_environment = std::make_unique<TestEnvironment>();
}

void TestFrame::cleanup()
{
    // Destroying the environment here comes after the test's own frame has gone out of scope at
    // the end of the test function.
    m_environment.reset();
}

void TestFrame::titleWindowIsCentredAndBlue()
{
    auto frame = m_fixture.createTitle();
    // (800 - 445) / 2 and (800 - 280) * 5 / 12.
    QCOMPARE(frame->geometry(), QRect(177, 216, 445, 280));
    // The title phase has no window decorations and hides both the menu bar and every top-level
    // menu.
    QVERIFY(frame->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!frame->menuBar()->isVisible());
    for (QAction *top : frame->menuBar()->actions())
        QVERIFY(!top->isVisible());

    auto *cover = frame->findChild<QWidget *>(QStringLiteral("Imatem"));
    QVERIFY(cover);
    QCOMPARE(cover->cursor().shape(), Qt::BlankCursor);
    // The grab is of the whole frame; (5, 5) lies inside the cover widget.
    QCOMPARE(frame->grab().toImage().pixelColor(5, 5), QColor(0, 0, 255));

    auto *line1 = frame->findChild<QLabel *>(QStringLiteral("Label1"));
    auto *line2 = frame->findChild<QLabel *>(QStringLiteral("Label4"));
    QCOMPARE(line1->text(), QStringLiteral("ORVANTIS"));
    QCOMPARE(line2->text(), QStringLiteral("ANALYSIS"));
    QCOMPARE(line1->font().pixelSize(), 48);
    // The 48-pixel lines are 54 pixels high: (280 - 2 * 54) / 2 - 5 = 81 and
    // 81 + 54 + 5 = 140; each is centred on the 445-pixel width.
    QCOMPARE(line1->geometry(), QRect(102, 81, 241, 54));
    // (445 - 241) / 2 = 102 and (445 - 232) / 2 = 106, rounded down by integer division.
    QCOMPARE(line2->geometry(), QRect(106, 140, 232, 54));
}

void TestFrame::titleShowsAuthorLinesAfterFortyOneTicks()
{
    auto frame = m_fixture.createTitle();
    auto *author = frame->findChild<QLabel *>(QStringLiteral("Label2"));
    auto *school = frame->findChild<QLabel *>(QStringLiteral("Label3"));
    // Forty ticks leave the author line hidden; the forty-first shows it and ends the first phase.
    for (int tick = 0; tick < 40; ++tick)
        frame->onFirstPhaseTick();
    QVERIFY(author->isHidden());
    frame->onFirstPhaseTick();
    // titleTicks counts ticks of both phases together.
    QCOMPARE(int(frame->titleTicks()), 41);
    QVERIFY(!author->isHidden());
    QVERIFY(!school->isHidden());
    // Centred across the 445-pixel title, 15 from its top and bottom: 280 -
    // 19 - 15 for the 19-pixel school line.
    QCOMPARE(author->pos(), QPoint((445 - author->width()) / 2, 15));
    QCOMPARE(school->height(), 19);
    QCOMPARE(school->pos(), QPoint((445 - school->width()) / 2, 246));
    // The first timer is spent: further ticks of it change nothing.
    frame->onFirstPhaseTick();
    QCOMPARE(int(frame->titleTicks()), 41);
}

void TestFrame::frameAppearsAfterTwentyFiveMoreTicks()
{
    auto frame = m_fixture.createTitle();
    // The first phase ends after 41 ticks; the second needs 25 more, 41 + 25 = 66, before the
    // title labels and cover are deleted.
    for (int tick = 0; tick < 41; ++tick)
        frame->onFirstPhaseTick();
    for (int tick = 0; tick < 24; ++tick)
        frame->onSecondPhaseTick();
    // After 24 second-phase ticks the title labels are still there and the menu bar is still
    // hidden.
    QVERIFY(frame->findChild<QLabel *>(QStringLiteral("Label1")));
    QVERIFY(!frame->menuBar()->isVisible());

    frame->onSecondPhaseTick();
    QCOMPARE(int(frame->titleTicks()), 66);
    QVERIFY(!frame->findChild<QLabel *>(QStringLiteral("Label1")));
    QVERIFY(!frame->findChild<QWidget *>(QStringLiteral("Imatem")));
    // Polled, because the frame becomes ready only once events have been processed after the last
    // tick.
    QTRY_VERIFY(frame->isFrameReady());

    QVERIFY(frame->windowState() & Qt::WindowMaximized);
    // The ready frame can be minimised but not maximised, although it starts maximised.
    QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(frame->windowFlags() & Qt::FramelessWindowHint));
    QVERIFY(frame->menuBar()->isVisible());
    for (QAction *top : frame->menuBar()->actions())
        QVERIFY(top->isVisible());
    QVERIFY(background(*frame)->isVisible());

    // Half the 796-pixel client width, a tenth of the 778-pixel client height.
    QCOMPARE(m_fixture.cursorPositions, QList<QPoint> {QPoint(398, 77)});
}

void TestFrame::frameLayoutMetricsFollowTheFont()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    // The metrics are shared run state that creating the frame fills in, not members of the frame
    // itself.
    const ChildMetrics &state = runState().metrics;
    // From the 13-pixel text height: 2 * 13, 13 + 4, (26 - 17) / 2.
    QCOMPARE(state.StatusBarHeight, 26);
    QCOMPARE(state.StatusPanelHeight, 17);
    QCOMPARE(state.StatusPanelTop, 4);
    QCOMPARE(state.ChildWidth, ChildWidth);
    QCOMPARE(state.ChildHeight, ChildHeight);
    // The background label is 3 pixels taller than a child window: 774 + 3 = 777.
    QCOMPARE(background(*frame)->geometry(), QRect(0, 0, ChildWidth, ChildHeight + 3));
}

void TestFrame::backgroundPictureIsDecodedAndShown_data()
{
    // Pixels of resources/pictures/background.jpg as ImageMagick decodes it.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    // Each row pairs a point in the 270 x 190 picture with the colour expected there.
    QTest::newRow("black ground") << QPoint(0, 0) << QColor(0, 0, 0);
    QTest::newRow("white square") << QPoint(193, 150) << QColor(255, 255, 255);
    QTest::newRow("olive square") << QPoint(227, 78) << QColor(126, 135, 0);
    QTest::newRow("green square") << QPoint(100, 35) << QColor(0, 135, 0);
    QTest::newRow("dark red square") << QPoint(125, 40) << QColor(126, 0, 0);
    QTest::newRow("edge of a green square") << QPoint(107, 21) << QColor(2, 130, 9);
}

void TestFrame::backgroundPictureIsDecodedAndShown()
{
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    QLabel *label = background(*frame);
    QVERIFY(label->isVisible());
    // The decoded pixmap is checked first, then the same pixel as drawn on screen.
    const QImage picture = label->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(270, 190));
    QCOMPARE(picture.pixelColor(point), colour);

    // Drawn unscaled in the middle of the 792 x 777 label:
    // ((792 - 270) / 2, (777 - 190) / 2).
    const QPoint topLeft(261, 293);
    // For the white square, (261, 293) + (193, 150) = (454, 443) on the label.
    QCOMPARE(label->grab().toImage().pixelColor(topLeft + point), colour);
}

void TestFrame::menuCaptionsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("title");
    // Each row names the command's action, the expected menu bar captions, and the title that the
    // window, the application name and the help file all follow.
    QTest::newRow("French") << "Francese1" << FrenchMenuBar << u"Calcul orvantis"_qs;
    QTest::newRow("Italian") << "Italiano1"
        << QStringList {u"&Archivio"_qs, u"&Esempi"_qs, u"&Binomio di Newton"_qs, u"&Finestre"_qs, u"   ?   "_qs,
                        u"&Conteggio"_qs}
        << u"Calcolo orvantis"_qs;
    QTest::newRow("English") << "Inglese1" << EnglishMenuBar << u"Orvantis analysis"_qs;
}

void TestFrame::menuCaptionsFollowTheLanguage()
{
    QFETCH(QString, command);
    QFETCH(QStringList, captions);
    QFETCH(QString, title);
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    // The default-language mark is set before the switch, so the last check shows that the switch
    // does not clear it.
    item(*frame, "Linguapredefinita1")->trigger();
    item(*frame, qPrintable(command))->trigger();
    QCOMPARE(menuBarCaptions(*frame), captions);
    QCOMPARE(frame->windowTitle(), title);
    QCOMPARE(QCoreApplication::applicationName(), title);
    // The help file's name is the title with ".hlp" added.
    QCOMPARE(frame->help().file(), title + QStringLiteral(".hlp"));
    // The default-language mark survives the switch.
    QVERIFY(item(*frame, "Linguapredefinita1")->isChecked());
}

void TestFrame::languageSwitchClosesEveryChildWindow()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    frame->openWindow<CombinatoricsWindow>();
    frame->openWindow<BinomialWindow>();
    QCOMPARE(area(*frame)->subWindowList().size(), 2);
    // The background is hidden while any child window is open.
    QVERIFY(background(*frame)->isHidden());

    frame->chooseFrench();
    // Pending deletions run before the sub-window list and the background are checked.
    settle();
    QVERIFY(area(*frame)->subWindowList().isEmpty());
    QVERIFY(frame->openChildren().isEmpty());
    QVERIFY(background(*frame)->isVisible());
    QCOMPARE(int(runState().language), int(Language::French));

    // Choosing the current language again still closes the children.
    frame->openWindow<CombinatoricsWindow>();
    frame->chooseFrench();
    settle();
    QVERIFY(area(*frame)->subWindowList().isEmpty());
}

void TestFrame::backgroundFollowsTheChildWindows()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    QWidget *picture = background(*frame);
    QWidget *combinatorics = frame->openWindow<CombinatoricsWindow>();
    QCOMPARE(frame->openChildren(), QList<QWidget *> {combinatorics});
    QVERIFY(picture->isHidden());
    QWidget *binomial = frame->openWindow<BinomialWindow>();
    QCOMPARE(frame->openChildren(), (QList<QWidget *> {combinatorics, binomial}));

    QList<QMdiSubWindow *> windows = area(*frame)->subWindowList();
    // openChildren drops a closed window at once, while the background only follows after the
    // deferred deletions have run.
    windows.at(0)->close();
    QCOMPARE(frame->openChildren(), QList<QWidget *> {binomial});
    settle();
    // Still hidden, because the binomial window is open.
    QVERIFY(picture->isHidden());
    windows.at(1)->close();
    QVERIFY(frame->openChildren().isEmpty());
    settle();
    QVERIFY(picture->isVisible());
}

void TestFrame::eachChildWindowOpensOnceFromItsCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("sizeable");
    // Each row gives the command's action name, the object name of the child widget it opens, and
    // whether the title bar has minimise and maximise buttons.
    QTest::newRow("Esempi1: combinatorics, close button only") << "Esempi1" << "combina" << false;
    QTest::newRow("Binomio1: binomial, all three buttons") << "Binomio1" << "binomio" << true;
    QTest::newRow("anagramsCommand: anagrams, close button only") << "anagramsCommand" << "anagrams" << false;
}

// Each child window's command opens it once, with the title bar it asks
// for. A closed window no longer counts, although it is destroyed later: the
// command opens a new one at once.
void TestFrame::eachChildWindowOpensOnceFromItsCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(bool, sizeable);
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    item(*frame, qPrintable(command))->trigger();
    // A second trigger while the window is open adds no second sub-window.
    item(*frame, qPrintable(command))->trigger();
    const QList<QMdiSubWindow *> windows = area(*frame)->subWindowList();
    QCOMPARE(windows.size(), 1);
    // QPointer becomes null when the widget is destroyed, which shows when the deferred deletion
    // happens.
    QPointer<QWidget> first = windows.at(0)->widget();
    QCOMPARE(first->objectName(), window);
    QCOMPARE(frame->openChildren(), QList<QWidget *> {first});
    const Qt::WindowFlags flags = windows.at(0)->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), sizeable);
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), sizeable);

    windows.at(0)->close();
    // The closed widget still exists here, yet the command below opens a new window instead of
    // reusing it.
    QVERIFY(first);
    item(*frame, qPrintable(command))->trigger();
    QCOMPARE(frame->openChildren().size(), 1);
    QVERIFY(frame->openChildren().at(0) != first);
    QCOMPARE(frame->openChildren().at(0)->objectName(), window);
    settle();
    // Only the deferred deletion destroys the closed widget.
    QVERIFY(!first);
    QCOMPARE(area(*frame)->subWindowList().size(), 1);
}

void TestFrame::examplesOpenOneCombinatoricsWindow()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    frame->openWindow<CombinatoricsWindow>();
    QCOMPARE(area(*frame)->subWindowList().size(), 1);
    QMdiSubWindow *combinatorics = area(*frame)->subWindowList().at(0);
    QVERIFY(qobject_cast<CombinatoricsWindow *>(combinatorics->widget()));
    // A child fills the area at the origin with the 792 x 774 size derived above.
    QCOMPARE(combinatorics->geometry(), QRect(0, 0, ChildWidth, ChildHeight));
    QVERIFY(combinatorics->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(combinatorics->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    frame->openWindow<BinomialWindow>();
    QVERIFY(area(*frame)->activeSubWindow() != combinatorics);
    // Minimising the window and moving the focus to the other child shows that reopening restores
    // and activates the existing window rather than making a second one.
    combinatorics->showMinimized();
    frame->openWindow<CombinatoricsWindow>();
    QCOMPARE(area(*frame)->subWindowList().size(), 2);
    QCOMPARE(frame->findChildren<CombinatoricsWindow *>().size(), 1);
    QCOMPARE(area(*frame)->activeSubWindow(), combinatorics);
    QVERIFY(!combinatorics->isMinimized());
}

void TestFrame::binomialOpensOneWindowThatStartsAfreshAfterClosing()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    frame->openWindow<BinomialWindow>();
    QCOMPARE(area(*frame)->subWindowList().size(), 1);
    QMdiSubWindow *binomial = area(*frame)->subWindowList().at(0);
    auto *window = qobject_cast<BinomialWindow *>(binomial->widget());
    QVERIFY(window);
    QCOMPARE(binomial->geometry(), QRect(0, 0, ChildWidth, ChildHeight));
    // A sizeable window with all three title-bar buttons.
    QVERIFY(binomial->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(binomial->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(binomial->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Coefficient mode and n one up from its 4.
    QTest::keyClick(part<QComboBox>(window, "tipo"), Qt::Key_Down);
    // "ppotenza" is the arrow widget beside the "potenza" field; clicking its upper half raises n
    // from 4 to 5.
    clickArrow(part<QWidget>(window, "ppotenza"), true);
    QCOMPARE(part<QComboBox>(window, "tipo")->currentIndex(), 1);
    QCOMPARE(part<QLineEdit>(window, "potenza")->text(), QStringLiteral("5"));

    frame->openWindow<CombinatoricsWindow>();
    frame->openWindow<BinomialWindow>();
    QCOMPARE(frame->findChildren<BinomialWindow *>().size(), 1);
    QCOMPARE(area(*frame)->activeSubWindow(), binomial);
    // Reopening an open binomial window keeps what was entered in it.
    QCOMPARE(part<QLineEdit>(window, "potenza")->text(), QStringLiteral("5"));

    binomial->close();
    // Only after the deletion has run does the next open build a new window, which starts from
    // index 0 and n = 4.
    settle();
    frame->openWindow<BinomialWindow>();
    window = frame->findChild<BinomialWindow *>();
    QVERIFY(window);
    QCOMPARE(part<QComboBox>(window, "tipo")->currentIndex(), 0);
    QCOMPARE(part<QLineEdit>(window, "potenza")->text(), QStringLiteral("4"));
}

void TestFrame::closeAllWithoutChildrenShowsTheBackground()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    // Hiding the picture by hand shows that closing all windows with no children still makes it
    // visible again.
    background(*frame)->hide();
    frame->closeAllWindows();
    QVERIFY(background(*frame)->isVisible());
}

void TestFrame::previousAndNextActivateTheOtherChild()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    frame->openWindow<CombinatoricsWindow>();
    frame->openWindow<BinomialWindow>();
    const QList<QMdiSubWindow *> windows = area(*frame)->subWindowList();
    // The window opened last is the active one.
    QCOMPARE(area(*frame)->activeSubWindow(), windows.at(1));
    // With two children, previous and next both reach the other window.
    frame->activatePreviousWindow();
    QCOMPARE(area(*frame)->activeSubWindow(), windows.at(0));
    frame->activateNextWindow();
    QCOMPARE(area(*frame)->activeSubWindow(), windows.at(1));
}

void TestFrame::windowMenuListsTheChildWindows()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    // Without children the window menu has no numbered entries.
    QVERIFY(windowListEntries(*frame).isEmpty());
    frame->openWindow<CombinatoricsWindow>();
    frame->openWindow<BinomialWindow>();
    const QList<QAction *> entries = windowListEntries(*frame);
    QStringList listed;
    for (QAction *entry : entries)
        listed << entry->text();
    // Each window under its caption: the program title and the product name.
    QCOMPARE(listed, (QStringList {u"&1 Orvantis analysis"_qs, u"&2 ORVANTIS ANALYSIS"_qs}));
    // Triggering an entry activates the window it lists.
    entries.at(0)->trigger();
    QCOMPARE(area(*frame)->activeSubWindow(), area(*frame)->subWindowList().at(0));
}

void TestFrame::windowMenuChecksTheActiveWindow()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    frame->openWindow<CombinatoricsWindow>();
    frame->openWindow<BinomialWindow>();
    // Only the entry of the active window is checked, and the check moves with activation.
    QCOMPARE(checkedEntries(*frame), QStringList {u"&2 ORVANTIS ANALYSIS"_qs});
    frame->activatePreviousWindow();
    QCOMPARE(checkedEntries(*frame), QStringList {u"&1 Orvantis analysis"_qs});
}

void TestFrame::hintsCommandTogglesTheSharedFlag()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    // Triggering the action flips the shared showHints flag and the action's own check mark
    // together.
    QAction *hints = item(*frame, "Mostrasuggerimenti1");
    QVERIFY(hints->isChecked());
    hints->trigger();
    QVERIFY(!runState().showHints);
    QVERIFY(!hints->isChecked());
    hints->trigger();
    QVERIFY(runState().showHints);
}

void TestFrame::calculatorCommandRunsTheDialogModally()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    QPointer<QWidget> shown;
    QString caption;
    bool onTop = false;
    QSize size;
    // The callback runs while the dialog is modal: it records the caption, the stays-on-top flag
    // and the size, then rejects so that the command returns.
    ModalAnswerer answerer([&](QWidget *modal) {
        shown = modal;
        caption = modal->windowTitle();
        onTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        size = modal->size();
        static_cast<QDialog *>(modal)->reject();
    });
    item(*frame, "Calcolatrice1")->trigger();

    QCOMPARE(answerer.classes, QStringList {QStringLiteral("CalculatorWindow")});
    QCOMPARE(caption, QStringLiteral("Calculator"));
    QVERIFY(onTop);
    QCOMPARE(size, QSize(281, 404));
    // The dialog no longer exists once the command has returned.
    QVERIFY(shown.isNull());
}

void TestFrame::aboutCommandGivesTheOkButtonTheHand()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    QPointer<QWidget> shown;
    QCursor okCursor;
    ModalAnswerer answerer([&](QWidget *modal) {
        shown = modal;
        if (auto *ok = modal->findChild<QPushButton *>(QStringLiteral("BitBtn1")))
            okCursor = ok->cursor();
        // Accepting closes the About box after its OK button's cursor has been read.
        static_cast<QDialog *>(modal)->accept();
    });
    item(*frame, "Informazioni1")->trigger();

    QCOMPARE(answerer.classes, QStringList {QStringLiteral("AboutBox")});
    QCOMPARE(okCursor.shape(), Qt::BitmapCursor);
    // The cursor's picture must match the one in the program's resources, with its hot spot at the
    // top-left corner.
    QCOMPARE(okCursor.pixmap().toImage(), QPixmap(QStringLiteral(":/pictures/destra.png")).toImage());
    QCOMPARE(okCursor.hotSpot(), QPoint(0, 0));
    QVERIFY(shown.isNull());
}

void TestFrame::mailAndHomePageMinimiseOnlyWhenTheDesktopTookTheLink_data()
{
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("message");
    const QString mail = QStringLiteral("mailto:contributors@orvantis.example.org");
    const QString site = QStringLiteral("https://orvantis.example.org/");
    // Each row gives the action, the language to switch to first, whether a desktop handler takes
    // the link, the link itself, and the message expected when no handler takes it.
    QTest::newRow("e-mail taken by a mail program") << "email1" << "Inglese1" << true << mail << QString();
    QTest::newRow("home page taken by a browser") << "Sito1" << "Inglese1" << true << site << QString();
    QTest::newRow("e-mail with no mail program")
        << "email1" << "Inglese1" << false << mail
        << "This computer has no e-mail program set up to write to contributors@orvantis.example.org.";
    QTest::newRow("home page with no browser")
        << "Sito1" << "Inglese1" << false << site
        << "This computer has no web browser set up to open https://orvantis.example.org/.";
    QTest::newRow("e-mail with no mail program, in Italian")
        << "email1" << "Italiano1" << false << mail
        << "Su questo computer non \u00E8 configurato alcun programma di posta per scrivere a "
           "contributors@orvantis.example.org.";
    QTest::newRow("home page with no browser, in French")
        << "Sito1" << "Francese1" << false << site
        << "Aucun navigateur web n'est configur\u00E9 sur cet ordinateur pour ouvrir https://orvantis.example.org/.";
}

void TestFrame::mailAndHomePageMinimiseOnlyWhenTheDesktopTookTheLink()
{
    QFETCH(QString, itemName);
    QFETCH(QString, language);
    QFETCH(bool, handled);
    QFETCH(QString, url);
    QFETCH(QString, message);
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    item(*frame, language.toLatin1().constData())->trigger();
    // The fixture records every link that the frame asks to open and answers with this flag.
    m_fixture.linksHaveAHandler = handled;
    // Without a callback, the answerer collects the text of each message box that appears.
    ModalAnswerer answerer;
    item(*frame, itemName.toLatin1().constData())->trigger();

    QCOMPARE(m_fixture.openedUrls, QList<QUrl> {QUrl(url)});
    // The frame is minimised only when the link was taken.
    QCOMPARE(bool(frame->windowState() & Qt::WindowMinimized), handled);
    // An empty message in the row means that no message box may appear.
    QCOMPARE(answerer.messages, message.isEmpty() ? QStringList() : QStringList {message});
}

void TestFrame::exitClosesTheFrameAndItsChildren()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    frame->openWindow<CombinatoricsWindow>();
    item(*frame, "Uscita1")->trigger();
    // No window is left that would keep the program running.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible() || !window->testAttribute(Qt::WA_QuitOnClose),
                 qPrintable(window->objectName()));
    // A first run that changed nothing leaves no settings file, nor a folder
    // for one.
    QVERIFY(!QFile::exists(m_environment->filePath(QStringLiteral("Orvantis.cfg"))));
    QVERIFY(!QFile::exists(m_environment->xdg().userConfig() + QStringLiteral("/orvantis")));
}

void TestFrame::exitKeepsTheDefaultLanguageForTheNextStart()
{
    // A portable setup makes the program keep its settings file in the working directory, where
    // filePath finds it.
    QVERIFY(m_environment->makePortable());
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    item(*frame, "Francese1")->trigger();
    // The default-language mark is set after choosing French, so the exit saves French as the next
    // start's language.
    item(*frame, "Linguapredefinita1")->trigger();
    QVERIFY(item(*frame, "Linguapredefinita1")->isChecked());
    item(*frame, "Uscita1")->trigger();

    QFile settings(m_environment->filePath(QStringLiteral("Orvantis.cfg")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // Tool-tips on, French, no language file.
    QCOMPARE(settings.readAll(), QByteArray("\x01\x02\x00", 3) + QByteArray(200, '\0'));

    // The first frame is destroyed before the second one is built, and the second reads the saved
    // settings when it starts.
    frame.reset();
    frame = m_fixture.createFrame();
    QVERIFY(frame);
    QCOMPARE(menuBarCaptions(*frame), FrenchMenuBar);
    QCOMPARE(frame->windowTitle(), QStringLiteral("Calcul orvantis"));
    // After the restart the frame shows French while its default-language mark is unchecked.
    QVERIFY(!item(*frame, "Linguapredefinita1")->isChecked());
}

// QTEST_MAIN creates the QApplication and runs the slots; the moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
