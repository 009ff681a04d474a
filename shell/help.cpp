#include "help.h"

#include "helpviewer.h"

#include <QPointer>
#include <QString>

namespace Help {
namespace {

QString &currentFile()
{
    static QString name = QStringLiteral("Calcolo orvantis.HLP");
    return name;
}

// One viewer serves the whole program; a new request shows its page there.
HelpViewer &viewer()
{
    static QPointer<HelpViewer> instance;
    if (!instance)
        instance = new HelpViewer;
    return *instance;
}

} // namespace

void setHelpFile(const QString &fileName)
{
    currentFile() = fileName;
}

QString helpFile()
{
    return currentFile();
}

void showContents()
{
    viewer().openContents(currentFile());
}

void showTopic(int contextNumber)
{
    viewer().openTopic(currentFile(), contextNumber);
}

} // namespace Help
