/*
 * Builds the calculator dialog and sends its input to a CalcSession held by reference, so the
 * memory and last result carry over from one window to the next. A static table lays out the
 * keypad. Each key either appends text to the expression field or runs an action: evaluating,
 * clearing, changing the memory, closing or opening help. Evaluating converts the field to
 * Windows-1252, lets the session compute, beeps when the outcome asks and shows the result text.
 * The degree and radian toggles set the session's angle unit, and every activation of the window
 * applies the checked one again.
 */
#include "calculatorwindow.h"

#include "calcsession.h"
#include "common/colours.h"
#include "common/focusframe.h"
#include "common/fonts.h"
#include "common/help.h"
#include "common/platform.h"
#include "common/windowshortcuts.h"
#include "localisation/textrows.h"
#include "localisation/win1252.h"

#include <QButtonGroup>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

// Off and ? are wired straight to accept and showHelp; every other action goes through
// onKeyClicked.
enum class KeyAction { Append, Evaluate, ClearAll, DeleteLast, MemoryAdd, MemorySubtract, MemoryClear, CloseDialog, ShowHelp };

// Symbol captions are drawn as their Unicode characters in a serif face,
// whose narrow shapes fit the 25-pixel keys; "large" is 12 points.
enum class KeyFace { Dialog, Large, LargeBold, Symbol, SerifBold, BlueBold };

// The topic that both the ? key and the help shortcut open.
constexpr int HelpTopic = 101;
// Blue colours the ? caption and the angle-unit label; Navy fills the memory label's background.
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Navy(0x00, 0x00, 0x80);

} // namespace

// One key of the keypad, in the order of the focus chain: row by row, from
// left to right.
struct CalcKey
{
    // Object name of the button, which is also how SpokenKeys finds it.
    const char *name;
    // Position in dialog pixels; the height is always KeySize.
    int left;
    int top;
    // Null for the keys that show a picture instead of a caption.
    const char16_t *caption;
    KeyAction action = KeyAction::Append;
    // Latin-1 text that an Append key adds to the expression. It can differ from the caption: the
    // π key appends "pi" and the ÷ key "/".
    const char *appends = nullptr;
    // Latin-1 tool-tip; null leaves the key without one.
    const char *toolTip = nullptr;
    KeyFace face = KeyFace::Dialog;
    // Most keys are square; the three arc keys are wider to fit their captions.
    int width = 25;
    // Resource path of the icon, used by the keys whose caption is null.
    const char *picture = nullptr;
};

