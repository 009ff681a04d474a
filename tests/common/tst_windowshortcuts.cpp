/*
 * Tests WindowShortcuts, which binds key sequences on a child window's form to its controls:
 * picking a list entry, opening the list, stepping the arrows and clicking a button. Window builds
 * such a form. init() shows and activates one and puts the focus on the form itself. Tests send
 * keys to QApplication::focusWidget() and then check the list's index, activated and clicked
 * counts, the arrows' position and the box text. One test puts two forms in a single frame to
 * check that only the focused one reacts; another follows Enter while a popup or the box has the
 * focus.
 */
#include "common/updown.h"
#include "common/windowshortcuts.h"
#include "support/testenvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A child window in small: a list, a number with its arrows and a button,
// none a tab stop, driven by the child windows' keys.
struct Window
{
    // With no frame the form is a top-level window. Given a frame, the form becomes its child, so
    // two forms can share one window.
    explicit Window(QWidget *frame = nullptr)
        : form(frame)
    {
        // Click focus lets setFocus() put the focus on the form itself. Key events then go to the
        // form, not to a control.
        form.setFocusPolicy(Qt::ClickFocus);
        list = new QComboBox(&form);
        list->addItems({"first", "second", "third"});
        list->setFocusPolicy(Qt::ClickFocus);
        box = new QLineEdit(&form);
        box->setReadOnly(true);
        arrows = new UpDown(box, &form);
        // Range 2 to 5 from 4: one Ctrl+Up reaches the top and two Ctrl+Down the bottom. The rows
        // send one press more to show the clamp.
        arrows->setRange(2, 5);
        arrows->setPosition(4);
        button = new QToolButton(&form);
        button->setFocusPolicy(Qt::NoFocus);

        // The tests expect these bindings to keep working after this local object goes out of
        // scope at the end of the constructor.
        WindowShortcuts keys(&form);
        // Entries 0 to 2 get a key each; the rows use Alt+1 to Alt+3 for them, and Alt+4 picks
        // nothing.
        for (int entry = 0; entry < 3; ++entry)
            keys.pickEntry(list, entry, ChildKeys::firstListEntry(entry));
        keys.openList(list, ChildKeys::openFirstList());
        keys.step(arrows, ChildKeys::raiseN(), ChildKeys::lowerN());
        // The start key (F5 in the rows) clicks in every case. Enter clicks only when the focused
        // control does not use it, as the last test checks.
        keys.click(button, {ChildKeys::start()});
        keys.clickWhenUnused(button, ChildKeys::enter());
    }

    QWidget form;
    QComboBox *list;
    QLineEdit *box;
    UpDown *arrows;
    QToolButton *button;
};

} // namespace

class TestWindowShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysDriveTheControls_data();
    void keysDriveTheControls();
    void onlyTheWindowWithTheFocusAnswers();
    void enterReachesTheButtonUnlessTheFocusedControlUsesIt();

private:
    void activate(Window &window);

    TestEnvironment m_environment;
    // Rebuilt by init() for each test, so positions and indexes start at 4 and 0.
    std::unique_ptr<Window> m_window;
};

void TestWindowShortcuts::init()
{
    m_window = std::make_unique<Window>();
    activate(*m_window);
}

void TestWindowShortcuts::cleanup()
{
    m_window.reset();
}

void TestWindowShortcuts::activate(Window &window)
{
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    // The form must be the active window with the focus, or the keys sent to focusWidget() would
    // not reach its shortcuts.
    QApplication::setActiveWindow(&window.form);
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.form.setFocus();
}

void TestWindowShortcuts::keysDriveTheControls_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Alt+2 picks the second entry") << QStringList {"Alt+2"} << true << 1 << 1 << 4 << 0;
    // activated is emitted even when the entry picked is already the current one.
    QTest::newRow("picking the current entry counts as a pick") << QStringList {"Alt+1"} << true << 0 << 1 << 4 << 0;
    QTest::newRow("Alt+4: the list has no fourth entry") << QStringList {"Alt+4"} << true << 0 << 0 << 4 << 0;
    QTest::newRow("Ctrl+Up stops at the maximum") << QStringList {"Ctrl+Up", "Ctrl+Up"} << true << 0 << 0 << 5 << 0;
    QTest::newRow("Ctrl+Down stops at the minimum") << QStringList {"Ctrl+Down", "Ctrl+Down", "Ctrl+Down"} << true << 0
                                                    << 0 << 2 << 0;
    QTest::newRow("F5 and Return click the button") << QStringList {"F5", "Return"} << true << 0 << 0 << 4 << 2;
    // Alt+Down would open the list if the controls were enabled; the popup check at the end shows
    // it stayed shut.
    QTest::newRow("disabled controls do nothing")
        << QStringList {"Alt+2", "Ctrl+Up", "F5", "Return", "Alt+Down"} << false << 0 << 0 << 4 << 0;
}

void TestWindowShortcuts::keysDriveTheControls()
{
    QFETCH(QStringList, keys);
    QFETCH(bool, enabled);
    QFETCH(int, entry);
    QFETCH(int, picks);
    QFETCH(int, number);
    QFETCH(int, clicks);

    // The casts give the initializer list one element type, since the three controls have
    // different classes.
    for (QWidget *control : {static_cast<QWidget *>(m_window->list), static_cast<QWidget *>(m_window->arrows),
                             static_cast<QWidget *>(m_window->button)})
        control->setEnabled(enabled);
    QSignalSpy picked(m_window->list, &QComboBox::activated);
    QSignalSpy clicked(m_window->button, &QToolButton::clicked);
    for (const QString &key : keys)
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(key));

    QCOMPARE(m_window->list->currentIndex(), entry);
    QCOMPARE(picked.count(), picks);
    QCOMPARE(m_window->arrows->position(), number);
    QCOMPARE(m_window->box->text(), QString::number(number));
    QCOMPARE(clicked.count(), clicks);
    // No key may leave the list's popup open, since it would take the keys that follow.
    QVERIFY(!QApplication::activePopupWidget());
}

// Both child windows use the same keys within one frame; only the one with
// the focus answers.
void TestWindowShortcuts::onlyTheWindowWithTheFocusAnswers()
{
    QWidget frame;
    Window first(&frame);
    Window second(&frame);
    // Moves the second form clear of the first inside the shared frame.
    second.form.move(0, 100);
    frame.show();
    QApplication::setActiveWindow(&frame);
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    // Only the second form holds the focus, so the keys below must reach only its shortcuts.
    second.form.setFocus();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl+Up")));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Alt+3")));

    // 4 + 1 gives 5, and Alt+3 picks index 2; the first form keeps 4 and 0.
    QCOMPARE(second.arrows->position(), 5);
    QCOMPARE(second.list->currentIndex(), 2);
    QCOMPARE(first.arrows->position(), 4);
    QCOMPARE(first.list->currentIndex(), 0);
}

// An open list takes Enter for the entry it picks; a box that does not use
// Enter passes it on to the window.
void TestWindowShortcuts::enterReachesTheButtonUnlessTheFocusedControlUsesIt()
{
    QSignalSpy clicked(m_window->button, &QToolButton::clicked);
    // Opens the list's popup, which then holds the keyboard focus.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Alt+Down")));
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Down moves to the second entry and Return picks it in the popup, so no click reaches the
    // button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(m_window->list->currentIndex(), 1);
    QCOMPARE(clicked.count(), 0);

    m_window->box->setFocus();
    // The read-only box leaves keypad Enter unused, so the window's Enter binding clicks the
    // button once.
    QTest::keyClick(m_window->box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestWindowShortcuts)
#include "tst_windowshortcuts.moc"
