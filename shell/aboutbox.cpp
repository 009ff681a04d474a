/*
 * Builds the about box as a frameless olive dialog that holds two silver panels, labels, a
 * read-only memo and a disabled two-state button, then fills every text from the current language
 * with fillTexts. The labels are created at x 0 with only their vertical place fixed, and centre
 * moves each one into place once it holds its text. One event filter watches both the site link
 * and the memo's viewport. Together with the box's own mouse handlers it underlines the link while
 * the pointer is on it and beeps on presses that reach no control.
 */
#include "aboutbox.h"

#include "common/colours.h"
#include "common/fonts.h"
#include "common/platform.h"
#include "links.h"
#include "localisation/authorinfo.h"
#include "localisation/languagefile.h"
#include "localisation/textrows.h"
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

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

QFrame *panel(QWidget *parent, const char *name, const QRect &bounds, int frameStyle)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(bounds);
    frame->setFrameStyle(frameStyle);
    frame->setLineWidth(1);
    frame->setMidLineWidth(0);
    // The fill colour only shows because of the next line: without autoFillBackground the frame
    // would not paint its Window role and the olive dialog would show through.
    setColour(frame, QPalette::Window, Colours::Silver);
    frame->setAutoFillBackground(true);
    return frame;
}

// Only the vertical position is set here; callers centre the label or move it themselves after its
// text is known.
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
    // adjustSize must run after setText, because the width it gives is the width that the centring
    // below divides. Example: a parent 385 wide, a text 105 wide and a shift of 10 give x = (385 -
    // 105 - 10) / 2 = 135.
    text->adjustSize();
    text->move((text->parentWidget()->width() - text->width() - shift) / 2, text->y());
}

// The button's first state as drawn normally, its second as drawn disabled.
QIcon twoStateGlyph()
{
    // The 32 x 16 picture holds two 16-pixel halves. The button is created disabled, so it shows
    // the right half, the one given for the Disabled mode.
    const QPixmap both(QStringLiteral(":/pictures/twostate.png"));
    QIcon glyph;
    glyph.addPixmap(both.copy(0, 0, 16, 16), QIcon::Normal);
    glyph.addPixmap(both.copy(16, 0, 16, 16), QIcon::Disabled);
    return glyph;
}

} // namespace

AboutBox::AboutBox(QWidget *owner)
    : SmallDialog(owner, Qt::Dialog | Qt::FramelessWindowHint, QSize(ClientWidth, ClientHeight))
{
    setObjectName(QStringLiteral("info"));
    setFont(Fonts::dialog(11));
    setColour(this, QPalette::Window, Olive);
    setAutoFillBackground(true);
    // Mouse tracking lets mouseMoveEvent see bare moves over the background, which is where the
    // link's underline is taken off.
    setMouseTracking(true);

    m_namePanel = panel(this, "Panel1", QRect(16, 8, 385, 121), QFrame::Panel | QFrame::Raised);

    m_programIcon = new QLabel(m_namePanel);
    m_programIcon->setObjectName(QStringLiteral("ProgramIcon"));
    m_programIcon->setTextFormat(Qt::PlainText);
    m_programIcon->setGeometry(8, 8, 32, 32);
    m_programIcon->setScaledContents(true);
    m_programIcon->setPixmap(QPixmap(QStringLiteral(":/pictures/programicon.png")));

    m_productName = label(m_namePanel, "ProductName", Fonts::dialog(16, Fonts::Bold), 56);
    m_productName->setAlignment(Qt::AlignCenter);
    m_authorName = label(m_namePanel, "Version", Fonts::dialog(11, Fonts::Italic), 16);
    m_authorName->setText(Utf8::toQString(AuthorInfo::Name));

    createOkButton(QRect(168, 298, 75, 25));

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setGeometry(15, 128, 385, 105);
    m_memo->setFont(Fonts::dialog(11, Fonts::Bold));
    setColour(m_memo, QPalette::Base, Colours::Silver);
    m_memo->setReadOnly(true);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setFocusPolicy(Qt::ClickFocus);
    // Presses on the memo land on its viewport rather than on the box, so the filter catches them
    // there in order to beep.
    m_memo->viewport()->installEventFilter(this);

    m_twoStateButton = new QToolButton(m_namePanel);
    m_twoStateButton->setObjectName(QStringLiteral("SpeedButton1"));
    m_twoStateButton->setGeometry(360, 96, 23, 22);
    m_twoStateButton->setAutoRaise(true);
    m_twoStateButton->setIcon(twoStateGlyph());
    m_twoStateButton->setEnabled(false);

    m_linkPanel = panel(this, "Panel2", QRect(16, 232, 386, 41), QFrame::Box | QFrame::Raised);

    // font() is the dialog font set at the top of the constructor, so that setFont call must stay
    // before this one.
    m_translationCredit = label(m_namePanel, "Label3", font(), 104);
    m_siteLeadIn = label(m_linkPanel, "Label1", Fonts::dialog(11), 3);
    // This overrides the x of 0 that label gave. fillTexts sizes this label but never centres it,
    // so it stays 10 pixels in.
    m_siteLeadIn->move(10, 3);
    m_siteLink = label(m_linkPanel, "Label2", Fonts::dialog(11, Fonts::Bold), 3);
    setColour(m_siteLink, QPalette::WindowText, LinkBlue);
    m_siteLink->setCursor(Qt::PointingHandCursor);
    // Tracking is needed so the filter gets MouseMove without a button held, which is what turns
    // the underline on.
    m_siteLink->setMouseTracking(true);
    m_siteLink->installEventFilter(this);
    m_siteDescription = label(m_linkPanel, "Label4", Fonts::dialog(11), 19);

    fillTexts();
}

