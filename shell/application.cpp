#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QPixmapCache>

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Orvantis"));
    QApplication::setApplicationVersion(QStringLiteral(ORV_VERSION));
    // The desktop matches the windows with the desktop entry, and so with
    // the icon and the name the menus show.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.orvantis"));
    // Child windows without an icon of their own show the program's.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/programicon.png")));
    // The style caches the pictures of coloured controls under their
    // palettes, which no later window shares, and this Qt keeps every key
    // it ever stored: each opening of a window would add about 3 KB for
    // good. The controls are few and quick to draw without the cache.
    QPixmapCache::setCacheLimit(0);
}
