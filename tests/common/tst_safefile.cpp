/*
 * Checks SafeFile, which writes a file's new content through replace, or through open, write and
 * commit, with cancel or destruction dropping the writing. The tests require that the old content
 * stays whole when writing fails or is not committed, that no extra entry is left beside the file,
 * that permissions and the user's own links are kept, and that a folder, another user's link, a
 * device or a pipe is refused with a reason; Devices::WrittenDirectly lets devices and pipes be
 * written in place. A reason comes back as a QString, and no value means success.
 */
#include "support/fulldisk.h"
#include "support/testenvironment.h"

#include "common/safefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncate, so that a shorter content leaves no old bytes at the end.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// What lies in a folder besides the filler of a full disk.
QStringList entries(const QString &folder)
{
    // Hidden and system entries are listed too, so a temporary file left behind would show.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("filler"));
    return names;
}

// 13 bytes repeated 16 times, 208 bytes, longer than "new", so a replacement that failed to cut
// the file would show.
const QByteArray OldBytes = QByteArray("old settings ").repeated(16);

// Someone else, for links planted by another user.
constexpr uid_t OtherUser = 4321;

// The kind of thing at `path` itself, a link not followed.
mode_t typeAt(const QString &path)
{
    struct stat status {};
    // lstat describes the link itself; S_IFMT keeps only the type bits, and 0 means that nothing
    // is there.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

mode_t permissionsOf(const QString &path)
{
    struct stat status {};
    // stat follows links, so the target's bits are read; 07777 keeps setuid, setgid and sticky
    // along with the nine permission bits.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

bool makeLink(const QString &target, const QString &link, std::optional<uid_t> owner = std::nullopt)
{
    const QByteArray name = QFile::encodeName(link);
    // lchown changes the owner of the link, not of its target, and gid_t(-1) leaves the group as
    // it is; giving the link to another user needs root.
    return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0
        && (!owner || ::lchown(name.constData(), *owner, gid_t(-1)) == 0);
}

} // namespace

class TestSafeFile : public QObject
{
    Q_OBJECT

private slots:
    void replaceWritesTheWholeNewContent_data();
    void replaceWritesTheWholeNewContent();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void everyWriteAfterAFailureFails();
    void unfinishedWritingKeepsTheOldFile_data();
    void unfinishedWritingKeepsTheOldFile();
    void folderInThePlaceIsNamedAsTheReason();
    void linkOfAnotherUserIsNotFollowed();
    void ownLinkIsFollowedAndStaysALink();
    void replacementKeepsThePermissions_data();
    void replacementKeepsThePermissions();
    void devicesAndPipesAreRefused_data();
    void devicesAndPipesAreRefused();
    void devicesAndPipesAreWrittenDirectlyWhenAsked();
    void fullDeviceWrittenDirectlyGivesItsReason();

private:
    TestEnvironment m_environment;
};

void TestSafeFile::replaceWritesTheWholeNewContent_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("a new file") << QByteArray() << QByteArray("new");
    QTest::newRow("a longer file is cut to the new content") << OldBytes << QByteArray("new");
    QTest::newRow("an empty content") << OldBytes << QByteArray();
}

void TestSafeFile::replaceWritesTheWholeNewContent()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString path = m_environment.filePath(QStringLiteral("kept.cfg"));
    // Removed first, so that the "a new file" row starts without one whatever an earlier row left.
    QFile::remove(path);
    if (!before.isEmpty())
        QVERIFY(writeFile(path, before));

    QCOMPARE(SafeFile::replace(path, after), std::nullopt);
    QCOMPARE(contents(path), after);
    // Only the file itself remains, with nothing left over from the writing.
    QCOMPARE(entries(m_environment.path()), QStringList {QStringLiteral("kept.cfg")});
}

void TestSafeFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("chunks");
    QTest::addColumn<int>("chunkSize");
    // Small enough to wait in Qt's buffer until the end: the flush at the
    // end is what fails.
    QTest::newRow("one record that fails in the last flush") << 1 << 203;
    // 64 chunks of 4096 bytes, 256 KiB, run out of space partway through the writes.
    QTest::newRow("many chunks that fail while written") << 64 << 4096;
    QTest::newRow("one chunk larger than the buffer") << 1 << 100000;
}

