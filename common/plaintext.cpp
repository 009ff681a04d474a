#include "plaintext.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>

namespace PlainText {

QString toolTip(const QString &text)
{
    // The tool-tip label reads such text as HTML; escaped, in a paragraph
    // that keeps its blanks and does not wrap, it reads back as written.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

QLabel *wrappedLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

void showMessage(QWidget *owner, QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace PlainText
