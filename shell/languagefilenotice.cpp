/*
 * Builds the fixed-size, always-on-top notice that a language file could not be opened. It has a
 * silver background, an information picture in the top left corner, a bold message with the file's
 * bare name below it, both centred across the dialog, and an OK button. The constructor creates
 * the widgets, and fillTexts then fills them from the current language texts and from the shared
 * language file state.
 */
#include "languagefilenotice.h"

#include "common/colours.h"
#include "common/fonts.h"
#include "common/platform.h"
#include "localisation/languagefile.h"
#include "localisation/textrows.h"
#include "runstate.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>

namespace {


// Plain text format makes a file name containing markup characters show exactly as typed. Only the
// top is set here; fillTexts sets the horizontal place once the text is known.
QLabel *boldLabel(QWidget *parent, const char *name, int top)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(Fonts::dialog(11, Fonts::Bold));
    label->move(0, top);
    return label;
}

} // namespace

LanguageFileNotice::LanguageFileNotice(QWidget *owner)
    : SmallDialog(owner,
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowStaysOnTopHint,
                  QSize(ClientWidth, ClientHeight))
{
    // fillTexts runs last because it needs both labels in place. Each label must have its text
    // before adjustSize can measure the width used for centring.
    setObjectName(QStringLiteral("versione"));
    setFont(Fonts::dialog(11));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Colours::Silver);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    createOkButton(QRect(117, 96, 75, 25));

    m_message = boldLabel(this, "Label1", 40);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setTextFormat(Qt::PlainText);
    m_picture->setGeometry(0, 0, 34, 39);
    m_picture->setPixmap(QPixmap(QStringLiteral(":/pictures/information.png")));

    m_fileName = boldLabel(this, "Label2", 64);

    fillTexts();
}

void LanguageFileNotice::fillTexts()
{
    setWindowTitle(currentTexts().text(TextRow::ProgramTitle));
    m_message->setText(currentTexts().text(TextRow::CannotOpenFile));
    m_fileName->setText(QFileInfo(languageFileState().LanguageFileName).fileName());

    // Centring is on the outer width. For example, 309 + 2 * 3 = 315, so a label 115 pixels wide
    // moves to x = (315 - 115) / 2 = 100 and keeps its y.
    const int outerWidth = ClientWidth + 2 * FrameWidth;
    for (QLabel *label : {m_message, m_fileName}) {
        label->adjustSize();
        label->move((outerWidth - label->width()) / 2, label->y());
    }
}

void LanguageFileNotice::mousePressEvent(QMouseEvent *event)
{
    // childAt is null only over the dialog's own background. A click there beeps, while clicks on
    // the labels, picture or button stay silent. Either way the event still goes on to QDialog.
    if (!childAt(event->position().toPoint()))
        Platform::messageBeep(1);
    QDialog::mousePressEvent(event);
}