namespace {

using enum KeyAction;
using enum KeyFace;

// Entries set the CalcKey fields in declaration order and leave the trailing fields at their
// defaults. For example, {"Button8", 72, 240, u"7", Append, "7"} appends 7, has no tool-tip, uses
// the dialog face and is 25 pixels wide.
const CalcKey Keys[] = {
    {"OKBtn", 71, 112, u"Off", CloseDialog},
    {"BitBtn3", 128, 112, u"?", ShowHelp, nullptr, "guida", BlueBold},
    {"Button18", 176, 112, u"C", ClearAll, nullptr, "cancella tutto"},
    {"BitBtn2", 232, 112, nullptr, DeleteLast, nullptr, "cancella", Dialog, 25, ":/pictures/leftarrow.png"},

    {"Button23", 72, 144, u"log", Append, "log", "logaritmo"},
    {"Button24", 128, 144, u"ln", Append, "ln", "logaritmo naturale"},
    {"Button27", 176, 144, u"exp", Append, "exp", "esponenziale ( e^x)"},
    {"Button22", 232, 144, u"^", Append, "^", "potenza", LargeBold},

    {"Button25", 24, 176, u"sin", Append, "sin", "seno"},
    {"Button26", 72, 176, u"cos", Append, "cos", "coseno"},
    {"Button16", 120, 176, u"arcsin", Append, "arcsin", "arcoseno", Dialog, 33},
    {"Button30", 176, 176, u"arccos", Append, "arccos", "arcocoseno", Dialog, 35},
    {"Button31", 224, 176, u"arctan", Append, "arctan", "arcotangente", Dialog, 33},

    {"Button20", 24, 208, u"(", Append, "("},
    {"Button21", 72, 208, u")", Append, ")"},
    {"Button19", 128, 208, u"\u03C0", Append, "pi", nullptr, Symbol},
    {"Button28", 176, 208, u"e", Append, "e", "numero di Nepero"},
    {"BitBtn1", 232, 208, nullptr, Append, "sqrt", nullptr, Dialog, 25, ":/pictures/squareroot.png"},

    {"Button29", 24, 240, u"abs", Append, "abs", "valore assoluto"},
    {"Button8", 72, 240, u"7", Append, "7"},
    {"Button9", 128, 240, u"8", Append, "8"},
    {"Button10", 176, 240, u"9", Append, "9"},
    {"Button11", 232, 240, u"\u00F7", Append, "/", nullptr, LargeBold},

    {"Button33", 24, 272, u"M+", MemoryAdd, nullptr, "somma a memoria"},
    {"Button5", 72, 272, u"4", Append, "4"},
    {"Button6", 128, 272, u"5", Append, "5"},
    {"Button7", 176, 272, u"6", Append, "6"},
    {"Button12", 232, 272, u"\u00D7", Append, "*", nullptr, Symbol},

    {"Button34", 24, 304, u"M-", MemorySubtract, nullptr, "sottrae a memoria"},
    {"Button2", 72, 304, u"1", Append, "1"},
    {"Button3", 128, 304, u"2", Append, "2"},
    {"Button4", 176, 304, u"3", Append, "3"},
    {"Button13", 232, 304, u"-", Append, "-", nullptr, LargeBold},

    {"Button35", 24, 336, u"CM", MemoryClear, nullptr, "cancella memoria"},
    {"Button1", 72, 336, u"0", Append, "0"},
    {"Button17", 128, 336, u".", Append, ".", nullptr, SerifBold},
    {"Button15", 176, 336, u"=", Evaluate, nullptr, nullptr, LargeBold},
    {"Button14", 232, 336, u"+", Append, "+", nullptr, Large},
};

// The height of every key and both sides of each angle toggle.
constexpr int KeySize = 25;

// What a screen reader says for the keys whose caption is a picture, a sign
// it may not read, or an abbreviation; the digits and "e" say themselves.
struct SpokenKey
{
    const char *name;
    const char *spoken;
};

// Each name must be an object name from Keys, because nameControls calls setAccessibleName
// directly on what findChild returns. The strings are only marked here, in the CalculatorWindow
// context; tr translates them when the names are set.
const SpokenKey SpokenKeys[] = {
    {"BitBtn3", QT_TRANSLATE_NOOP("CalculatorWindow", "Help")},
    {"Button18", QT_TRANSLATE_NOOP("CalculatorWindow", "Clear all")},
    {"BitBtn2", QT_TRANSLATE_NOOP("CalculatorWindow", "Delete the last character")},
    {"Button23", QT_TRANSLATE_NOOP("CalculatorWindow", "Logarithm")},
    {"Button24", QT_TRANSLATE_NOOP("CalculatorWindow", "Natural logarithm")},
    {"Button27", QT_TRANSLATE_NOOP("CalculatorWindow", "Exponential")},
    {"Button22", QT_TRANSLATE_NOOP("CalculatorWindow", "Power")},
    {"Button25", QT_TRANSLATE_NOOP("CalculatorWindow", "Sine")},
    {"Button26", QT_TRANSLATE_NOOP("CalculatorWindow", "Cosine")},
    {"Button16", QT_TRANSLATE_NOOP("CalculatorWindow", "Arc sine")},
    {"Button30", QT_TRANSLATE_NOOP("CalculatorWindow", "Arc cosine")},
    {"Button31", QT_TRANSLATE_NOOP("CalculatorWindow", "Arc tangent")},
    {"Button20", QT_TRANSLATE_NOOP("CalculatorWindow", "Open bracket")},
    {"Button21", QT_TRANSLATE_NOOP("CalculatorWindow", "Close bracket")},
    {"Button19", QT_TRANSLATE_NOOP("CalculatorWindow", "Pi")},
    {"BitBtn1", QT_TRANSLATE_NOOP("CalculatorWindow", "Square root")},
    {"Button29", QT_TRANSLATE_NOOP("CalculatorWindow", "Absolute value")},
    {"Button11", QT_TRANSLATE_NOOP("CalculatorWindow", "Divided by")},
    {"Button33", QT_TRANSLATE_NOOP("CalculatorWindow", "Add to memory")},
    {"Button12", QT_TRANSLATE_NOOP("CalculatorWindow", "Times")},
    {"Button34", QT_TRANSLATE_NOOP("CalculatorWindow", "Subtract from memory")},
    {"Button13", QT_TRANSLATE_NOOP("CalculatorWindow", "Minus")},
    {"Button35", QT_TRANSLATE_NOOP("CalculatorWindow", "Clear memory")},
    {"Button17", QT_TRANSLATE_NOOP("CalculatorWindow", "Decimal point")},
    {"Button15", QT_TRANSLATE_NOOP("CalculatorWindow", "Equals")},
    {"Button14", QT_TRANSLATE_NOOP("CalculatorWindow", "Plus")},
};

// Dialog keeps the window's 11-point dialog font. The other faces set a font of their own, and
// BlueBold also turns the caption blue.
void setFace(QWidget *widget, KeyFace face)
{
    switch (face) {
    case Dialog:
        break;
    case Large:
        widget->setFont(Fonts::dialog(16));
        break;
    case LargeBold:
        widget->setFont(Fonts::dialog(16, Fonts::Bold));
        break;
    case Symbol:
        widget->setFont(Fonts::serif(16));
        break;
    case SerifBold:
        widget->setFont(Fonts::serif(16, Fonts::Bold));
        break;
    case BlueBold: {
        widget->setFont(Fonts::dialog(11, Fonts::Bold));
        QPalette palette = widget->palette();
        palette.setColor(QPalette::ButtonText, Blue);
        widget->setPalette(palette);
        break;
    }
    }
}

// Sets the icon size to the pixmap's size, so the picture is not scaled to the style's default
// icon size.
void setPicture(QAbstractButton *button, const char *path)
{
    const QPixmap picture(QString::fromLatin1(path));
    button->setIcon(picture);
    button->setIconSize(picture.size());
}

// Changes only two roles in a copy of the widget's palette, so every other role keeps its value.
void setColours(QWidget *widget, QPalette::ColorRole backgroundRole, const QColor &background, QPalette::ColorRole textRole,
                const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(backgroundRole, background);
    palette.setColor(textRole, text);
    widget->setPalette(palette);
}

} // namespace

