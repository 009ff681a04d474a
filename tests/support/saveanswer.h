#pragma once

#include "support/modalanswerer.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>

// Answers the save dialog with `fileName`, and then the progress dialog or
// a message box as `then` says.
class SaveAnswer : public ModalAnswerer
{
public:
    enum class Then { Accept, CancelTheProgress };

    explicit SaveAnswer(const QString &fileName, Then then = Then::Accept)
        : ModalAnswerer([fileName, then](QWidget *modal) {
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(fileName);
                static_cast<QDialog *>(dialog)->accept();
            } else if (auto *progress = qobject_cast<QProgressDialog *>(modal)) {
                if (then == Then::CancelTheProgress)
                    progress->cancel();
            } else if (auto *box = qobject_cast<QDialog *>(modal)) {
                box->accept();
            }
        })
    {
    }
};
