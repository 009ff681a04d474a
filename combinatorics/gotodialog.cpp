/*
 * Reads one line of text and turns it into a position in the whole list, either directly or by
 * ranking a parsed grouping through the GroupingRanker held by reference, which must outlive the
 * dialog. As the user types, the reading buttons follow ImpliedGoToMode whenever the text allows
 * only one reading. accept parses the text by the checked reading; on a fault it shows the fault's
 * text below the choices and keeps the dialog open, and otherwise it stores m_position and closes.
 */
#include "gotodialog.h"

#include "colournames.h"
#include "common/focusframe.h"
#include "rankwording.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int FaultWidth = 340;

} // namespace

GoToDialog::GoToDialog(QWidget *owner, const GroupingRanker &ranker, ElementSet elements, const QLocale &numbers)
    : QDialog(owner)
    , m_ranker(ranker)
    , m_setup {ranker.kind(), elements, ranker.elementCount(), ranker.classSize()}
    , m_numbers(numbers)
{
    setObjectName(QStringLiteral("goToDialog"));
    setWindowTitle(tr("Go to"));
    auto *layout = new QVBoxLayout(this);
    // The dialog grows to show a fault below the choices, and keeps a width
    // in which the longest fault wraps to a few lines.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *prompt = new QLabel(tr("Position or grouping:"), this);
    prompt->setTextFormat(Qt::PlainText);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("goToText"));
    prompt->setBuddy(m_text);
    // The upper bound is ranker.count(), written in the given number locale.
    m_byPosition = new QRadioButton(tr("Position, from 1 to %1").arg(numbers.toString(qint64(ranker.count()))), this);
    m_byPosition->setObjectName(QStringLiteral("byPosition"));
    m_byPosition->setChecked(true);
    // symbolsText reads m_setup, which the initializer list has already filled.
    m_byGrouping = new QRadioButton(tr("Grouping, in %1").arg(symbolsText()), this);
    m_byGrouping->setObjectName(QStringLiteral("byGrouping"));
    m_fault = new QLabel(this);
    m_fault->setObjectName(QStringLiteral("goToFault"));
    m_fault->setTextFormat(Qt::PlainText);
    m_fault->setWordWrap(true);
    m_fault->setFixedWidth(FaultWidth);
    // Hidden until the first fault; the fixed-size layout then grows the dialog to show it.
    m_fault->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    for (QWidget *part : {static_cast<QWidget *>(prompt), static_cast<QWidget *>(m_text),
                          static_cast<QWidget *>(m_byPosition), static_cast<QWidget *>(m_byGrouping),
                          static_cast<QWidget *>(m_fault), static_cast<QWidget *>(buttons)})
        layout->addWidget(part);
    // OK reaches the overridden accept, which closes only when the text parses.
    connect(buttons, &QDialogButtonBox::accepted, this, &GoToDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GoToDialog::reject);
    // textEdited fires for the user's edits only, not for text set from code.
    connect(m_text, &QLineEdit::textEdited, this, &GoToDialog::followTyping);
    new FocusFrame(this);
}

// A text that can only be meant one way picks its reading as it is typed.
void GoToDialog::followTyping(const QString &text)
{
    const std::optional<GoToMode> mode = ImpliedGoToMode(text.toStdU32String(), m_setup.elements);
    // With no single reading, the buttons stay as the user left them.
    if (mode)
        (*mode == GoToMode::Position ? m_byPosition : m_byGrouping)->setChecked(true);
}

// "the letters A to D", "the digits 1 to 4", "the initials W Y F G or the
// numbers 1 to 4".
QString GoToDialog::symbolsText() const
{
    switch (m_setup.elements) {
    case ElementSet::Letters:
        // The symbol of element n, the last one; with n = 4 this reads "A to D".
        return tr("the letters A to %1").arg(QLatin1Char(ElementSymbol(ElementSet::Letters, m_setup.n)));
    case ElementSet::Numbers:
        return tr("the digits 1 to %1").arg(m_setup.n);
    case ElementSet::Colours:
        return tr("the initials %1 or the numbers 1 to %2").arg(ColourNames::initialsText(m_setup.n)).arg(m_setup.n);
    }
    return {};
}

void GoToDialog::accept()
{
    // Upper-cased, so lowercase letters and initials parse the same as capitals.
    const std::u32string typed = m_text->text().toUpper().toStdU32String();
    if (m_byPosition->isChecked()) {
        const ParsedPosition parsed = ParsePosition(typed, m_ranker.count());
        // Returning here skips QDialog::accept, which keeps the dialog open with the fault shown.
        if (!parsed.ok())
            return showFault(faultText(parsed));
        m_position = parsed.position;
    } else {
        const ParsedGrouping parsed = ParseGrouping(typed, m_setup, ColourNames::initials());
        if (!parsed.ok())
            return showFault(faultText(parsed));
        // A valid grouping becomes its position in the whole list through the ranker.
        m_position = m_ranker.rank(parsed.grouping);
    }
    QDialog::accept();
}

void GoToDialog::showFault(const QString &text)
{
    m_fault->setText(text);
    m_fault->show();
    // Puts the focus back in the text so the user can correct it.
    m_text->setFocus();
}

QString GoToDialog::faultText(const ParsedPosition &parsed) const
{
    switch (parsed.fault) {
    case PositionFault::Empty:
        return tr("Type a position or a grouping.");
    case PositionFault::NotANumber:
        return tr("A position is written in digits only.");
    case PositionFault::OutOfRange:
        return tr("The positions run from 1 to %1.").arg(m_numbers.toString(qint64(m_ranker.count())));
    case PositionFault::None:
        break;
    }
    return {};
}

QString GoToDialog::faultText(const ParsedGrouping &parsed) const
{
    // The offending character, as a single code point.
    const QString symbol = QString::fromUcs4(&parsed.symbol, 1);
    switch (parsed.fault) {
    case GroupingFault::Empty:
        return tr("Type a position or a grouping.");
    case GroupingFault::UnknownSymbol:
        return tr("“%1” is not one of the symbols: use %2.").arg(symbol, symbolsText());
    case GroupingFault::BeyondElements:
        return tr("“%1” lies beyond the %2 elements: use %3.").arg(symbol, QString::number(m_setup.n), symbolsText());
    case GroupingFault::WrongLength:
        // The plural form follows the expected length; the typed length fills %1.
        return tr("A grouping of this kind holds %n element(s), not %1.", nullptr, parsed.expectedLength)
            .arg(parsed.typedLength);
    case GroupingFault::Repeated:
        return tr("“%1” comes twice, and this kind takes each element at most once.").arg(symbol);
    case GroupingFault::OutOfOrder: {
        // The fault shows the typed elements in ascending order, written in plain format.
        const RankWording wording(m_setup.elements, m_numbers, WordingFormat::Plain);
        return tr("A combination is written with its elements in order: %1.").arg(wording.grouping(parsed.inOrder));
    }
    case GroupingFault::None:
        break;
    }
    // No fault gives an empty text.
    return {};
}
