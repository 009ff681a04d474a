/*
 * Tests that PictureCommands turns key shortcuts, Ctrl with the wheel and a context menu into its
 * request signals and zoom changes. Each test builds a Window, which attaches the commands to a
 * plain widget and hands them a Preferences object that the zoom is written back to. Copy, save
 * and print fire only after setPictureShown(true), and only in the window that holds the focus, so
 * tests that press keys first make their window active through showActive. The zoom moves in steps
 * between 50 and 400 percent, and the actions that would pass a limit are disabled.
 */
#include "common/picturecommands.h"
#include "common/preferences.h"
#include "support/testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// A window in small with the commands, zoomed with the wheel over it.
struct Window
{
    explicit Window(Preferences &preferences)
    {
        // Lets the form take the keyboard focus, so the key sequences sent to it reach the
        // shortcuts of the commands.
        form.setFocusPolicy(Qt::ClickFocus);
        form.resize(200, 100);
        commands = new PictureCommands(&form, preferences);
        // Ctrl with the wheel over the form zooms; the wheel alone is left to the form, as
        // ctrlWheelZoomsAndTheWheelAloneDoesNot checks.
        commands->zoomWithWheelOver(&form);
    }

    QWidget form;
    PictureCommands *commands;
};

void showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    // qFatal stops the whole run, not just one case, because every later key press would go
    // nowhere without an active window.
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
    window.setFocus();
}

// Keys written as key sequences; "*3" after one repeats it.
void press(QWidget *target, const QStringList &keys)
{
    for (const QString &entry : keys) {
        // "Ctrl++*5" splits into "Ctrl++" and "5", so the '+' signs of the sequence are kept. An
        // entry without '*' is pressed once, and a count that toInt cannot read gives 0 presses.
        const QStringList parts = entry.split(u'*');
        const int times = parts.size() > 1 ? parts.at(1).toInt() : 1;
        for (int i = 0; i < times; ++i)
            QTest::keySequence(target, QKeySequence(parts.first()));
    }
}

bool sendWheel(QWidget *target, int angle, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(5, 5);
    // Vertical angle delta with no pixel delta; 120 is one notch of a usual mouse wheel.
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // An event starts out accepted, so it is cleared first; the return value then tells whether
    // some handler took the wheel.
    wheel.setAccepted(false);
    QApplication::sendEvent(target, &wheel);
    return wheel.isAccepted();
}

QStringList names(const QList<QAction *> &actions)
{
    QStringList names;
    for (const QAction *action : actions)
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

} // namespace

class TestPictureCommands : public QObject
{
    Q_OBJECT

private slots:
    void keysAskForTheCommands_data();
    void keysAskForTheCommands();
    void nothingToHandOutBeforeThePicture();
    void zoomKeysStepAndAreStored_data();
    void zoomKeysStepAndAreStored();
    void zoomStartsFromTheStoredValue();
    void zoomCommandsStopAtTheLimits_data();
    void zoomCommandsStopAtTheLimits();
    void ctrlWheelZoomsAndTheWheelAloneDoesNot();
    void keysWorkOnlyInTheWindowWithTheFocus();
    void contextMenuHoldsTheCommandsThenTheOthers();

private:
    TestEnvironment m_environment;
};

void TestPictureCommands::keysAskForTheCommands_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("Ctrl+C copies") << "Ctrl+C" << QStringList {"copy"};
    QTest::newRow("Ctrl+S saves") << "Ctrl+S" << QStringList {"save"};
    QTest::newRow("Ctrl+P prints") << "Ctrl+P" << QStringList {"print"};
    // The shortcut must match exactly: the extra Shift asks for nothing.
    QTest::newRow("Ctrl+Shift+S is not saving") << "Ctrl+Shift+S" << QStringList {};
}

