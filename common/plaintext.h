#pragma once

#include <QMessageBox>
#include <QString>

class QLabel;
class QWidget;

// Texts from outside the program (language files, file names, settings)
// are shown exactly as they are written. Qt takes text that looks like HTML
// for rich text: it would draw the tags' effect and load whatever an image
// tag names.
namespace PlainText {

// A tool-tip that shows `text` literally. Texts that Qt would not take for
// HTML are returned unchanged, and so look as they always did.
QString toolTip(const QString &text);

// A label named `name` that shows its text literally and wraps it at word
// boundaries, for sentences whose length depends on the language.
QLabel *wrappedLabel(QWidget *parent, const char *name);

// A modal message box with one OK button, captioned with the application's
// name, whose text is never taken for HTML.
void showMessage(QWidget *owner, QMessageBox::Icon icon, const QString &text);

} // namespace PlainText
