#include "settings.h"

#include "localisation/languagefile.h"
#include "settingsrecord.h"
#include "vgenerale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

namespace {

// What was read at start (or the start-up values); the save compares with it
// and writes it back.
SettingsRecord &settingsRecord()
{
    static SettingsRecord record;
    return record;
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void report(QWidget *owner, const QString &text)
{
    QMessageBox::warning(owner, QCoreApplication::applicationName(), text);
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

} // namespace

QString settingsFileName()
{
    return QStringLiteral("Orvantis.cfg");
}

void LoadSettings()
{
    SharedState &state = shared();
    SettingsRecord &record = settingsRecord();
    record = SettingsRecord::startUp(state.ShowHints, state.CurrentLanguage);

    QFile file(settingsFileName());
    if (!file.open(QIODevice::ReadOnly))
        return;
    SettingsRecord::Bytes bytes;
    const qint64 count = file.read(bytes.data(), qint64(bytes.size()));
    if (count != qint64(bytes.size())) {
        const QString problem = count < 0
            ? QStringLiteral("cannot be read: %1").arg(file.errorString())
            : QStringLiteral("is too short: it holds %1 bytes of the %2 a settings record needs")
                  .arg(count).arg(SettingsRecord::Size);
        report(nullptr, QStringLiteral("The settings file \"%1\" %2.\nThe program starts with its default settings.")
                            .arg(shownPath(file.fileName()), problem));
        return;
    }
    record = SettingsRecord::fromBytes(bytes);
    state.ShowHints = record.showsHints();
    state.CurrentLanguage = record.language;
    languageFileState().LanguageFileName = record.pathText();
}

void SaveSettings(bool keepLanguage, QWidget *owner)
{
    const SharedState &state = shared();
    const QString languagePath = languageFileState().acceptedPath;
    const SavePlan plan = planSave(settingsRecord(),
                                   {keepLanguage, state.ShowHints, state.CurrentLanguage, languagePath});
    if (plan.problem != PathProblem::None)
        report(owner, pathProblemText(plan.problem, languagePath));
    if (!plan.record)
        return;

    QSaveFile file(settingsFileName());
    const SettingsRecord::Bytes bytes = plan.record->toBytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())
        || !file.commit()) {
        // A folder in the file's place leaves the save file without a useful reason.
        const QString reason = QFileInfo(file.fileName()).isDir() ? QStringLiteral("a folder has that name")
                                                                  : file.errorString();
        report(owner, QStringLiteral("The settings file \"%1\" cannot be written: %2.\nThe settings of this session are lost.")
                          .arg(shownPath(file.fileName()), reason));
        return;
    }
    settingsRecord() = *plan.record;
}