void TestSafeFile::fullDiskKeepsTheOldFile()
{
    QFETCH(int, chunks);
    QFETCH(int, chunkSize);
    FullDisk disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = disk.filePath(QStringLiteral("kept.cfg"));
    QVERIFY(writeFile(path, OldBytes));
    QVERIFY(disk.fill());

    SafeFile file(path);
    QVERIFY(file.open());
    const QByteArray chunk(chunkSize, 'n');
    bool written = true;
    // Writing stops at the first failure.
    for (int i = 0; i < chunks && written; ++i)
        written = file.write(chunk);
    // Either a write or the commit must fail; which one depends on the row.
    QVERIFY(!(written && file.commit()));

    // The reason is the system's own text for a full disk.
    QCOMPARE(file.errorString(), QStringLiteral("No space left on device"));
    QCOMPARE(contents(path), OldBytes);
    QCOMPARE(entries(disk.path()), QStringList {QStringLiteral("kept.cfg")});
}

void TestSafeFile::everyWriteAfterAFailureFails()
{
    FullDisk disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = disk.filePath(QStringLiteral("kept.cfg"));
    QVERIFY(writeFile(path, OldBytes));
    QVERIFY(disk.fill());

    SafeFile file(path);
    QVERIFY(file.open());
    // The first write fails on the full disk; after that, the small write and the commit must fail
    // too, so a caller may check once, at the end.
    QVERIFY(!file.write(QByteArray(100000, 'n')));
    QVERIFY(!file.write("x"));
    QVERIFY(!file.commit());
    QCOMPARE(contents(path), OldBytes);
}

void TestSafeFile::unfinishedWritingKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("cancelled") << true;
    QTest::newRow("dropped without a commit") << false;
}

void TestSafeFile::unfinishedWritingKeepsTheOldFile()
{
    QFETCH(bool, cancelled);
    const QString path = m_environment.filePath(QStringLiteral("kept.cfg"));
    QVERIFY(writeFile(path, OldBytes));
    {
        // The block ends the SafeFile's life before the checks, so in the second row its
        // destructor, run without a commit, is what drops the writing.
        SafeFile file(path);
        QVERIFY(file.open());
        QVERIFY(file.write(QByteArray(100000, 'n')));
        if (cancelled)
            file.cancel();
    }
    QCOMPARE(contents(path), OldBytes);
    QCOMPARE(entries(m_environment.path()), QStringList {QStringLiteral("kept.cfg")});
}

void TestSafeFile::folderInThePlaceIsNamedAsTheReason()
{
    const QString path = m_environment.filePath(QStringLiteral("folder.cfg"));
    QVERIFY(QDir().mkpath(path));
    // A folder at the path is refused with this reason and left as it was.
    QCOMPARE(SafeFile::replace(path, "new"), QStringLiteral("a folder has that name"));
    QVERIFY(QFileInfo(path).isDir());
}

// As in a shared folder with the sticky bit: a link that another user put
// there, leading to a file of the user's, must not make the program write
// over that file.
void TestSafeFile::linkOfAnotherUserIsNotFollowed()
{
    // Only root can give a link to another user with lchown.
    if (::geteuid() != 0)
        QSKIP("only root can give a link to another user");
    const QString shared = m_environment.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    // Writable by everyone, with the sticky bit, as /tmp is.
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    const QString secret = m_environment.filePath(QStringLiteral("secret"));
    QVERIFY(writeFile(secret, OldBytes));
    QVERIFY(::chmod(QFile::encodeName(secret).constData(), 0600) == 0);
    const QString link = shared + QStringLiteral("/list.txt");
    QVERIFY(makeLink(secret, link, OtherUser));

    // Refused even with WrittenDirectly; the link, the secret and the shared folder all stay as
    // they were.
    QCOMPARE(SafeFile::replace(link, "new", SafeFile::Devices::WrittenDirectly),
             QStringLiteral("it is a link that belongs to another user"));
    QCOMPARE(contents(secret), OldBytes);
    QCOMPARE(typeAt(link), mode_t(S_IFLNK));
    QCOMPARE(entries(shared), QStringList {QStringLiteral("list.txt")});
}

void TestSafeFile::ownLinkIsFollowedAndStaysALink()
{
    const QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("real.cfg"));
    QVERIFY(writeFile(target, OldBytes));
    const QString link = folder.filePath(QStringLiteral("link.cfg"));
    // A relative target, resolved from the link's own folder.
    QVERIFY(makeLink(QStringLiteral("real.cfg"), link));

    QCOMPARE(SafeFile::replace(link, "new"), std::nullopt);
    QCOMPARE(contents(target), QByteArray("new"));
    // The target gets the new content, while the link stays a link rather than being replaced by a
    // regular file.
    QCOMPARE(typeAt(link), mode_t(S_IFLNK));
    QFile::remove(link);
    QFile::remove(target);
}

