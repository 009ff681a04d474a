// The command line: what each form of it asks for, the start in the
// language it names, which the settings treat as a choice from the menu,
// and the export of a whole list with no window.

#include "support/framefixture.h"
#include "support/readonlyfolder.h"
#include "support/testenvironment.h"

#include "shell/commandline.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

// A Qt test object whose private slots QTest runs as tests. Each slot ending in _data supplies the
// rows for the slot of the same name without the suffix. init and cleanup wrap every test.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requests_data();
    void requests();
    void mistakeNamesTheUnknownLanguage();
    void startLanguageCountsAsChosenFromTheMenu_data();
    void startLanguageCountsAsChosenFromTheMenu();
    void exportReadsKindNKAndFile_data();
    void exportReadsKindNKAndFile();
    void exportRefusesWhatBreaksARule_data();
    void exportRefusesWhatBreaksARule();
    void exportWritesTheWholeList_data();
    void exportWritesTheWholeList();
    void exportToAnUnwritableFolderFailsAndLeavesNoFile();
    void theProgramExportsWithoutAWindow();
    void theProgramRefusesABadExportWithoutAFile();
    void exportGoesIntoADeviceOrAPipe_data();
    void exportGoesIntoADeviceOrAPipe();
    void exportDoesNotFollowALinkOfAnotherUser();
    void theProgramAnswersEveryMistakeWithoutADisplay_data();
    void theProgramAnswersEveryMistakeWithoutADisplay();
    void theProgramExportsToItsOutputAndReportsAFullDevice();

private:
    // Held through unique_ptr so that cleanup can destroy it and init can build a new one. The
    // tests then read and write the settings file by its bare name in the working directory.
    std::unique_ptr<TestEnvironment> m_environment;
    // Builds the main frames for the start-language test. Unlike the environment, it is shared
    // across tests.
    FrameFixture m_fixture;
};

