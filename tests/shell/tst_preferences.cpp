// The user's preferences: the values a file gives, each within its range;
// the file read only when it is a regular file, and written back by the one
// write rule.

#include "support/testenvironment.h"

#include "common/preferences.h"
#include "shell/userpreferences.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file compares
// equal to an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first; true only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// lstat looks at a link itself rather than at what it points to, and only the S_IFMT type bits are
// kept, so 0 means nothing is there. The result says what kind of thing sits at the path, not what
// it holds.
mode_t typeAt(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void zoomIsOneOfItsSteps_data();
    void zoomIsOneOfItsSteps();
    void shapedMarksAreASwitch_data();
    void shapedMarksAreASwitch();
    void valuesWrittenAreReadBack();
    void fileInTheUsersConfigurationIsReadBackNextTime();
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void linkOfAnotherUserIsNotWrittenThrough();

private:
    // The preferences file in the environment's user configuration folder, under
    // orvantis/orvantis.conf.
    QString path() const { return m_environment->xdg().userConfig() + QStringLiteral("/orvantis/orvantis.conf"); }

    std::unique_ptr<TestEnvironment> m_environment;
};

void TestPreferences::init()
{
    m_environment = std::make_unique<TestEnvironment>();
}

void TestPreferences::cleanup()
{
    m_environment.reset();
}

// Each row gives stored text and the zoom expected from it; 100 is what any refused value gives.
// 4294967696 is 2^32 + 400, so a reader that wrapped at 32 bits would get the step 400. Blanks and
// the \r before the line end are dropped, while a sign, a leading zero, a value between steps or a
// key outside [view] is refused.
void TestPreferences::zoomIsOneOfItsSteps_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("percent");
    QTest::newRow("nothing stored") << QByteArray() << 100;
    QTest::newRow("a step") << QByteArray("[view]\nzoom=200\n") << 200;
    QTest::newRow("the smallest step") << QByteArray("[view]\nzoom=50\n") << 50;
    QTest::newRow("the largest step") << QByteArray("[view]\nzoom=400\n") << 400;
    QTest::newRow("blanks and a Windows line end around it") << QByteArray("[view]\r\n zoom = 175 \r\n") << 175;
    QTest::newRow("a value off the scale") << QByteArray("[view]\nzoom=80\n") << 100;
    QTest::newRow("too large") << QByteArray("[view]\nzoom=5000\n") << 100;
    QTest::newRow("beyond the integer range, 400 modulo 2^32") << QByteArray("[view]\nzoom=4294967696\n") << 100;
    QTest::newRow("a step with a leading zero") << QByteArray("[view]\nzoom=075\n") << 100;
    QTest::newRow("negative") << QByteArray("[view]\nzoom=-200\n") << 100;
    QTest::newRow("with a sign") << QByteArray("[view]\nzoom=+200\n") << 100;
    QTest::newRow("not a number") << QByteArray("[view]\nzoom=large\n") << 100;
    QTest::newRow("in another section") << QByteArray("[combinatorics]\nzoom=200\n") << 100;
    QTest::newRow("a section never closed") << QByteArray("[view\nzoom=200\n") << 100;
}

// Only the zoom of the parsed values is compared.
void TestPreferences::zoomIsOneOfItsSteps()
{
    QFETCH(QByteArray, text);
    QFETCH(int, percent);
    QCOMPARE(PreferenceValues::fromText(text).zoom.percent(), percent);
}

// Only the exact lower-case word true turns the switch on; 1 and TRUE give false. The last row
// shows that a zoom of 90 in [view] does not stop [combinatorics] from being read.
void TestPreferences::shapedMarksAreASwitch_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("shaped");
    QTest::newRow("nothing stored") << QByteArray() << false;
    QTest::newRow("true") << QByteArray("[combinatorics]\nshapedMarks=true\n") << true;
    QTest::newRow("false") << QByteArray("[combinatorics]\nshapedMarks=false\n") << false;
    QTest::newRow("a number is no switch") << QByteArray("[combinatorics]\nshapedMarks=1\n") << false;
    QTest::newRow("capitals are no switch") << QByteArray("[combinatorics]\nshapedMarks=TRUE\n") << false;
    QTest::newRow("beside a zoom") << QByteArray("[view]\nzoom=90\n[combinatorics]\nshapedMarks=true\n") << true;
}

void TestPreferences::shapedMarksAreASwitch()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, shaped);
    QCOMPARE(PreferenceValues::fromText(text).shapedMarks, shaped);
}

