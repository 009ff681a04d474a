/*
 * Checks the fixed 203-byte settings record that LoadSettings reads into the run and language-file
 * state and SaveSettings writes back. As the bytes used here show, byte 0 turns tool-tips on or
 * off and byte 1 holds the language: 0 Italian, 1 English, 2 French, 3 a loaded file, 4 Spanish.
 * Byte 2 gives the length of the language file path, which follows it one byte per character. Each
 * test runs in a fresh working folder and resets the shared state, and start() calls LoadSettings
 * before LoadStartupLanguage just as a program run does. ModalAnswerer records the class and text
 * of every dialog that opens.
 */
#include "support/modalanswerer.h"
#include "support/testenvironment.h"

#include "common/imagelist.h"
#include "localisation/languagefile.h"
#include "shell/languageloader.h"
#include "shell/settings.h"
#include "shell/settingsrecord.h"
#include "shell/runstate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRunWritesNothing();
    void noFileKeepsTheLocaleValuesSilently();
    void readsTheRecord();
    void readsOnlyTheFirst203Bytes();
    void shortFileIsReportedThenTreatedAsMissing_data();
    void shortFileIsReportedThenTreatedAsMissing();
    void unreadableFileIsReportedThenTreatedAsMissing();
    void writesExactlyOneRecord();
    void nextStartFollowsTheSavedRecord_data();
    void nextStartFollowsTheSavedRecord();
    void spanishLocaleWithoutItsFileKeepsTryingIt();
    void writeFailureIsReportedAndLosesNothing();
    void pathThatCannotBeStoredIsReported_data();
    void pathThatCannotBeStoredIsReported();
    void settingsLieBesideTheHelpFilesOrInTheUsersConfiguration_data();
    void settingsLieBesideTheHelpFilesOrInTheUsersConfiguration();

private:
    // One run of the program as far as the settings go: the locale's
    // language, the start, and what the session holds at exit.
    void start(std::uint8_t localeLanguage);
    // Read by its relative name from the working folder, and empty when there is no file.
    QByteArray fileBytes() const;
    void writeFileBytes(const QByteArray &bytes);

    // A fresh working directory for each test, portable, so that the
    // settings file lies there.
    std::unique_ptr<TestEnvironment> m_environment;
    // The images handed to LoadStartupLanguage at each start.
    ImageList m_images;
};

namespace {

// A relative name, so it resolves in the working folder that the environment uses.
const QString SettingsFile = QStringLiteral("Orvantis.cfg");
// The help file that makes the working directory portable.
const QString PortableMark = QStringLiteral("Orvantis analysis.hlp");

} // namespace

// The run state, language file state and text tables are shared by the whole process, so each test
// starts them over or an earlier test would leak into it.
void TestSettings::init()
{
    m_environment = std::make_unique<TestEnvironment>();
    QVERIFY(m_environment->makePortable());
    runState() = RunState {};
    languageFileState() = LanguageFileState {};
    textTables() = TextTables::builtIn();
}

void TestSettings::cleanup()
{
    m_environment.reset();
}

// The locale's language is set before LoadSettings because, without a file, that value is kept as
// the start language.
void TestSettings::start(std::uint8_t localeLanguage)
{
    runState() = RunState {};
    runState().language = localeLanguage;
    languageFileState() = LanguageFileState {};
    LoadSettings();
    LoadStartupLanguage(m_images);
}