// The session, texts and help are held by reference, so they must outlive the window.
CalculatorWindow::CalculatorWindow(QWidget *owner, CalcSession &session, const LanguageTexts &texts, Help &help)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_session(session)
    , m_texts(texts)
    , m_help(help)
{
    setObjectName(QStringLiteral("Calcola"));
    setWindowTitle(m_texts.text(TextRow::CalculatorCaption));
    setFont(Fonts::dialog(11));
    setColours(this, QPalette::Window, Colours::Silver, QPalette::WindowText, Qt::black);
    setAutoFillBackground(true);
    setFixedSize(281, 404);
    // Centres the dialog on its screen's available area by moving its own centre onto the area's
    // centre.
    move(screen()->availableGeometry().center() - rect().center());

    // The focus chain runs from the expression field through the keypad,
    // row by row, and back.
    createFields();
    createKeypad();
    // createKeys needs the angle toggles and nameControls needs every key by name, so both run
    // after createKeypad.
    createKeys();
    nameControls();
    new FocusFrame(this);
}

// The angle toggles take no focus: Alt+1 and Alt+2 press them, as Alt and a
// number picks an entry in the child windows.
void CalculatorWindow::createKeys()
{
    WindowShortcuts keys(this);
    keys.click(m_degreesButton, {ChildKeys::firstListEntry(0)});
    keys.click(m_radiansButton, {ChildKeys::firstListEntry(1)});
    // The help shortcut opens the same topic as the ? key.
    keys.call({ChildKeys::help()}, [this] { showHelp(); });
}

// What screen readers call the fields and keys; the tool-tips describe them.
void CalculatorWindow::nameControls()
{
    m_expression->setAccessibleName(tr("Expression"));
    m_result->setAccessibleName(tr("Result"));
    m_degreesButton->setAccessibleName(m_texts.text(TextRow::Degrees));
    m_radiansButton->setAccessibleName(m_texts.text(TextRow::Radians));
    // The fields and toggles are named directly; the keys are found by the object names that
    // createKey gave them.
    for (const SpokenKey &key : SpokenKeys)
        findChild<QWidget *>(QLatin1String(key.name))->setAccessibleName(tr(key.spoken));
}

