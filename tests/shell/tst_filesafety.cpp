/*
 * Checks that the program neither hangs nor writes over anything when the settings file, a
 * language file or the preferences file lies on a full disk, cannot be read, is a FIFO or a
 * folder, or has another size than a settings record. Each test builds the bad file in a fresh
 * portable TestEnvironment and takes a snapshot of the path. It then drives the program through a
 * frame or the loading functions, catches its messages with a ModalAnswerer, and compares the
 * snapshot afterwards. WithoutReadOverride makes root meet file permissions like any other user
 * while the settings are read and saved.
 */
#include "support/framefixture.h"
#include "support/fulldisk.h"
#include "support/modalanswerer.h"
#include "support/testenvironment.h"

#include "combinatorics/combinatoricswindow.h"
#include "common/imagelist.h"
#include "shell/languageloader.h"
#include "shell/settings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>

// Files that are full, unreadable or not files at all in the place of the
// settings and language files. A FIFO that the program opened would stop
// it for good: ctest's timeout for this test turns such a hang into a
// failure.

namespace {

// The 203-byte settings record: hints, language, path length, path.
QByteArray settingsRecord(char hints, char language, const QByteArray &path)
{
    // Example: (1, 2, {}) gives the bytes 1, 2 and 0 followed by 200 zeros, which is tool-tips on,
    // French and no path.
    QByteArray record = QByteArray(1, hints) + QByteArray(1, language) + QByteArray(1, char(path.size())) + path;
    return record + QByteArray(203 - record.size(), '\0');
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opened and was truncated and every byte was written; a short write
    // counts as a failure.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool makeFifo(const QString &path)
{
    // Uses mode 0600, and returns false when something already lies at the path.
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// What lies at a path, enough to tell whether it was replaced.
QByteArray snapshot(const QString &path)
{
    const QFileInfo info(path);
    // The link is tested first because QFileInfo's other tests follow links. A link is described
    // by its target's name, so a link replaced by a file or pointed elsewhere changes the
    // snapshot.
    if (info.isSymLink())
        return "link to " + QFile::encodeName(info.symLinkTarget());
    if (info.isDir())
        return "folder";
    // Anything that is neither a folder nor a regular file, such as a FIFO, is described without
    // being opened, so taking the snapshot cannot block.
    if (!info.isFile())
        return "not a regular file";
    QFile file(path);
    // A regular file is described with its whole contents, so any rewrite shows.
    return file.open(QIODevice::ReadOnly) ? "file " + file.readAll() : "unreadable file";
}

// Takes away root's power to read any file, so that a file's permissions
// count for the test as they do for everyone else; gives it back when it
// goes. Does nothing for other users.
class WithoutReadOverride
{
public:
    WithoutReadOverride()
    {
        // Reads this thread's capability sets into m_saved. If that fails nothing is changed and
        // m_dropped stays false.
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            reduced[capability / 32].effective &= ~(1u << (capability % 32));
        // Remembers whether the change succeeded, so the destructor restores only what was really
        // changed.
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutReadOverride()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

    // Copying is forbidden so that the saved sets are restored once only.
    WithoutReadOverride(const WithoutReadOverride &) = delete;
    WithoutReadOverride &operator=(const WithoutReadOverride &) = delete;

private:
    // A version 3 header goes with two data words; pid 0 means the calling thread.
    __user_cap_header_struct m_header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] {};
    bool m_dropped = false;
};

// The four things put in place of the settings file in
// settingsFileThatCannotBeReadIsNotWrittenOver.
enum class Fixture { WriteOnlyFile, FailingRead, Fifo, Folder };

} // namespace

class TestFileSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullDiskAtExitKeepsTheSettingsFileAndSaysWhy();
    void settingsFileThatCannotBeReadIsNotWrittenOver_data();
    void settingsFileThatCannotBeReadIsNotWrittenOver();
    void startUpTakesAFifoForAMissingLanguageFile_data();
    void startUpTakesAFifoForAMissingLanguageFile();
    void loadCommandReportsAFifoAsUnreadable();
    void settingsFileThatIsNoRecordIsNotWrittenOver_data();
    void fifoInThePlaceOfThePreferencesDoesNotStopTheProgram();
    void settingsFileThatIsNoRecordIsNotWrittenOver();

private:
    // Rebuilt for each test by init, and replaced with one for another locale by
    // startUpTakesAFifoForAMissingLanguageFile.
    std::unique_ptr<TestEnvironment> m_environment;
    FrameFixture m_fixture;
};

void TestFileSafety::init()
{
    // Portable: the settings file lies in the working directory.
    m_environment = std::make_unique<TestEnvironment>();
    QVERIFY(m_environment->makePortable());
}

void TestFileSafety::cleanup()
{
    m_environment.reset();
}

void TestFileSafety::fullDiskAtExitKeepsTheSettingsFileAndSaysWhy()
{
    FullDisk disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = disk.filePath(QStringLiteral("Orvantis.cfg"));
    const QByteArray stored = settingsRecord(1, 2, QByteArray()); // tool-tips on, French
    QVERIFY(writeFile(path, stored));
    QVERIFY(writeFile(disk.filePath(QStringLiteral("Orvantis analysis.hlp")), QByteArray())); // portable
    // The disk is filled after the files are written, so reading still works and only the save at
    // exit runs out of room.
    QVERIFY(disk.fill());
    // Moves the working directory onto the disk, so the portable program finds its settings there.
    QVERIFY(QDir::setCurrent(disk.path()));

    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    // The French title shows that the stored record was read.
    QCOMPARE(frame->windowTitle(), QStringLiteral("Calcul orvantis"));
    frame->findChild<QAction *>(QStringLiteral("Mostrasuggerimenti1"))->trigger();
    // Created before exit, so the message raised by the failed save is answered and recorded.
    ModalAnswerer answerer;
    frame->findChild<QAction *>(QStringLiteral("Uscita1"))->trigger();
    // Moving back before the checks means a failing check does not leave the process on the full
    // disk.
    QVERIFY(QDir::setCurrent(m_environment->path()));

    QCOMPARE(answerer.messages.size(), 1);
    // The one message names the quoted path and the system's reason, and the file keeps its 203
    // stored bytes.
    QVERIFY2(answerer.messages[0].contains(QLatin1Char('"') + path + QLatin1Char('"'))
                 && answerer.messages[0].contains(QStringLiteral("No space left on device")),
             qPrintable(answerer.messages[0]));
    QCOMPARE(snapshot(path), "file " + stored);
}

// Only the row whose file opens but cannot be read gets a message at start. Every row gets one
// message at the save.
void TestFileSafety::settingsFileThatCannotBeReadIsNotWrittenOver_data()
{
    QTest::addColumn<int>("fixture");
    QTest::addColumn<bool>("reportedAtStart");
    QTest::newRow("a file the program may write but not read") << int(Fixture::WriteOnlyFile) << false;
    QTest::newRow("a file that opens but whose read fails") << int(Fixture::FailingRead) << true;
    QTest::newRow("a FIFO, which is not opened") << int(Fixture::Fifo) << false;
    QTest::newRow("a folder") << int(Fixture::Folder) << false;
}

void TestFileSafety::settingsFileThatCannotBeReadIsNotWrittenOver()
{
    QFETCH(int, fixture);
    QFETCH(bool, reportedAtStart);
    const QString path = m_environment->filePath(settingsFileName());
    switch (Fixture(fixture)) {
    case Fixture::WriteOnlyFile:
        // Italian with a language file: what the blind save used to lose.
        QVERIFY(writeFile(path, settingsRecord(1, 0, "/lingue/orvespa\xF1ol.lng")));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        break;
    case Fixture::FailingRead:
        // A link to /proc/self/mem gives a path that opens while reading from its start fails.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), path));
        break;
    case Fixture::Fifo:
        QVERIFY(makeFifo(path));
        break;
    case Fixture::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    }
    // Taken outside the scope of WithoutReadOverride, as is the snapshot compared at the end, so
    // root can still read the write-only file.
    const QByteArray before = snapshot(path);
    ModalAnswerer answerer;
    {
        WithoutReadOverride unreadable;
        // If the file still opens for reading, the capability could not be dropped and the row
        // would check nothing.
        if (Fixture(fixture) == Fixture::WriteOnlyFile && QFile(path).open(QIODevice::ReadOnly))
            QSKIP("the test cannot take away its own right to read every file");
        // Resets the global run and language-file state, so LoadSettings starts from defaults
        // rather than from an earlier test.
        runState() = RunState {};
        languageFileState() = LanguageFileState {};
        LoadSettings();
        QCOMPARE(answerer.messages.size(), reportedAtStart ? 1 : 0);
        // A failed read leaves the defaults: tool-tips on and English.
        QVERIFY(runState().showHints);
        QCOMPARE(runState().language, Language::English);

        runState().showHints = false; // something to save
        SaveSettings(true, nullptr);
    }

    // One more message, from the save.
    QCOMPARE(answerer.messages.size(), reportedAtStart ? 2 : 1);
    const QString message = answerer.messages.last();
    QVERIFY2(message.contains(QLatin1Char('"') + path + QLatin1Char('"'))
                 && message.contains(QStringLiteral("could not be read at start"))
                 && message.contains(QStringLiteral("The settings of this session are not saved.")),
             qPrintable(message));
    QCOMPARE(snapshot(path), before);
}

void TestFileSafety::startUpTakesAFifoForAMissingLanguageFile_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("fifo");
    QTest::addColumn<QByteArray>("settings");
    // In the first row a German locale makes the program look for orvdeutsch.lng. In the second, a
    // stored record chooses language 3 with the path stored.lng. In both, a FIFO sits at that
    // name.
    QTest::newRow("the German default file") << QByteArray("de_DE.UTF-8") << QStringLiteral("orvdeutsch.lng")
                                             << QByteArray();
    QTest::newRow("the stored language path") << QByteArray("en_US.UTF-8") << QStringLiteral("stored.lng")
                                              << settingsRecord(1, 3, "stored.lng");
}