namespace {

// Marks that the command line carries no start language. -1 lies outside the indices 0 to 2 that
// the rows use for it, en and fr.
constexpr int NoLanguage = -1;
// For the storedLanguage column: no settings file is written before the frame starts, so the
// program begins from its defaults.
constexpr int NoFile = -1;

// Tool-tips, language, path length, path, zeros up to 203 bytes.
QByteArray settingsRecord(int hints, int language, const QByteArray &path = {})
{
    // For a path of up to 200 bytes the result is exactly 203 bytes. For example,
    // settingsRecord(0, 3, "orvdeutsch.lng") gives the bytes 0, 3 and 14, then the 14 path bytes,
    // then 186 zeros, matched byte for byte against what the program writes.
    QByteArray record = QByteArray(1, char(hints)) + char(language) + char(path.size()) + path;
    return record + QByteArray(203 - record.size(), '\0');
}

// The kind of thing at `path` itself, a link not followed.
mode_t typeAt(const QString &path)
{
    struct stat status {};
    // lstat makes a symbolic link report S_IFLNK instead of its target's type, and a missing path
    // gives 0. Comparing the result before and after therefore tells whether a device, FIFO or
    // link was replaced or removed.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// The program without a display, as a script in a console runs it.
struct ProgramRun
{
    // Stays -1 when the run timed out or crashed, so a check on the exit code fails instead of
    // passing by chance.
    int exitCode = -1;
    // Kept as raw bytes, so a list sent to standard output is compared exactly.
    QByteArray output;
    QString errors;
};

// Removes every variable that names a display or a windowing platform, so the child has to answer
// from the command line alone. It waits up to 60 seconds and returns an empty ProgramRun on a
// timeout or an abnormal exit.
ProgramRun runWithoutDisplay(const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORV_PROGRAM), arguments);
    if (!program.waitForFinished(60'000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    // Both streams are read only after the process has finished, so each holds everything it
    // wrote.
    return {program.exitCode(), program.readAllStandardOutput(), QString::fromLocal8Bit(program.readAllStandardError())};
}

// The six simple combinations of four letters in class 2: C(4,2) = 6 lines of three bytes, 18
// bytes in all, the size the program announces for the export to standard output.
const QByteArray PairsOfFour("AB\nAC\nAD\nBC\nBD\nCD\n");

} // namespace

void TestCommandLine::init()
{
    // A new environment for each test, so the files one test makes are gone before the next one
    // starts.
    m_environment = std::make_unique<TestEnvironment>();
    QVERIFY(m_environment->makePortable()); // the settings file lies in the working directory
}

void TestCommandLine::cleanup()
{
    // Destroying the environment here lets it undo what the test changed before init builds the
    // next one.
    m_environment.reset();
}

// Each row gives the arguments after the program name, the expected Request as an int, the start
// language index or NoLanguage, and whether the request can be answered without a display. Only
// the Start rows need one.
void TestCommandLine::requests_data()
{
    using Request = CommandLine::Request;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("withoutDisplay");
    // With no arguments the program starts without a fixed language.
    QTest::newRow("nothing starts the program") << QStringList {} << int(Request::Start) << NoLanguage << false;
    QTest::newRow("--help") << QStringList {"--help"} << int(Request::Help) << NoLanguage << true;
    QTest::newRow("-h") << QStringList {"-h"} << int(Request::Help) << NoLanguage << true;
    QTest::newRow("--version") << QStringList {"--version"} << int(Request::Version) << NoLanguage << true;
    QTest::newRow("-v") << QStringList {"-v"} << int(Request::Version) << NoLanguage << true;
    // The indices follow the order it, en, fr given in the mistake message. Both "--language it"
    // and "--language=en" are read, and the value matches whatever its case.
    QTest::newRow("--language it") << QStringList {"--language", "it"} << int(Request::Start) << 0 << false;
    QTest::newRow("--language=en") << QStringList {"--language=en"} << int(Request::Start) << 1 << false;
    QTest::newRow("--language FR, in capitals") << QStringList {"--language", "FR"} << int(Request::Start) << 2
                                                << false;
    // A start language is reported only for a Start request. Help, version, export and mistakes
    // all show NoLanguage, even when --language was given.
    QTest::newRow("help wins over a language") << QStringList {"--language", "fr", "--help"} << int(Request::Help)
                                                << NoLanguage << true;
    // A code outside the three built-in languages, or a missing value, makes the whole command a
    // mistake rather than a start in a default language.
    QTest::newRow("a language the program has not built in") << QStringList {"--language", "de"}
                                                             << int(Request::Mistake) << NoLanguage << true;
    QTest::newRow("--language without its value") << QStringList {"--language"} << int(Request::Mistake)
                                                   << NoLanguage << true;
    QTest::newRow("an argument the program does not take") << QStringList {"numbers.txt"} << int(Request::Mistake)
                                                           << NoLanguage << true;
    // The export takes the next four arguments as KIND, N, K and FILE, and needs no display.
    QTest::newRow("--export KIND N K FILE") << QStringList {"--export", "4", "6", "3", "list.txt"}
                                            << int(Request::Export) << NoLanguage << true;
    QTest::newRow("--export with the language ignored")
        << QStringList {"--language", "fr", "--export", "1", "2", "3", "list.txt"} << int(Request::Export)
        << NoLanguage << true;
    QTest::newRow("help wins over an export") << QStringList {"--export", "4", "6", "3", "list.txt", "--help"}
                                              << int(Request::Help) << NoLanguage << true;
    // Only three values after --export is a mistake, not an export that waits for a file name.
    QTest::newRow("--export with an argument short") << QStringList {"--export", "4", "6", "3"}
                                                     << int(Request::Mistake) << NoLanguage << true;
    // Qt's own options are known and set aside, so that every mistake is
    // found before there is a display.
    QTest::newRow("an option of the windowing system") << QStringList {"-platform", "offscreen", "--version"}
                                                       << int(Request::Version) << NoLanguage << true;
    // Qt options that take a value, such as -qwindowtitle T, are consumed together with it, so the
    // --language after them still sets French (index 2).
    QTest::newRow("a start with options of the windowing system")
        << QStringList {"-style=fusion", "--reverse", "-qwindowtitle", "T", "--language", "fr"} << int(Request::Start)
        << 2 << false;
    QTest::newRow("an option no one knows") << QStringList {"--bogus"} << int(Request::Mistake) << NoLanguage << true;
    // A negative KIND is refused rather than read as an option.
    QTest::newRow("a negative number for the export") << QStringList {"--export", "-1", "6", "3", "a.txt"}
                                                      << int(Request::Mistake) << NoLanguage << true;
    // A lone minus as FILE is accepted; the program tests below show that it means standard
    // output.
    QTest::newRow("the export to standard output") << QStringList {"--export", "4", "6", "3", "-"}
                                                   << int(Request::Export) << NoLanguage << true;
}

void TestCommandLine::requests()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, request);
    QFETCH(int, language);
    QFETCH(bool, withoutDisplay);
    // The program name is added as the first argument, as argv holds it, so the rows list only
    // what a user types.
    const CommandLine command(QStringList {QStringLiteral("orvantis")} + arguments);
    QCOMPARE(int(command.request()), request);
    // An empty optional language becomes NoLanguage, so one int column covers both cases.
    QCOMPARE(command.startOptions().language ? int(*command.startOptions().language) : NoLanguage, language);
    QCOMPARE(command.standsWithoutDisplay(), withoutDisplay);
    // A mistake text is present exactly when the request is Mistake, and is empty for every other
    // request.
    QCOMPARE(command.mistake().isEmpty(), request != int(CommandLine::Request::Mistake));
}

