/*
 * Lays out a class code's exercise sheet once, in the constructor, as HTML: a name line, the
 * numbered exercises with blank answer lines, then, from a new page, the answer key with each
 * count, model and formula. The stored HTML is later laid out by a QTextDocument, either onto a
 * PDF writer at A4 and 300 dpi or onto a printer.
 */
#include "practicesheet.h"

#include "common/safefile.h"
#include "practicetexts.h"

#include <QBuffer>
#include <QDir>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

namespace {

constexpr int SheetResolution = 300;

// A fresh QTextDocument lays the same HTML out for whichever device is given, whether a PDF writer
// or a printer.
void printDocument(const QString &html, QPagedPaintDevice &device)
{
    QTextDocument document;
    document.setHtml(html);
    document.print(&device);
}

} // namespace

PracticeSheet::PracticeSheet(const std::string &code, const std::vector<Practice::Exercise> &exercises,
                             const QLocale &locale)
    : m_code(code)
{
    // The code is escaped once and used in both the name line and the answer key's heading.
    const QString codeText = QString::fromStdString(code).toHtmlEscaped();
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h2>%1</h2>").arg(title().toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>").arg(tr("Name: ______________________   Class code: %1").arg(codeText));
    html += QStringLiteral("<ol>");
    for (const Practice::Exercise &exercise : exercises)
        html += QStringLiteral("<li><p>%1</p><p>%2 ____________</p></li>")
                    .arg(PracticeTexts::exerciseText(exercise).toHtmlEscaped(), tr("Answer:").toHtmlEscaped());
    html += QStringLiteral("</ol>");
    html += QStringLiteral("<h2 style=\"page-break-before: always\">%1</h2>")
                .arg(tr("Answer key, class code %1").arg(codeText));
    html += QStringLiteral("<ol>");
    for (const Practice::Exercise &exercise : exercises)
        html += QStringLiteral("<li><p><b>%1</b> &mdash; %2: %3</p></li>")
                    .arg(PracticeTexts::groupedCount(exercise.count, locale).toHtmlEscaped(),
                         PracticeTexts::modelName(exercise.model).toHtmlEscaped(),
                         PracticeTexts::formulaText(exercise.formula, locale).toHtmlEscaped());
    html += QStringLiteral("</ol></body></html>");
    m_html = html;
}

QString PracticeSheet::title() const
{
    return tr("Counting exercises, class code %1").arg(QString::fromStdString(m_code));
}

QByteArray PracticeSheet::pdf() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(title());
        writer.setResolution(SheetResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        printDocument(m_html, writer);
    }
    return buffer.data();
}

std::optional<QString> PracticeSheet::writePdf(const QString &fileName) const
{
    if (const std::optional<QString> error = SafeFile::replace(fileName, pdf()))
        return tr("The sheet could not be written to %1: %2. An earlier file of that name is left as it was.")
            .arg(QDir::toNativeSeparators(fileName), *error);
    return std::nullopt;
}

std::optional<QString> PracticeSheet::print(QPrinter &printer) const
{
    // A printer set to write a PDF file goes through writePdf, so that file is replaced under the
    // same rule and any failure is returned. Any other printer prints the HTML directly and
    // reports nothing.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return writePdf(printer.outputFileName());
    printDocument(m_html, printer);
    return std::nullopt;
}
