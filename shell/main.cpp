#include "mat.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvantis"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvantis"));
    Tmatematica mainWindow;
    mainWindow.show();
    return app.exec();
}
