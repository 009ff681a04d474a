/*
 * SmallDialog fixes its size when it is built and centres itself on the primary screen; a subclass
 * then calls createOkButton to make the default button that accepts the dialog. setOkCursor
 * dereferences that button, so it may only be called after createOkButton. runModal takes
 * ownership of the dialog and deletes it when exec returns or an exception leaves it.
 */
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
    // The screen's own x and y are added so that a primary screen not at the origin still centres:
    // a 1920-pixel-wide screen at x 0 and a 400-pixel dialog give x = 760.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.x() + (screen.width() - clientSize.width()) / 2,
         screen.y() + (screen.height() - clientSize.height()) / 2);
}

QPushButton *SmallDialog::createOkButton(const QRect &geometry)
{
    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("BitBtn1"));
    m_okButton->setGeometry(geometry);
    // The apply icon is the check mark; this style draws the OK icon as an arrow.
    m_okButton->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    return m_okButton;
}

void SmallDialog::setOkCursor(const QCursor &cursor)
{
    m_okButton->setCursor(cursor);
}

void runModal(QDialog *dialog)
{
    // Owning the dialog before exec deletes it on every way out of this function.
    const std::unique_ptr<QDialog> owner(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->exec();
}
