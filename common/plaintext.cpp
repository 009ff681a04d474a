#include "plaintext.h"

#include <QCoreApplication>
#include <QTextDocument>

namespace PlainText {

QString toolTip(const QString &text)
{
    // The tool-tip label reads such text as HTML; escaped, in a paragraph
    // that keeps its blanks and does not wrap, it reads back as written.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

void showMessage(QWidget *owner, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace PlainText
