#include "mat.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvantis"));
    // Child windows without an icon of their own show the program's.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/programicon.png")));
    Tmatematica mainWindow;
    mainWindow.show();
    return app.exec();
}
