#include "flagpicture.h"

#include "picturelimits.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

bool withinCap(QSize size)
{
    return size.width() <= PictureLimits::MaxSide && size.height() <= PictureLimits::MaxSide;
}

QImage readCapped(QIODevice *device)
{
    // The format is recognised by the content, as for a picture opened by
    // name: a flag saved as PNG under a .bmp name still shows.
    QImageReader reader(device);
    const QSize declared = reader.size(); // invalid when the format does not tell
    if (declared.isValid() && !withinCap(declared))
        return {}; // refused before anything of the declared size is allocated
    const QImage picture = reader.read();
    return withinCap(picture.size()) ? picture : QImage();
}

} // namespace

QImage decodeFlag(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return readCapped(&buffer);
}

QImage readFlag(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readCapped(&file);
}