// Every zoom step with both switch states must survive toText followed by fromText unchanged.
void TestPreferences::valuesWrittenAreReadBack()
{
    for (const int percent : Zoom::Steps) {
        for (const bool shaped : {false, true}) {
            const PreferenceValues values {Zoom(percent), shaped};
            QCOMPARE(PreferenceValues::fromText(values.toText()), values);
        }
    }
    // The form the earlier versions' settings library wrote, read as before.
    QCOMPARE(PreferenceValues::fromText("[combinatorics]\nshapedMarks=true\n\n[view]\nzoom=150\n"),
             (PreferenceValues {Zoom(150), true}));
}

// In the user's configuration folder, apart from the settings file in the
// working folder; the next run reads it back.
void TestPreferences::fileInTheUsersConfigurationIsReadBackNextTime()
{
    {
        // The braces end this object's life before the file on disk is looked at.
        UserPreferences preferences;
        QCOMPARE(preferences.path(), path());
        QCOMPARE(preferences.problem(), std::nullopt);
        preferences.setZoom(Zoom(150));
        preferences.setShapedMarks(true);
        QCOMPARE(preferences.writeFailure(), std::nullopt);
    }
    // Sections are written with [combinatorics] first and a blank line before [view], which is the
    // same form that is read above.
    QCOMPARE(contents(path()), QByteArray("[combinatorics]\nshapedMarks=true\n\n[view]\nzoom=150\n"));
    // Nothing is written in the working folder.
    QCOMPARE(QDir(m_environment->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // A new object reads back the values that the first one stored.
    const UserPreferences again;
    QCOMPARE(again.values(), (PreferenceValues {Zoom(150), true}));
}

void TestPreferences::onlyARegularFileIsRead_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    // Each row names what is put at the preferences path and the reason that the message must
    // give.
    QTest::newRow("a FIFO, which would wait for a writer") << "fifo" << "it is not a regular file";
    QTest::newRow("a folder") << "folder" << "it is a folder";
    QTest::newRow("a link to a device") << "device" << "it is not a regular file";
    // 16 bytes of valid text plus 99984 filler bytes make exactly 100000.
    QTest::newRow("a file far too large") << "large" << "it holds 100000 bytes, far more than preferences take";
}

// Defaults and a message, and the thing in the place is left as it is.
void TestPreferences::onlyARegularFileIsRead()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);
    // Only the parent folder is made, so that each row can create its own kind of thing at the
    // path.
    QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
    const QByteArray name = QFile::encodeName(path());
    if (what == QLatin1String("fifo"))
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    else if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path()));
    else if (what == QLatin1String("device"))
        QVERIFY(::symlink("/dev/zero", name.constData()) == 0);
    else
        QVERIFY(writeFile(path(), "[view]\nzoom=200\n" + QByteArray(100000 - 16, '#')));
    // The type is taken before any preferences object exists, so it can be compared after a change
    // is set.
    const mode_t before = typeAt(path());

    UserPreferences preferences;
    // Nothing is taken from the file, not even the zoom=200 at the start of the large one, and the
    // message joins the path and the row's reason.
    QCOMPARE(preferences.values(), PreferenceValues {});
    QCOMPARE(preferences.problem(),
             QStringLiteral("The preferences file \"%1\" is not read: %2.\n"
                            "The program starts with the default zoom and marks, and does not write over it.")
                 .arg(path(), reason));
    // The new zoom still holds in memory even though it is never written to the file.
    preferences.setZoom(Zoom(200));
    QCOMPARE(preferences.zoom().percent(), 200);
    // The FIFO, folder, link or large file keeps its kind.
    QCOMPARE(typeAt(path()), before);
}

void TestPreferences::linkOfAnotherUserIsNotWrittenThrough()
{
    // Giving a link an owner other than the current user needs root, so other users skip this.
    if (::geteuid() != 0)
        QSKIP("only root can give a link to another user");
    const QString target = m_environment->filePath(QStringLiteral("profile"));
    QVERIFY(writeFile(target, "[view]\nzoom=75\n"));
    QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
    QVERIFY(QFile::link(target, path()));
    // lchown changes the owner of the link, not of its target, to a nonzero id, so the link no
    // longer belongs to the root user running this.
    QVERIFY(::lchown(QFile::encodeName(path()).constData(), 4321, 4321) == 0);

    // Setting a zoom makes the object try to write, which must be refused with the message below.
    UserPreferences preferences;
    preferences.setZoom(Zoom(300));
    QCOMPARE(preferences.writeFailure(),
             QStringLiteral("The preferences file \"%1\" cannot be written: it is a link that belongs to another user.")
                 .arg(path()));
    // The link's target keeps its old contents.
    QCOMPARE(contents(target), QByteArray("[view]\nzoom=75\n"));
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
