#pragma once

#include "exercise.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QPrinter;

// The exercise sheet of a class code, for a teacher to hand out: the
// exercises numbered on the first pages, and the answer key (the count and
// the formula of each) from a page of its own.
class PracticeSheet
{
    Q_DECLARE_TR_FUNCTIONS(PracticeSheet)

public:
    PracticeSheet(const std::string &code, const std::vector<Practice::Exercise> &exercises, const QLocale &locale);

    QString title() const;
    // The sheet as rich text; outside data is escaped.
    const QString &html() const { return m_html; }

    // The sheet as a PDF file's bytes, A4.
    QByteArray pdf() const;
    // Writes the PDF through the program's one write rule: nothing when it
    // is written, otherwise why not, the earlier file kept.
    std::optional<QString> writePdf(const QString &fileName) const;
    // Prints on `printer`, or writes its PDF file by the rule above.
    std::optional<QString> print(QPrinter &printer) const;

private:
    std::string m_code;
    QString m_html;
};
