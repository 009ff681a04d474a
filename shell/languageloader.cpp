/*
 * Reads language files into the shared text tables and records the result in the shared run and
 * language file state. LoadStartupLanguage works silently at start-up. LoadLanguageFromMenu asks
 * for a file and hands it to LoadChosenLanguageFile, which reports failures with a message or the
 * notice. An accepted file sets the language to Loaded and appends its flag to the image list; the
 * flag's index, or -1, goes back to the caller. The file name is stored in the shared state before
 * reading, which is where the notice takes the name it shows.
 */
#include "languageloader.h"

#include "common/datafiles.h"
#include "common/imagelist.h"
#include "common/plaintext.h"
#include "languagefilenotice.h"
#include "localisation/languagefile.h"
#include "resources/flagpicture.h"
#include "runstate.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>


namespace {

// The flag beside the language file joins the icon list; a missing or
// unreadable picture, or one that is not a regular file, gives no icon.
int appendFlag(const QString &languagePath, ImageList &images)
{
    // readFlag gives a null image for any flag it cannot use. In that case the list is left alone
    // and -1 means no icon.
    const QImage flag = readFlag(LanguageFile::flagPath(languagePath));
    return flag.isNull() ? -1 : images.append(flag);
}

void showNotice(QWidget *owner, const QCursor &okCursor)
{
    // The caller's cursor is set on the notice's OK button before the notice is run modally.
    auto *notice = new LanguageFileNotice(owner);
    notice->setOkCursor(okCursor);
    runModal(notice);
}

} // namespace

int LoadStartupLanguage(ImageList &images)
{
    RunState &state = runState();
    // Languages up to French are built in. For them no file is read, the file name in the state is
    // left as it is, and no flag is added.
    if (state.language <= Language::French)
        return -1;
    LanguageFileState &files = languageFileState();
    // A language with a default file name replaces the name kept in the settings. An empty default
    // keeps the kept name.
    if (const QString name = LanguageFile::defaultFileName(state.language); !name.isEmpty())
        files.LanguageFileName = name;
    // A bare name, a default one or one kept in a portable folder's settings,
    // is the shipped file: the working directory's or the installed one.
    files.LanguageFileName = DataFiles::locate(files.LanguageFileName);

    // The extension test runs first, so a file with another extension is never read. Any result
    // other than Accepted sets the language to English and returns -1.
    const bool accepted = LanguageFile::hasLanguageExtension(files.LanguageFileName)
        && ReadLanguageFile(files.LanguageFileName, textTables(), files).result == ReadResult::Accepted;
    state.language = accepted ? Language::Loaded : Language::English;
    return accepted ? appendFlag(files.LanguageFileName, images) : -1;
}

bool LanguageFileLoaded()
{
    return !languageFileState().LanguageLines.empty();
}

LoadOutcome LoadLanguageFromMenu(QWidget *owner, ImageList &images, const QCursor &okCursor)
{
    QFileDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Textfile (*.lng)"));
    dialog.setDefaultSuffix(QStringLiteral("lng"));
    if (const QString shipped = DataFiles::languageFolder(); !shipped.isEmpty())
        dialog.setDirectory(shipped);
    // Cancelling, or accepting with no file selected, returns the default outcome (not accepted,
    // icon -1) and touches no state.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return LoadChosenLanguageFile(dialog.selectedFiles().constFirst(), owner, images, okCursor);
}

LoadOutcome LoadChosenLanguageFile(const QString &path, QWidget *owner, ImageList &images,
                                   const QCursor &okCursor)
{
    LanguageFileState &files = languageFileState();
    // The path is stored even when the file is later rejected, so that the notice names this file.
    files.LanguageFileName = path;
    if (LanguageFile::hasLanguageExtension(path)) {
        const ReadOutcome outcome = ReadLanguageFile(path, textTables(), files);
        if (outcome.result == ReadResult::Accepted) {
            runState().language = Language::Loaded;
            return {true, appendFlag(path, images)};
        }
        // Only an unreadable file gets the critical message carrying the read error. A wrong
        // extension, or any other result that is not Accepted, falls through to the notice.
        if (outcome.result == ReadResult::Unreadable) {
            PlainText::showMessage(owner, QMessageBox::Critical,
                                   QStringLiteral("Cannot open file \"%1\".\n%2")
                                       .arg(QDir::toNativeSeparators(path), outcome.error));
            return {};
        }
    }
    showNotice(owner, okCursor);
    return {};
}
