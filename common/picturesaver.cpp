/*
 * Encodes a Picture into PNG, SVG or PDF bytes in memory and writes them through SafeFile. The
 * format comes from the file's extension, or else from the dialog's chosen type. save checks the
 * folder first, then encodes, then replaces the file. saveWithDialog puts the file dialog in front
 * of save and keeps the dialog's default suffix in step with the selected type. Each encoder
 * paints the picture afresh on its own device.
 */
#include "picturesaver.h"

#include "safefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QSvgGenerator>

#include <cmath>

namespace {

using Format = PictureSaver::Format;

constexpr qreal ScreenDotsPerInch = 96.0;
constexpr qreal PointsPerInch = 72.0;
constexpr qreal MetresPerInch = 0.0254;

// Lower-case extensions; formatOf lowers the suffix before it compares.
QString extension(Format format)
{
    switch (format) {
    case Format::Png: return QStringLiteral("png");
    case Format::Svg: return QStringLiteral("svg");
    case Format::Pdf: return QStringLiteral("pdf");
    }
    return {};
}

QByteArray encodePng(const Picture &picture)
{
    // Rounded up, so a fractional ratio keeps every partly covered pixel: 100 x 50 at a ratio of
    // 1.25 gives 125 x 63.
    const QSize pixels(int(std::ceil(picture.size.width() * picture.pixelRatio)),
                       int(std::ceil(picture.size.height() * picture.pixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(picture.pixelRatio);
    // At a ratio of 2 this is 192 dots per inch, which is 192 / 0.0254 ≈ 7559 dots per metre, so a
    // document places the PNG at the size the screen shows.
    const int dotsPerMetre = int(std::lround(ScreenDotsPerInch * picture.pixelRatio / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // Filled with transparency, so parts the paint function leaves alone stay see-through.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        picture.paint(painter);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

QByteArray encodeSvg(const Picture &picture)
{
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(picture.size);
    generator.setViewBox(QRect(QPoint(0, 0), picture.size));
    generator.setResolution(int(ScreenDotsPerInch));
    // The generator writes the title into the markup as it is given: a
    // caption with '<' or '&' would break the file or add elements to it.
    generator.setTitle(picture.title.toHtmlEscaped());
    {
        QPainter painter(&generator);
        picture.paint(painter);
    }
    return buffer.data();
}

QByteArray encodePdf(const Picture &picture)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(picture.title);
        // At 96 units per inch, painter coordinates equal window pixels. The page in points is the
        // size times 72/96, so 800 x 600 pixels give a 600 x 450 point page.
        writer.setResolution(int(ScreenDotsPerInch));
        // An exact match: a size near a standard paper size must not become it.
        writer.setPageSize(QPageSize(QSizeF(picture.size) * (PointsPerInch / ScreenDotsPerInch), QPageSize::Point,
                                     QString(), QPageSize::ExactMatch));
        // No margins, so the page holds exactly the picture.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        picture.paint(painter);
    }
    return buffer.data();
}

QString nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when the standard pictures folder does not exist.
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

} // namespace

std::optional<Format> PictureSaver::formatOf(const QString &fileName)
{
    // Lowered, so PNG, Png and png all match; a name without a dot has an empty suffix, which
    // matches no format.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (Format format : {Format::Png, Format::Svg, Format::Pdf}) {
        if (suffix == extension(format))
            return format;
    }
    return std::nullopt;
}

PictureSaver::Format PictureSaver::formatFor(const QString &fileName, Format chosen)
{
    return formatOf(fileName).value_or(chosen);
}

QByteArray PictureSaver::encode(const Picture &picture, Format format)
{
    switch (format) {
    case Format::Png: return encodePng(picture);
    case Format::Svg: return encodeSvg(picture);
    case Format::Pdf: return encodePdf(picture);
    }
    return {};
}

std::optional<QString> PictureSaver::save(const Picture &picture, const QString &fileName)
{
    return save(picture, fileName, formatOf(fileName).value_or(Format::Png));
}

std::optional<QString> PictureSaver::save(const Picture &picture, const QString &fileName, Format format)
{
    const QFileInfo folder(QFileInfo(fileName).absolutePath());
    // Checked first so that the message can name the folder, which is what
    // the user has to change.
    if (!folder.isDir() || !folder.isWritable())
        return tr("The folder %1 cannot be written, so the picture was not saved. Choose another folder.")
            .arg(nativeName(folder.absoluteFilePath()));
    const QByteArray bytes = encode(picture, format);
    // The bytes are encoded in full before SafeFile touches the file; replace returns either
    // nothing or an error text.
    if (const std::optional<QString> error = SafeFile::replace(fileName, bytes))
        return tr("The picture could not be saved as %1: %2. An earlier file of that name is left as it was.")
            .arg(nativeName(fileName), *error);
    return std::nullopt;
}

QString PictureSaver::saveWithDialog(QWidget *parent, const Picture &picture, const QString &suggestedName)
{
    QFileDialog dialog(parent, tr("Save picture"), picturesFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QList<Format> formats {Format::Png, Format::Svg, Format::Pdf};
    const QStringList filters {tr("PNG picture (*.png)"), tr("SVG drawing (*.svg)"), tr("PDF document (*.pdf)")};
    dialog.setNameFilters(filters);
    // The dialog adds the type's extension to a name without one, so that it
    // asks before replacing the file that will really be written.
    dialog.setDefaultSuffix(extension(Format::Png));
    // Runs on each change of type, so the suffix the dialog adds matches the type shown; an
    // unknown filter falls back to PNG.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(extension(formats.value(filters.indexOf(filter), Format::Png)));
    });
    // The suggested name carries the PNG extension, which matches the default suffix set above.
    dialog.selectFile(suggestedName + u'.' + extension(Format::Png));
    // A cancelled dialog, or one with no file, returns an empty text, as a failed save below does.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};

    // indexOf gives -1 for a filter that is not in the list, and value() then gives PNG.
    const Format chosen = formats.value(filters.indexOf(dialog.selectedNameFilter()), Format::Png);
    const QString fileName = dialog.selectedFiles().constFirst();
    // An extension the user typed wins over the chosen type: picture.svg confirmed with the PNG
    // type selected is written as SVG.
    if (const std::optional<QString> error = save(picture, fileName, formatFor(fileName, chosen))) {
        // The message takes the title of the parent's top-level window; without a parent it has no
        // title.
        QMessageBox::warning(parent, parent ? parent->window()->windowTitle() : QString(), *error);
        return {};
    }
    return fileName;
}
