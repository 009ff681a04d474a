#include "pictureprinter.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace {

void orientFor(QPrinter &printer, const QSize &size)
{
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace

QRectF PicturePrinter::placement(const QSizeF &size, const QRectF &page)
{
    if (size.isEmpty() || page.isEmpty())
        return {};
    const qreal scale = std::min(page.width() / size.width(), page.height() / size.height());
    const QSizeF placed = size * scale;
    return QRectF(QPointF(page.left() + (page.width() - placed.width()) / 2, page.top()), placed);
}

void PicturePrinter::print(QPrinter &printer, const Picture &picture)
{
    QPainter painter(&printer);
    // The painter starts at the printable area's corner, in device units.
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const QRectF place = placement(picture.size, page);
    if (place.isEmpty())
        return;
    painter.translate(place.topLeft());
    painter.scale(place.width() / picture.size.width(), place.height() / picture.size.height());
    painter.setClipRect(QRect(QPoint(0, 0), picture.size));
    picture.paint(painter);
}

void PicturePrinter::printWithPreview(QWidget *parent, const Picture &picture)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(picture.title);
    orientFor(printer, picture.size);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(tr("Print preview"));
    // Its own size shows the page as a stamp.
    preview.resize(preview.screen()->availableSize() * 3 / 4);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&picture](QPrinter *target) { print(*target, picture); });
    preview.exec();
}
