/*
 * Qt Test suite for how the shell chooses, reads and shows a language file: at start-up from the
 * locale or from saved settings, when a path is handed to LoadChosenLanguageFile, and through the
 * main frame's load command. Before each test, init makes a fresh working directory and resets the
 * global run state, language-file state, text tables and icon list, because the loader functions
 * write to these shared objects. Tests copy shipped files from ORV_RUNTIME_DIR or write their own,
 * then call start() or the loader. A ModalAnswerer is created before the call; its classes and
 * messages lists show which dialogs were raised, and an optional handler can inspect and close
 * each one.
 */
#include "support/framefixture.h"
#include "support/modalanswerer.h"
#include "support/testenvironment.h"

#include "common/imagelist.h"
#include "localisation/languagefile.h"
#include "shell/languagefilenotice.h"
#include "shell/languageloader.h"
#include "shell/settings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>

class TestLanguageLoading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpLoadsTheDefaultFile_data();
    void startUpLoadsTheDefaultFile();
    void startUpWithoutTheDefaultFileFallsBackToEnglish_data();
    void startUpWithoutTheDefaultFileFallsBackToEnglish();
    void startUpFollowsTheSettingsPath_data();
    void startUpFollowsTheSettingsPath();
    void startUpTakesTheDefaultFileFromTheDataFolders_data();
    void startUpTakesTheDefaultFileFromTheDataFolders();
    void builtInStartLanguageReadsNoFile();
    void flagIsFittedOrLeftOut_data();
    void flagIsFittedOrLeftOut();

    void chosenFileBecomesTheLoadedLanguage();
    void rejectedChoiceRaisesTheNoticeAndKeepsEverything_data();
    void rejectedChoiceRaisesTheNoticeAndKeepsEverything();
    void unreadableChoiceReportsTheOpenError_data();
    void unreadableChoiceReportsTheOpenError();
    void rejectedChoiceDoesNotChangeTheSavedLanguage();
    void fileUnderAPathOutsideTheCodePageLoadsButIsNotKept();

    void frameStartsInTheLocalesLanguage_data();
    void frameStartsInTheLocalesLanguage();
    void loadCommandAsksForALanguageFileAndSwitches_data();
    void loadCommandAsksForALanguageFileAndSwitches();
    void cancelledLoadCommandChangesNothing();
    void loadCommandStartsInTheShippedLanguageFolder();

private:
    // Puts a shipped language file, and its flag unless told otherwise,
    // into the working directory.
    void copyShipped(const QString &name, bool withFlag = true);
    // Writes lineCount CRLF-ended lines: the line at index 82 (the 83rd line) is checkLine, and
    // every other line is "xx=" plus its index. For lineCount 157 this gives "xx=0" through
    // "xx=81", then checkLine, then "xx=83" through "xx=156". Returns the absolute path, or an
    // empty string if the file cannot be opened for writing.
    QString writeLanguageFile(const QString &name, int lineCount, const char *checkLine = "### menu");
    // Sets the start language in the run state and then runs the start-up loader, so the loader
    // sees the language first.
    void start(std::uint8_t language);

    // A fresh working directory for each test, with an English locale.
    std::unique_ptr<TestEnvironment> m_environment;
    // Reset to the built-in icons by init; each flag the loader accepts is appended here, so the
    // first one gets index BuiltInIcons.
    ImageList m_images;
    // Flag icon index from the last start(); -1 means no flag icon was added.
    int m_flag = -1;
};

