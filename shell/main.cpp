/*
 * Starts the program. Requests that need no display are answered before QApplication exists. Other
 * non-start requests are answered after setup, and only a start request builds and shows the main
 * frame.
 */
#include "application.h"
#include "commandline.h"
#include "mainframe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // An empty optional means the arguments need the display; any value is the exit code.
    if (const std::optional<int> answered = answerWithoutDisplay(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    setUpApplication();
    const CommandLine command(QApplication::arguments());
    if (command.request() != CommandLine::Request::Start)
        return command.answer();
    MainFrame mainWindow(command.startOptions());
    mainWindow.show();
    return app.exec();
}
