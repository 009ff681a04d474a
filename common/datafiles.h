#pragma once

#include <QString>
#include <QStringList>

// Where the program finds the files it ships (help, language and flag files)
// and where it keeps its settings file.
//
// A shipped file in the working directory wins, as when the program runs from
// the folder that holds its files; otherwise the installed data folders are
// searched in order. The settings file lies in the working directory when
// that holds one of the program's help files (the program runs the portable
// way), otherwise in the user's configuration folder.
namespace DataFiles {

// The folders searched after the working directory, in order: "orvantis" in
// the user's and then the system's data folders (XDG_DATA_HOME,
// XDG_DATA_DIRS), then the data folder of the prefix the program is
// installed in, found from the program's own folder and, failing that, as
// it was configured.
QStringList installedFolders();

// A shipped file by its name: the name itself when the file lies in the
// working directory, else its path in the first installed folder that holds
// it. A name that is not found anywhere, or that has a folder in it, comes
// back as it was given.
QString locate(const QString &fileName);

// The folder of the shipped language files, where the load command's dialog
// starts; empty when none is found.
QString languageFolder();

// Whether the working directory holds a help file of one of the built-in
// languages.
bool runsPortable();

// The settings file: "Orvantis.cfg" in the working directory when the
// program runs portable, otherwise in the folder "orvantis" of the user's
// configuration folder (XDG_CONFIG_HOME), which may not exist yet.
QString settingsFilePath();

} // namespace DataFiles