void AboutBox::fillTexts()
{
    m_memo->setPlainText(memoLines().join(QLatin1Char('\n')));
    m_productName->setText(currentTexts().text(TextRow::ProductName));
    centre(m_productName);
    centre(m_authorName);
    m_translationCredit->setText(currentTexts().text(TextRow::TranslationCredit));
    // The credit is centred 5 pixels left of the panel's middle, because the shift of 10 is
    // halved.
    centre(m_translationCredit, 10);
    m_siteLeadIn->setText(currentTexts().text(TextRow::SiteLeadIn));
    m_siteLeadIn->adjustSize();
    m_siteLink->setText(currentTexts().text(TextRow::SiteName));
    m_siteDescription->setText(currentTexts().text(TextRow::SiteDescription));
    centre(m_siteLink);
    centre(m_siteDescription);
}

// A loaded language brings its memo in the first lines of its file; the
// built-in languages have theirs in the about table.
QStringList AboutBox::memoLines() const
{
    QStringList lines;
    const std::uint8_t language = runState().language;
    // A loaded language always gives exactly LanguageFile::MemoLines lines. When its file is
    // shorter, empty strings pad the rest, and one more empty line follows them.
    if (language >= Language::Loaded) {
        const std::vector<std::string> &file = languageFileState().LanguageLines;
        for (std::size_t i = 0; i < LanguageFile::MemoLines; ++i)
            lines << (i < file.size() ? Win1252::toQString(LanguageFile::lineText(file[i])) : QString());
        lines << QString();
    } else {
        const LanguageTexts texts = currentTexts();
        for (int row = 0; row < TextTables::AboutRows; ++row)
            lines << texts.about(row);
    }
    return lines;
}

void AboutBox::openSite()
{
    // The box is accepted before the link is opened. Any message about the link is parented to the
    // owner's top-level window, or to none when there is no owner.
    accept();
    QWidget *owner = parentWidget();
    openAuthorLink(QUrl(Utf8::toQString(AuthorInfo::SiteUrl)), owner ? owner->window() : nullptr);
}

void AboutBox::setLinkUnderlined(bool underlined)
{
    QFont linkFont = m_siteLink->font();
    linkFont.setUnderline(underlined);
    m_siteLink->setFont(linkFont);
}

bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_siteLink) {
        if (event->type() == QEvent::MouseMove) {
            setLinkUnderlined(true);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *release = static_cast<QMouseEvent *>(event);
            // The link opens only if the left button is released inside the label, so a press
            // dragged off the label opens nothing.
            if (release->button() == Qt::LeftButton && m_siteLink->rect().contains(release->position().toPoint()))
                openSite();
        }
    } else if (watched == m_memo->viewport() && event->type() == QEvent::MouseButtonPress) {
        Platform::messageBeep(1);
    }
    // Events are passed on to the base filter and never consumed here, so the label and the memo
    // still handle them as usual.
    return QDialog::eventFilter(watched, event);
}

void AboutBox::mouseMoveEvent(QMouseEvent *event)
{
    // childAt is null only over the dialog's own background, so hovering over a panel or another
    // control leaves the underline as it was.
    if (!childAt(event->position().toPoint()))
        setLinkUnderlined(false);
    QDialog::mouseMoveEvent(event);
}

void AboutBox::mousePressEvent(QMouseEvent *event)
{
    const QWidget *target = childAt(event->position().toPoint());
    // Presses on the bare background or on either panel beep. The memo beeps through the event
    // filter instead.
    if (!target || target == m_namePanel || target == m_linkPanel)
        Platform::messageBeep(1);
    QDialog::mousePressEvent(event);
}
