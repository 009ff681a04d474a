/*
 * Drives the calculator dialog as a user would, clicking its keys by object name, typing into the
 * expression field and pressing Tab, Return, F1 or Alt with a digit. It then reads the two fields,
 * the memory label, the recorded beeps, accessibility names and events, and grabbed pixels. Each
 * test gets a new session, host and dialog from init; open may be called again within a test to
 * build a second dialog on the same session, which is how memory and the last result are shown to
 * outlast one opening. A platform observer installed for the whole case appends every beep's sound
 * to a list that init empties.
 */
#include "calculator/calculatorwindow.h"
#include "calculator/calcsession.h"
#include "common/help.h"
#include "common/platform.h"
#include "support/helpprobe.h"
#include "support/testenvironment.h"
#include "support/testhost.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <bit>
#include <cstdint>
#include <memory>

namespace {

// The sound the calculator asks for on each beep: always the default one.
QList<int> defaultBeeps(int count)
{
    // count zeros, so comparing whole lists checks both how many beeps came and that each one used
    // sound 0.
    return QList<int>(count, 0);
}

} // namespace

// The calculator dialog driven as a user drives it: keys clicked with the
// mouse, text typed into the expression field.
class CalcolatriceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void keypad_data();
    void keypad();
    void typedEqualsGivesTheSameText_data();
    void typedEqualsGivesTheSameText();
    void emptyFieldShowsTheCurrentMessage();
    void keyIsTheButtonClickedNotTheFocusedOne();
    void clearAndArrowKeys();
    void memoryLastsAcrossOpenings();
    void memoryKeysIgnoreAFailedEvaluation();
    void radiansToggle();
    void angleUnitSurvivesReactivation();
    void textOutsideTheCodePageIsASyntaxError();
    void enterInTheExpressionFieldClosesTheDialog();
    void helpButtonAndF1OpenTopic101_data();
    void helpButtonAndF1OpenTopic101();
    void resultFieldIsWhiteOnBlack();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void everyKeyHasAName();
    void resultAndMemoryReadAsShown();
    void resultAndMemoryAnnounceTheirChanges();
    void altNumberPicksTheAngleUnit();
    void keyboardAloneReachesTheMemoryKeys();

private:
    void open();
    void click(const char *name);
    void clickAll(const QStringList &names);
    QString text(const char *name) const;

    TestEnvironment m_environment;
    std::unique_ptr<CalcSession> m_session;
    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<CalculatorWindow> m_dialog;
    Platform::Observer m_observer;
    // The sound of each beep, in order.
    QList<int> m_beeps;
};

void CalcolatriceTest::initTestCase()
{
    // The observer is set once for the case; init clears m_beeps rather than installing it again,
    // and cleanupTestCase removes it before the test object, and m_observer with it, goes away.
    m_observer.beep = [this](int sound) { m_beeps.append(sound); };
    Platform::setObserver(&m_observer);
}

void CalcolatriceTest::cleanupTestCase()
{
    Platform::setObserver(nullptr);
}

void CalcolatriceTest::init()
{
    // A fresh session per test, so memory, the last result and the angle unit never leak from one
    // test into the next.
    m_session = std::make_unique<CalcSession>();
    m_host = std::make_unique<TestHost>();
    m_beeps.clear();
    open();
}

void CalcolatriceTest::cleanup()
{
    // Only the dialog is dropped here; the session and host are replaced by the next init.
    m_dialog.reset();
}

void CalcolatriceTest::open()
{
    // Reassigning the pointer destroys any dialog opened earlier in the same test before the new
    // one takes its place.
    m_dialog = std::make_unique<CalculatorWindow>(nullptr, *m_session, m_host->texts(), m_host->help());
    m_dialog->show();
    // Tests read QApplication::focusWidget, which only tracks the dialog once it is the active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
}

