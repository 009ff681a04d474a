// Which files a help page may show: regular files in the help file's folder
// or below it and the program's own resources, each up to a size.

#include "support/testenvironment.h"

#include "common/helppagedocument.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

// Every row checks one name against the same tree: help/ is the help file's folder, outside/ lies
// beside it, and help/ holds plain files, links, a pipe and files on either side of
// MaxResourceSize.
class TestHelpPageDocument : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all rows, so every row of the data table sees the same files.
    void initTestCase();
    void onlyRegularFilesInTheFolderAreAllowed_data();
    void onlyRegularFilesInTheFolderAreAllowed();

private:
    TestEnvironment m_environment;
    // Canonical path of help/, set by initTestCase and passed as the folder to allowedFile.
    QString m_folder;
};

namespace {

// Fills the file with size bytes of 'x'; false when the file cannot be opened or fewer bytes are
// written, so a broken setup fails at its QVERIFY.
bool writeFile(const QString &path, qsizetype size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, 'x')) == size;
}

} // namespace

// help/ holds the help file's folder; outside/ lies beside it.
void TestHelpPageDocument::initTestCase()
{
    QDir root(m_environment.path());
    QVERIFY(root.mkpath(QStringLiteral("help/sub")) && root.mkpath(QStringLiteral("help/folder"))
            && root.mkpath(QStringLiteral("outside")));
    // canonicalPath resolves any symbolic link in the environment's own path, so m_folder and the
    // expected paths built from it are in resolved form.
    m_folder = QDir(root.filePath(QStringLiteral("help"))).canonicalPath();
    QVERIFY(writeFile(root.filePath(QStringLiteral("help/a.png")), 10));
    QVERIFY(writeFile(root.filePath(QStringLiteral("help/my picture.png")), 10));
    QVERIFY(writeFile(root.filePath(QStringLiteral("help/sub/b.png")), 10));
    // largest.png is exactly MaxResourceSize and larger.png one byte more, so the rows below show
    // the limit itself is allowed.
    QVERIFY(writeFile(root.filePath(QStringLiteral("help/largest.png")), HelpPageDocument::MaxResourceSize));
    QVERIFY(writeFile(root.filePath(QStringLiteral("help/larger.png")), HelpPageDocument::MaxResourceSize + 1));
    QVERIFY(writeFile(root.filePath(QStringLiteral("outside/c.png")), 10));
    // out.png links to a file outside, in.png to a file inside and zero.png to a device, so links
    // are judged by what they lead to.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("outside/c.png")), root.filePath(QStringLiteral("help/out.png"))));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("help/a.png")), root.filePath(QStringLiteral("help/in.png"))));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), root.filePath(QStringLiteral("help/zero.png"))));
    // A named pipe that only the owner may read or write; mkfifo returns 0 on success.
    QVERIFY(::mkfifo(QFile::encodeName(root.filePath(QStringLiteral("help/pipe.png"))).constData(), 0600) == 0);
}

void TestHelpPageDocument::onlyRegularFilesInTheFolderAreAllowed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("allowed");
    QTest::newRow("a file in the folder") << "a.png" << "help/a.png";
    QTest::newRow("a name with an escaped blank") << "my%20picture.png" << "help/my picture.png";
    QTest::newRow("a file below") << "sub/b.png" << "help/sub/b.png";
    // The path leaves sub/ and comes back, ending inside the folder, so it is allowed.
    QTest::newRow("down and up again") << "sub/../a.png" << "help/a.png";
    QTest::newRow("by its full path") << "%HELP%/a.png" << "help/a.png";
    QTest::newRow("as a file URL") << "file://%HELP%/a.png" << "help/a.png";
    QTest::newRow("a link to a file in the folder") << "in.png" << "help/a.png";
    QTest::newRow("a file of the largest size") << "largest.png" << "help/largest.png";
    QTest::newRow("one byte larger") << "larger.png" << "";
    QTest::newRow("beside the folder") << "../outside/c.png" << "";
    QTest::newRow("a link leading outside") << "out.png" << "";
    QTest::newRow("a link to a device") << "zero.png" << "";
    QTest::newRow("a device") << "/dev/zero" << "";
    QTest::newRow("a device as a file URL") << "file:///dev/zero" << "";
    QTest::newRow("a file of the system") << "/etc/passwd" << "";
    // The path is the folder's own, but the URL names a host.
    QTest::newRow("a file URL on another host") << "file://server/%HELP%/a.png" << "";
    QTest::newRow("a pipe") << "pipe.png" << "";
    QTest::newRow("a folder") << "folder" << "";
    QTest::newRow("the folder itself") << "." << "";
    QTest::newRow("no such file") << "missing.png" << "";
    QTest::newRow("a web address") << "http://example.org/a.png" << "";
    QTest::newRow("data in the link") << "data:image/png;base64,iVBORw0KGgo=" << "";
    QTest::newRow("nothing") << "" << "";
}

void TestHelpPageDocument::onlyRegularFilesInTheFolderAreAllowed()
{
    QFETCH(QString, name);
    QFETCH(QString, allowed);
    const QString help = m_folder;
    const QUrl url(QString(name).replace(QLatin1String("%HELP%"), help));
    // Allowed names start with "help/", so the expected path is built from m_folder's parent. The
    // row for in.png expects ".../help/a.png", the link's target, not the link. An empty entry
    // expects a null QString, meaning refused.
    const QString expected = allowed.isEmpty() ? QString() : QFileInfo(m_folder).path() + QLatin1Char('/') + allowed;
    QCOMPARE(HelpPageDocument::allowedFile(url, m_folder), expected);
}

QTEST_MAIN(TestHelpPageDocument)
#include "tst_helppagedocument.moc"