void TestPictureCommands::keysAskForTheCommands()
{
    QFETCH(QString, key);
    QFETCH(QStringList, asked);

    Preferences preferences;
    Window window(preferences);
    QStringList requests;
    connect(window.commands, &PictureCommands::copyRequested, this, [&] { requests << QStringLiteral("copy"); });
    connect(window.commands, &PictureCommands::saveRequested, this, [&] { requests << QStringLiteral("save"); });
    connect(window.commands, &PictureCommands::printRequested, this, [&] { requests << QStringLiteral("print"); });
    // Without a picture shown the three commands are disabled and their keys emit nothing, as the
    // next test shows.
    window.commands->setPictureShown(true);
    showActive(window.form);

    press(&window.form, {key});
    QCOMPARE(requests, asked);
}

void TestPictureCommands::nothingToHandOutBeforeThePicture()
{
    Preferences preferences;
    Window window(preferences);
    QSignalSpy copies(window.commands, &PictureCommands::copyRequested);
    QSignalSpy saves(window.commands, &PictureCommands::saveRequested);
    QSignalSpy prints(window.commands, &PictureCommands::printRequested);
    showActive(window.form);

    press(&window.form, {"Ctrl+C", "Ctrl+S", "Ctrl+P"});
    QCOMPARE(copies.count() + saves.count() + prints.count(), 0);
    for (auto command : {PictureCommands::Command::Copy, PictureCommands::Command::SavePicture,
                         PictureCommands::Command::Print})
        QVERIFY(!window.commands->action(command)->isEnabled());
    // The zoom commands do not depend on a picture.
    QVERIFY(window.commands->action(PictureCommands::Command::ZoomIn)->isEnabled());
}

void TestPictureCommands::zoomKeysStepAndAreStored_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("changes");
    QTest::newRow("Ctrl++") << QStringList {"Ctrl++"} << 110 << 1;
    QTest::newRow("Ctrl+= as well") << QStringList {"Ctrl+="} << 110 << 1;
    QTest::newRow("Ctrl++ five times") << QStringList {"Ctrl++*5"} << 200 << 5;
    // Three steps down from 100 pass 90 and 75 before they reach 67.
    QTest::newRow("Ctrl+- three times") << QStringList {"Ctrl+-*3"} << 67 << 3;
    // After 67 the next step down is 50, which is the fourth and last change; the five further
    // presses change nothing.
    QTest::newRow("no lower than 50") << QStringList {"Ctrl+-*9"} << 50 << 4;
    QTest::newRow("no higher than 400") << QStringList {"Ctrl++*20"} << 400 << 8;
    QTest::newRow("Ctrl+0 back to 100") << QStringList {"Ctrl++*3", "Ctrl+0"} << 100 << 4;
    // zoomChanged is emitted only when the value really changes, so resetting to 100 while already
    // at 100 counts nothing.
    QTest::newRow("Ctrl+0 at 100 changes nothing") << QStringList {"Ctrl+0"} << 100 << 0;
}

void TestPictureCommands::zoomKeysStepAndAreStored()
{
    QFETCH(QStringList, keys);
    QFETCH(int, percent);
    QFETCH(int, changes);

    Preferences preferences;
    Window window(preferences);
    QSignalSpy changed(window.commands, &PictureCommands::zoomChanged);
    showActive(window.form);

    press(&window.form, keys);
    QCOMPARE(window.commands->zoom().percent(), percent);
    QCOMPARE(changed.count(), changes);
    // Each change is also written to the shared Preferences.
    QCOMPARE(preferences.zoom().percent(), percent);
}

void TestPictureCommands::zoomStartsFromTheStoredValue()
{
    // The commands take their first zoom from the preferences, not from 100.
    Preferences preferences(PreferenceValues {Zoom(175)});
    Window window(preferences);
    QCOMPARE(window.commands->zoom().percent(), 175);
    // Actual size is enabled whenever the zoom is not 100.
    QVERIFY(window.commands->action(PictureCommands::Command::ActualSize)->isEnabled());
}

