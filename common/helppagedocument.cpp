/*
 * Serves the pictures and style sheets that a help page names to Qt's rich-text engine, reading
 * each one only through allowedFile and only up to MaxResourceSize bytes. loadResource resolves
 * each name to a file and keeps one result per type and file in m_loaded. On a miss it asks
 * readResource, which decodes a picture only while the page's pixel budget lasts. startPage clears
 * that store and the budget, so it must run before each page is set. readableText lays out a page
 * of its own to take its text block by block.
 */
#include "helppagedocument.h"

#include "helpmarkup.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>

#include <optional>

namespace {

// A picture that shows nothing. A refused picture must still be a picture:
// given none, the engine would read the file by its name itself.
QImage nothingToShow()
{
    // Premultiplied ARGB filled with transparent draws nothing, whatever lies behind it.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A "file" URL with a host gives an empty path, so allowedFile refuses it. A name without a scheme
// gives its path, relative or absolute, for allowedFile to resolve against the folder. Every other
// scheme gives an empty path.
QString localPath(const QUrl &name)
{
    if (name.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        return name.host().isEmpty() ? name.toLocalFile() : QString();
    if (name.scheme().isEmpty())
        return name.path();
    return {};
}

bool isSmallRegularFile(const QFileInfo &info)
{
    // isFile fails for folders, so a folder is refused even when its size is small.
    return info.isFile() && info.size() <= HelpPageDocument::MaxResourceSize;
}

std::optional<QByteArray> readSmallFile(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file may have grown since it was looked at.
    QByteArray bytes = file.read(HelpPageDocument::MaxResourceSize + 1);
    // One byte more than the limit is read, so a file that grew past it is told apart from one
    // exactly at it: 2 MiB + 1 bytes read means refused.
    if (bytes.size() > HelpPageDocument::MaxResourceSize)
        return std::nullopt;
    return bytes;
}

// Pictures whose header promises more than MaxImageSide pixels a side, or
// more pixels than the page has left, are not decoded: a few bytes can ask
// for gigabytes.
std::optional<QImage> decodeImage(const QByteArray &bytes, qint64 pixelsLeft)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // size() reads only the header. A picture whose size cannot be told, or whose side is too
    // long, gets the empty picture rather than nullopt, so it does not count as left out for the
    // budget.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > HelpPageDocument::MaxImageSide
        || size.height() > HelpPageDocument::MaxImageSide)
        return nothingToShow();
    // With the whole budget of 16,777,216 pixels left, one 4096×4096 picture fits exactly. After
    // it, pixelsLeft is 0, so any further picture with a size is left out.
    if (qint64(size.width()) * size.height() > pixelsLeft)
        return std::nullopt;
    const QImage image = reader.read();
    // Decoding can still fail after a valid header, for example with truncated data.
    return image.isNull() ? nothingToShow() : image;
}

QString readableCharacters(QString text)
{
    // The engine puts U+FFFC in a block's text where a picture stands. These characters become
    // blanks so that simplified() folds them with the rest.
    for (QChar &c : text) {
        if (c == QChar::Nbsp || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == QChar::ObjectReplacementCharacter)
            c = u' ';
    }
    return text.simplified();
}

} // namespace

HelpPageDocument::HelpPageDocument(QObject *parent)
    : QTextDocument(parent)
{
}

void HelpPageDocument::setResourceFolder(const QString &folder)
{
    m_folder = folder;
    startPage();
}

void HelpPageDocument::startPage()
{
    // Emptying the store also means a file that changed on disk is read again for the next page.
    m_loaded.clear();
    m_decodedPixels = 0;
    m_picturesLeftOut = false;
}

QString HelpPageDocument::allowedFile(const QUrl &name, const QString &folder)
{
    // A qrc name maps to ":" plus its path among the program's resources. It needs no folder and
    // no containment check, but it must still be a small regular file.
    if (name.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0) {
        const QString path = QLatin1Char(':') + name.path();
        return isSmallRegularFile(QFileInfo(path)) ? path : QString();
    }
    const QString path = localPath(name);
    // A local path beginning with ":" would be read by QFile from the program's resources, so it
    // is refused. Those resources are reached only through the qrc branch above.
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')) || folder.isEmpty())
        return {};
    // canonicalFilePath resolves links, "." and "..", and is empty for a missing file. So "../x",
    // or a link that leads out of the folder, is compared by its real place. absoluteFilePath
    // leaves an absolute name as it is, so it is checked the same way.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(QFileInfo(QDir(folder).absoluteFilePath(path)).canonicalFilePath());
    if (canonicalFolder.isEmpty() || file.filePath().isEmpty())
        return {};
    // The trailing slash keeps a sibling folder with the same prefix out: the folder /a/help does
    // not admit /a/helpers/x.
    const QString inside = canonicalFolder.endsWith(QLatin1Char('/')) ? canonicalFolder
                                                                     : canonicalFolder + QLatin1Char('/');
    if (!file.filePath().startsWith(inside) || !isSmallRegularFile(file))
        return {};
    return file.filePath();
}

QString HelpPageDocument::readableText(const QString &html, bool withoutMainHeadings)
{
    // This document has no folder, so any picture or style sheet the page names can come only from
    // the program's resources.
    HelpPageDocument document;
    document.setHtml(HelpMarkup::bounded(html).html);
    QString text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // An <h1> becomes a block with heading level 1.
        if (withoutMainHeadings && block.blockFormat().headingLevel() == 1)
            continue;
        // The blank keeps the last word of one block from joining the first word of the next.
        text += block.text() + QLatin1Char(' ');
    }
    return readableCharacters(text);
}

QVariant HelpPageDocument::loadResource(int type, const QUrl &name)
{
    // Every refused name resolves to the empty file, so for each type all refused names share one
    // entry.
    const std::pair<int, QString> key(type, allowedFile(name, m_folder));
    const auto known = m_loaded.constFind(key);
    if (known != m_loaded.cend())
        return *known;
    // An empty path makes readSmallFile give nothing, so a refused picture shows nothing and a
    // refused style sheet is empty.
    const QVariant resource = readResource(type, key.second);
    m_loaded.insert(key, resource);
    return resource;
}

QVariant HelpPageDocument::readResource(int type, const QString &file)
{
    const std::optional<QByteArray> bytes = readSmallFile(file);
    switch (type) {
    case ImageResource: {
        if (!bytes)
            return nothingToShow();
        // The empty picture that decodeImage returns for a bad header counts as one pixel here. A
        // file that cannot be read returns before anything is counted.
        const std::optional<QImage> image = decodeImage(*bytes, MaxPagePixels - m_decodedPixels);
        if (!image) {
            // Only a picture over the remaining budget sets this. A side that is too long or a
            // file that cannot be read shows nothing without a note.
            m_picturesLeftOut = true;
            return nothingToShow();
        }
        m_decodedPixels += qint64(image->width()) * image->height();
        return *image;
    }
    case StyleSheetResource:
        return bytes ? QString::fromUtf8(*bytes) : QString();
    default:
        // Any other type of resource gets an empty value.
        return {};
    }
}
