#pragma once

#include "picture.h"

#include <QCoreApplication>
#include <QRectF>
#include <QString>

#include <optional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Prints a Picture on one page, as large as the printable area allows with
// its proportions kept, centred across the page and at the top of it.
class PicturePrinter
{
    Q_DECLARE_TR_FUNCTIONS(PicturePrinter)

public:
    // Where a picture of `size` goes on a page whose printable area is
    // `page`.
    static QRectF placement(const QSizeF &size, const QRectF &page);

    // Paints the picture on the printer's first page.
    static void print(QPrinter &printer, const Picture &picture);

    // Prints as print() does, except that a printer which writes a PDF file
    // has the file made in memory and written through SafeFile: a full
    // disk keeps the earlier file whole. Nothing when it went well,
    // otherwise a message for the user that names the file and the reason.
    static std::optional<QString> printOrWriteFile(QPrinter &printer, const Picture &picture);

    // Shows the print preview over `parent`, from which the user prints;
    // the page starts turned across when the picture is wider than high.
    static void printWithPreview(QWidget *parent, const Picture &picture);

private:
    static void paintPage(QPagedPaintDevice &device, int resolution, const Picture &picture);
};
