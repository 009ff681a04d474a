#include "support/framefixture.h"

#include "common/fonts.h"
#include "common/help.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QScreen>
#include <QTest>

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void titleWindowIsCentredAndBlue();
    void titleShowsAuthorLinesAfterFortyOneTicks();
    void frameAppearsAfterTwentyFiveMoreTicks();
    void frameLayoutMetricsFollowTheFont();
    void menuCaptionsFollowTheLanguage_data();
    void menuCaptionsFollowTheLanguage();
    void languageSwitchClosesEveryChildWindow();
    void backgroundFollowsTheChildWindows();
    void openingAnOpenChildBringsItToTheFront();
    void closeAllWithoutChildrenShowsTheBackground();
    void previousAndNextActivateTheOtherChild();
    void windowMenuListsTheChildWindows();
    void hintsCommandTogglesTheSharedFlag();
    void mailAndHomePageGoToTheDesktopAndMinimise_data();
    void mailAndHomePageGoToTheDesktopAndMinimise();
    void exitClosesTheFrameAndItsChildren();

private:
    FrameFixture m_fixture;
};

namespace {

QMdiArea *area(Tmatematica &frame)
{
    return frame.findChild<QMdiArea *>(QStringLiteral("mdiArea"));
}

QWidget *background(Tmatematica &frame)
{
    return frame.findChild<QWidget *>(QStringLiteral("Immatem"));
}

QAction *item(Tmatematica &frame, const char *name)
{
    return frame.findChild<QAction *>(QString::fromLatin1(name));
}

QStringList menuBarCaptions(Tmatematica &frame)
{
    QStringList captions;
    for (QAction *top : frame.menuBar()->actions())
        captions << top->text();
    return captions;
}

// Lets deferred deletions of closed windows happen.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

void TestFrame::titleWindowIsCentredAndBlue()
{
    auto frame = m_fixture.createTitle();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(frame->geometry(), QRect((screen.width() - 445) / 2, (screen.height() - 280) * 5 / 12, 445, 280));
    QVERIFY(frame->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!frame->menuBar()->isVisible());
    for (QAction *top : frame->menuBar()->actions())
        QVERIFY(!top->isVisible());

    auto *cover = frame->findChild<QWidget *>(QStringLiteral("Imatem"));
    QVERIFY(cover);
    QCOMPARE(cover->cursor().shape(), Qt::BlankCursor);
    QCOMPARE(frame->grab().toImage().pixelColor(5, 5), QColor(0, 0, 255));

    auto *line1 = frame->findChild<QLabel *>(QStringLiteral("Label1"));
    auto *line2 = frame->findChild<QLabel *>(QStringLiteral("Label4"));
    QCOMPARE(line1->text(), QStringLiteral("ORVANTIS"));
    QCOMPARE(line2->text(), QStringLiteral("ANALYSIS"));
    QCOMPARE(line1->font().pixelSize(), 48);
    QCOMPARE(line1->y(), (280 - 2 * line1->height()) / 2 - 5);
    QCOMPARE(line2->y(), line1->y() + line1->height() + 5);
    QCOMPARE(line1->x(), (445 - line1->width()) / 2);
}

void TestFrame::titleShowsAuthorLinesAfterFortyOneTicks()
{
    auto frame = m_fixture.createTitle();
    auto *author = frame->findChild<QLabel *>(QStringLiteral("Label2"));
    auto *school = frame->findChild<QLabel *>(QStringLiteral("Label3"));
    for (int tick = 0; tick < 40; ++tick)
        frame->Timer3Timer();
    QVERIFY(author->isHidden());
    frame->Timer3Timer();
    QCOMPARE(int(frame->titleTicks()), 41);
    QVERIFY(!author->isHidden());
    QVERIFY(!school->isHidden());
    QCOMPARE(author->y(), 15);
    QCOMPARE(school->y(), 280 - school->height() - 15);
    // The first timer is spent: further ticks of it change nothing.
    frame->Timer3Timer();
    QCOMPARE(int(frame->titleTicks()), 41);
}

void TestFrame::frameAppearsAfterTwentyFiveMoreTicks()
{
    auto frame = m_fixture.createTitle();
    for (int tick = 0; tick < 41; ++tick)
        frame->Timer3Timer();
    for (int tick = 0; tick < 24; ++tick)
        frame->Timer1Timer();
    QVERIFY(frame->findChild<QLabel *>(QStringLiteral("Label1")));
    QVERIFY(!frame->menuBar()->isVisible());

    frame->Timer1Timer();
    QCOMPARE(int(frame->titleTicks()), 66);
    QVERIFY(!frame->findChild<QLabel *>(QStringLiteral("Label1")));
    QVERIFY(!frame->findChild<QWidget *>(QStringLiteral("Imatem")));
    QTRY_VERIFY(frame->isFrameReady());

    QVERIFY(frame->windowState() & Qt::WindowMaximized);
    QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(frame->windowFlags() & Qt::FramelessWindowHint));
    QVERIFY(frame->menuBar()->isVisible());
    for (QAction *top : frame->menuBar()->actions())
        QVERIFY(top->isVisible());
    QVERIFY(background(*frame)->isVisible());