void TestFileSafety::startUpTakesAFifoForAMissingLanguageFile()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, fifo);
    QFETCH(QByteArray, settings);
    m_environment.reset(); // each puts back the folder it found
    // The locale is given to the new environment, so it applies from the start.
    m_environment = std::make_unique<TestEnvironment>(locale);
    QVERIFY(m_environment->makePortable());
    QVERIFY(makeFifo(fifo));
    if (!settings.isEmpty())
        QVERIFY(writeFile(settingsFileName(), settings));

    ModalAnswerer answerer;
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    QCOMPARE(frame->windowTitle(), QStringLiteral("Orvantis analysis"));
    QCOMPARE(runState().language, Language::English);
    QVERIFY(languageFileState().LanguageLines.empty());
    // No dialog of any class was shown: the program skips the FIFO without a message and starts in
    // English with no language lines.
    QVERIFY(answerer.classes.isEmpty());
}

void TestFileSafety::loadCommandReportsAFifoAsUnreadable()
{
    const QString path = m_environment->filePath(QStringLiteral("chosen.lng"));
    QVERIFY(makeFifo(path));
    runState() = RunState {};
    languageFileState() = LanguageFileState {};
    // Resets the text tables and builds the images, so the load starts from a known state.
    textTables() = TextTables::builtIn();
    ImageList images = ImageList::builtIn();

    ModalAnswerer answerer;
    const LoadOutcome outcome = LoadChosenLanguageFile(path, nullptr, images, QCursor());

    QVERIFY(!outcome.accepted);
    // Exactly one message, giving the path and the reason, and the state stays English with no
    // lines.
    QCOMPARE(answerer.messages,
             QStringList {QStringLiteral("Cannot open file \"%1\".\nNot a regular file").arg(path)});
    QCOMPARE(runState().language, Language::English);
    QVERIFY(languageFileState().LanguageLines.empty());
}

