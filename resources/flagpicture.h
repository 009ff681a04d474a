#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The flag picture that may lie beside a language file: a bitmap, though any
// format Qt reads is taken, as for any picture opened by name. A damaged
// picture or one with a side above PictureLimits::MaxSide gives a null image.
QImage decodeFlag(const QByteArray &data);

// Reads the flag at path; a path that is not a regular file (a folder, a FIFO,
// a device) gives a null image at once, without being opened.
QImage readFlag(const QString &path);