void TestCommandLine::mistakeNamesTheUnknownLanguage()
{
    const CommandLine command({QStringLiteral("orvantis"), QStringLiteral("--language"), QStringLiteral("de")});
    // The message quotes the refused code and lists the built-in languages in the same index order
    // the other tests use.
    QCOMPARE(command.mistake(), QStringLiteral("Unknown language \"de\": the languages are it, en and fr."));
}

// Each row sets the locale, an optional stored record and the --language index, and says whether
// the default-language action is triggered. It then gives the expected window title, whether the
// action named altra is visible, and the exact record written at exit.
void TestCommandLine::startLanguageCountsAsChosenFromTheMenu_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("storedLanguage");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("keepLanguage");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("languageFileLoaded");
    QTest::addColumn<QByteArray>("saved");
    // Every run turns the tool-tips off, so that the settings file is
    // written at exit; what it keeps of the language is the question.
    QTest::newRow("French over an Italian locale: the locale's language is kept")
        << QByteArray("it_IT.UTF-8") << NoFile << 2 << false << "Calcul orvantis" << false
        << settingsRecord(0, 0);
    // French is stored and Italian is given, yet the save keeps 2. A language given only on the
    // command line is not saved.
    QTest::newRow("Italian over French kept in the settings, which keep French")
        << QByteArray("en_US.UTF-8") << 2 << 0 << false << "Calcolo orvantis" << false
        << settingsRecord(0, 2);
    // Triggering the default-language action makes the command-line language, English (1), the
    // saved one, even though French was stored.
    QTest::newRow("English with the default-language mark becomes the start language")
        << QByteArray("it_IT.UTF-8") << 2 << 1 << true << "Orvantis analysis" << false
        << settingsRecord(0, 1);
    // Language 3 is the loaded file. It stays visible through altra and is saved with its path,
    // even while French is shown.
    QTest::newRow("French over a loaded language, which stays loaded and kept")
        << QByteArray("en_US.UTF-8") << 3 << 2 << false << "Calcul orvantis" << true
        << settingsRecord(0, 3, "orvdeutsch.lng");
}