void TestFileSafety::settingsFileThatIsNoRecordIsNotWrittenOver_data()
{
    QTest::addColumn<bool>("throughALink");
    QTest::addColumn<QByteArray>("other");
    // A shell's start-up file, as a link in an unpacked folder may name it.
    const QByteArray profile = QByteArray("export PATH=\"$HOME/bin:$PATH\"\nalias ll='ls -l'\n").repeated(8);
    // The profile is 8 copies of a 47-byte text, 376 bytes, longer than the 203-byte record;
    // "notes\n" is 6 bytes, shorter. In the link row the settings name is a link to a file named
    // profile, so both the link and its target must survive.
    QTest::newRow("a link to another, longer file") << true << profile;
    QTest::newRow("a longer file in the place") << false << profile;
    QTest::newRow("a shorter file in the place") << false << QByteArray("notes\n");
}

// Toggling the tool-tips and leaving writes the settings, but not over a
// file that is no settings record: the size says it is something else.
void TestFileSafety::settingsFileThatIsNoRecordIsNotWrittenOver()
{
    QFETCH(bool, throughALink);
    QFETCH(QByteArray, other);
    const QString path = m_environment->filePath(settingsFileName());
    // Without a link, the target is the settings path itself.
    const QString target = throughALink ? m_environment->filePath(QStringLiteral("profile")) : path;
    QVERIFY(writeFile(target, other));
    if (throughALink)
        QVERIFY(QFile::link(target, path));
    const QByteArray before = snapshot(path);

    ModalAnswerer answerer;
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    // Toggling the tool-tips makes the exit try to save.
    frame->findChild<QAction *>(QStringLiteral("Mostrasuggerimenti1"))->trigger();
    frame->findChild<QAction *>(QStringLiteral("Uscita1"))->trigger();

    QCOMPARE(snapshot(path), before);
    // The target keeps its contents.
    QCOMPARE(snapshot(target), "file " + other);
    QVERIFY(!answerer.messages.isEmpty());
    const QString message = answerer.messages.last();
    // The message gives the file's size, for example "it holds 376 bytes" for the profile rows.
    QVERIFY2(message.contains(QLatin1Char('"') + path + QLatin1Char('"'))
                 && message.contains(QStringLiteral("it holds %1 bytes").arg(other.size()))
                 && message.contains(QStringLiteral("The settings of this session are not saved.")),
             qPrintable(message));
}

