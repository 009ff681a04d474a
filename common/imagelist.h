#pragma once

#include "resources/iconstrip.h"

#include <QIcon>
#include <QList>
#include <QPixmap>

class QImage;

// The frame's list of 16 x 16 icons: menu icons, the child windows' tool-bar
// icons and, appended at run time, the flag of each language file loaded.
// The built-in icons also come drawn at 32 x 32, which their QIcon shows on
// a screen of two device pixels to the point instead of a blurred double.
class ImageList
{
public:
    static constexpr int IconSize = IconStrip::IconSize;
    static constexpr int BuiltInCount = IconStrip::BuiltInCount;

    // Well-known indices.
    static constexpr int Help = 1;
    static constexpr int Refresh = 3;
    static constexpr int HelpBook = 12;
    static constexpr int Previous = 13;
    static constexpr int Next = 14;
    static constexpr int FrenchFlag = 24;
    static constexpr int EnglishFlag = 25;
    static constexpr int ItalianFlag = 26;

    static ImageList builtIn();

    int count() const { return int(m_pixmaps.size()); }
    // A null icon for an index the list does not hold.
    QIcon icon(int index) const;
    // The 16 x 16 picture.
    QPixmap pixmap(int index) const;

    // Appends a picture, scaled to the icon size when it has another size;
    // returns its index.
    int append(const QImage &picture);

private:
    QList<QPixmap> m_pixmaps;
    // The 32 x 32 pictures of the built-in icons, at a pixel ratio of 2; null
    // for the flags appended.
    QList<QPixmap> m_doubles;
};
