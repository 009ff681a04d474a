// The command line: what each form of it asks for, and the start in the
// language it names, which the settings treat as a choice from the menu.

#include "support/framefixture.h"
#include "support/testenvironment.h"

#include "shell/commandline.h"

#include <QAction>
#include <QFile>
#include <QTest>

#include <memory>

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

private:
    std::unique_ptr<TestEnvironment> m_environment;
    FrameFixture m_fixture;
};

namespace {

constexpr int NoLanguage = -1;
constexpr int NoFile = -1;

// Tool-tips, language, path length, path, zeros up to 203 bytes.
QByteArray settingsRecord(int hints, int language, const QByteArray &path = {})
{
    QByteArray record = QByteArray(1, char(hints)) + char(language) + char(path.size()) + path;
    return record + QByteArray(203 - record.size(), '\0');
}

} // namespace

void TestCommandLine::init()
{
    m_environment = std::make_unique<TestEnvironment>();
    QVERIFY(m_environment->makePortable()); // the settings file lies in the working directory
}

void TestCommandLine::cleanup()
{
    m_environment.reset();
}

void TestCommandLine::requests_data()
{
    using Request = CommandLine::Request;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("withoutDisplay");
    QTest::newRow("nothing starts the program") << QStringList {} << int(Request::Start) << NoLanguage << false;
    QTest::newRow("--help") << QStringList {"--help"} << int(Request::Help) << NoLanguage << true;
    QTest::newRow("-h") << QStringList {"-h"} << int(Request::Help) << NoLanguage << true;
    QTest::newRow("--version") << QStringList {"--version"} << int(Request::Version) << NoLanguage << true;
    QTest::newRow("-v") << QStringList {"-v"} << int(Request::Version) << NoLanguage << true;
    QTest::newRow("--language it") << QStringList {"--language", "it"} << int(Request::Start) << 0 << false;
    QTest::newRow("--language=en") << QStringList {"--language=en"} << int(Request::Start) << 1 << false;
    QTest::newRow("--language FR, in capitals") << QStringList {"--language", "FR"} << int(Request::Start) << 2
                                                << false;
    QTest::newRow("help wins over a language") << QStringList {"--language", "fr", "--help"} << int(Request::Help)
                                                << NoLanguage << true;
    QTest::newRow("a language the program has not built in") << QStringList {"--language", "de"}
                                                             << int(Request::Mistake) << NoLanguage << true;
    QTest::newRow("--language without its value") << QStringList {"--language"} << int(Request::Mistake)
                                                   << NoLanguage << true;
    QTest::newRow("an argument the program does not take") << QStringList {"numbers.txt"} << int(Request::Mistake)
                                                           << NoLanguage << true;
    // Qt's own options are known only once the application object has
    // taken them out.
    QTest::newRow("an option of the windowing system") << QStringList {"-platform", "offscreen", "--version"}
                                                       << int(Request::Mistake) << NoLanguage << false;
}

void TestCommandLine::requests()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, request);
    QFETCH(int, language);
    QFETCH(bool, withoutDisplay);
    const CommandLine command(QStringList {QStringLiteral("orvantis")} + arguments);
    QCOMPARE(int(command.request()), request);
    QCOMPARE(command.startOptions().language ? int(*command.startOptions().language) : NoLanguage, language);
    QCOMPARE(command.standsWithoutDisplay(), withoutDisplay);
    QCOMPARE(command.mistake().isEmpty(), request != int(CommandLine::Request::Mistake));
}

void TestCommandLine::mistakeNamesTheUnknownLanguage()
{
    const CommandLine command({QStringLiteral("orvantis"), QStringLiteral("--language"), QStringLiteral("de")});
    QCOMPARE(command.mistake(), QStringLiteral("Unknown language \"de\": the languages are it, en and fr."));
}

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
    QTest::newRow("Italian over French kept in the settings, which keep French")
        << QByteArray("en_US.UTF-8") << 2 << 0 << false << "Calcolo orvantis" << false
        << settingsRecord(0, 2);
    QTest::newRow("English with the default-language mark becomes the start language")
        << QByteArray("it_IT.UTF-8") << 2 << 1 << true << "Orvantis analysis" << false
        << settingsRecord(0, 1);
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
    qputenv("LANG", locale);
    QVERIFY(QFile::copy(QStringLiteral(ORV_RUNTIME_DIR "/orvdeutsch.lng"), QStringLiteral("orvdeutsch.lng")));
    if (storedLanguage != NoFile) {
        QFile settings(QStringLiteral("Orvantis.cfg"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(settingsRecord(1, storedLanguage, storedLanguage == 3 ? "orvdeutsch.lng" : ""));
    }

    auto frame = m_fixture.createFrame(StartOptions {std::uint8_t(option)});
    QVERIFY(frame);
    QCOMPARE(frame->windowTitle(), title);
    QCOMPARE(frame->findChild<QAction *>(QStringLiteral("altra"))->isVisible(), languageFileLoaded);
    frame->findChild<QAction *>(QStringLiteral("Mostrasuggerimenti1"))->trigger();
    if (keepLanguage)
        frame->findChild<QAction *>(QStringLiteral("Linguapredefinita1"))->trigger();
    frame->findChild<QAction *>(QStringLiteral("Uscita1"))->trigger();

    QFile settings(QStringLiteral("Orvantis.cfg"));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), saved);
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