void CalculatorWindow::createFields()
{
    // Created first, so the later siblings stack above it. Its span from y 96 to 377 encloses the
    // key rows, which run from 112 to 361.
    m_keypadBevel = new QFrame(this);
    m_keypadBevel->setObjectName(QStringLiteral("Bevel1"));
    m_keypadBevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_keypadBevel->setGeometry(8, 96, 265, 281);

    m_expression = new QLineEdit(this);
    m_expression->setObjectName(QStringLiteral("nome"));
    m_expression->setGeometry(8, 8, 265, 21);
    // Lets eventFilter see key presses in this field, so a typed '=' evaluates the expression.
    m_expression->installEventFilter(this);

    m_result = new QLineEdit(this);
    m_result->setObjectName(QStringLiteral("erisultato"));
    m_result->setGeometry(8, 40, 265, 21);
    m_result->setReadOnly(true);
    // Read-only and out of the Tab order, yet the user can still click into it to select the
    // result.
    m_result->setFocusPolicy(Qt::ClickFocus);
    setColours(m_result, QPalette::Base, Qt::black, QPalette::Text, Qt::white);

    m_angleUnitLabel = new QLabel(this);
    m_angleUnitLabel->setObjectName(QStringLiteral("risulta"));
    m_angleUnitLabel->setTextFormat(Qt::PlainText);
    // No size is set here; onAngleUnitClicked fits the label to its text each time.
    m_angleUnitLabel->move(8, 72);
    m_angleUnitLabel->setFont(Fonts::dialog(11, Fonts::Bold));
    setColours(m_angleUnitLabel, QPalette::Window, Colours::Silver, QPalette::WindowText, Blue);

    m_memoryLabel = new QLabel(this);
    m_memoryLabel->setObjectName(QStringLiteral("Label1"));
    m_memoryLabel->setTextFormat(Qt::PlainText);
    m_memoryLabel->move(9, 385);
    m_memoryLabel->setAutoFillBackground(true);
    setColours(m_memoryLabel, QPalette::Window, Navy, QPalette::WindowText, Qt::white);
    // The empty text hides the label until the memory first gets a value.
    showMemory(std::string());
}

void CalculatorWindow::createKeypad()
{
    // Two grouped toggles: exactly one of them is down. They take no focus.
    m_degreesButton = new QToolButton(this);
    m_degreesButton->setObjectName(QStringLiteral("gradi"));
    m_degreesButton->setText(QStringLiteral(u"\u03B1\u00B0"));
    setFace(m_degreesButton, Symbol);
    m_radiansButton = new QToolButton(this);
    m_radiansButton->setObjectName(QStringLiteral("SpeedButton2"));
    setPicture(m_radiansButton, ":/pictures/radians.png");
    // A QButtonGroup is exclusive by default, which keeps exactly one toggle down.
    auto *angleUnits = new QButtonGroup(this);
    for (QToolButton *toggle : {m_degreesButton, m_radiansButton}) {
        toggle->setCheckable(true);
        toggle->setFocusPolicy(Qt::NoFocus);
        angleUnits->addButton(toggle);
    }
    m_degreesButton->setGeometry(24, 112, KeySize, KeySize);
    m_radiansButton->setGeometry(24, 144, KeySize, KeySize);
    // Degrees is the starting unit; onActivated passes it to the session when the dialog first
    // becomes active.
    m_degreesButton->setChecked(true);
    // The clicked button itself is ignored: onAngleUnitClicked reads which toggle is checked.
    connect(angleUnits, &QButtonGroup::buttonClicked, this, &CalculatorWindow::onAngleUnitClicked);

    // Keys are created in table order, and that order gives the focus chain.
    for (const CalcKey &key : Keys)
        createKey(key);
}

void CalculatorWindow::createKey(const CalcKey &key)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(key.name));
    button->setGeometry(key.left, key.top, key.width, KeySize);
    if (key.caption)
        button->setText(QString::fromUtf16(key.caption));
    if (key.picture)
        setPicture(button, key.picture);
    if (key.toolTip)
        button->setToolTip(QString::fromLatin1(key.toolTip));
    setFace(button, key.face);

    switch (key.action) {
    case CloseDialog:
        // As the default button, Off is the key QDialog presses on Enter, so Enter closes the
        // calculator.
        button->setDefault(true);
        connect(button, &QPushButton::clicked, this, &QDialog::accept);
        break;
    case ShowHelp:
        connect(button, &QPushButton::clicked, this, &CalculatorWindow::showHelp);
        break;
    default:
        // The key is known by the button that was clicked, whichever
        // control holds the focus.
        connect(button, &QPushButton::clicked, this, [this, &key] { onKeyClicked(key); });
        break;
    }
}

