#pragma once

#include "support/modalanswerer.h"
#include "support/widgetparts.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Answers a listing's Go to dialog with `typed` and OK, then cancels it;
// keeps whether OK left the dialog open and the fault it showed then.
class GoToRefusal : public ModalAnswerer
{
public:
    explicit GoToRefusal(const QString &typed)
        : ModalAnswerer([this, typed](QWidget *modal) {
            WidgetParts::type(modal->findChild<QLineEdit *>(QStringLiteral("goToText")), typed);
            auto *dialog = static_cast<QDialog *>(modal);
            dialog->accept();
            stayedOpen = dialog->isVisible();
            auto *fault = modal->findChild<QLabel *>(QStringLiteral("goToFault"));
            message = fault->isVisible() ? fault->text() : QString();
            dialog->reject();
        })
    {
    }

    bool stayedOpen = false;
    QString message;
};
