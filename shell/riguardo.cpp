/*
 * Builds and runs the about box. The constructor lays out an olive, frameless dialog with two
 * silver panels, a read-only memo and labels at fixed positions, then FormCreate fills in the
 * current language's texts and centres the labels. The memo comes either from the first lines of a
 * loaded language file or from the built-in about table. An event filter on the link label and the
 * memo's viewport works with the dialog's own mouse handlers: the link is underlined while the
 * pointer is on it, a left click released inside it opens the author's site, and a press on the
 * background, a panel or the memo beeps.
 */
#include "riguardo.h"

#include "common/colours.h"
#include "common/fonts.h"
#include "common/platform.h"
#include "links.h"
#include "localisation/authorinfo.h"
#include "localisation/languagefile.h"
#include "localisation/utf8.h"
#include "localisation/win1252.h"
#include "runstate.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QUrl>

namespace {

const QColor Olive(128, 128, 0);
const QColor LinkBlue(0, 0, 255);

// Copies the widget's palette, changes one role and sets it back, so the other roles keep what the
// widget inherited.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

// The silver background is drawn only because autoFillBackground is on; without it the olive
// dialog would show through.
QFrame *panel(QWidget *parent, const char *name, const QRect &bounds, int frameStyle)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(bounds);
    frame->setFrameStyle(frameStyle);
    frame->setLineWidth(1);
    frame->setMidLineWidth(0);
    setColour(frame, QPalette::Window, Colours::Silver);
    frame->setAutoFillBackground(true);
    return frame;
}

// The label starts at x 0; centre or a later move sets x once the text, and so the width, is
// known.
QLabel *label(QWidget *parent, const char *name, const QFont &font, int top)
{
    auto *text = new QLabel(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setTextFormat(Qt::PlainText);
    text->setFont(font);
    setColour(text, QPalette::WindowText, Qt::black);
    text->move(0, top);
    return text;
}

// Sizes a label to its text and centres it, less `shift`, in its parent.
void centre(QLabel *text, int shift = 0)
{
    // adjustSize comes first so that width() is the new text's width. Example: parent 385 wide,
    // label 105, shift 10 gives x = (385 - 105 - 10) / 2 = 135.
    text->adjustSize();
    text->move((text->parentWidget()->width() - text->width() - shift) / 2, text->y());
}

// The button's first state as drawn normally, its second as drawn disabled.
QIcon twoStateGlyph()
{
    // The picture holds both 16x16 states side by side: the normal one at x 0 and the disabled one
    // at x 16.
    const QPixmap both(QStringLiteral(":/pictures/twostate.png"));
    QIcon glyph;
    glyph.addPixmap(both.copy(0, 0, 16, 16), QIcon::Normal);
    glyph.addPixmap(both.copy(16, 0, 16, 16), QIcon::Disabled);
    return glyph;
}

} // namespace

Tinfo::Tinfo(QWidget *owner)
    : SmallDialog(owner, Qt::Dialog | Qt::FramelessWindowHint, QSize(ClientWidth, ClientHeight))
{
    setObjectName(QStringLiteral("info"));
    setFont(Fonts::dialog(11));
    setColour(this, QPalette::Window, Olive);
    setAutoFillBackground(true);
    setMouseTracking(true);

    Panel1 = panel(this, "Panel1", QRect(16, 8, 385, 121), QFrame::Panel | QFrame::Raised);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setTextFormat(Qt::PlainText);
    ProgramIcon->setGeometry(8, 8, 32, 32);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/pictures/programicon.png")));

    ProductName = label(Panel1, "ProductName", Fonts::dialog(16, Fonts::Bold), 56);
    ProductName->setAlignment(Qt::AlignCenter);
    // The label named Version shows the author's name from AuthorInfo.
    Version = label(Panel1, "Version", Fonts::dialog(11, Fonts::Italic), 16);
    Version->setText(Utf8::toQString(AuthorInfo::Name));

    createOkButton(QRect(168, 298, 75, 25));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(15, 128, 385, 105);
    Memo1->setFont(Fonts::dialog(11, Fonts::Bold));
    setColour(Memo1, QPalette::Base, Colours::Silver);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    // Mouse presses on a scroll area arrive at its viewport rather than at the edit itself, so the
    // filter watches the viewport.
    Memo1->viewport()->installEventFilter(this);

    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(360, 96, 23, 22);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setIcon(twoStateGlyph());
    // While disabled, the button draws the second glyph that twoStateGlyph registered.
    SpeedButton1->setEnabled(false);

    Panel2 = panel(this, "Panel2", QRect(16, 232, 386, 41), QFrame::Box | QFrame::Raised);

    // Label3 takes the dialog's own font, set above to the 11-point dialog font.
    Label3 = label(Panel1, "Label3", font(), 104);
    Label1 = label(Panel2, "Label1", Fonts::dialog(11), 3);
    // Label1 is left-aligned at x 10 instead of centred.
    Label1->move(10, 3);
    Label2 = label(Panel2, "Label2", Fonts::dialog(11, Fonts::Bold), 3);
    setColour(Label2, QPalette::WindowText, LinkBlue);
    Label2->setCursor(Qt::PointingHandCursor);
    // Without mouse tracking, Qt sends move events only while a button is held, and the underline
    // would not follow the pointer.
    Label2->setMouseTracking(true);
    Label2->installEventFilter(this);
    Label4 = label(Panel2, "Label4", Fonts::dialog(11), 19);

    // FormCreate runs last because it sets texts on, and centres, labels created above.
    FormCreate();
}