QByteArray TestSettings::fileBytes() const
{
    QFile file(SettingsFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncating makes the file hold exactly the given bytes.
void TestSettings::writeFileBytes(const QByteArray &bytes)
{
    QFile file(SettingsFile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Nothing has changed from the start values, so no file is made and no dialog is shown.
void TestSettings::firstRunWritesNothing()
{
    start(Language::English);
    ModalAnswerer answerer;
    SaveSettings(false, nullptr);
    QVERIFY(!QFile::exists(SettingsFile));
    QVERIFY(answerer.classes.isEmpty());
}

// A missing file is no error: the locale's language stays, tool-tips stay on and no language file
// is named.
void TestSettings::noFileKeepsTheLocaleValuesSilently()
{
    ModalAnswerer answerer;
    runState().language = Language::Portuguese;
    LoadSettings();
    QCOMPARE(runState().language, Language::Portuguese);
    QVERIFY(runState().showHints);
    QVERIFY(languageFileState().LanguageFileName.isEmpty());
    QVERIFY(answerer.classes.isEmpty());
}

// Byte 0 = 0 turns tool-tips off and byte 1 = 3 selects a loaded file. Byte 2 = 22 is the path
// length: 8 for /lingue/, 7 for orvespa, 1 for \xF1 and 6 for ol.lng. The \xF1 byte is read back
// as ñ.
void TestSettings::readsTheRecord()
{
    QByteArray bytes(203, '\0');
    bytes[0] = 0;
    bytes[1] = 3;
    const QByteArray path("/lingue/orvespa\xF1ol.lng");
    bytes[2] = char(path.size());
    bytes.replace(3, path.size(), path);
    writeFileBytes(bytes);

    LoadSettings();
    QVERIFY(!runState().showHints);
    QCOMPARE(runState().language, Language::Loaded);
    QCOMPARE(languageFileState().LanguageFileName, QStringLiteral(u"/lingue/orvespañol.lng"));
}

// 50 extra bytes after the record are ignored without a message, and byte 1 = 2 gives French.
void TestSettings::readsOnlyTheFirst203Bytes()
{
    QByteArray bytes(203, '\0');
    bytes[0] = 1;
    bytes[1] = 2;
    writeFileBytes(bytes + QByteArray(50, '\x07'));
    ModalAnswerer answerer;
    LoadSettings();
    QCOMPARE(runState().language, Language::French);
    QVERIFY(answerer.classes.isEmpty());
}

// Every size is below the 203 bytes of a record.
void TestSettings::shortFileIsReportedThenTreatedAsMissing_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty file") << 0;
    QTest::newRow("3 bytes") << 3;
    QTest::newRow("202 bytes") << 202;
}

void TestSettings::shortFileIsReportedThenTreatedAsMissing()
{
    QFETCH(int, size);
    const QByteArray bytes(size, '\0'); // would turn tool-tips off and Italian on
    writeFileBytes(bytes);
    ModalAnswerer answerer;
    // This language must survive, because the short file is not used.
    runState().language = Language::French;
    LoadSettings();

    // Exactly one message, giving the full path and the words too short.
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY2(answerer.messages[0].contains(m_environment->filePath(SettingsFile)),
             qPrintable(answerer.messages[0]));
    QVERIFY(answerer.messages[0].contains(QStringLiteral("too short")));
    QVERIFY(runState().showHints);
    QCOMPARE(runState().language, Language::French);

    // As with no file: nothing changed, nothing written over it.
    SaveSettings(false, nullptr);
    // The run changed nothing, so the file is left exactly as it was.
    QCOMPARE(fileBytes(), bytes);
}

void TestSettings::unreadableFileIsReportedThenTreatedAsMissing()
{
    // Opens like a file, but reading its start fails.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), SettingsFile));
    // No locale language is set here, so the RunState default, English, must be what remains.
    ModalAnswerer answerer;
    LoadSettings();
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY(answerer.messages[0].contains(QStringLiteral("cannot be read")));
    QVERIFY(runState().showHints);
    QCOMPARE(runState().language, Language::English);
}

// Tool-tips off, English and an empty path give 00 01 00 followed by zeros up to 203 bytes. The
// listing includes hidden files, so no temporary or backup file may be left beside the record.
void TestSettings::writesExactlyOneRecord()
{
    start(Language::English);
    runState().showHints = false;
    SaveSettings(false, nullptr);
    const QByteArray bytes = fileBytes();
    QCOMPARE(bytes.size(), 203);
    QCOMPARE(bytes.left(3), QByteArray("\x00\x01\x00", 3));
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden),
             (QStringList {PortableMark, QStringLiteral("Orvantis.cfg")}));
}

// Columns: the language chosen in the first run, whether it is kept, the locale of the next run
// and the language that run must start in.
void TestSettings::nextStartFollowsTheSavedRecord_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("nextLocale");
    QTest::addColumn<int>("nextLanguage");
    QTest::newRow("Italian kept, whatever the locale") << int(Language::Italian) << true
                                                       << int(Language::German) << int(Language::Italian);
    QTest::newRow("French kept") << int(Language::French) << true << int(Language::English) << int(Language::French);
    // Once the file exists it names the start language, here the first run's locale.
    QTest::newRow("without the check mark the first locale stays") << int(Language::Italian) << false
                                                                   << int(Language::French) << int(Language::English);
}

// Turning tool-tips off makes the state differ from the start, so a file is written in every row.
void TestSettings::nextStartFollowsTheSavedRecord()
{
    QFETCH(int, chosen);
    QFETCH(bool, keep);
    QFETCH(int, nextLocale);
    QFETCH(int, nextLanguage);
    start(Language::English);
    runState().showHints = false; // something to write in every case
    runState().language = std::uint8_t(chosen);
    SaveSettings(keep, nullptr);

    start(std::uint8_t(nextLocale));
    QCOMPARE(int(runState().language), nextLanguage);
    QVERIFY(!runState().showHints);
}

// Spanish has no file here, so this run falls back to English, yet the record stores 4. The next
// start therefore looks for orvespañol.lng even under an English locale, and ends in English
// again.
void TestSettings::spanishLocaleWithoutItsFileKeepsTryingIt()
{
    start(Language::Spanish);
    QCOMPARE(runState().language, Language::English);
    runState().showHints = false;
    SaveSettings(false, nullptr);
    QCOMPARE(fileBytes().left(3), QByteArray("\x00\x04\x00", 3));

    start(Language::English);
    QCOMPARE(languageFileState().LanguageFileName, QStringLiteral(u"orvespañol.lng"));
    QCOMPARE(runState().language, Language::English);
}