namespace {

// Shipped file names used as both source and target names; two contain non-ASCII letters, so
// loading also covers non-ASCII paths.
const QString Spanish = QStringLiteral(u"orvespañol.lng");
const QString Portuguese = QStringLiteral(u"orvportuguês.lng");
const QString German = QStringLiteral("orvdeutsch.lng");

// The icon list holds 27 icons at start; each accepted file's flag follows.
constexpr int BuiltInIcons = 27;

// The flag beside a language file: the same name with ".bmp".
QString flagName(QString languageFile)
{
    // replace changes every ".lng" and is case-sensitive: "orvdeutsch.lng" becomes
    // "orvdeutsch.bmp", while "upper.LNG" stays as it is.
    return languageFile.replace(QStringLiteral(".lng"), QStringLiteral(".bmp"));
}

// Finds the menu by object name and reads the caption of its menu action; it assumes that menu
// exists in the frame.
QString menuCaption(MainFrame &frame, const char *name)
{
    return frame.findChild<QMenu *>(QString::fromLatin1(name))->menuAction()->text();
}

// The frame action named "altra"; the tests expect its visibility, text and icon to follow the
// loaded language file.
QAction *altra(MainFrame &frame)
{
    return frame.findChild<QAction *>(QStringLiteral("altra"));
}

// Compares only the text, menu and about tables, which is all the tests need to show that a load
// left them unchanged.
bool sameTables(const TextTables &a, const TextTables &b)
{
    return a.text == b.text && a.menu == b.menu && a.about == b.about;
}

} // namespace

void TestLanguageLoading::init()
{
    m_environment = std::make_unique<TestEnvironment>();
    // Global state survives between test functions, so each piece is reset here in addition to
    // getting a new working directory.
    runState() = RunState {};
    languageFileState() = LanguageFileState {};
    textTables() = TextTables::builtIn();
    m_images = ImageList::builtIn();
    m_flag = -1;
}

void TestLanguageLoading::cleanup()
{
    // Ends this test's environment before the next init makes a new one.
    m_environment.reset();
}

void TestLanguageLoading::copyShipped(const QString &name, bool withFlag)
{
    // The macro is a string literal, so it joins with "/" at compile time.
    const QString runtime = QStringLiteral(ORV_RUNTIME_DIR "/");
    // QFile::copy does not overwrite, so each name may be copied only once into a working
    // directory.
    QVERIFY(QFile::copy(runtime + name, name));
    if (withFlag)
        QVERIFY(QFile::copy(runtime + flagName(name), flagName(name)));
}

QString TestLanguageLoading::writeLanguageFile(const QString &name, int lineCount, const char *checkLine)
{
    QByteArray text;
    for (int i = 0; i < lineCount; ++i)
        text += (i == 82 ? QByteArray(checkLine) : "xx=" + QByteArray::number(i)) + "\r\n";
    QFile file(name);
    // An empty return value means no file was written.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(text);
    return QDir::current().absoluteFilePath(name);
}

void TestLanguageLoading::start(std::uint8_t language)
{
    runState().language = language;
    // LoadStartupLanguage appends any flag it loads to m_images and returns that flag's index, or
    // -1 when it adds none.
    m_flag = LoadStartupLanguage(m_images);
}

void TestLanguageLoading::startUpLoadsTheDefaultFile_data()
{
    QTest::addColumn<int>("locale");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    // Colours are read at the centre of the 16 x 16 icon, so they come from the shipped bitmaps
    // themselves.
    QTest::addColumn<QColor>("flagMiddle"); // the shipped flag's pixel (8, 8)
    QTest::newRow("Spanish") << int(Language::Spanish) << Spanish << QStringLiteral(u" &Español")
                             << QColor(255, 196, 0);
    QTest::newRow("Portuguese") << int(Language::Portuguese) << Portuguese << QStringLiteral(u" &Português")
                                << QColor(255, 184, 0);
    QTest::newRow("German") << int(Language::German) << German << QStringLiteral(" &Deutsch") << QColor(221, 0, 0);
}

void TestLanguageLoading::startUpLoadsTheDefaultFile()
{
    QFETCH(int, locale);
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QColor, flagMiddle);
    // The shipped file for the locale's language, with its flag, sits in the working directory.
    copyShipped(file);
    ModalAnswerer answerer;
    start(std::uint8_t(locale));
    QCOMPARE(runState().language, Language::Loaded);
    QVERIFY(LanguageFileLoaded());
    QCOMPARE(languageFileState().LanguageFileName, file);
    // Menu row 21 of the Loaded column holds the language's own name.
    QCOMPARE(cellText(textTables().menu[21][Language::Loaded]), name);
    // The first flag added follows the 27 built-in icons, so it gets index 27.
    QCOMPARE(m_flag, BuiltInIcons);
    QCOMPARE(m_images.pixmap(m_flag).toImage().pixelColor(8, 8), flagMiddle);
    // A successful start-up shows no dialog.
    QVERIFY(answerer.classes.isEmpty());
}

