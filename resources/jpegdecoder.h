#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a baseline or progressive JPEG with libjpeg into an RGB888 image.
// A damaged picture (one libjpeg errors or even warns about, such as a file
// cut short), an unsupported one or one with a side above
// PictureLimits::MaxSide gives a null image.
QImage decodeJpeg(const QByteArray &data);