void TestPictureCommands::zoomCommandsStopAtTheLimits_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("in");
    QTest::addColumn<bool>("out");
    QTest::addColumn<bool>("actualSize");
    // At each limit only the action that would pass it is disabled; at 100 only Actual size is
    // disabled.
    QTest::newRow("50") << 50 << true << false << true;
    QTest::newRow("100") << 100 << true << true << false;
    QTest::newRow("400") << 400 << false << true << true;
}

void TestPictureCommands::zoomCommandsStopAtTheLimits()
{
    QFETCH(int, percent);
    QFETCH(bool, in);
    QFETCH(bool, out);
    QFETCH(bool, actualSize);

    Preferences preferences;
    Window window(preferences);
    window.commands->setZoom(Zoom(percent));
    QCOMPARE(window.commands->action(PictureCommands::Command::ZoomIn)->isEnabled(), in);
    QCOMPARE(window.commands->action(PictureCommands::Command::ZoomOut)->isEnabled(), out);
    QCOMPARE(window.commands->action(PictureCommands::Command::ActualSize)->isEnabled(), actualSize);
}

// The wheel alone is left to the area: it reaches the area unused.
void TestPictureCommands::ctrlWheelZoomsAndTheWheelAloneDoesNot()
{
    Preferences preferences;
    Window window(preferences);
    window.form.show();

    // The wheel alone is not accepted and leaves the zoom alone, so it stays free for scrolling.
    QVERIFY(!sendWheel(&window.form, 120, Qt::NoModifier));
    QCOMPARE(window.commands->zoom().percent(), 100);
    QVERIFY(sendWheel(&window.form, 120, Qt::ControlModifier));
    QCOMPARE(window.commands->zoom().percent(), 110);
    // Minus 360 is three notches down: 110 goes to 100, then 90, then 75.
    QVERIFY(sendWheel(&window.form, -360, Qt::ControlModifier));
    QCOMPARE(window.commands->zoom().percent(), 75);
    QCOMPARE(preferences.zoom().percent(), 75);
}

void TestPictureCommands::keysWorkOnlyInTheWindowWithTheFocus()
{
    Preferences preferences;
    // Both windows share one Preferences object; only the second is made active.
    Window first(preferences);
    Window second(preferences);
    first.commands->setPictureShown(true);
    second.commands->setPictureShown(true);
    QSignalSpy firstCopies(first.commands, &PictureCommands::copyRequested);
    QSignalSpy secondCopies(second.commands, &PictureCommands::copyRequested);
    first.form.show();
    showActive(second.form);

    // Pressing Ctrl+C on the second window must not also fire the copy shortcut of the first,
    // which is shown but inactive.
    press(&second.form, {"Ctrl+C"});
    QCOMPARE(firstCopies.count(), 0);
    QCOMPARE(secondCopies.count(), 1);
}

void TestPictureCommands::contextMenuHoldsTheCommandsThenTheOthers()
{
    Preferences preferences;
    Window window(preferences);
    // The extra action needs an object name, because names() lists actions by object name.
    auto *hints = new QAction(QStringLiteral("mostra suggerimenti"), &window.form);
    hints->setObjectName(QStringLiteral("mostra"));
    QMenu *menu = window.commands->createContextMenu({hints});

    // The menu is parented to the form that the commands were created on.
    QCOMPARE(menu->parent(), &window.form);
    QCOMPARE(names(menu->actions()), QStringList({"copy", "savePicture", "print", "-", "zoomIn", "zoomOut",
                                                  "actualSize", "-", "mostra"}));
    // With no extra actions there is no trailing separator.
    QCOMPARE(names(window.commands->createContextMenu({})->actions()),
             QStringList({"copy", "savePicture", "print", "-", "zoomIn", "zoomOut", "actualSize"}));
    QCOMPARE(window.commands->action(PictureCommands::Command::Copy)->text(), QStringLiteral("&Copy"));
    QCOMPARE(window.commands->action(PictureCommands::Command::SavePicture)->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+S")));
}

QTEST_MAIN(TestPictureCommands)

#include "tst_picturecommands.moc"