void TestLanguageLoading::startUpWithoutTheDefaultFileFallsBackToEnglish_data()
{
    QTest::addColumn<int>("locale");
    QTest::newRow("Spanish") << int(Language::Spanish);
    QTest::newRow("Portuguese") << int(Language::Portuguese);
    QTest::newRow("German") << int(Language::German);
}

void TestLanguageLoading::startUpWithoutTheDefaultFileFallsBackToEnglish()
{
    QFETCH(int, locale);
    // A file for another language is present, so the fallback is not caused by an empty folder:
    // German locales get the Spanish file and the others get the German one.
    copyShipped(locale == Language::German ? Spanish : German); // another language's file is not tried
    ModalAnswerer answerer;
    start(std::uint8_t(locale));
    QCOMPARE(runState().language, Language::English);
    QCOMPARE(m_flag, -1);
    QVERIFY(!LanguageFileLoaded());
    // On fallback the icon count stays at the 27 built-in icons.
    QCOMPARE(m_images.count(), BuiltInIcons);
    QVERIFY(answerer.classes.isEmpty());
}

void TestLanguageLoading::startUpFollowsTheSettingsPath_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("expected");
    QTest::newRow("loaded language kept in the settings") << int(Language::Loaded) << German << int(Language::Loaded);
    // A stored value of 9 is above every built-in language number and is handled like Loaded.
    QTest::newRow("a value above 6 is taken as a kept file") << 9 << German << int(Language::Loaded);
    // Each of the following rows falls back to English: a missing file, an upper-case extension, a
    // file one line short, and an empty path.
    QTest::newRow("the kept file has gone") << int(Language::Loaded) << QStringLiteral("gone.lng")
                                            << int(Language::English);
    QTest::newRow("extension in upper case") << int(Language::Loaded) << QStringLiteral("upper.LNG")
                                             << int(Language::English);
    QTest::newRow("a rejected file") << int(Language::Loaded) << QStringLiteral("short.lng") << int(Language::English);
    QTest::newRow("empty path") << int(Language::Loaded) << QString() << int(Language::English);
}

void TestLanguageLoading::startUpFollowsTheSettingsPath()
{
    QFETCH(int, stored);
    QFETCH(QString, path);
    QFETCH(int, expected);
    copyShipped(German);
    // A byte-for-byte copy of the valid German file, so only the extension's case differs.
    QVERIFY(QFile::copy(German, QStringLiteral("upper.LNG")));
    // 156 lines, one short of the 157 that the rejection tests vary around.
    writeLanguageFile(QStringLiteral("short.lng"), 156);
    languageFileState().LanguageFileName = path;
    const TextTables before = textTables();
    ModalAnswerer answerer;
    start(std::uint8_t(stored));
    QCOMPARE(int(runState().language), expected);
    // The stored path is kept even when start-up falls back, so it is not lost from the settings.
    QCOMPARE(languageFileState().LanguageFileName, path);
    // After a fallback, the tables must still be the built-in ones that init set.
    if (expected == Language::English)
        QVERIFY(sameTables(textTables(), before));
    QVERIFY(answerer.classes.isEmpty());
}

void TestLanguageLoading::startUpTakesTheDefaultFileFromTheDataFolders_data()
{
    QTest::addColumn<bool>("inWorkingDirectory");
    QTest::newRow("installed only") << false;
    QTest::newRow("the working directory's copy wins") << true;
}

void TestLanguageLoading::startUpTakesTheDefaultFileFromTheDataFolders()
{
    QFETCH(bool, inWorkingDirectory);
    // The installed copy goes under the XDG system data directory in an "orvantis" folder.
    const QString installed = m_environment->xdg().systemData() + QStringLiteral("/orvantis");
    QVERIFY(QDir().mkpath(installed));
    for (const QString &name : {German, flagName(German)})
        QVERIFY(QFile::copy(QStringLiteral(ORV_RUNTIME_DIR "/") + name, installed + QLatin1Char('/') + name));
    if (inWorkingDirectory)
        copyShipped(German, false);
    start(Language::German);
    QCOMPARE(runState().language, Language::Loaded);
    QCOMPARE(cellText(textTables().menu[0][Language::Loaded]), QStringLiteral("&Datei"));
    // A file found in the working directory keeps its relative name; an installed file is recorded
    // by its full path.
    QCOMPARE(languageFileState().LanguageFileName, inWorkingDirectory ? German : installed + QLatin1Char('/') + German);
    // The flag lies beside the file that was taken.
    QCOMPARE(m_flag >= 0, !inWorkingDirectory);
}

