#include "avviso.h"

#include "common/colours.h"
#include "common/fonts.h"
#include "common/okbutton.h"
#include "common/platform.h"
#include "localisation/languagefile.h"
#include "vgenerale.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {


QLabel *boldLabel(QWidget *parent, const char *name, int top)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Fonts::dialog(11, Fonts::Bold));
    label->move(0, top);
    return label;
}

} // namespace

Tversione::Tversione(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                         | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("versione"));
    setFixedSize(ClientWidth, ClientHeight);
    setFont(Fonts::dialog(11));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Colours::Silver);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    BitBtn1 = createOkButton(this, QRect(117, 96, 75, 25));
    connect(BitBtn1, &QPushButton::clicked, this, &Tversione::BitBtn1Click);

    Label1 = boldLabel(this, "Label1", 40);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 34, 39);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/information.png")));

    Label2 = boldLabel(this, "Label2", 64);

    FormCreate();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + (screen.width() - ClientWidth) / 2, screen.y() + (screen.height() - ClientHeight) / 2);
}

void Tversione::FormCreate()
{
    setWindowTitle(currentTexts().text(0));
    Label1->setText(currentTexts().text(44));
    Label2->setText(QFileInfo(languageFileState().LanguageFileName).fileName());

    const int outerWidth = ClientWidth + 2 * FrameWidth;
    for (QLabel *label : {Label1, Label2}) {
        label->adjustSize();
        label->move((outerWidth - label->width()) / 2, label->y());
    }
}

void Tversione::setOkCursor(const QCursor &cursor)
{
    BitBtn1->setCursor(cursor);
}

void Tversione::BitBtn1Click()
{
    accept();
}

void Tversione::mousePressEvent(QMouseEvent *event)
{
    if (!childAt(event->position().toPoint()))
        Platform::messageBeep(1);
    QDialog::mousePressEvent(event);
}