bool CalculatorWindow::event(QEvent *event)
{
    // Runs on every activation, then lets QDialog handle the event as usual.
    if (event->type() == QEvent::WindowActivate)
        onActivated();
    return QDialog::event(event);
}

// A '=' typed into the expression field evaluates what the field holds
// before the '=' goes in.
bool CalculatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Matches the typed text rather than a key code, so any key that produces '=' works.
    if (watched == m_expression && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->text() == QLatin1String("="))
        evaluate(m_expression->text());
    // The press is not consumed, so the '=' still goes into the field, just as it does with the =
    // key.
    return QDialog::eventFilter(watched, event);
}

// Runs whenever the dialog becomes active, also on return from the help
// viewer; the angle unit then stays the one whose toggle is down.
void CalculatorWindow::onActivated()
{
    m_expression->setFocus();
    // Applies the checked unit again, so the session always matches the toggles.
    onAngleUnitClicked();
}

void CalculatorWindow::onAngleUnitClicked()
{
    const bool degrees = m_degreesButton->isChecked();
    // The session uses the new factor from the next evaluation on; the label changes wording and
    // is resized to fit.
    m_session.setDegrees(degrees);
    m_angleUnitLabel->setText(m_texts.text(degrees ? TextRow::Degrees : TextRow::Radians));
    m_angleUnitLabel->adjustSize();
}

void CalculatorWindow::showHelp()
{
    m_help.showTopic(HelpTopic);
}

void CalculatorWindow::onKeyClicked(const CalcKey &key)
{
    switch (key.action) {
    case Append:
        // Text is added at the end of the field wherever the cursor is; for example, the × key
        // adds "*".
        m_expression->setText(m_expression->text() + QString::fromLatin1(key.appends));
        break;
    case Evaluate:
        // The field shows the expression followed by '=', but only the text before the '=' is
        // evaluated: "2+3" becomes "2+3=" and "2+3" is evaluated. This matches a typed '='.
        m_expression->setText(m_expression->text() + QLatin1Char('='));
        evaluate(m_expression->text().chopped(1));
        break;
    case ClearAll:
        // The memory is not touched.
        m_expression->clear();
        m_result->clear();
        break;
    case DeleteLast:
        deleteLastCharacter();
        break;
    case MemoryAdd:
        // When the last evaluation failed, the session returns nothing and the memory label stays
        // as it was.
        showMemory(m_session.addToMemory());
        break;
    case MemorySubtract:
        showMemory(m_session.subtractFromMemory());
        break;
    case MemoryClear:
        m_session.clearMemory();
        // The empty text hides the memory label.
        showMemory(std::string());
        break;
    case CloseDialog:
    case ShowHelp:
        break; // their buttons have handlers of their own
    }
}

void CalculatorWindow::evaluate(const QString &expression)
{
    // fromQString gives nothing when Windows-1252 cannot write the text, and the session then
    // rejects it.
    const CalcOutcome outcome = m_session.evaluate(Win1252::fromQString(expression));
    if (outcome.beep)
        Platform::messageBeep(0);
    // The result text, or the error message, is Windows-1252 and is converted back for display.
    m_result->setText(Win1252::toQString(outcome.resultText));
}

// The last character as the user sees it: a pair of surrogates goes at once.
void CalculatorWindow::deleteLastCharacter()
{
    QString text = m_expression->text();
    // Text that ends in a character outside the Basic Multilingual Plane ends in two QChars, a
    // high and then a low surrogate. Removing only one would leave half a character. On an empty
    // field chop leaves it empty.
    const bool pair = text.size() >= 2 && text.back().isLowSurrogate() && text.at(text.size() - 2).isHighSurrogate();
    text.chop(pair ? 2 : 1);
    m_expression->setText(text);
}

// The memory label is as wide as its text; nothing changes when the memory
// key had nothing to add. Its name tells screen readers the new value.
void CalculatorWindow::showMemory(const std::optional<std::string> &text)
{
    // Nothing to show: the label keeps its text and visibility.
    if (!text)
        return;
    const QString shown = Win1252::toQString(*text);
    m_memoryLabel->setText(shown);
    m_memoryLabel->setAccessibleName(tr("Memory: %1").arg(shown));
    m_memoryLabel->adjustSize();
    // Hidden only for empty text, that is at the start and after CM; a memory of zero still shows
    // "0".
    m_memoryLabel->setVisible(!text->empty());
}
