// The shipped help files and the frame's help commands: every file holds
// the topics the program asks for, and each command opens its page of the
// file of the language in use.

#include "support/framefixture.h"
#include "support/testenvironment.h"

#include "common/help.h"
#include "common/helpdocument.h"
#include "common/helpviewer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The three shipped help files. Every data row copies all of them, so the language chosen in a row
// always finds its file in the environment.
const char *const ShippedFiles[] = {"Calcolo orvantis.hlp", "Orvantis analysis.hlp", "Calcul orvantis.hlp"};

// Returns the first top-level widget that is a HelpViewer, or nullptr when no viewer is open.
// Callers check the result before they use it.
HelpViewer *helpViewer()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<HelpViewer *>(widget))
            return found;
    }
    return nullptr;
}

} // namespace

// Data-driven tests of the help files and the frame's help commands. init and cleanup run around
// each data row, so each row gets its own TestEnvironment.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shippedHelpFilesHoldEveryTopic_data();
    void shippedHelpFilesHoldEveryTopic();
    void everyEntryOpensItsPageInEachLanguage_data();
    void everyEntryOpensItsPageInEachLanguage();

private:
    // Created in init and released in cleanup, so no file copied for one row is there for the
    // next. filePath gives a file name's place inside it.
    std::unique_ptr<TestEnvironment> m_environment;
};

void TestHelp::init()
{
    m_environment = std::make_unique<TestEnvironment>();
}

void TestHelp::cleanup()
{
    m_environment.reset();
}

// One row for each shipped file and each listed topic number: 3 files times 9 topics give 27 rows.
void TestHelp::shippedHelpFilesHoldEveryTopic_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("topic");
    for (const char *name : ShippedFiles) {
        for (int topic : {4, 101, 102, 103, 701, 702, 703, 704, 705})
            QTest::addRow("%s, topic %d", name, topic) << QString::fromUtf8(name) << topic;
    }
}

void TestHelp::shippedHelpFilesHoldEveryTopic()
{
    QFETCH(QString, fileName);
    QFETCH(int, topic);
    // Reads each file straight from the runtime directory, with no copy into the environment. The
    // directory macro joins the literal "/" at compile time.
    const HelpDocument document = HelpDocument::read(QStringLiteral(ORV_RUNTIME_DIR "/") + fileName);
    QCOMPARE(document.problem(), HelpDocument::Problem::None);
    QVERIFY(document.page(QStringLiteral("contents")));
    // The topic number must lead to a page. That page must link back to the contents, and the
    // contents must link to the page's id, so the link is checked both ways.
    const HelpPage *page = document.pageForContext(topic);
    QVERIFY(page);
    QVERIFY(page->html.contains(QStringLiteral("href=\"#contents\"")));
    QVERIFY(document.contents()->html.contains(QStringLiteral("href=\"#%1\"").arg(page->id)));
}

// Each language action crossed with each entry gives 27 rows. Three entries expect the same
// "languages" page, so each is checked on its own.
void TestHelp::everyEntryOpensItsPageInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("page");
    const QList<std::pair<const char *, const char *>> entries = {
        {"Guida1", "contents"},        {"Calcolatrice1", "calculator"}, {"Mostrasuggerimenti1", "hints"},
        {"Lingua1", "languages"},      {"N2", "languages"},             {"Linguapredefinita1", "languages"},
        {"Uscita1", "exit"},           {"Esempi1", "combinatorics"},    {"Binomio1", "binomial"},
    };
    for (const char *language : {"Italiano1", "Inglese1", "Francese1"}) {
        for (const auto &[entry, page] : entries)
            QTest::addRow("%s, %s", language, entry) << language << entry << page;
    }
}

// The shipped file of the language in use opens at the page of each command:
// Help > Help at the contents, F1 on a highlighted item of the File menu at
// its topic, and the help buttons of the two child windows at theirs.
void TestHelp::everyEntryOpensItsPageInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, page);
    // QFile::copy does not overwrite an existing file. The copies succeed because cleanup drops
    // the previous row's environment and init makes a new one.
    for (const char *name : ShippedFiles) {
        QVERIFY(QFile::copy(QStringLiteral(ORV_RUNTIME_DIR "/") + QString::fromUtf8(name),
                            m_environment->filePath(QString::fromUtf8(name))));
    }
    FrameFixture fixture;
    auto frame = fixture.createFrame();
    QVERIFY(frame);
    // The language is switched before any help command, so frame->help().file() names that
    // language's file by the time the viewer opens.
    frame->findChild<QAction *>(language)->trigger();

    // The entries open help in three ways: the contents directly, a child window's help button, or
    // F1 on the highlighted item of the open menu.
    if (entry == QLatin1String("Guida1")) {
        frame->showHelpContents();
    } else if (entry == QLatin1String("Esempi1") || entry == QLatin1String("Binomio1")) {
        // Opens the child window through its own action first; only then does the window named
        // "combina" or "binomio" exist with its "aiuto" button.
        frame->findChild<QAction *>(entry)->trigger();
        const char *window = entry == QLatin1String("Esempi1") ? "combina" : "binomio";
        auto *help = frame->findChild<QWidget *>(QLatin1String(window))->findChild<QToolButton *>(QStringLiteral("aiuto"));
        QVERIFY(help);
        help->click();
    } else {
        auto *fileMenu = frame->findChild<QMenu *>(QStringLiteral("Ambiente1"));
        // The menu must really be shown and exposed before F1 is sent; otherwise the key event
        // would not reach the menu.
        fileMenu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(fileMenu));
        QAction *item = frame->findChild<QAction *>(entry);
        // Some entries name a submenu rather than an action; the submenu's menuAction is what the
        // File menu highlights.
        if (!item)
            item = frame->findChild<QMenu *>(entry)->menuAction();
        fileMenu->setActiveAction(item);
        QTest::keyClick(fileMenu, Qt::Key_F1);
        // Closes the popup so it does not stay open after the check.
        fileMenu->close();
    }

    // Reads the copy that the frame's help object names, so a wrong language choice shows up as a
    // page or title mismatch below.
    const HelpDocument document = HelpDocument::read(m_environment->filePath(frame->help().file()));
    QCOMPARE(document.problem(), HelpDocument::Problem::None);
    // The viewer must exist before it is dereferenced; the && stops at nullptr.
    QVERIFY(helpViewer() && helpViewer()->isVisible());
    QCOMPARE(helpViewer()->currentPageId(), page);
    QCOMPARE(helpViewer()->windowTitle(), document.page(page)->title);
    // An empty status text means the viewer reported nothing while it opened the page.
    QVERIFY(helpViewer()->statusText().isEmpty());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
