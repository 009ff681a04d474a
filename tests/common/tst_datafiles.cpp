// Where the program finds its shipped files and keeps its settings: the
// working directory first, then the user's and the system's data folders;
// the settings beside the help files or in the user's configuration folder.

#include "support/helpprobe.h"
#include "support/testenvironment.h"

#include "common/datafiles.h"
#include "common/help.h"
#include "localisation/texttables.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

// Qt calls init before each test function and each data row, and cleanup after, so every row works
// in a TestEnvironment of its own. place writes its "user" and "system" files into that
// environment's xdg() folders.
class TestDataFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void locateSearchesInOrder_data();
    void locateSearchesInOrder();
    void nameWithAFolderIsNotLookedFor();
    void dataFoldersComeFromXdgFirst();
    void helpFilesMakeTheWorkingDirectoryPortable_data();
    void helpFilesMakeTheWorkingDirectoryPortable();
    void settingsFileFollowsThePortableRule_data();
    void settingsFileFollowsThePortableRule();
    void languageFolderIsWhereTheShippedFilesAre_data();
    void languageFolderIsWhereTheShippedFilesAre();
    void helpOpensTheInstalledFile();

private:
    // A file in the working directory (an empty folder name) or in the
    // folder "orvantis" of a data folder.
    QString place(const QString &where, const QString &name, const QByteArray &content = "text");

    // Held by pointer so that init can build a new environment and cleanup can destroy it between
    // rows, instead of one lasting as long as the test object.
    std::unique_ptr<TestEnvironment> m_environment;
};

namespace {

// The language file name that locate is asked for in several tests.
const QString German = QStringLiteral("orvdeutsch.lng");

} // namespace

void TestDataFiles::init()
{
    m_environment = std::make_unique<TestEnvironment>();
}

void TestDataFiles::cleanup()
{
    // Deletes whatever help viewer a test left shown, before the environment goes away; if the
    // call yields null, delete does nothing.
    delete shownHelpViewer();
    m_environment.reset();
}

QString TestDataFiles::place(const QString &where, const QString &name, const QByteArray &content)
{
    // Any value of where other than "user" or "system", including the empty string, keeps the
    // working directory.
    QString folder = QDir::currentPath();
    if (where == QLatin1String("user"))
        folder = m_environment->xdg().userData() + QStringLiteral("/orvantis");
    else if (where == QLatin1String("system"))
        folder = m_environment->xdg().systemData() + QStringLiteral("/orvantis");
    // mkpath also creates missing parents; its result is not checked here, because a failure shows
    // up as the open below failing.
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    // Failing to open, or a short write, gives an empty string, which every caller tests with
    // isEmpty. Success gives the full path, such as the user data folder followed by
    // "/orvantis/orvdeutsch.lng".
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return file.fileName();
}

void TestDataFiles::locateSearchesInOrder_data()
{
    // placed lists where copies are written, in that order, and found names the copy that locate
    // must return, or "nowhere".
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<QString>("found"); // where the file is taken from
    QTest::newRow("only in the working directory") << QStringList {"working"} << "working";
    QTest::newRow("the working directory wins over every data folder")
        << QStringList {"system", "user", "working"} << "working";
    QTest::newRow("only in the system's data folder") << QStringList {"system"} << "system";
    QTest::newRow("the user's data folder wins over the system's") << QStringList {"system", "user"} << "user";
    QTest::newRow("nowhere: the name as it was given") << QStringList {} << "nowhere";
}

void TestDataFiles::locateSearchesInOrder()
{
    QFETCH(QStringList, placed);
    QFETCH(QString, found);
    QString expected = German;
    for (const QString &where : placed) {
        const QString path = place(where == QLatin1String("working") ? QString() : where, German);
        QVERIFY(!path.isEmpty());
        // Only a data folder copy replaces the expected value with its path. A copy in the working
        // directory is expected back as the bare name. For the row {"system", "user"} with found
        // "user", the system path is dropped, the user path is kept, and locate must return it.
        if (where == found && where != QLatin1String("working"))
            expected = path;
    }
    // For "nowhere", expected is still the bare name, so locate must hand the name back unchanged
    // when no copy exists.
    QCOMPARE(DataFiles::locate(German), expected);
}