void CalcolatriceTest::click(const char *name)
{
    // A real mouse click on the named button; QVERIFY2 reports the name when no such button
    // exists.
    auto *button = m_dialog->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void CalcolatriceTest::clickAll(const QStringList &names)
{
    for (const QString &name : names)
        click(name.toLatin1().constData());
}

QString CalcolatriceTest::text(const char *name) const
{
    // A line edit is read directly; a label counts as empty while hidden, which is how the memory
    // tests see a memory label that shows nothing.
    if (auto *field = m_dialog->findChild<QLineEdit *>(QLatin1String(name)))
        return field->text();
    auto *label = m_dialog->findChild<QLabel *>(QLatin1String(name));
    return label && label->isVisible() ? label->text() : QString();
}

// From these rows Button3 enters 2, Button4 enters 3, Button14 enters + and Button15 enters = and
// evaluates.
void CalcolatriceTest::keypad_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");

    const QString syntax = QStringLiteral("Errore di sintassi");
    QTest::newRow("2 + 3 =") << QStringList {"Button3", "Button14", "Button4", "Button15"} << "2+3=" << "5" << 0;
    // A second = after a result is appended to the expression, making it invalid, and this failure
    // beeps once.
    QTest::newRow("second = beeps") << QStringList {"Button3", "Button14", "Button4", "Button15", "Button15"} << "2+3=="
                                    << syntax << 1;
    // Results show as single-precision values, the same texts as in the format test.
    QTest::newRow("1 / 3 =") << QStringList {"Button2", "Button11", "Button4", "Button15"} << "1/3=" << "0.3333333433" << 0;
    QTest::newRow("0.1 =") << QStringList {"Button1", "Button17", "Button2", "Button15"} << "0.1=" << "0.1000000015" << 0;
    QTest::newRow("pi =") << QStringList {"Button19", "Button15"} << "pi=" << "3.1415927410" << 0;
    QTest::newRow("0 - 5 =") << QStringList {"Button1", "Button13", "Button6", "Button15"} << "0-5=" << "-5" << 0;
    QTest::newRow("0 - 0.5 =") << QStringList {"Button1", "Button13", "Button1", "Button17", "Button6", "Button15"}
                               << "0-0.5=" << "-0.5000000000" << 0;
    QTest::newRow("999999 =") << QStringList {"Button10", "Button10", "Button10", "Button10", "Button10", "Button10", "Button15"}
                              << "999999=" << "999999" << 0;
    // One million is where the result switches to exponent form.
    QTest::newRow("1000000 =") << QStringList {"Button2", "Button1", "Button1", "Button1", "Button1", "Button1", "Button1", "Button15"}
                               << "1000000=" << " 1.00000000000000E+0006" << 0;
    QTest::newRow("123456789 =") << QStringList {"Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8",
                                                 "Button9", "Button10", "Button15"}
                                 << "123456789=" << " 1.23456792000000E+0008" << 0;
    // The dialog opens in degrees, so sin 30 is 0.5.
    QTest::newRow("sin 30 =") << QStringList {"Button25", "Button4", "Button1", "Button15"} << "sin30=" << "0.5000000000" << 0;
    // Expects exactly 0, relying on the format's rounding of values close to a whole number.
    QTest::newRow("cos 90 =") << QStringList {"Button26", "Button10", "Button1", "Button15"} << "cos90=" << "0" << 0;
    QTest::newRow("arcsin 1 =") << QStringList {"Button16", "Button2", "Button15"} << "arcsin1=" << "90" << 0;
    QTest::newRow("square root 16 =") << QStringList {"BitBtn1", "Button2", "Button7", "Button15"} << "sqrt16=" << "4" << 0;
    // Rows 902 and 903 tell syntax failures apart: a missing operand beeps, an unclosed bracket
    // does not.
    QTest::newRow("2 + = beeps") << QStringList {"Button3", "Button14", "Button15"} << "2+=" << syntax << 1;
    QTest::newRow("(2 = fails without a beep") << QStringList {"Button20", "Button3", "Button15"} << "(2=" << syntax << 0;
    // Division by zero shows its own message and does not beep.
    QTest::newRow("1 / 0 =") << QStringList {"Button2", "Button11", "Button1", "Button15"} << "1/0=" << "Divisione per 0" << 0;
    // Word and operator keys only append their text, so the result field stays empty and no beep
    // is heard.
    QTest::newRow("every word key")
        << QStringList {"Button23", "Button24", "Button27", "Button22", "Button25", "Button26", "Button16",
                        "Button30", "Button31", "Button20", "Button21", "Button19", "Button28", "BitBtn1",
                        "Button29", "Button11", "Button12", "Button13", "Button17", "Button14"}
        << "loglnexp^sincosarcsinarccosarctan()piesqrtabs/*-.+" << "" << 0;
}

