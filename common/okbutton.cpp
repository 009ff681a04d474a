#include "okbutton.h"

#include <QDialog>
#include <QPushButton>
#include <QStyle>

QPushButton *createOkButton(QDialog *dialog, const QRect &geometry)
{
    auto *button = new QPushButton(dialog);
    button->setObjectName(QStringLiteral("BitBtn1"));
    button->setGeometry(geometry);
    // The apply icon is the check mark; this style draws the OK icon as an arrow.
    button->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogApplyButton));
    button->setDefault(true);
    return button;
}
