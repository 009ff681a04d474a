// The yardstick for the program's start-up figures: about the least a Qt
// Widgets program can show, a main window with one menu, of the size of the
// program's title window.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.resize(445, 280);
    window.show();
    return app.exec();
}