void TestCommandLine::startLanguageCountsAsChosenFromTheMenu()
{
    QFETCH(QByteArray, locale);
    QFETCH(int, storedLanguage);
    QFETCH(int, option);
    QFETCH(bool, keepLanguage);
    QFETCH(QString, title);
    QFETCH(bool, languageFileLoaded);
    QFETCH(QByteArray, saved);
    // Set before the frame is built, so that the locale's language is what the program falls back
    // on when nothing is stored; the first row saves Italian this way.
    qputenv("LANG", locale);
    // Copied into the working directory so the stored relative path "orvdeutsch.lng" can be found.
    // Every row copies it, but only the row storing language 3 names it.
    QVERIFY(QFile::copy(QStringLiteral(ORV_RUNTIME_DIR "/orvdeutsch.lng"), QStringLiteral("orvdeutsch.lng")));
    if (storedLanguage != NoFile) {
        QFile settings(QStringLiteral("Orvantis.cfg"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // Stored records have the tool-tips on (1), so toggling them later gives the 0 that every
        // expected record holds.
        settings.write(settingsRecord(1, storedLanguage, storedLanguage == 3 ? "orvdeutsch.lng" : ""));
    }

    // The option reaches the frame as the language of its start options, as a --language value
    // would.
    auto frame = m_fixture.createFrame(StartOptions {std::uint8_t(option)});
    QVERIFY(frame);
    QCOMPARE(frame->windowTitle(), title);
    QCOMPARE(frame->findChild<QAction *>(QStringLiteral("altra"))->isVisible(), languageFileLoaded);
    // Changing the tool-tips makes the settings differ from what was read, so the exit writes the
    // file.
    frame->findChild<QAction *>(QStringLiteral("Mostrasuggerimenti1"))->trigger();
    if (keepLanguage)
        frame->findChild<QAction *>(QStringLiteral("Linguapredefinita1"))->trigger();
    // Exit triggers the save, so the file is read only after this step.
    frame->findChild<QAction *>(QStringLiteral("Uscita1"))->trigger();

    QFile settings(QStringLiteral("Orvantis.cfg"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // Compares all 203 bytes, so a wrong language, path or padding shows up.
    QCOMPARE(settings.readAll(), saved);
}

// Each row lists the four arguments after --export and the kind, N, K and CSV form they must
// yield. The row names give kind 0 as simple arrangements, 2 as permutations, 3 as permutations
// with repetition, 4 as simple combinations and 5 as combinations with repetition.
void TestCommandLine::exportReadsKindNKAndFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("csv");
    // With N = 6 and K = 9 the list has 6^9 = 10,077,696 groupings; the program test below writes
    // this same list.
    QTest::newRow("the largest list, as text") << QStringList {"1", "6", "9", "all.txt"} << 1 << 6 << 9 << false;
    // The form is CSV only when the last extension is .csv, in any case. "list.csv.txt" and a name
    // with no extension are written as text.
    QTest::newRow("simple combinations, as CSV") << QStringList {"4", "6", "3", "pairs.csv"} << 4 << 6 << 3 << true;
    QTest::newRow("CSV in capitals") << QStringList {"0", "3", "2", "LIST.CSV"} << 0 << 3 << 2 << true;
    QTest::newRow("another extension is text") << QStringList {"5", "2", "9", "list.csv.txt"} << 5 << 2 << 9 << false;
    QTest::newRow("no extension is text") << QStringList {"5", "1", "1", "list"} << 5 << 1 << 1 << false;
    // A permutation needs K equal to N.
    QTest::newRow("permutations, K = N") << QStringList {"2", "6", "6", "orders.txt"} << 2 << 6 << 6 << false;
    QTest::newRow("permutations with repetition of one element") << QStringList {"3", "1", "1", "a.txt"} << 3 << 1
                                                                 << 1 << false;
    QTest::newRow("simple arrangements of one element, class 1") << QStringList {"0", "1", "1", "a.txt"} << 0 << 1
                                                                 << 1 << false;
    // One rule for the three numbers.
    QTest::newRow("leading zeros in N and K of a permutation") << QStringList {"2", "06", "06", "a.txt"} << 2 << 6
                                                               << 6 << false;
    // Leading zeros are read as decimal, so "003" is 3; the same holds for KIND as for N and K.
    QTest::newRow("leading zeros in KIND and K") << QStringList {"04", "6", "003", "a.txt"} << 4 << 6 << 3 << false;
    // After --export the fourth value is the file name, even when it begins with a minus or looks
    // like a Qt option such as -style=fusion.
    QTest::newRow("a FILE that starts with a minus") << QStringList {"4", "6", "3", "-list.txt"} << 4 << 6 << 3
                                                     << false;
    QTest::newRow("a FILE named like an option of the windowing system")
        << QStringList {"4", "6", "3", "-style=fusion"} << 4 << 6 << 3 << false;
}

void TestCommandLine::exportReadsKindNKAndFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(bool, csv);
    const CommandLine command(QStringList {"orvantis", "--export"} + arguments);
    QCOMPARE(int(command.request()), int(CommandLine::Request::Export));
    const ExportRequest request = command.exportRequest();
    QCOMPARE(int(request.setup.kind), kind);
    QCOMPARE(request.setup.n, n);
    QCOMPARE(request.setup.k, k);
    // The export always uses letters as elements, A to F when N = 6 in the lists below.
    QCOMPARE(int(request.setup.elements), int(ElementSet::Letters));
    QCOMPARE(request.setup.form == ExportForm::Csv, csv);
    // The file name is kept exactly as it was typed, with no path added.
    QCOMPARE(request.fileName, arguments.last());
}

// Each row gives the arguments after --export and the exact mistake text. The bounds shown are:
// KIND 0 to 5; N 1 to 6; K 1 to 9 for kind 1, and 1 to N - 1 for kinds 0 and 4 (5 for N = 6, 3 for
// N = 4); K = N for permutations.
void TestCommandLine::exportRefusesWhatBreaksARule_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mistake");
    // Too few and too many values both give the same message about the count.
    QTest::newRow("three arguments") << QStringList {"4", "6", "3"} << "--export takes four arguments: KIND N K FILE.";
    QTest::newRow("five arguments") << QStringList {"4", "6", "3", "a.txt", "b.txt"}
                                    << "--export takes four arguments: KIND N K FILE.";
    QTest::newRow("kind 6") << QStringList {"6", "3", "2", "a.txt"}
                            << "KIND is the number of a kind, from 0 to 5, not \"6\".";
    // KIND must be a number; the name of a kind is refused and quoted back.
    QTest::newRow("a kind by name") << QStringList {"combinations", "3", "2", "a.txt"}
                                    << "KIND is the number of a kind, from 0 to 5, not \"combinations\".";
    QTest::newRow("n 0") << QStringList {"1", "0", "2", "a.txt"}
                         << "N is the number of elements, from 1 to 6, not \"0\".";
    QTest::newRow("n 7") << QStringList {"1", "7", "2", "a.txt"}
                         << "N is the number of elements, from 1 to 6, not \"7\".";
    QTest::newRow("class 10 with repetition") << QStringList {"1", "6", "10", "a.txt"}
                                              << "K is the class, from 1 to 9 for this kind and N = 6, not \"10\".";
    QTest::newRow("class n of simple combinations") << QStringList {"4", "6", "6", "a.txt"}
                                                    << "K is the class, from 1 to 5 for this kind and N = 6, not \"6\".";
    QTest::newRow("class 0") << QStringList {"0", "4", "0", "a.txt"}
                             << "K is the class, from 1 to 3 for this kind and N = 4, not \"0\".";
    // For a permutation the message gives the only K allowed, which is N itself.
    QTest::newRow("permutations with K other than N") << QStringList {"2", "4", "3", "a.txt"}
                                                      << "A permutation takes all N elements: K is 4, not \"3\".";
    QTest::newRow("an empty file name") << QStringList {"4", "6", "3", ""} << "FILE is empty: name the file to write.";
    // Signs and blanks are refused in every number, so "+6" and " 2" fail, and the message quotes
    // each value as typed.
    QTest::newRow("a negative kind") << QStringList {"-1", "3", "2", "a.txt"}
                                     << "KIND is the number of a kind, from 0 to 5, not \"-1\".";
    QTest::newRow("a sign before N") << QStringList {"1", "+6", "2", "a.txt"}
                                     << "N is the number of elements, from 1 to 6, not \"+6\".";
    QTest::newRow("a blank before K") << QStringList {"1", "6", " 2", "a.txt"}
                                      << "K is the class, from 1 to 9 for this kind and N = 6, not \" 2\".";
    QTest::newRow("a sign before the K of a permutation") << QStringList {"2", "4", "+4", "a.txt"}
                                                          << "A permutation takes all N elements: K is 4, not \"+4\".";
    // An extra argument that starts with a minus after the four values is reported as an unknown
    // option, named without its minus, rather than counted as a fifth value.
    QTest::newRow("an option after the four") << QStringList {"4", "6", "3", "a.txt", "-x"}
                                              << "Unknown option 'x'.";
}

void TestCommandLine::exportRefusesWhatBreaksARule()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, mistake);
    const CommandLine command(QStringList {"orvantis", "--export"} + arguments);
    QCOMPARE(int(command.request()), int(CommandLine::Request::Mistake));
    QCOMPARE(command.mistake(), mistake);
    // Every export mistake is answered without a display.
    QVERIFY(command.standsWithoutDisplay());
}