// The preferences are read when the frame starts, and a listing window
// reaches them through it: neither waits for a writer that never comes.
void TestFileSafety::fifoInThePlaceOfThePreferencesDoesNotStopTheProgram()
{
    // The preferences file, orvantis.conf under the user configuration folder that the
    // environment's xdg() gives, is made a FIFO.
    const QString folder = m_environment->xdg().userConfig() + QStringLiteral("/orvantis");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/orvantis.conf");
    QVERIFY(makeFifo(path));

    ModalAnswerer answerer;
    auto frame = m_fixture.createFrame();
    QVERIFY(frame);
    // Opening the window reaches the preferences again through the frame.
    frame->openWindow<CombinatoricsWindow>();
    // The action exists, so the window was built.
    QVERIFY(frame->findChild<QAction *>(QStringLiteral("shapedMarks")));
    // The frame's read and the window's read together give a single message.
    QCOMPARE(answerer.messages.size(), 1);
    QVERIFY2(answerer.messages[0].contains(QLatin1Char('"') + path + QLatin1Char('"'))
                 && answerer.messages[0].contains(QStringLiteral("it is not a regular file")),
             qPrintable(answerer.messages[0]));
    // The FIFO is still in place.
    QCOMPARE(snapshot(path), QByteArray("not a regular file"));
}

// Creates the application object and runs every private slot of TestFileSafety.
QTEST_MAIN(TestFileSafety)

#include "tst_filesafety.moc"
