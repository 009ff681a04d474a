#include "dialogs.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <memory>

SmallDialog::SmallDialog(QWidget *owner, Qt::WindowFlags flags, const QSize &clientSize)
    : QDialog(owner, flags)
{
    setFixedSize(clientSize);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + (screen.width() - clientSize.width()) / 2,
         screen.y() + (screen.height() - clientSize.height()) / 2);
}

QPushButton *SmallDialog::createOkButton(const QRect &geometry)
{
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(geometry);
    // The apply icon is the check mark; this style draws the OK icon as an arrow.
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &SmallDialog::BitBtn1Click);
    return BitBtn1;
}

void SmallDialog::setOkCursor(const QCursor &cursor)
{
    BitBtn1->setCursor(cursor);
}

void SmallDialog::BitBtn1Click()
{
    accept();
}

void runModal(QDialog *dialog)
{
    const std::unique_ptr<QDialog> owner(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
}
