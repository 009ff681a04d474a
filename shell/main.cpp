#include "application.h"
#include "mat.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    Tmatematica mainWindow;
    mainWindow.show();
    return app.exec();
}