// Small lists whose every line can be checked. Text puts one grouping on each line; CSV adds the
// header position,grouping and numbers the lines from 1. Each list runs in alphabetical order of
// its letters.
void TestCommandLine::exportWritesTheWholeList_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("simple combinations of 4 in class 2, as text")
        << QStringList {"4", "4", "2", "pairs.txt"} << QByteArray("AB\nAC\nAD\nBC\nBD\nCD\n");
    // 3 × 2 = 6 simple arrangements of A, B and C in class 2.
    QTest::newRow("simple arrangements of 3 in class 2, as CSV")
        << QStringList {"0", "3", "2", "pairs.csv"}
        << QByteArray("position,grouping\n1,AB\n2,AC\n3,BA\n4,BC\n5,CA\n6,CB\n");
    QTest::newRow("permutations of 3") << QStringList {"2", "3", "3", "orders.txt"}
                                       << QByteArray("ABC\nACB\nBAC\nBCA\nCAB\nCBA\n");
    // C(3 + 2 - 1, 2) = 6 multisets of A, B and C.
    QTest::newRow("combinations with repetition of 3 in class 2")
        << QStringList {"5", "3", "2", "multisets.txt"} << QByteArray("AA\nAB\nAC\nBB\nBC\nCC\n");
}

void TestCommandLine::exportWritesTheWholeList()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, contents);
    const CommandLine command(QStringList {"orvantis", "--export"} + arguments);
    // answer() carries out the export and returns the exit code, 0 on success; the file is then
    // read from the working directory.
    QCOMPARE(command.answer(), 0);
    QFile file(arguments.last());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), contents);
}