void TestDataFiles::nameWithAFolderIsNotLookedFor()
{
    // A copy exists in the user's data folder, yet a name that has a folder part must come back
    // untouched and must not be resolved to that copy.
    place(QStringLiteral("user"), German);
    const QString path = QStringLiteral("elsewhere/") + German;
    QCOMPARE(DataFiles::locate(path), path);
}

void TestDataFiles::dataFoldersComeFromXdgFirst()
{
    const QStringList folders = DataFiles::installedFolders();
    // Only the first two entries are fixed, user before system; any further folders are not
    // checked.
    QVERIFY(folders.size() >= 2);
    QCOMPARE(folders.mid(0, 2), (QStringList {m_environment->xdg().userData() + QStringLiteral("/orvantis"),
                                              m_environment->xdg().systemData() + QStringLiteral("/orvantis")}));
}

void TestDataFiles::helpFilesMakeTheWorkingDirectoryPortable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("portable");
    QTest::newRow("the Italian help file") << QStringLiteral("Calcolo orvantis.hlp") << true;
    QTest::newRow("the English help file") << QStringLiteral("Orvantis analysis.hlp") << true;
    QTest::newRow("the French help file") << QStringLiteral("Calcul orvantis.hlp") << true;
    QTest::newRow("a loaded language's help file") << QStringLiteral("Orvantis Kombinatorik.hlp") << false;
    QTest::newRow("a settings file alone") << QStringLiteral("Orvantis.cfg") << false;
}

void TestDataFiles::helpFilesMakeTheWorkingDirectoryPortable()
{
    QFETCH(QString, file);
    QFETCH(bool, portable);
    // The fresh environment must not be portable before the file is placed, so the comparison
    // below measures the effect of that one file alone.
    QVERIFY(!DataFiles::runsPortable());
    QVERIFY(!place(QString(), file).isEmpty());
    QCOMPARE(DataFiles::runsPortable(), portable);
}

void TestDataFiles::settingsFileFollowsThePortableRule_data()
{
    QTest::addColumn<bool>("portable");
    QTest::addColumn<bool>("inConfiguration");
    QTest::newRow("beside the help files") << true << false;
    QTest::newRow("elsewhere, in the user's configuration folder") << false << true;
}

void TestDataFiles::settingsFileFollowsThePortableRule()
{
    QFETCH(bool, portable);
    QFETCH(bool, inConfiguration);
    // makePortable's result is verified, so a row cannot silently test the non-portable case
    // instead.
    if (portable)
        QVERIFY(m_environment->makePortable());
    // In portable mode the settings path is the relative name alone; otherwise it is the user's
    // configuration folder plus "/orvantis/Orvantis.cfg".
    const QString expected = inConfiguration
        ? m_environment->xdg().userConfig() + QStringLiteral("/orvantis/Orvantis.cfg")
        : QStringLiteral("Orvantis.cfg");
    QCOMPARE(DataFiles::settingsFilePath(), expected);
}

void TestDataFiles::languageFolderIsWhereTheShippedFilesAre_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("the working directory") << QString();
    QTest::newRow("the system's data folder") << QStringLiteral("system");
    QTest::newRow("none") << QStringLiteral("none");
}

void TestDataFiles::languageFolderIsWhereTheShippedFilesAre()
{
    QFETCH(QString, where);
    QString expected;
    if (where != QLatin1String("none"))
        expected = QFileInfo(place(where, QStringLiteral(u"orvportuguês.lng"))).absolutePath();
    QCOMPARE(DataFiles::languageFolder(), expected);
}

void TestDataFiles::helpOpensTheInstalledFile()
{
    // The real help file from ORV_RUNTIME_DIR is copied into the system data folder, so Help,
    // given only the file name, must find it there and not in the working directory.
    QFile shipped(QStringLiteral(ORV_RUNTIME_DIR "/Orvantis analysis.hlp"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QVERIFY(!place(QStringLiteral("system"), QStringLiteral("Orvantis analysis.hlp"), shipped.readAll()).isEmpty());
    Help help;
    help.setFile(QStringLiteral("Orvantis analysis.hlp"), Language::English);
    help.showContents();
    HelpViewer *viewer = shownHelpViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->currentPageId(), QStringLiteral("contents"));
    // The title joins the file name without its extension and the page title.
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Orvantis analysis - Contents"));
}

QTEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