void TestLanguageLoading::builtInStartLanguageReadsNoFile()
{
    copyShipped(German);
    // Even with a kept German file named in the state, French is built in and no file is read.
    languageFileState().LanguageFileName = German;
    start(Language::French);
    QCOMPARE(runState().language, Language::French);
    QCOMPARE(m_flag, -1);
    QVERIFY(!LanguageFileLoaded());
}

void TestLanguageLoading::flagIsFittedOrLeftOut_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("icon");
    // A 32 x 24 solid green bitmap is built in memory to check scaling and the pixel read at (8,
    // 8).
    QImage large(32, 24, QImage::Format_RGB32);
    large.fill(QColor(0, 128, 0));
    QByteArray largeBmp;
    QBuffer buffer(&largeBmp);
    buffer.open(QIODevice::WriteOnly);
    large.save(&buffer, "BMP");
    QTest::newRow("32 x 24 flag scaled to 16 x 16") << largeBmp << true;
    // Starts with the BMP signature but is not a valid image, so the flag is dropped while the
    // language still loads.
    QTest::newRow("not a bitmap") << QByteArray("BM not really a picture") << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestLanguageLoading::flagIsFittedOrLeftOut()
{
    QFETCH(QByteArray, flag);
    QFETCH(bool, icon);
    // The language file is copied without its flag, then the flag file is written with the row's
    // bytes.
    copyShipped(German, false);
    QFile file(flagName(German));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(flag);
    file.close();

    start(Language::German);
    QCOMPARE(runState().language, Language::Loaded);
    QCOMPARE(m_flag >= 0, icon);
    // A flag that cannot be used adds nothing to the icon list.
    QCOMPARE(m_images.count(), BuiltInIcons + (icon ? 1 : 0));
    if (icon) {
        QCOMPARE(m_images.pixmap(m_flag).size(), QSize(16, 16));
        QCOMPARE(m_images.pixmap(m_flag).toImage().pixelColor(8, 8), QColor(0, 128, 0));
    }
}

void TestLanguageLoading::chosenFileBecomesTheLoadedLanguage()
{
    copyShipped(Portuguese);
    const QString path = QDir::current().absoluteFilePath(Portuguese);
    ModalAnswerer answerer;
    // Takes the path, a null parent, the icon list and a cursor, and returns whether the file was
    // accepted and the index of any added flag.
    const LoadOutcome outcome = LoadChosenLanguageFile(path, nullptr, m_images, QCursor());
    QVERIFY(outcome.accepted);
    QCOMPARE(outcome.flagIcon, BuiltInIcons);
    QCOMPARE(runState().language, Language::Loaded);
    QCOMPARE(languageFileState().acceptedPath, path);
    QCOMPARE(cellText(textTables().menu[0][Language::Loaded]), QStringLiteral("&Arquivo"));
    QVERIFY(answerer.classes.isEmpty());

    // A second file takes the column over and brings another flag.
    copyShipped(German);
    // Passed as a relative name; the second flag is appended after the first, at index 28.
    const LoadOutcome second = LoadChosenLanguageFile(German, nullptr, m_images, QCursor());
    QCOMPARE(second.flagIcon, BuiltInIcons + 1);
    QCOMPARE(cellText(textTables().menu[0][Language::Loaded]), QStringLiteral("&Datei"));
}

void TestLanguageLoading::rejectedChoiceRaisesTheNoticeAndKeepsEverything_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("checkLine");
    // Each row changes one thing from a 157-line file with "### menu" at index 82: the extension's
    // case, the line count (156 or 158), the capital M, or a .txt name.
    QTest::newRow("extension in upper case") << QStringLiteral("valid.LNG") << 157 << QByteArray("### menu");
    QTest::newRow("156 lines") << QStringLiteral("short.lng") << 156 << QByteArray("### menu");
    QTest::newRow("158 lines") << QStringLiteral("long.lng") << 158 << QByteArray("### menu");
    QTest::newRow("upper-case M") << QStringLiteral("upper.lng") << 157 << QByteArray("### Menu");
    QTest::newRow("not a language file at all") << QStringLiteral("notes.txt") << 157 << QByteArray("### menu");
}