void TestSafeFile::replacementKeepsThePermissions_data()
{
    QTest::addColumn<int>("permissions");
    QTest::newRow("the owner's alone") << 0600;
    QTest::newRow("readable by the group") << 0640;
    QTest::newRow("executable") << 0755;
    // The read-only row is added only when running as root, since its name says that only root may
    // replace such a file.
    if (::geteuid() == 0)
        QTest::newRow("read-only, which root may replace") << 0444;
}

void TestSafeFile::replacementKeepsThePermissions()
{
    const QTemporaryDir folder;
    QFETCH(int, permissions);
    const QString path = folder.filePath(QStringLiteral("kept.cfg"));
    QFile::remove(path);
    QVERIFY(writeFile(path, OldBytes));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(permissions)) == 0);

    QCOMPARE(SafeFile::replace(path, "new"), std::nullopt);
    QCOMPARE(contents(path), QByteArray("new"));
    // Compared exactly, so the replacement must carry the old mode rather than a fresh file's
    // default.
    QCOMPARE(permissionsOf(path), mode_t(permissions));
    QFile::remove(path);
}

void TestSafeFile::devicesAndPipesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a FIFO") << "pipe";
    QTest::newRow("a character device") << "/dev/null";
    QTest::newRow("a link to a device") << "null-link";
}

void TestSafeFile::devicesAndPipesAreRefused()
{
    const QTemporaryDir folder;
    QFETCH(QString, name);
    const QString fifo = folder.filePath(QStringLiteral("pipe"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString link = folder.filePath(QStringLiteral("null-link"));
    QVERIFY(makeLink(QStringLiteral("/dev/null"), link));
    // QDir::filePath returns an absolute name unchanged, so /dev/null is used as it is.
    const QString path = QDir(folder.path()).filePath(name);
    const mode_t before = typeAt(path);

    // refusal gives the same reason without writing anything; the pipe, the link and /dev/null
    // keep their types, and no entry is added.
    QCOMPARE(SafeFile::replace(path, "new"), QStringLiteral("it is a device or a pipe, not a regular file"));
    QCOMPARE(SafeFile::refusal(path), QStringLiteral("it is a device or a pipe, not a regular file"));
    QCOMPARE(typeAt(path), before);
    QCOMPARE(typeAt(QStringLiteral("/dev/null")), mode_t(S_IFCHR));
    QCOMPARE(entries(folder.path()), (QStringList {QStringLiteral("null-link"), QStringLiteral("pipe")}));
    QFile::remove(fifo);
    QFile::remove(link);
}

// The command line's way: the bytes go into the pipe, which stays a pipe,
// and /dev/null stays the device it is.
void TestSafeFile::devicesAndPipesAreWrittenDirectlyWhenAsked()
{
    const QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("direct-pipe"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    // A reader first, so that the writer does not wait for one; what is
    // written fits in the pipe's buffer.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const QByteArray bytes = QByteArray("AB\nAC\n").repeated(100);

    QCOMPARE(SafeFile::replace(fifo, bytes, SafeFile::Devices::WrittenDirectly), std::nullopt);
    // One byte more than was written, so any extra bytes in the pipe would show in the count that
    // read returns.
    QByteArray received(bytes.size() + 1, '\0');
    // The pipe held exactly the 600 bytes written.
    QCOMPARE(::read(reader, received.data(), std::size_t(received.size())), ssize_t(bytes.size()));
    ::close(reader);
    QCOMPARE(received.left(bytes.size()), bytes);
    QCOMPARE(typeAt(fifo), mode_t(S_IFIFO));
    QCOMPARE(entries(folder.path()), QStringList {QStringLiteral("direct-pipe")});
    QFile::remove(fifo);

    // Writing /dev/null directly succeeds and leaves the device as it is.
    QCOMPARE(SafeFile::replace(QStringLiteral("/dev/null"), bytes, SafeFile::Devices::WrittenDirectly),
             std::nullopt);
    QCOMPARE(typeAt(QStringLiteral("/dev/null")), mode_t(S_IFCHR));
}

void TestSafeFile::fullDeviceWrittenDirectlyGivesItsReason()
{
    if (typeAt(QStringLiteral("/dev/full")) != S_IFCHR)
        QSKIP("this system has no /dev/full");
    // /dev/full fails every write with no space left, and replace passes that reason on.
    QCOMPARE(SafeFile::replace(QStringLiteral("/dev/full"), "AB\n", SafeFile::Devices::WrittenDirectly),
             QStringLiteral("No space left on device"));
    QCOMPARE(typeAt(QStringLiteral("/dev/full")), mode_t(S_IFCHR));
}

// Runs with a core application and no GUI.
QTEST_GUILESS_MAIN(TestSafeFile)

#include "tst_safefile.moc"
