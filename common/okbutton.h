#pragma once

class QDialog;
class QPushButton;
class QRect;

// The check-mark OK button of the small dialogs: named BitBtn1, the default
// button, and it accepts the dialog.
QPushButton *createOkButton(QDialog *dialog, const QRect &geometry);
