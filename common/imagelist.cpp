/*
 * Builds the icon list from two picture strips cut into squares at matching offsets, and hands out
 * icons and pixmaps by index. m_pixmaps and m_doubles grow together, so one index names both sizes
 * of an icon.
 */
#include "imagelist.h"

#include <QImage>

namespace {

constexpr int DoubleSize = 2 * ImageList::IconSize;

} // namespace

ImageList ImageList::builtIn()
{
    ImageList list;
    const QImage strip(QStringLiteral(":/pictures/icons.png"));
    const QImage doubles(QStringLiteral(":/pictures/icons@2x.png"));
    // Icon i sits at x = i * IconSize in the plain strip and at x = i * DoubleSize in the double
    // one, so icon 3 starts at 3 and 6 icon widths. append() adds a null double, which the line
    // after the pixel ratio is set replaces.
    for (int i = 0; i < BuiltInCount; ++i) {
        list.append(strip.copy(i * IconSize, 0, IconSize, IconSize));
        QPixmap doubled = QPixmap::fromImage(doubles.copy(i * DoubleSize, 0, DoubleSize, DoubleSize));
        doubled.setDevicePixelRatio(2);
        list.m_doubles.last() = doubled;
    }
    return list;
}

QIcon ImageList::icon(int index) const
{
    if (index < 0 || index >= count())
        return {};
    QIcon icon(m_pixmaps.at(index));
    if (!m_doubles.at(index).isNull())
        icon.addPixmap(m_doubles.at(index));
    return icon;
}

QPixmap ImageList::pixmap(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_pixmaps.at(index);
}

int ImageList::append(const QImage &picture)
{
    QImage icon = picture;
    // Scaled without keeping proportions, so a picture that is not square is squeezed into the
    // square.
    if (icon.size() != QSize(IconSize, IconSize))
        icon = icon.scaled(IconSize, IconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_pixmaps.append(QPixmap::fromImage(icon));
    m_doubles.append(QPixmap());
    return count() - 1;
}
