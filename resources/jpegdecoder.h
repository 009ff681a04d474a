#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a baseline or progressive JPEG with libjpeg. A damaged or
// unsupported picture gives a null image.
QImage decodeJpeg(const QByteArray &data);