    const QSize client = area(*frame)->size();
    QCOMPARE(m_fixture.cursorPositions.value(0), QPoint(client.width() / 2, client.height() / 10));
}

void TestFrame::frameLayoutMetricsFollowTheFont()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    const int h = QFontMetrics(Fonts::dialog(11)).height();
    const ChildMetrics &state = shared().metrics;
    QCOMPARE(state.StatusBarHeight, 2 * h);
    QCOMPARE(state.StatusPanelHeight, h + 4);
    QCOMPARE(state.StatusPanelTop, (h - 4) / 2);
    const QSize client = area(*frame)->size();
    QCOMPARE(state.ChildWidth, client.width() - 4);
    QCOMPARE(state.ChildHeight, client.height() - 4);
    QCOMPARE(background(*frame)->geometry(), QRect(0, 0, state.ChildWidth, state.ChildHeight + 3));
}

void TestFrame::menuCaptionsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("title");
    QTest::newRow("French") << "Francese1Click"
        << QStringList {u"&Fichier"_qs, u"&Exemples"_qs, u"&Binôme de Newton"_qs, u"F&enêtres"_qs, u"   ?   "_qs}
        << u"Calcul orvantis"_qs;
    QTest::newRow("Italian") << "Italiano1Click"
        << QStringList {u"&Archivio"_qs, u"&Esempi"_qs, u"&Binomio di Newton"_qs, u"&Finestre"_qs, u"   ?   "_qs}
        << u"Calcolo orvantis"_qs;
    QTest::newRow("English") << "Inglese1Click"
        << QStringList {u"&File"_qs, u"&Examples"_qs, u"&Newton's binomial"_qs, u"&Windows"_qs, u"   ?   "_qs}
        << u"Orvantis analysis"_qs;
}

void TestFrame::menuCaptionsFollowTheLanguage()
{
    QFETCH(QString, command);
    QFETCH(QStringList, captions);
    QFETCH(QString, title);
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    item(*frame, "Linguapredefinita1")->trigger();
    QVERIFY(QMetaObject::invokeMethod(frame.get(), command.toLatin1().constData()));
    QCOMPARE(menuBarCaptions(*frame), captions);
    QCOMPARE(frame->windowTitle(), title);
    QCOMPARE(QCoreApplication::applicationName(), title);
    QCOMPARE(frame->help().file(), title + QStringLiteral(".hlp"));
    // The default-language mark survives the switch.
    QVERIFY(item(*frame, "Linguapredefinita1")->isChecked());
}

void TestFrame::languageSwitchClosesEveryChildWindow()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    frame->Esempi1Click();
    frame->Binomio1Click();
    QCOMPARE(area(*frame)->subWindowList().size(), 2);
    QVERIFY(background(*frame)->isHidden());

    frame->Francese1Click();
    settle();
    QVERIFY(area(*frame)->subWindowList().isEmpty());
    QVERIFY(shared().noChildren());
    QVERIFY(background(*frame)->isVisible());
    QCOMPARE(int(shared().CurrentLanguage), int(Language::French));

    // Choosing the current language again still closes the children.
    frame->Esempi1Click();
    frame->Francese1Click();
    settle();
    QVERIFY(area(*frame)->subWindowList().isEmpty());
}

