#include "datafiles.h"

#include "localisation/languagefile.h"
#include "localisation/texttables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DataFiles {
namespace {

// The folder's fixed name. Not the application's name, which follows the
// language's title.
const QString ProgramFolder = QStringLiteral("orvantis");

// The help files of the built-in languages, named after their titles.
const QStringList &builtInHelpFiles()
{
    static const QStringList names = [] {
        const TextTables tables = TextTables::builtIn();
        QStringList files;
        for (std::uint8_t language : {Language::Italian, Language::English, Language::French})
            files << cellText(tables.text[0][language]) + QStringLiteral(".hlp");
        return files;
    }();
    return names;
}

bool isFileIn(const QString &folder, const QString &fileName)
{
    return QFileInfo(QDir(folder).filePath(fileName)).isFile();
}

} // namespace

QStringList installedFolders()
{
    QStringList folders;
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath(ProgramFolder);
    if (QCoreApplication::instance())
        folders << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" ORV_DATA_FROM_PROGRAM));
    folders << QStringLiteral(ORV_DATA_FOLDER);
    folders.removeDuplicates();
    return folders;
}

QString locate(const QString &fileName)
{
    // Whatever lies in the working directory under the name wins, a FIFO or
    // a folder too: the reader of each kind of file judges what it finds.
    if (fileName.isEmpty() || QFileInfo(fileName).fileName() != fileName || QFileInfo::exists(fileName))
        return fileName;
    for (const QString &folder : installedFolders()) {
        if (isFileIn(folder, fileName))
            return QDir(folder).filePath(fileName);
    }
    return fileName;
}

QString languageFolder()
{
    for (std::uint8_t language : {Language::Spanish, Language::Portuguese, Language::German}) {
        const QString found = locate(LanguageFile::defaultFileName(language));
        if (QFileInfo(found).isFile())
            return QFileInfo(found).absolutePath();
    }
    return {};
}

bool runsPortable()
{
    for (const QString &name : builtInHelpFiles()) {
        if (isFileIn(QDir::currentPath(), name))
            return true;
    }
    return false;
}

QString settingsFilePath()
{
    const QString name = QStringLiteral("Orvantis.cfg");
    if (runsPortable())
        return name;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(ProgramFolder + QLatin1Char('/') + name);
}

} // namespace DataFiles