void CalcolatriceTest::keypad()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, expression);
    QFETCH(QString, result);
    QFETCH(int, beeps);

    clickAll(keys);
    QCOMPARE(text("nome"), expression);
    QCOMPARE(text("erisultato"), result);
    QCOMPARE(m_beeps, defaultBeeps(beeps));
}

void CalcolatriceTest::typedEqualsGivesTheSameText_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");

    QTest::newRow("sum") << "2+3" << "5";
    QTest::newRow("third") << "1/3" << "0.3333333433";
    QTest::newRow("million") << "1000000" << " 1.00000000000000E+0006";
    QTest::newRow("words and blanks") << "2 Sin 30 + sqrt(4)" << "3";
    QTest::newRow("syntax error") << "2+" << "Errore di sintassi";
}

void CalcolatriceTest::typedEqualsGivesTheSameText()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);

    auto *nome = m_dialog->findChild<QLineEdit *>(QStringLiteral("nome"));
    // Typing = as a character evaluates just as the = key does.
    QTest::keyClicks(nome, expression + QLatin1Char('='));
    QCOMPARE(text("nome"), expression + QLatin1Char('='));
    QCOMPARE(text("erisultato"), result);

    // Button18 empties both fields before the same expression is entered again and finished with
    // the = key.
    click("Button18");
    QTest::keyClicks(nome, expression);
    click("Button15");
    QCOMPARE(text("nome"), expression + QLatin1Char('='));
    QCOMPARE(text("erisultato"), result);
}

void CalcolatriceTest::emptyFieldShowsTheCurrentMessage()
{
    // = on an empty field beeps; after a successful 2 = the result field stays empty.
    clickAll({"Button3", "Button15", "Button18", "Button15"});
    QCOMPARE(m_beeps, defaultBeeps(1));
    QCOMPARE(text("erisultato"), QString());

    // After a failed 1/0 = the same empty-field = beeps again and shows that failure's message
    // once more.
    clickAll({"Button18", "Button2", "Button11", "Button1", "Button15", "Button18", "Button15"});
    QCOMPARE(m_beeps, defaultBeeps(2));
    QCOMPARE(text("erisultato"), QStringLiteral("Divisione per 0"));
}

void CalcolatriceTest::keyIsTheButtonClickedNotTheFocusedOne()
{
    auto *two = m_dialog->findChild<QPushButton *>(QStringLiteral("Button3"));
    auto *three = m_dialog->findChild<QPushButton *>(QStringLiteral("Button4"));
    two->setFocus();
    // click() presses the three although the two has the focus.
    three->click();
    QCOMPARE(text("nome"), QStringLiteral("3"));

    // The keyboard presses the focused key.
    QTest::keyClick(two, Qt::Key_Space);
    // Space then presses the two, the focused key, and the focus stays on it.
    QCOMPARE(text("nome"), QStringLiteral("32"));
    QCOMPARE(QApplication::focusWidget(), two);
}