void TestFrame::backgroundFollowsTheChildWindows()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    QWidget *picture = background(*frame);
    frame->Esempi1Click();
    QVERIFY(!shared().childClosed(ChildKind::Combinatorics));
    QVERIFY(picture->isHidden());
    frame->Binomio1Click();
    QVERIFY(!shared().childClosed(ChildKind::Binomial));

    QList<QMdiSubWindow *> windows = area(*frame)->subWindowList();
    windows.at(0)->close();
    settle();
    QVERIFY(shared().childClosed(ChildKind::Combinatorics));
    QVERIFY(picture->isHidden());
    windows.at(1)->close();
    settle();
    QVERIFY(shared().childClosed(ChildKind::Binomial));
    QVERIFY(picture->isVisible());
}

void TestFrame::openingAnOpenChildBringsItToTheFront()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    frame->Esempi1Click();
    QMdiSubWindow *combinatorics = area(*frame)->subWindowList().at(0);
    QCOMPARE(combinatorics->geometry(), QRect(0, 0, shared().metrics.ChildWidth, shared().metrics.ChildHeight));
    frame->Binomio1Click();
    QVERIFY(area(*frame)->activeSubWindow() != combinatorics);

    combinatorics->showMinimized();
    frame->Esempi1Click();
    QCOMPARE(area(*frame)->subWindowList().size(), 2);
    QCOMPARE(area(*frame)->activeSubWindow(), combinatorics);
    QVERIFY(!combinatorics->isMinimized());
}

void TestFrame::closeAllWithoutChildrenShowsTheBackground()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    background(*frame)->hide();
    frame->Chiudetutte1Click();
    QVERIFY(background(*frame)->isVisible());
}

void TestFrame::previousAndNextActivateTheOtherChild()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    frame->Esempi1Click();
    frame->Binomio1Click();
    const QList<QMdiSubWindow *> windows = area(*frame)->subWindowList();
    QCOMPARE(area(*frame)->activeSubWindow(), windows.at(1));
    frame->Precedente1Click();
    QCOMPARE(area(*frame)->activeSubWindow(), windows.at(0));
    frame->Successiva1Click();
    QCOMPARE(area(*frame)->activeSubWindow(), windows.at(1));
}

void TestFrame::windowMenuListsTheChildWindows()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    frame->Esempi1Click();
    frame->Binomio1Click();
    auto *windowMenu = frame->findChild<QMenu *>(QStringLiteral("Finestre1"));
    emit windowMenu->aboutToShow();
    QStringList listed;
    QAction *first = nullptr;
    for (QAction *action : windowMenu->actions()) {
        if (action->text().startsWith(QLatin1Char('&')) && action->text().at(1).isDigit()) {
            listed << action->text();
            if (!first)
                first = action;
        }
    }
    QCOMPARE(listed.size(), 2);
    QVERIFY(listed.at(1).endsWith(currentTexts().text(32)));
    first->trigger();
    QCOMPARE(area(*frame)->activeSubWindow(), area(*frame)->subWindowList().at(0));
}

void TestFrame::hintsCommandTogglesTheSharedFlag()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    QAction *hints = item(*frame, "Mostrasuggerimenti1");
    QVERIFY(hints->isChecked());
    hints->trigger();
    QVERIFY(!shared().ShowHints);
    QVERIFY(!hints->isChecked());
    hints->trigger();
    QVERIFY(shared().ShowHints);
}

void TestFrame::mailAndHomePageGoToTheDesktopAndMinimise_data()
{
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("e-mail") << "email1" << "mailto";
    QTest::newRow("home page") << "Sito1" << "https";
}

void TestFrame::mailAndHomePageGoToTheDesktopAndMinimise()
{
    QFETCH(QString, itemName);
    QFETCH(QString, scheme);
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    item(*frame, itemName.toLatin1().constData())->trigger();
    QCOMPARE(m_fixture.openedUrls.size(), 1);
    QCOMPARE(m_fixture.openedUrls.at(0).scheme(), scheme);
    QVERIFY(frame->windowState() & Qt::WindowMinimized);
}

void TestFrame::exitClosesTheFrameAndItsChildren()
{
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    frame->Esempi1Click();
    item(*frame, "Uscita1")->trigger();
    // No window is left that would keep the program running.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible() || !window->testAttribute(Qt::WA_QuitOnClose),
                 qPrintable(window->objectName()));
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
