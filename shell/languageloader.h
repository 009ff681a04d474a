#pragma once

class ImageList;
class QCursor;
class QString;
class QWidget;

// Loads the start-up language file when the start language names one
// (Spanish, Portuguese, German or a file kept in the settings); a file named
// without a folder is looked for as DataFiles::locate says. Leaves the
// current language at English or at the loaded language; returns the index of
// the file's flag in the icon list, or -1 when there is none. Never shows a
// message: any problem falls back to English.
int LoadStartupLanguage(ImageList &images);

// Whether a language file has been accepted in this run.
bool LanguageFileLoaded();

struct LoadOutcome
{
    bool accepted = false;
    int flagIcon = -1;
};

// The load command: asks for a language file, starting in the folder of the
// shipped ones, and loads it. A rejected file raises the notice, whose OK
// button shows `okCursor`.
LoadOutcome LoadLanguageFromMenu(QWidget *owner, ImageList &images, const QCursor &okCursor);

// The load command once a file has been chosen.
LoadOutcome LoadChosenLanguageFile(const QString &path, QWidget *owner, ImageList &images,
                                   const QCursor &okCursor);