void CalcolatriceTest::clearAndArrowKeys()
{
    // After a result, digits go on extending the expression, and BitBtn2 removes the last one:
    // 2=33 becomes 2=3.
    clickAll({"Button3", "Button15", "Button4", "Button4", "BitBtn2"});
    QCOMPARE(text("nome"), QStringLiteral("2=3"));
    click("Button18");
    QCOMPARE(text("nome"), QString());
    QCOMPARE(text("erisultato"), QString());

    // BitBtn2 on an empty field leaves it empty.
    click("BitBtn2");
    QCOMPARE(text("nome"), QString());

    // C leaves the last result and the status alone.
    click("Button33");
    // Adding to memory after the clear adds 2, the result of the 2 = before it.
    QCOMPARE(text("Label1"), QStringLiteral("2"));
}

void CalcolatriceTest::memoryLastsAcrossOpenings()
{
    // Adding 2 twice shows 4; Button34 then takes 2 off, leaving 2.
    clickAll({"Button3", "Button15", "Button33", "Button33"});
    QCOMPARE(text("Label1"), QStringLiteral("4"));
    click("Button34");
    QCOMPARE(text("Label1"), QStringLiteral("2"));

    // The new dialog shares the session: its memory label starts hidden, yet adding the last
    // result 2 gives 4.
    open();
    QCOMPARE(text("Label1"), QString());
    click("Button33");
    QCOMPARE(text("Label1"), QStringLiteral("4"));
    // Button35 empties the memory, hides the label and sets the session's value to 0.
    click("Button35");
    QCOMPARE(text("Label1"), QString());
    QCOMPARE(m_session->memoryValue(), 0.0L);
}

void CalcolatriceTest::memoryKeysIgnoreAFailedEvaluation()
{
    // With no result yet, adding to memory leaves the label hidden.
    click("Button33");
    QCOMPARE(text("Label1"), QString());

    clickAll({"Button3", "Button15", "Button33"});
    // After the failed 1/0 =, both memory keys leave the stored 2 alone instead of using the
    // earlier result.
    clickAll({"Button18", "Button2", "Button11", "Button1", "Button15", "Button33", "Button34"});
    QCOMPARE(text("Label1"), QStringLiteral("2"));
    QCOMPARE(m_session->memoryValue(), 2.0L);
}

void CalcolatriceTest::radiansToggle()
{
    auto *degrees = m_dialog->findChild<QToolButton *>(QStringLiteral("gradi"));
    auto *radians = m_dialog->findChild<QToolButton *>(QStringLiteral("SpeedButton2"));
    QCOMPARE(text("risulta"), QStringLiteral("Degrees"));
    QVERIFY(degrees->isChecked());

    click("SpeedButton2");
    QVERIFY(radians->isChecked());
    QVERIFY(!degrees->isChecked());
    QCOMPARE(text("risulta"), QStringLiteral("Radians"));
    // With radians chosen, sin(pi/2) is 1.
    QTest::keyClicks(m_dialog->findChild<QLineEdit *>(QStringLiteral("nome")), "sin(pi/2)");
    click("Button15");
    QCOMPARE(text("erisultato"), QStringLiteral("1"));

    click("gradi");
    QCOMPARE(text("risulta"), QStringLiteral("Degrees"));
    // The single nearest to pi/180, bit for bit.
    QCOMPARE(std::bit_cast<std::uint32_t>(m_session->evaluator().AngleFactor), 0x3C8EFA35u);
}

// Another window takes activation and gives it back; radians and its factor of 1 must survive, and
// the focus returns to the expression field.
void CalcolatriceTest::angleUnitSurvivesReactivation()
{
    click("SpeedButton2");
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(m_dialog.get());
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));

    QCOMPARE(text("risulta"), QStringLiteral("Radians"));
    QCOMPARE(std::bit_cast<std::uint32_t>(m_session->evaluator().AngleFactor), 0x3F800000u); // 1.0f
    QCOMPARE(QApplication::focusWidget(), m_dialog->findChild<QLineEdit *>(QStringLiteral("nome")));
}

