#pragma once

#include <QDialog>

class QPushButton;
class QRect;
class QSize;

// The program's small fixed-size dialogs, the about box and the notice:
// centred on the screen, with the check-mark OK button that accepts them.
class SmallDialog : public QDialog
{
    Q_OBJECT

public:
    // The frame's pointing hand over the OK button.
    void setOkCursor(const QCursor &cursor);

protected:
    SmallDialog(QWidget *owner, Qt::WindowFlags flags, const QSize &clientSize);

    // The OK button `BitBtn1`: the default button, drawn with a check mark.
    // Made where the dialog's creation order puts it.
    QPushButton *createOkButton(const QRect &geometry);

private:
    QPushButton *m_okButton = nullptr;
};

// Shows a dialog modally over its owner and destroys it on return, also when
// an error leaves the modal loop.
void runModal(QDialog *dialog);
