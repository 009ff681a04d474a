#pragma once

#include "picture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>

class QWidget;

// Saves a Picture as PNG, SVG or PDF.
//
// A PNG has the picture's size times its pixel ratio, and a resolution of
// 96 dots per inch times that ratio, so that documents place it at the size
// the screen shows. An SVG keeps texts as <text> elements, and a PDF is one
// page of the picture's size, both vector drawings at 96 units per inch.
//
// Files are written through SafeFile: a write that fails leaves any earlier
// file of that name as it was, and no part of the new one.
class PictureSaver
{
    Q_DECLARE_TR_FUNCTIONS(PictureSaver)

public:
    enum class Format { Png, Svg, Pdf };

    // The format named by the file's extension (any case), or none.
    static std::optional<Format> formatOf(const QString &fileName);
    // The format to write when the user confirmed `fileName` with `chosen`
    // as the dialog's type: the extension's if it names one, otherwise the
    // chosen type's. The name itself is written as confirmed: the dialog
    // adds the type's extension to a name without one before it asks
    // whether to replace the file.
    static Format formatFor(const QString &fileName, Format chosen);

    static QByteArray encode(const Picture &picture, Format format);

    // Writes the picture in the format of the file's extension (PNG when it
    // names none). Nothing when it succeeded; otherwise a message for the
    // user that names the folder that cannot be written, or the file and
    // the reason.
    static std::optional<QString> save(const Picture &picture, const QString &fileName);
    // The same in `format`, whatever the extension.
    static std::optional<QString> save(const Picture &picture, const QString &fileName, Format format);

    // Asks for a file with the save dialog, offering the three types and
    // `suggestedName` (without extension) in the user's pictures folder,
    // then saves; a failure is shown in a message box over `parent`.
    // Returns the file written, or an empty text.
    static QString saveWithDialog(QWidget *parent, const Picture &picture, const QString &suggestedName);
};
