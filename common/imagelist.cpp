#include "imagelist.h"

#include <QImage>

ImageList ImageList::builtIn()
{
    ImageList list;
    const QImage strip(QStringLiteral(":/pictures/icons.png"));
    for (int i = 0; i < BuiltInCount; ++i)
        list.append(strip.copy(i * IconSize, 0, IconSize, IconSize));
    return list;
}

QIcon ImageList::icon(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return QIcon(m_pixmaps.at(index));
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
    if (icon.size() != QSize(IconSize, IconSize))
        icon = icon.scaled(IconSize, IconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_pixmaps.append(QPixmap::fromImage(icon));
    return count() - 1;
}