void TestLanguageLoading::rejectedChoiceRaisesTheNoticeAndKeepsEverything()
{
    QFETCH(QString, name);
    QFETCH(int, lines);
    QFETCH(QByteArray, checkLine);
    copyShipped(Spanish);
    // Spanish is accepted first, so there is a loaded language whose state a rejected file must
    // leave untouched.
    QVERIFY(LoadChosenLanguageFile(Spanish, nullptr, m_images, QCursor()).accepted);
    const TextTables tables = textTables();
    const std::vector<std::string> accepted = languageFileState().LanguageLines;
    const int icons = m_images.count();

    const QString path = writeLanguageFile(name, lines, checkLine.constData());
    QString shownName;
    QPoint okHotSpot;
    // The handler records the notice's file name label and the cursor hot spot of its OK button,
    // then closes the notice with accept.
    ModalAnswerer answerer([&](QWidget *modal) {
        shownName = modal->findChild<QLabel *>(QStringLiteral("Label2"))->text();
        okHotSpot = modal->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->cursor().hotSpot();
        static_cast<QDialog *>(modal)->accept();
    });
    // The cursor's hot spot (3, 4) is checked on the notice's OK button to show that the passed
    // cursor is applied there.
    const LoadOutcome outcome = LoadChosenLanguageFile(path, nullptr, m_images, QCursor(QPixmap(32, 32), 3, 4));

    QVERIFY(!outcome.accepted);
    QCOMPARE(answerer.classes, QStringList {QStringLiteral("LanguageFileNotice")});
    QCOMPARE(shownName, name);
    QCOMPARE(okHotSpot, QPoint(3, 4));
    QCOMPARE(runState().language, Language::Loaded);
    QVERIFY(sameTables(textTables(), tables));
    QCOMPARE(languageFileState().LanguageLines, accepted);
    // The attempted path is still stored as the file name, while acceptedPath keeps the Spanish
    // file.
    QCOMPARE(languageFileState().LanguageFileName, path);
    QCOMPARE(languageFileState().acceptedPath, Spanish);
    QCOMPARE(m_images.count(), icons);
}

void TestLanguageLoading::unreadableChoiceReportsTheOpenError_data()
{
    QTest::addColumn<QString>("name");
    // Links are made with QFile::link; an empty target means no link is made.
    QTest::addColumn<QString>("target"); // what the name links to; empty for nothing at all
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing file") << QStringLiteral("missing.lng") << QString() << false;
    QTest::newRow("a folder with a language file's name") << QStringLiteral("folder.lng") << QString() << true;
    // On Linux, /proc/self/mem can be opened, but reading from its start fails, so the open
    // succeeds and the read does not.
    QTest::newRow("opens, but reading fails") << QStringLiteral("memory.lng") << QStringLiteral("/proc/self/mem")
                                              << false;
}

void TestLanguageLoading::unreadableChoiceReportsTheOpenError()
{
    QFETCH(QString, name);
    QFETCH(QString, target);
    QFETCH(bool, folder);
    if (folder)
        QVERIFY(QDir().mkdir(name));
    if (!target.isEmpty())
        QVERIFY(QFile::link(target, name));
    copyShipped(Spanish);
    QVERIFY(LoadChosenLanguageFile(Spanish, nullptr, m_images, QCursor()).accepted);
    const TextTables tables = textTables();
    const std::vector<std::string> accepted = languageFileState().LanguageLines;
    const int icons = m_images.count();

    const QString path = QDir::current().absoluteFilePath(name);
    ModalAnswerer answerer;
    const LoadOutcome outcome = LoadChosenLanguageFile(path, nullptr, m_images, QCursor());

    QVERIFY(!outcome.accepted);
    QCOMPARE(answerer.classes, QStringList {QStringLiteral("QMessageBox")});
    // Only the start of the message is fixed; the rest may carry the system's error text.
    QVERIFY2(answerer.messages[0].startsWith(QStringLiteral("Cannot open file \"%1\".").arg(path)),
             qPrintable(answerer.messages[0]));
    QCOMPARE(runState().language, Language::Loaded);
    QVERIFY(sameTables(textTables(), tables));
    QCOMPARE(languageFileState().LanguageLines, accepted);
    QCOMPARE(languageFileState().acceptedPath, Spanish);
    QCOMPARE(m_images.count(), icons);
}