void CalcolatriceTest::textOutsideTheCodePageIsASyntaxError()
{
    auto *nome = m_dialog->findChild<QLineEdit *>(QStringLiteral("nome"));
    // setText instead of typed keys, so the character reaches the field whatever the keyboard
    // layout.
    nome->setText(QStringLiteral(u"2+\u03C9"));
    QTest::keyClick(nome, '=');
    // The = then fails as a syntax error with one beep.
    QCOMPARE(text("erisultato"), QStringLiteral("Errore di sintassi"));
    QCOMPARE(m_beeps, defaultBeeps(1));
}

void CalcolatriceTest::enterInTheExpressionFieldClosesTheDialog()
{
    auto *nome = m_dialog->findChild<QLineEdit *>(QStringLiteral("nome"));
    QCOMPARE(QApplication::focusWidget(), nome);
    QTest::keyClicks(nome, "2+3");
    // Return accepts and closes the dialog instead of evaluating.
    QTest::keyClick(nome, Qt::Key_Return);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void CalcolatriceTest::helpButtonAndF1OpenTopic101_data()
{
    QTest::addColumn<bool>("f1");
    QTest::newRow("? button") << false;
    QTest::newRow("F1") << true;
}

void CalcolatriceTest::helpButtonAndF1OpenTopic101()
{
    QFETCH(bool, f1);
    // The help file lives in a temporary folder that is removed when the test returns.
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("calc.hlp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the second section carries context 101, so landing on it proves the topic was chosen by
    // that number.
    file.write("<section id=\"contents\" title=\"Contents\">x</section>\n"
               "<section id=\"calculator\" context=\"101\" title=\"Calculator\">y</section>\n");
    file.close();
    m_host->help().setFile(file.fileName(), m_host->language);

    if (f1)
        QTest::keyClick(m_dialog.get(), Qt::Key_F1);
    else
        click("BitBtn3");

    HelpViewer *viewer = shownHelpViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->currentPageId(), QStringLiteral("calculator"));
    // Closed so the next row finds no viewer left over from this one.
    viewer->close();
}

void CalcolatriceTest::resultFieldIsWhiteOnBlack()
{
    // A result of 999 puts light digits on the field.
    clickAll({"Button10", "Button10", "Button10", "Button15"});
    auto *field = m_dialog->findChild<QLineEdit *>(QStringLiteral("erisultato"));
    QCOMPARE(field->geometry(), QRect(8, 40, 265, 21));
    const QImage picture = field->grab().toImage();
    // The three-pixel inset skips the field's frame, leaving only the text area.
    const QRect inside = picture.rect().adjusted(3, 3, -3, -3);
    int white = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            QVERIFY2(colour.red() == colour.green() && colour.green() == colour.blue(), "only greys");
            white += colour.lightness() > 200;
        }
    }
    // The right end of the middle line, past the digits, is the black ground.
    QCOMPARE(picture.pixelColor(inside.right(), inside.center().y()), QColor(Qt::black));
    // More than 10 light pixels: the digits are drawn white.
    QVERIFY(white > 10);
}

void CalcolatriceTest::controlsHaveAccessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");

    QTest::newRow("expression field") << "nome" << "Expression" << "";
    QTest::newRow("result field") << "erisultato" << "Result" << "";
    QTest::newRow("degrees toggle, TextTable row 46") << "gradi" << "Degrees" << "";
    QTest::newRow("radians toggle, a picture: row 47") << "SpeedButton2" << "Radians" << "";
    QTest::newRow("square root, a picture") << "BitBtn1" << "Square root" << "";
    // The description is the tool-tip, which keeps its own text while the name follows the
    // reader's language.
    QTest::newRow("left arrow, a picture") << "BitBtn2" << "Delete the last character" << "cancella";
    QTest::newRow("sign a reader may not say") << "Button11" << "Divided by" << "";
    QTest::newRow("abbreviation") << "Button33" << "Add to memory" << "somma a memoria";
    QTest::newRow("digit says itself") << "Button2" << "1" << "";
    QTest::newRow("Off says itself") << "OKBtn" << "Off" << "";
}