void Tinfo::FormCreate()
{
    Memo1->setPlainText(memoLines().join(QLatin1Char('\n')));
    ProductName->setText(currentTexts().text(32));
    centre(ProductName);
    centre(Version);
    Label3->setText(currentTexts().text(40));
    // A shift of 10 puts Label3 five pixels left of the true centre.
    centre(Label3, 10);
    Label1->setText(currentTexts().text(41));
    Label1->adjustSize();
    Label2->setText(currentTexts().text(42));
    Label4->setText(currentTexts().text(43));
    centre(Label2);
    centre(Label4);
}

// A loaded language brings its memo in the first lines of its file; the
// built-in languages have theirs in the about table.
QStringList Tinfo::memoLines() const
{
    QStringList lines;
    const std::uint8_t language = runState().language;
    // Languages numbered from Loaded upwards come from a file. Lines missing from the file are
    // padded with empty strings, so the memo always has LanguageFile::MemoLines lines plus one
    // empty line at the end.
    if (language >= Language::Loaded) {
        const std::vector<std::string> &file = languageFileState().LanguageLines;
        for (std::size_t i = 0; i < LanguageFile::MemoLines; ++i)
            lines << (i < file.size() ? Win1252::toQString(LanguageFile::lineText(file[i])) : QString());
        lines << QString();
    } else {
        const LanguageTexts texts = currentTexts();
        // Built-in languages give one line per about row, with no trailing empty line.
        for (int row = 0; row < TextTables::AboutRows; ++row)
            lines << texts.about(row);
    }
    return lines;
}

void Tinfo::Label2Click()
{
    // The box closes before the link opens; the owner's top-level window is passed on, or null
    // when there is no owner.
    accept();
    QWidget *owner = parentWidget();
    openAuthorLink(QUrl(Utf8::toQString(AuthorInfo::SiteUrl)), owner ? owner->window() : nullptr);
}

void Tinfo::setLinkUnderlined(bool underlined)
{
    // The font is copied and changed, so family, size and bold stay as they were.
    QFont linkFont = Label2->font();
    linkFont.setUnderline(underlined);
    Label2->setFont(linkFont);
}

bool Tinfo::eventFilter(QObject *watched, QEvent *event)
{
    // Any move over Label2 turns the underline on; it is turned off only in mouseMoveEvent, when
    // the pointer is over no child.
    if (watched == Label2) {
        if (event->type() == QEvent::MouseMove) {
            setLinkUnderlined(true);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *release = static_cast<QMouseEvent *>(event);
            // The position is in Label2's own coordinates. Releasing the button outside the label
            // after pressing on it does not count as a click.
            if (release->button() == Qt::LeftButton && Label2->rect().contains(release->position().toPoint()))
                Label2Click();
        }
    } else if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonPress) {
        Platform::messageBeep(1);
    }
    // The filter does not consume any event itself.
    return QDialog::eventFilter(watched, event);
}

void Tinfo::mouseMoveEvent(QMouseEvent *event)
{
    // childAt returns null only on the dialog's own background.
    if (!childAt(event->position().toPoint()))
        setLinkUnderlined(false);
    QDialog::mouseMoveEvent(event);
}

void Tinfo::mousePressEvent(QMouseEvent *event)
{
    const QWidget *target = childAt(event->position().toPoint());
    // childAt returns the deepest child, so a panel is hit only where none of its labels or
    // buttons lies.
    if (!target || target == Panel1 || target == Panel2)
        Platform::messageBeep(1);
    QDialog::mousePressEvent(event);
}