void TestLanguageLoading::rejectedChoiceDoesNotChangeTheSavedLanguage()
{
    copyShipped(German);
    // Settings are loaded first so that the later SaveSettings writes into a known settings store.
    LoadSettings();
    const QString german = QDir::current().absoluteFilePath(German);
    QVERIFY(LoadChosenLanguageFile(german, nullptr, m_images, QCursor()).accepted);
    // A 12-line file, far too short, is always rejected with the notice.
    const QString rejected = writeLanguageFile(QStringLiteral("broken.lng"), 12);
    {
        ModalAnswerer answerer;
        LoadChosenLanguageFile(rejected, nullptr, m_images, QCursor());
        QCOMPARE(answerer.classes.size(), 1);
    }
    // The save happens after the rejection, so it must store the last accepted path and not the
    // rejected one.
    SaveSettings(true, nullptr);

    // Resets the globals as init does, then reloads the settings to stand in for the next program
    // start.
    runState() = RunState {};
    languageFileState() = LanguageFileState {};
    textTables() = TextTables::builtIn();
    LoadSettings();
    QCOMPARE(languageFileState().LanguageFileName, german);
    // Starting with the reloaded language must read the German file again.
    start(runState().language);
    QCOMPARE(runState().language, Language::Loaded);
    QCOMPARE(cellText(textTables().menu[0][Language::Loaded]), QStringLiteral("&Datei"));
}

void TestLanguageLoading::fileUnderAPathOutsideTheCodePageLoadsButIsNotKept()
{
    LoadSettings();
    // A folder name made of non-Latin characters that the settings code page cannot hold.
    const QString folder = QStringLiteral(u"\u8A00\u8A9E");
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::copy(QStringLiteral(ORV_RUNTIME_DIR "/") + German, folder + QLatin1Char('/') + German));
    const QString path = QDir::current().absoluteFilePath(folder + QLatin1Char('/') + German);
    QVERIFY(LoadChosenLanguageFile(path, nullptr, m_images, QCursor()).accepted);
    QCOMPARE(cellText(textTables().menu[0][Language::Loaded]), QStringLiteral("&Datei"));

    ModalAnswerer answerer;
    SaveSettings(true, nullptr);
    // Saving reports the path it cannot keep in exactly one message.
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY(answerer.messages[0].contains(path));

    // The next start keeps the locale's language rather than a mangled path.
    runState() = RunState {};
    languageFileState() = LanguageFileState {};
    LoadSettings();
    // Loading the settings afterwards gives back English with no file name, not a garbled path.
    QCOMPARE(runState().language, Language::English);
    QVERIFY(languageFileState().LanguageFileName.isEmpty());
}

void TestLanguageLoading::frameStartsInTheLocalesLanguage_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("Spanish with its file") << QByteArray("es_ES.UTF-8") << Spanish << QStringLiteral("&Archivo") << true;
    QTest::newRow("Brazilian with the Portuguese file") << QByteArray("pt_BR.UTF-8") << Portuguese
                                                        << QStringLiteral("&Arquivo") << true;
    QTest::newRow("Austrian with the German file") << QByteArray("de_AT.UTF-8") << German
                                                   << QStringLiteral("&Datei") << true;
    // A German locale with only the Spanish file present stays in English.
    QTest::newRow("German without its file") << QByteArray("de_DE.UTF-8") << Spanish << QStringLiteral("&File")
                                             << false;
}