// Names in the reader's language; the tool-tips keep their own texts and are
// the descriptions.
void CalcolatriceTest::controlsHaveAccessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);

    QWidget *control = m_dialog->findChild<QWidget *>(name);
    QVERIFY(control);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void CalcolatriceTest::everyKeyHasAName()
{
    const QList<QAbstractButton *> keys = m_dialog->findChildren<QAbstractButton *>();
    // Counts every button of the dialog, tool buttons included, so adding or removing a key
    // changes this number.
    QCOMPARE(keys.size(), 40);
    for (QAbstractButton *key : keys) {
        const QString name = QAccessible::queryAccessibleInterface(key)->text(QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(key->objectName()));
    }
}

void CalcolatriceTest::resultAndMemoryReadAsShown()
{
    // 2 + 3 = 5, added twice, puts 10 in memory.
    clickAll({"Button3", "Button14", "Button4", "Button15", "Button33", "Button33"});
    QAccessibleInterface *result = QAccessible::queryAccessibleInterface(m_dialog->findChild<QWidget *>("erisultato"));
    QCOMPARE(result->text(QAccessible::Value), QStringLiteral("5"));
    QVERIFY(result->state().readOnly);
    QAccessibleInterface *memory = QAccessible::queryAccessibleInterface(m_dialog->findChild<QWidget *>("Label1"));
    QCOMPARE(memory->role(), QAccessible::StaticText);
    // The memory label's accessible name is the shown number behind a "Memory: " prefix.
    QCOMPARE(memory->text(QAccessible::Name), QStringLiteral("Memory: 10"));

    clickAll({"Button18", "Button2", "Button11", "Button1", "Button15"});
    QCOMPARE(result->text(QAccessible::Value), QStringLiteral("Divisione per 0"));
    click("Button34");
    // After the failed division, Button34 leaves the memory at 10.
    QCOMPARE(memory->text(QAccessible::Name), QStringLiteral("Memory: 10"));
}

namespace {

// What a screen reader learns from each event: the kind, the object and
// what the object reads as at that moment.
struct Announcement
{
    QAccessible::Event type;
    QString object;
    QString reads;
};

// A global, because the update handler is a plain function and cannot capture the test object; the
// test clears it before recording.
QList<Announcement> announcements;

void recordAnnouncement(QAccessibleEvent *event)
{
    QAccessibleInterface *source = event->accessibleInterface();
    // For name changes the new name is read, for every other event the new value.
    const QString reads = source->text(event->type() == QAccessible::NameChanged ? QAccessible::Name : QAccessible::Value);
    announcements.append({event->type(), event->object() ? event->object()->objectName() : QString(), reads});
}

} // namespace

// The events reach a screen reader only through the platform's accessibility
// bridge, which the headless platform lacks: run it under an AT-SPI bus to
// see them (QT_QPA_PLATFORM=xcb, QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
void CalcolatriceTest::resultAndMemoryAnnounceTheirChanges()
{
    // Without an active bridge no events are delivered, so the comparisons below would only see
    // empty lists.
    if (!QAccessible::isActive())
        QSKIP("no accessibility bridge on this platform");
    announcements.clear();
    // The previous handler comes back straight after the clicks, so later tests are not recorded.
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordAnnouncement);
    // 2 = gives 2 and puts it in memory; the next 2 = extends the expression to 2=2=, a syntax
    // error.
    clickAll({"Button3", "Button15", "Button33", "Button3", "Button15"});
    QAccessible::installUpdateHandler(previous);

    QStringList result;
    QStringList memory;
    for (const Announcement &announcement : std::as_const(announcements)) {
        // Caret moves are left out, since they depend on how the field updates its text.
        if (announcement.object == u"erisultato" && announcement.type != QAccessible::TextCaretMoved)
            result << QStringLiteral("%1 %2").arg(int(announcement.type), 0, 16).arg(announcement.reads);
        if (announcement.object == u"Label1" && announcement.type == QAccessible::NameChanged)
            memory << announcement.reads;
    }
    // The first result fills the empty field, the second replaces it.
    const QString inserted = QString::number(int(QAccessible::TextInserted), 16);
    const QString updated = QString::number(int(QAccessible::TextUpdated), 16);
    // The first result is announced as text inserted into the empty field, the second as text
    // updated.
    QCOMPARE(result, QStringList({inserted + " 2", updated + " Errore di sintassi"}));
    QCOMPARE(memory, QStringList({"Memory: 2"}));
}