void TestCommandLine::exportToAnUnwritableFolderFailsAndLeavesNoFile()
{
    const ReadOnlyFolder folder;
    // When the folder cannot be made unwritable here, the test is skipped with the folder's own
    // reason.
    if (!folder.isReady())
        QSKIP(qPrintable(folder.error()));
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    const CommandLine command({"orvantis", "--export", "1", "6", "9", path});
    // The largest list is asked for, and the answer is 1.
    QCOMPARE(command.answer(), 1);
    QVERIFY(!QFile::exists(path));
    // Listing hidden files as well shows that nothing at all is left in the folder, not even a
    // partial file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The program itself, as a script runs it: no display is needed.
void TestCommandLine::theProgramExportsWithoutAWindow()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(environment);
    // ORV_PROGRAM names the program that is run; the arguments ask for the 6^9-line list in CSV.
    program.start(QStringLiteral(ORV_PROGRAM), {"--export", "1", "6", "9", "all.csv"});
    QVERIFY(program.waitForFinished(60'000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The size of the file below, said before it is written.
    QCOMPARE(program.readAllStandardError(), QByteArray("orvantis: Writing 180,365,139 bytes to all.csv.\n"));
    QFile file(QStringLiteral("all.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The header, then 10,077,696 lines: positions of up to 8 digits, a
    // comma, nine letters and the line end.
    QCOMPARE(file.size(), 18 + 69'510'465 + 10'077'696 * 11);
    // The 18 header bytes and two 12-byte lines make 42 bytes; the last letter changes fastest, A
    // then B.
    QCOMPARE(file.read(42), QByteArray("position,grouping\n1,AAAAAAAAA\n2,AAAAAAAAB\n"));
    // The final 20 bytes are the end of the previous line, then 8 digits, a comma, nine F's and
    // the line end.
    QVERIFY(file.seek(file.size() - 20));
    QCOMPARE(file.read(20), QByteArray("\n10077696,FFFFFFFFF\n"));
}

void TestCommandLine::theProgramRefusesABadExportWithoutAFile()
{
    QProcess program;
    // Runs with the inherited environment. K = N is refused for simple combinations, so the
    // program exits with 1, writes the mistake and the --help pointer, and makes no file.
    program.start(QStringLiteral(ORV_PROGRAM), {"--export", "4", "6", "6", "pairs.txt"});
    QVERIFY(program.waitForFinished(60'000));
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("orvantis: K is the class, from 1 to 5 for this kind and N = 6, not \"6\".\n"
                            "\"orvantis --help\" lists the options.\n"));
    QVERIFY(!QFile::exists(QStringLiteral("pairs.txt")));
}

void TestCommandLine::exportGoesIntoADeviceOrAPipe_data()
{
    QTest::addColumn<QString>("target");
    // /dev/null is an existing device; "fifo" is made in a temporary folder by the test.
    QTest::newRow("/dev/null") << "/dev/null";
    QTest::newRow("a FIFO") << "fifo";
}

// The pipe or the device gets the list and stays what it is; nothing is
// made beside it.
void TestCommandLine::exportGoesIntoADeviceOrAPipe()
{
    QFETCH(QString, target);
    const QTemporaryDir folder;
    // QDir::filePath returns an absolute name unchanged, so the /dev/null row targets the device
    // itself while "fifo" lands in the temporary folder.
    const QString path = QDir(folder.path()).filePath(target);
    int reader = -1;
    if (target == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // Open to read first, so that the export does not wait for a
        // reader; the list fits in the pipe's buffer.
        reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
    }
    // Taken before the export: a character device for /dev/null, S_IFIFO for the pipe.
    const mode_t before = typeAt(path);

    // 4 4 2 is the 18-byte PairsOfFour list.
    const CommandLine command({"orvantis", "--export", "4", "4", "2", path});
    QCOMPARE(command.answer(), 0);
    // The type is unchanged, so the export wrote into the device or pipe instead of replacing it
    // with a regular file.
    QCOMPARE(typeAt(path), before);
    if (reader >= 0) {
        QByteArray received(100, '\0');
        // The reader does not block, so read returns what the pipe holds; 100 bytes is more room
        // than the 18 expected.
        const ssize_t count = ::read(reader, received.data(), std::size_t(received.size()));
        ::close(reader);
        QCOMPARE(received.left(qsizetype(count)), PairsOfFour);
        // The folder holds only the FIFO, so the export made nothing beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList {QStringLiteral("fifo")});
    }
}

// In a folder that everyone may write, with the sticky bit, another user
// leaves a link to a file of root's: the export must not replace it.
void TestCommandLine::exportDoesNotFollowALinkOfAnotherUser()
{
    // Handing a link to another owner with lchown needs root, so any other user skips the test.
    if (::geteuid() != 0)
        QSKIP("only root can give a link to another user");
    const QTemporaryDir folder;
    const QString shared = folder.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkdir(shared));
    // 01777 lets every user write in the folder and sets the sticky bit.
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    const QString secret = folder.filePath(QStringLiteral("shadow"));
    {
        QFile file(secret);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("root's own");
    }
    // With 0600 only root may read or write the target.
    QVERIFY(::chmod(QFile::encodeName(secret).constData(), 0600) == 0);
    const QString link = shared + QStringLiteral("/list.txt");
    QVERIFY(QFile::link(secret, link));
    // The link now belongs to uid 4321, not to root, which runs the export.
    QVERIFY(::lchown(QFile::encodeName(link).constData(), 4321, 4321) == 0);

    const CommandLine command({"orvantis", "--export", "1", "6", "9", link});
    // The export answers 1 instead of writing through the link.
    QCOMPARE(command.answer(), 1);
    QFile file(secret);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The target keeps its ten bytes, the link is still a link, and the shared folder holds
    // nothing but it.
    QCOMPARE(file.readAll(), QByteArray("root's own"));
    QCOMPARE(typeAt(link), mode_t(S_IFLNK));
    QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("list.txt")});
}

// Each row pairs arguments with their exact mistake. The last row names the xcb platform with no
// display present, yet the mistake is still reported.
void TestCommandLine::theProgramAnswersEveryMistakeWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mistake");
    QTest::newRow("an option no one knows") << QStringList {"--bogus"} << "Unknown option 'bogus'.";
    QTest::newRow("a negative number") << QStringList {"--export", "4", "-6", "3", "a.txt"}
                                       << "N is the number of elements, from 1 to 6, not \"-6\".";
    QTest::newRow("an unknown option beside a window-system one") << QStringList {"-platform", "xcb", "-x"}
                                                                  << "Unknown option 'x'.";
}

void TestCommandLine::theProgramAnswersEveryMistakeWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, mistake);
    const ProgramRun run = runWithoutDisplay(arguments);
    QCOMPARE(run.exitCode, 1);
    // The run must exit with 1 and print two lines: the mistake after the program name, then the
    // --help pointer.
    QCOMPARE(run.errors,
             QStringLiteral("orvantis: %1\n\"orvantis --help\" lists the options.\n").arg(mistake));
}

