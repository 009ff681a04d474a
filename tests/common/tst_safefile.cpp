#include "support/fulldisk.h"
#include "support/testenvironment.h"

#include "common/safefile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// What lies in a folder besides the filler of a full disk.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("filler"));
    return names;
}

const QByteArray OldBytes = QByteArray("old settings ").repeated(16);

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
    QFile::remove(path);
    if (!before.isEmpty())
        QVERIFY(writeFile(path, before));

    QCOMPARE(SafeFile::replace(path, after), std::nullopt);
    QCOMPARE(contents(path), after);
    QCOMPARE(entries(m_environment.path()), QStringList {QStringLiteral("kept.cfg")});
}

void TestSafeFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("chunks");
    QTest::addColumn<int>("chunkSize");
    // Small enough to wait in Qt's buffer until the end: the flush at the
    // end is what fails.
    QTest::newRow("one record that fails in the last flush") << 1 << 203;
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
    for (int i = 0; i < chunks && written; ++i)
        written = file.write(chunk);
    QVERIFY(!(written && file.commit()));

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
    QCOMPARE(SafeFile::replace(path, "new"), QStringLiteral("a folder has that name"));
    QVERIFY(QFileInfo(path).isDir());
}

QTEST_GUILESS_MAIN(TestSafeFile)

#include "tst_safefile.moc"
