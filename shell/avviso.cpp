/*
 * Builds a small, fixed-size, always-on-top dialog with a silver background, an information
 * picture, an OK button and two bold labels. The constructor places every widget and then calls
 * FormCreate. FormCreate fills the title and the first label from the current text table and the
 * second label with the language file's name. It then centres both labels across the window. A
 * click on bare background, where no child widget lies, sounds a beep before the usual dialog
 * handling.
 */
#include "avviso.h"

#include "common/colours.h"
#include "common/fonts.h"
#include "common/platform.h"
#include "localisation/languagefile.h"
#include "runstate.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>

namespace {


// Plain text, so a file name holding markup characters shows as written. Only the vertical
// position is set here, because the horizontal one depends on the final text and is set in
// FormCreate.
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

Tversione::Tversione(QWidget *owner)
    : SmallDialog(owner,
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowStaysOnTopHint,
                  QSize(ClientWidth, ClientHeight))
{
    setObjectName(QStringLiteral("versione"));
    setFont(Fonts::dialog(11));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Colours::Silver);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    createOkButton(QRect(117, 96, 75, 25));

    Label1 = boldLabel(this, "Label1", 40);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setTextFormat(Qt::PlainText);
    Image1->setGeometry(0, 0, 34, 39);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/information.png")));

    Label2 = boldLabel(this, "Label2", 64);

    FormCreate();
}

void Tversione::FormCreate()
{
    setWindowTitle(currentTexts().text(0));
    Label1->setText(currentTexts().text(44));
    // QFileInfo::fileName keeps only the name, without its folder.
    Label2->setText(QFileInfo(languageFileState().LanguageFileName).fileName());

    // Centring uses the client width plus one frame on each side, so the label sits in the middle
    // of the whole window. x = (outerWidth - width) / 2 with integer division, while y keeps the
    // value the constructor gave.
    const int outerWidth = ClientWidth + 2 * FrameWidth;
    for (QLabel *label : {Label1, Label2}) {
        label->adjustSize();
        label->move((outerWidth - label->width()) / 2, label->y());
    }
}

void Tversione::mousePressEvent(QMouseEvent *event)
{
    // childAt is null only over the dialog's own background, so clicks on the labels, picture or
    // button pass through without a beep.
    if (!childAt(event->position().toPoint()))
        Platform::messageBeep(1);
    QDialog::mousePressEvent(event);
}
