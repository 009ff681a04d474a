#include "settings.h"

#include "common/datafiles.h"
#include "common/plaintext.h"
#include "common/safefile.h"
#include "localisation/languagefile.h"
#include "settingsrecord.h"
#include "runstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// What was read at start (or the start-up values); the save compares with it
// and writes it back. When a file was there but could not be read, why:
// such a file is not written over, since what it holds is unknown.
struct SettingsFile
{
    SettingsRecord record;
    QString unreadable;
    // The size of a file that was there but is no settings record: perhaps
    // another file that a link or a mistake put in its place, which a save
    // must not replace.
    std::optional<qint64> foreignSize;
};

SettingsFile &settingsFile()
{
    static SettingsFile file;
    return file;
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void report(QWidget *owner, const QString &text)
{
    PlainText::showMessage(owner, QMessageBox::Warning, text);
}

QString pathProblemText(PathProblem problem, const QString &languagePath)
{
    const QString reason = problem == PathProblem::TooLong
        ? QStringLiteral("its path is longer than %1 bytes").arg(SettingsRecord::PathCapacity)
        : QStringLiteral("its path holds characters that the settings file cannot store");
    return QStringLiteral("The language file \"%1\" cannot be kept as the start language: %2.\n"
                          "The settings keep the earlier start language.")
        .arg(QDir::toNativeSeparators(languagePath), reason);
}

// Why a settings file that is there cannot be opened, or nothing when it is
// open. Only a regular file is opened: opening a FIFO would wait for a
// writer forever.
QString openProblem(QFile &file)
{
    const QFileInfo info(file.fileName());
    if (info.isDir())
        return QStringLiteral("it is a folder");
    if (!info.isFile())
        return QStringLiteral("it is not a regular file");
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

} // namespace

QString settingsFileName()
{
    return DataFiles::settingsFilePath();
}

void LoadSettings()
{
    RunState &state = runState();
    SettingsFile &stored = settingsFile();
    stored = {SettingsRecord::startUp(state.showHints, state.language), {}, {}};

    QFile file(settingsFileName());
    if (!QFileInfo::exists(file.fileName()))
        return;
    // A file that cannot be opened counts as missing, without a message.
    stored.unreadable = openProblem(file);
    if (!stored.unreadable.isEmpty())
        return;
    if (file.size() != qint64(SettingsRecord::Size))
        stored.foreignSize = file.size();
    SettingsRecord::Bytes bytes;
    const qint64 count = file.read(bytes.data(), qint64(bytes.size()));
    if (count != qint64(bytes.size())) {
        if (count < 0)
            stored.unreadable = file.errorString();
        const QString problem = count < 0
            ? QStringLiteral("cannot be read: %1").arg(file.errorString())
            : QStringLiteral("is too short: it holds %1 bytes of the %2 a settings record needs")
                  .arg(count).arg(SettingsRecord::Size);
        report(nullptr, QStringLiteral("The settings file \"%1\" %2.\nThe program starts with its default settings.")
                            .arg(shownPath(file.fileName()), problem));
        return;
    }
    stored.record = SettingsRecord::fromBytes(bytes);
    state.showHints = stored.record.showsHints();
    state.language = stored.record.language;
    languageFileState().LanguageFileName = stored.record.pathText();
}

void SaveSettings(bool keepLanguage, QWidget *owner)
{
    const RunState &state = runState();
    SettingsFile &stored = settingsFile();
    const QString languagePath = languageFileState().acceptedPath;
    const SavePlan plan = planSave(stored.record,
                                   {keepLanguage, state.showHints, state.language, languagePath});
    if (plan.problem != PathProblem::None)
        report(owner, pathProblemText(plan.problem, languagePath));
    if (!plan.record)
        return;

    const QString fileName = settingsFileName();
    const QString path = shownPath(fileName);
    if (!stored.unreadable.isEmpty()) {
        report(owner, QStringLiteral("The settings file \"%1\" cannot be written: it could not be read at start (%2), "
                                     "and writing over it could lose what it holds.\n"
                                     "The settings of this session are not saved.")
                          .arg(path, stored.unreadable));
        return;
    }
    if (stored.foreignSize) {
        report(owner, QCoreApplication::translate("Settings",
                                                  "The settings file \"%1\" is not written over: it holds %2 bytes, "
                                                  "and a settings record %3, so it may be another file.\n"
                                                  "The settings of this session are not saved.")
                          .arg(path)
                          .arg(*stored.foreignSize)
                          .arg(SettingsRecord::Size));
        return;
    }
    const SettingsRecord::Bytes bytes = plan.record->toBytes();
    // The first save outside a portable folder makes the program's folder
    // in the user's configuration folder; a failure shows as the write's.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    if (const auto error = SafeFile::replace(fileName, QByteArrayView(bytes.data(), qsizetype(bytes.size())))) {
        report(owner, QStringLiteral("The settings file \"%1\" cannot be written: %2.\n"
                                     "The settings of this session are lost.")
                          .arg(path, *error));
        return;
    }
    stored.record = *plan.record;
}
