/*
 * Runs the Go to dialog, which has a text field, two radio buttons that choose whether the text is
 * read as a position or as an entry, a fault label that starts hidden, and OK and Cancel buttons.
 * While the user types, followTyping may move the choice to the only reading the source allows. On
 * OK, accept upper-cases the text, reads it the chosen way against the ListingSource, and then
 * either stores the position and closes, or shows the fault under the choices and leaves the
 * dialog open. The caller reads position() only after the dialog is accepted.
 */
#include "gotodialog.h"

#include "common/focusframe.h"
#include "lettercase.h"
#include "listingsource.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A fixed pixel width for the fault label, so that a long fault wraps instead of widening the
// dialog.
constexpr int FaultWidth = 340;

} // namespace

// The source is held by reference, so it must outlive the dialog.
GoToDialog::GoToDialog(QWidget *owner, const ListingSource &source, const QLocale &numbers)
    : QDialog(owner)
    , m_source(source)
    , m_numbers(numbers)
{
    const GoToWords words = source.goToWords();
    setObjectName(QStringLiteral("goToDialog"));
    setWindowTitle(tr("Go to"));
    auto *layout = new QVBoxLayout(this);
    // The dialog grows to show a fault below the choices, and keeps a width
    // in which the longest fault wraps to a few lines.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *prompt = new QLabel(words.prompt, this);
    prompt->setTextFormat(Qt::PlainText);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("goToText"));
    prompt->setBuddy(m_text);
    // The upper bound uses the locale's digit grouping, so a count of 10077696 shows as 10,077,696
    // in an English locale.
    m_byPosition = new QRadioButton(tr("Position, from 1 to %1").arg(numbers.toString(qint64(source.count()))), this);
    m_byPosition->setObjectName(QStringLiteral("byPosition"));
    // Position is the starting reading, and it stays chosen until the user or followTyping picks
    // the other one.
    m_byPosition->setChecked(true);
    m_byEntry = new QRadioButton(words.entryChoice, this);
    m_byEntry->setObjectName(QStringLiteral("byGrouping"));
    m_fault = new QLabel(this);
    m_fault->setObjectName(QStringLiteral("goToFault"));
    m_fault->setTextFormat(Qt::PlainText);
    m_fault->setWordWrap(true);
    m_fault->setFixedWidth(FaultWidth);
    m_fault->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    for (QWidget *part : {static_cast<QWidget *>(prompt), static_cast<QWidget *>(m_text),
                          static_cast<QWidget *>(m_byPosition), static_cast<QWidget *>(m_byEntry),
                          static_cast<QWidget *>(m_fault), static_cast<QWidget *>(buttons)})
        layout->addWidget(part);
    connect(buttons, &QDialogButtonBox::accepted, this, &GoToDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GoToDialog::reject);
    // textEdited fires only for the user's own edits, not for setText, so only typing can move the
    // choice.
    connect(m_text, &QLineEdit::textEdited, this, &GoToDialog::followTyping);
    new FocusFrame(this);
}

// A text that can only be meant one way picks its reading as it is typed.
void GoToDialog::followTyping(const QString &text)
{
    // Gives nothing when the text could be read either way, and then the user's current choice is
    // left alone.
    const std::optional<GoToMode> mode = m_source.impliedGoToMode(text.toStdU32String());
    if (mode)
        (*mode == GoToMode::Position ? m_byPosition : m_byEntry)->setChecked(true);
}

void GoToDialog::accept()
{
    // Both readings receive the upper-cased text, so small letters typed for an entry match the
    // symbols while digits pass through unchanged.
    const std::u32string typed = UpperCaseLetters(m_text->text().toStdU32String());
    if (m_byPosition->isChecked()) {
        const ParsedPosition parsed = ParsePosition(typed, m_source.count());
        // Returning the void result of showFault skips QDialog::accept, which keeps the dialog
        // open.
        if (!parsed.ok())
            return showFault(faultText(parsed));
        m_position = parsed.position;
    } else {
        const TypedEntry entry = m_source.readEntry(typed);
        if (!entry.ok())
            return showFault(entry.fault);
        m_position = entry.position;
    }
    // Reached only after m_position is set, so anything connected to accepted already sees the
    // final position.
    QDialog::accept();
}

void GoToDialog::showFault(const QString &text)
{
    m_fault->setText(text);
    m_fault->show();
    // The focus goes back to the text so the user can correct it straight away.
    m_text->setFocus();
}

QString GoToDialog::faultText(const ParsedPosition &parsed) const
{
    // Empty uses the source's own wording, and OutOfRange quotes the list's count with the same
    // grouping as the choice label, while None gives an empty text.
    switch (parsed.fault) {
    case PositionFault::Empty:
        return m_source.goToWords().nothingTyped;
    case PositionFault::NotANumber:
        return tr("A position is written in digits only.");
    case PositionFault::OutOfRange:
        return tr("The positions run from 1 to %1.").arg(m_numbers.toString(qint64(m_source.count())));
    case PositionFault::None:
        break;
    }
    return {};
}