void TestLanguageLoading::frameStartsInTheLocalesLanguage()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, file);
    QFETCH(QString, fileMenu);
    QFETCH(bool, loaded);
    copyShipped(file);
    // The LANG variable sets the locale that the frame reads when it starts.
    qputenv("LANG", locale);
    FrameFixture fixture;
    auto frame = fixture.createFrame();
    QVERIFY(frame);
    QCOMPARE(menuCaption(*frame, "Ambiente1"), fileMenu);
    // The altra entry is shown, and has an icon, only when a language file was loaded.
    QCOMPARE(altra(*frame)->isVisible(), loaded);
    QCOMPARE(!altra(*frame)->icon().isNull(), loaded);
    // The language menu has an icon whether or not a file was loaded.
    QVERIFY(!frame->findChild<QMenu *>(QStringLiteral("Lingua1"))->icon().isNull());
}

void TestLanguageLoading::loadCommandAsksForALanguageFileAndSwitches_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("full name") << German;
    // Typed without ".lng"; the dialog's default suffix must complete the name.
    QTest::newRow("name without its extension") << QStringLiteral("orvdeutsch");
}

void TestLanguageLoading::loadCommandAsksForALanguageFileAndSwitches()
{
    QFETCH(QString, typed);
    copyShipped(German);
    FrameFixture fixture;
    auto frame = fixture.createFrame();
    QVERIFY(frame);
    QStringList filters;
    QString suffix;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog) {
            // Any other dialog is rejected, and its class then makes the classes comparison below
            // fail.
            static_cast<QDialog *>(modal)->reject(); // anything else fails the test below
            return;
        }
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        // The dialog leaves a focused name field as the user typed it.
        if (QWidget *focused = dialog->focusWidget())
            focused->clearFocus();
        dialog->selectFile(QDir::current().absoluteFilePath(typed));
        static_cast<QDialog *>(dialog)->accept();
    });
    frame->loadLanguage();

    QCOMPARE(answerer.classes, QStringList {QStringLiteral("QFileDialog")});
    QCOMPARE(filters, QStringList {QStringLiteral("Textfile (*.lng)")});
    QCOMPARE(suffix, QStringLiteral("lng"));
    QCOMPARE(runState().language, Language::Loaded);
    QVERIFY(altra(*frame)->isVisible());
    QCOMPARE(altra(*frame)->text(), QStringLiteral(" &Deutsch"));
    QVERIFY(!altra(*frame)->icon().isNull());
    QCOMPARE(menuCaption(*frame, "Ambiente1"), QStringLiteral("&Datei"));
    // The window title also comes from the German file.
    QCOMPARE(frame->windowTitle(), QStringLiteral("Orvantis Kombinatorik"));
}

void TestLanguageLoading::cancelledLoadCommandChangesNothing()
{
    FrameFixture fixture;
    auto frame = fixture.createFrame();
    QVERIFY(frame);
    // The answerer has no handler here; the test expects the file dialog to end without a choice.
    ModalAnswerer answerer;
    frame->loadLanguage();
    QCOMPARE(answerer.classes, QStringList {QStringLiteral("QFileDialog")});
    QCOMPARE(runState().language, Language::English);
    QVERIFY(!altra(*frame)->isVisible());
    QCOMPARE(menuCaption(*frame, "Ambiente1"), QStringLiteral("&File"));
}

void TestLanguageLoading::loadCommandStartsInTheShippedLanguageFolder()
{
    // The shipped file is placed under the XDG user data folder, which the dialog should open in.
    const QString installed = m_environment->xdg().userData() + QStringLiteral("/orvantis");
    QVERIFY(QDir().mkpath(installed));
    QVERIFY(QFile::copy(QStringLiteral(ORV_RUNTIME_DIR "/") + Spanish, installed + QLatin1Char('/') + Spanish));
    FrameFixture fixture;
    auto frame = fixture.createFrame();
    QVERIFY(frame);
    QString folder;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            folder = dialog->directory().absolutePath();
        // Every dialog is rejected once its folder has been read, so nothing is loaded.
        static_cast<QDialog *>(modal)->reject();
    });
    frame->loadLanguage();
    QCOMPARE(answerer.classes, QStringList {QStringLiteral("QFileDialog")});
    QCOMPARE(folder, installed);
}

// QTEST_MAIN creates the application object and runs each private slot. The .moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestLanguageLoading)
#include "tst_languagefile_loading.moc"