// `-` is standard output, so that the list can go into a pipe; a FILE that
// starts with a minus is a file; a full device is a failure with its reason.
void TestCommandLine::theProgramExportsToItsOutputAndReportsAFullDevice()
{
    // The 18 list bytes go to standard output and only the size line goes to standard error, so a
    // pipe receives the bare list.
    const ProgramRun toOutput = runWithoutDisplay({"--export", "4", "4", "2", "-"});
    QCOMPARE(toOutput.exitCode, 0);
    QCOMPARE(toOutput.output, PairsOfFour);
    QCOMPARE(toOutput.errors, QStringLiteral("orvantis: Writing 18 bytes to -.\n"));

    // "-pairs.txt" is written as an ordinary file in the working directory.
    const ProgramRun toDashFile = runWithoutDisplay({"--export", "4", "4", "2", "-pairs.txt"});
    QCOMPARE(toDashFile.exitCode, 0);
    QFile file(QStringLiteral("-pairs.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), PairsOfFour);

    // The rest needs /dev/full as a character device, and is skipped otherwise.
    if (typeAt(QStringLiteral("/dev/full")) != S_IFCHR)
        QSKIP("this system has no /dev/full");
    // As text, 6^9 lines of nine letters and a line end make 10,077,696 × 10 = 100,776,960 bytes.
    // The size is announced before the write fails with the system's reason.
    const ProgramRun toFull = runWithoutDisplay({"--export", "1", "6", "9", "/dev/full"});
    QCOMPARE(toFull.exitCode, 1);
    QCOMPARE(toFull.errors, QStringLiteral("orvantis: Writing 100,776,960 bytes to /dev/full.\n"
                                           "orvantis: The list could not be written to /dev/full: No space left on device.\n"));
    // The device is still a character device after the failed export.
    QCOMPARE(typeAt(QStringLiteral("/dev/full")), mode_t(S_IFCHR));
}

// Creates the application object and runs every private slot of TestCommandLine.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