// A folder with the record's name cannot be opened for writing.
void TestSettings::writeFailureIsReportedAndLosesNothing()
{
    QVERIFY(QDir().mkdir(SettingsFile));
    start(Language::English);
    runState().showHints = false;
    ModalAnswerer answerer;
    SaveSettings(false, nullptr);
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY2(answerer.messages[0].contains(m_environment->filePath(SettingsFile)),
             qPrintable(answerer.messages[0]));
    QVERIFY(answerer.messages[0].contains(QStringLiteral("cannot be written")));
    // Only the portable mark is left: no partial or temporary file is created, and the folder does
    // not count as a file.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList {PortableMark});
}

// A stored path must fit Windows-1252 and 200 bytes.
void TestSettings::pathThatCannotBeStoredIsReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("characters outside Windows-1252") << QStringLiteral(u"/home/\u6797/orvdeutsch.lng")
                                                    << QStringLiteral("characters that the settings file cannot store");
    // 10 + 190 + 15 = 215 bytes.
    QTest::newRow("path over 200 bytes")
        << QStringLiteral("/home/ana/") + QString(190, QLatin1Char('d')) + QStringLiteral("/orvdeutsch.lng")
        << QStringLiteral("longer than 200 bytes");
}

// The first run keeps French, so the record already holds a start language before the path that
// cannot be stored is tried.
void TestSettings::pathThatCannotBeStoredIsReported()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    start(Language::English);
    runState().language = Language::French;
    SaveSettings(true, nullptr);

    start(Language::English);
    // Set directly, as if a language file had been accepted from this path.
    languageFileState().acceptedPath = path;
    runState().language = Language::Loaded;
    runState().showHints = false;
    ModalAnswerer answerer;
    SaveSettings(true, nullptr);

    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY2(answerer.messages[0].contains(QLatin1Char('"') + path + QLatin1Char('"')), qPrintable(answerer.messages[0]));
    QVERIFY2(answerer.messages[0].contains(reason), qPrintable(answerer.messages[0]));
    // The earlier start language stays; the tool-tip choice is kept all the same.
    QCOMPARE(fileBytes().left(3), QByteArray("\x00\x02\x00", 3));
}

// Which folder the record lives in depends only on whether the working folder holds the help
// files.
void TestSettings::settingsLieBesideTheHelpFilesOrInTheUsersConfiguration_data()
{
    QTest::addColumn<bool>("portable");
    QTest::newRow("a folder with the help files keeps them") << true;
    QTest::newRow("elsewhere the user's configuration folder, made at the first save") << false;
}

// A fresh environment replaces the portable one from init, so that the non-portable case is really
// not portable.
void TestSettings::settingsLieBesideTheHelpFilesOrInTheUsersConfiguration()
{
    QFETCH(bool, portable);
    m_environment.reset();
    m_environment = std::make_unique<TestEnvironment>();
    if (portable)
        QVERIFY(m_environment->makePortable());
    const QString inFolder = m_environment->filePath(SettingsFile);
    const QString inConfiguration = m_environment->xdg().userConfig() + QStringLiteral("/orvantis/") + SettingsFile;
    const QString used = portable ? inFolder : inConfiguration;
    const QString other = portable ? inConfiguration : inFolder;
    // French kept in the other place, which the start must not read.
    QVERIFY(QDir().mkpath(QFileInfo(other).absolutePath()));
    QFile otherFile(other);
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    // Tool-tips on, French and an empty path, 203 bytes in all.
    const QByteArray french = QByteArray("\x01\x02\x00", 3) + QByteArray(200, '\0');
    otherFile.write(french);
    otherFile.close();

    start(Language::English);
    // English shows that the record in the other place was not read.
    QCOMPARE(runState().language, Language::English);
    runState().showHints = false;
    ModalAnswerer answerer;
    SaveSettings(false, nullptr);
    QCOMPARE(answerer.messages, QStringList());

    QFile usedFile(used);
    QVERIFY(usedFile.open(QIODevice::ReadOnly));
    // The saved record has tool-tips off and English, written in the chosen place only, while the
    // other file is untouched.
    QCOMPARE(usedFile.readAll(), QByteArray("\x00\x01\x00", 3) + QByteArray(200, '\0'));
    QVERIFY(otherFile.open(QIODevice::ReadOnly));
    QCOMPARE(otherFile.readAll(), french);
    // The next start, under an Italian locale, follows the saved record: English with tool-tips
    // off.
    start(Language::Italian);
    QVERIFY(!runState().showHints);
    QCOMPARE(runState().language, Language::English);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