void CalcolatriceTest::altNumberPicksTheAngleUnit()
{
    auto *nome = m_dialog->findChild<QLineEdit *>(QStringLiteral("nome"));
    // Alt+2 in the expression field picks radians without adding a character.
    QTest::keyClick(nome, Qt::Key_2, Qt::AltModifier);
    QVERIFY(m_dialog->findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->isChecked());
    QCOMPARE(text("risulta"), QStringLiteral("Radians"));
    QTest::keyClicks(nome, "sin(pi/2)=");
    QCOMPARE(text("erisultato"), QStringLiteral("1"));

    QTest::keyClick(nome, Qt::Key_1, Qt::AltModifier);
    QVERIFY(m_dialog->findChild<QToolButton *>(QStringLiteral("gradi"))->isChecked());
    QCOMPARE(text("risulta"), QStringLiteral("Degrees"));
    // Alt+1 goes back to degrees and leaves the expression as it was.
    QCOMPARE(text("nome"), QStringLiteral("sin(pi/2)="));
}

// The keypad in the order of the focus chain, from the expression field, and
// a dotted frame round the key that has the focus.
void CalcolatriceTest::keyboardAloneReachesTheMemoryKeys()
{
    auto *nome = m_dialog->findChild<QLineEdit *>(QStringLiteral("nome"));
    QTest::keyClicks(nome, "2+3=");
    QCOMPARE(text("erisultato"), QStringLiteral("5"));
    // The expression field shows its caret; around it the dialog is as it
    // opens.
    const QRect around = nome->geometry().adjusted(-2, -2, 2, 2);
    // Taken while the expression field has the focus, to compare with after the focus leaves.
    const QImage typing = m_dialog->grab(around).toImage();
    auto *memoryAdd = m_dialog->findChild<QPushButton *>(QStringLiteral("Button33"));
    const QRect ring = memoryAdd->geometry().adjusted(-2, -2, 2, 2);
    // The area two pixels round the memory key, taken while another control has the focus.
    const QImage unfocused = m_dialog->grab(ring).toImage();

    // OK, ?, C, arrow, four keys of the second row, five of the third, five
    // of the fourth, four digits and the division key of the fifth.
    for (int tab = 0; tab < 23; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // 23 Tabs from the expression field reach the division key; one more reaches memory add.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button11"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), memoryAdd);
    // The focused key's frame changes pixels in that area.
    QVERIFY(m_dialog->grab(ring).toImage() != unfocused);
    const QImage left = m_dialog->grab(around).toImage();
    // The two pixel columns on each side lie outside the expression field, so they must look the
    // same after the focus leaves it.
    for (int y = 0; y < left.height(); ++y) {
        for (const int x : {0, 1, left.width() - 2, left.width() - 1})
            QCOMPARE(typing.pixelColor(x, y), left.pixelColor(x, y));
    }

    // Space presses the focused key and adds the result 5 to the empty memory.
    QTest::keyClick(memoryAdd, Qt::Key_Space);
    QCOMPARE(text("Label1"), QStringLiteral("5"));
    QTest::keyClick(memoryAdd, Qt::Key_Backtab);
    // Once the focus moves back, the area round the key looks as it did before it had the focus.
    QCOMPARE(m_dialog->grab(ring).toImage(), unfocused);
}

QTEST_MAIN(CalcolatriceTest)

#include "tst_calculatorwindow.moc"
