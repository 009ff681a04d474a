/*
 * Puts a Picture on a printed page. placement fits the picture's size into the printable area, and
 * paintPage scales the painter to that place and calls the paint function. printOrWriteFile paints
 * on a QPdfWriter in memory for PDF file output, copying the printer's settings, and writes the
 * result through SafeFile; any other output is painted straight on the printer. printWithPreview
 * routes the preview dialog's paint requests through printOrWriteFile.
 */
#include "pictureprinter.h"

#include "safefile.h"

#include <QBuffer>
#include <QDir>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace {

void orientFor(QPrinter &printer, const QSize &size)
{
    // A square picture counts as portrait.
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace

QRectF PicturePrinter::placement(const QSizeF &size, const QRectF &page)
{
    // An empty picture or page gives an empty rectangle, which paintPage treats as nothing to
    // draw.
    if (size.isEmpty() || page.isEmpty())
        return {};
    // The smaller ratio makes both sides fit. For example, a 200 x 400 picture on a 1000 x 1400
    // area scales by min(5, 3.5) = 3.5 to 700 x 1400, with its left edge at (1000 - 700) / 2 =
    // 150.
    const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
    const QSizeF placed = size * scale;
    return QRectF(QPointF(page.left() + (page.width() - placed.width()) / 2, page.top()), placed);
}

void PicturePrinter::print(QPrinter &printer, const Picture &picture)
{
    paintPage(printer, printer.resolution(), picture);
}

std::optional<QString> PicturePrinter::printOrWriteFile(QPrinter &printer, const Picture &picture)
{
    // The preview paints on an engine of its own, whatever the output.
    const bool writesPdfFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()
        && printer.paintEngine() && printer.paintEngine()->type() != QPaintEngine::Picture;
    if (!writesPdfFile) {
        print(printer, picture);
        return std::nullopt;
    }
    // The whole PDF is built in memory before the file is touched, so a failed write cannot leave
    // half a document behind.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer ends with this block, which finishes the PDF in the buffer before
        // buffer.data() is read below.
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        paintPage(writer, writer.resolution(), picture);
    }
    const QString fileName = printer.outputFileName();
    if (const std::optional<QString> error = SafeFile::replace(fileName, buffer.data()))
        return tr("The page could not be printed to %1: %2. An earlier file of that name is left as it was.")
            .arg(QDir::toNativeSeparators(fileName), *error);
    return std::nullopt;
}

void PicturePrinter::paintPage(QPagedPaintDevice &device, int resolution, const Picture &picture)
{
    QPainter painter(&device);
    // The painter starts at the printable area's corner, in device units.
    const QRectF page(QPointF(0, 0), device.pageLayout().paintRectPixels(resolution).size());
    const QRectF place = placement(picture.size, page);
    if (place.isEmpty())
        return;
    // Translating and then scaling maps picture units onto the place. The clip keeps any drawing
    // beyond the picture's size off the rest of the page.
    painter.translate(place.topLeft());
    painter.scale(place.width() / picture.size.width(), place.height() / picture.size.height());
    painter.setClipRect(QRect(QPoint(0, 0), picture.size));
    picture.paint(painter);
}

void PicturePrinter::printWithPreview(QWidget *parent, const Picture &picture)
{
    // HighResolution makes the printer use its own resolution rather than the screen's.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(picture.title);
    orientFor(printer, picture.size);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(tr("Print preview"));
    // Its own size shows the page as a stamp.
    preview.resize(preview.screen()->availableSize() * 3 / 4);
    // Every paint request, from the preview itself or from printing out of it, goes through
    // printOrWriteFile, and a failure is shown over the preview.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&picture, &preview](QPrinter *target) {
                         if (const std::optional<QString> error = printOrWriteFile(*target, picture))
                             QMessageBox::warning(&preview, preview.windowTitle(), *error);
                     });
    // exec() blocks until the dialog closes, so the references the lambda captured outlive every
    // paint request.
    preview.exec();
}
