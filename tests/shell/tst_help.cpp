#include "support/framefixture.h"

#include "common/help.h"
#include "common/helpdocument.h"
#include "common/helpviewer.h"

#include <QApplication>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <memory>

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void documentSplitsIntoPages();
    void commentsAreNoPages();
    void contentsIsTheNamedPageOrTheFirst();
    void viewerOpensTheTopicAskedFor();
    void missingFileOrTopicGetsASentence_data();
    void missingFileOrTopicGetsASentence();
    void linksNavigateWithBackAndForward();
    void escapeClosesTheViewer();
    void plainTextDropsTagsAndDecodesEntities();
    void searchFindsThePagesWithEveryWord_data();
    void searchFindsThePagesWithEveryWord();
    void searchResultsLeadToMarkedPages();
    void keyboardReachesSearchHistoryAndClose();
    void viewerSpeaksTheProgramsLanguage();
    void oneViewerServesEveryRequest();
    void viewerAnswersWhileAModalWindowIsOpen();
    void shippedHelpFilesHoldEveryTopic_data();
    void shippedHelpFilesHoldEveryTopic();
    void everyEntryOpensItsPageInEachLanguage_data();
    void everyEntryOpensItsPageInEachLanguage();

private:
    void writeHelpFile(const QString &name, const QByteArray &content);
    HelpViewer *viewer() const;

    QTemporaryDir m_dir;
    QString m_previousDir;
    std::unique_ptr<Help> m_help;
};

namespace {

const QByteArray SmallHelp = R"(
<section id="contents" title="Index">
  <p>Start here. <a href="#calc">Calculator</a></p>
</section>
<section id="calc" context="101" title="Calculator page">
  <p>Keys and memory. <a href="#contents">Back to contents</a></p>
</section>
)";

const QByteArray SearchHelp = R"(
<section id="contents" title="Contents">
  <p><a href="#calc">Calculator</a> <a href="#degrees">Angles</a></p>
</section>
<section id="calc" context="101" title="The calculator">
  <p>Type an expression and press <b>=</b>. The memory keeps its value.</p>
</section>
<section id="degrees" title="Angles">
  <p>Angles in degrees or radians. Perché not? The DEGREES key &amp; the memory.</p>
</section>
)";

} // namespace

void TestHelp::init()
{
    m_help = std::make_unique<Help>();
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
}

void TestHelp::cleanup()
{
    m_help.reset();
    QDir::setCurrent(m_previousDir);
}

void TestHelp::writeHelpFile(const QString &name, const QByteArray &content)
{
    QFile file(m_dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

HelpViewer *TestHelp::viewer() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<HelpViewer *>(widget))
            return found;
    }
    return nullptr;
}

void TestHelp::documentSplitsIntoPages()
{
    const HelpDocument document = HelpDocument::parse(QString::fromUtf8(SmallHelp));
    QCOMPARE(document.pages().size(), 2);
    const HelpPage *calc = document.pageForContext(101);
    QVERIFY(calc);
    QCOMPARE(calc->id, QStringLiteral("calc"));
    QCOMPARE(calc->title, QStringLiteral("Calculator page"));
    QVERIFY(calc->html.contains(QStringLiteral("Keys and memory")));
    QVERIFY(!document.pageForContext(0));
    QVERIFY(!document.pageForContext(702));
}

void TestHelp::commentsAreNoPages()
{
    const auto document = HelpDocument::parse(QStringLiteral(
        "<!-- every <section> is a page -->\n<section id=\"contents\">C</section>"));
    QCOMPARE(document.pages().size(), 1);
    QCOMPARE(document.contents()->html, QStringLiteral("C"));
}

void TestHelp::contentsIsTheNamedPageOrTheFirst()
{
    QCOMPARE(HelpDocument::parse(QString::fromUtf8(SmallHelp)).contents()->id, QStringLiteral("contents"));
    const auto unnamed = HelpDocument::parse(QStringLiteral(
        "<section id=\"a\">A</section><section id=\"b\">B</section>"));
    QCOMPARE(unnamed.contents()->id, QStringLiteral("a"));
    QVERIFY(!HelpDocument::parse(QStringLiteral("plain text, no pages")).contents());
}

void TestHelp::viewerOpensTheTopicAskedFor()
{
    writeHelpFile(QStringLiteral("Example.hlp"), SmallHelp);
    m_help->setFile(QStringLiteral("Example.hlp"), Language::English);
    m_help->showTopic(101);
    HelpViewer *shown = viewer();
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->currentPageId(), QStringLiteral("calc"));
    QCOMPARE(shown->windowTitle(), QStringLiteral("Calculator page"));
    m_help->showContents();
    QCOMPARE(shown->currentPageId(), QStringLiteral("contents"));
}

void TestHelp::missingFileOrTopicGetsASentence_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("no such file") << "Nowhere.hlp" << 101 << "is not in the working folder";
    QTest::newRow("no such topic") << "Example.hlp" << 999 << "has no topic 999";
    QTest::newRow("file without pages") << "Empty.hlp" << 101 << "is not in the working folder";
}

void TestHelp::missingFileOrTopicGetsASentence()
{
    QFETCH(QString, fileName);
    QFETCH(int, topic);
    QFETCH(QString, sentence);
    writeHelpFile(QStringLiteral("Example.hlp"), SmallHelp);
    writeHelpFile(QStringLiteral("Empty.hlp"), "no sections here");
    m_help->setFile(fileName, Language::English);
    m_help->showTopic(topic);
    QVERIFY(viewer()->shownText().contains(sentence));
    QVERIFY(viewer()->currentPageId().isEmpty());
}

void TestHelp::linksNavigateWithBackAndForward()
{
    writeHelpFile(QStringLiteral("Example.hlp"), SmallHelp);
    m_help->setFile(QStringLiteral("Example.hlp"), Language::English);
    m_help->showContents();
    HelpViewer *shown = viewer();
    auto *page = shown->findChild<QTextBrowser *>(QStringLiteral("page"));
    auto *back = shown->findChild<QToolButton *>(QStringLiteral("back"));
    auto *forward = shown->findChild<QToolButton *>(QStringLiteral("forward"));
    QVERIFY(!back->isEnabled());

    emit page->anchorClicked(QUrl(QStringLiteral("#calc")));
    QCOMPARE(shown->currentPageId(), QStringLiteral("calc"));
    QVERIFY(back->isEnabled());
    back->click();
    QCOMPARE(shown->currentPageId(), QStringLiteral("contents"));
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(shown->currentPageId(), QStringLiteral("calc"));
    QVERIFY(!forward->isEnabled());
}

void TestHelp::escapeClosesTheViewer()
{
    writeHelpFile(QStringLiteral("Example.hlp"), SmallHelp);
    m_help->setFile(QStringLiteral("Example.hlp"), Language::English);
    m_help->showContents();
    QTest::keyClick(viewer(), Qt::Key_Escape);
    QVERIFY(!viewer()->isVisible());
}

void TestHelp::plainTextDropsTagsAndDecodesEntities()
{
    QCOMPARE(HelpDocument::plainText(QStringLiteral("<p>n<sup>k</sup> &lt;= <b>2</b>&nbsp;&amp;\n  x</p><p>y</p>")),
             QStringLiteral("nk <= 2 & x y"));
    QCOMPARE(HelpDocument::plainText(QStringLiteral("&#960; &#x3C0; &unknown;")), QStringLiteral("π π &unknown;"));
}

void TestHelp::searchFindsThePagesWithEveryWord_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("one word on two pages") << "memory" << QStringList {"calc", "degrees"};
    QTest::newRow("every word must be there") << "memory degrees" << QStringList {"degrees"};
    QTest::newRow("case does not matter") << "MeMoRy" << QStringList {"calc", "degrees"};
    QTest::newRow("accents do not matter") << "perche" << QStringList {"degrees"};
    QTest::newRow("a title counts") << "calculator" << QStringList {"contents", "calc"};
    QTest::newRow("part of a word") << "radian" << QStringList {"degrees"};
    QTest::newRow("tags are not text") << "href" << QStringList {};
    QTest::newRow("no words") << "   " << QStringList {};
}

void TestHelp::searchFindsThePagesWithEveryWord()
{
    QFETCH(QString, query);
    QFETCH(QStringList, pages);
    const HelpDocument document = HelpDocument::parse(QString::fromUtf8(SearchHelp));
    QStringList found;
    for (const HelpSearchHit &hit : document.search(query))
        found.append(hit.page->id);
    QCOMPARE(found, pages);
}

void TestHelp::searchResultsLeadToMarkedPages()
{
    writeHelpFile(QStringLiteral("Example.hlp"), SearchHelp);
    m_help->setFile(QStringLiteral("Example.hlp"), Language::English);
    m_help->showContents();
    HelpViewer *shown = viewer();
    auto *field = shown->findChild<QLineEdit *>(QStringLiteral("search"));
    QTest::keyClicks(field, QStringLiteral("Memory"));
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(shown->currentPageId().isEmpty());
    QVERIFY(shown->shownText().contains(QStringLiteral("The calculator")));
    QVERIFY(shown->shownText().contains(QStringLiteral("The memory keeps its value")));

    auto *page = shown->findChild<QTextBrowser *>(QStringLiteral("page"));
    emit page->anchorClicked(QUrl(QStringLiteral("#degrees")));
    QCOMPARE(shown->currentPageId(), QStringLiteral("degrees"));
    QCOMPARE(shown->highlightedTexts(), QStringList {QStringLiteral("memory")});

    // Back to the results, and a page reached by an ordinary link is not marked.
    shown->findChild<QToolButton *>(QStringLiteral("back"))->click();
    QVERIFY(shown->currentPageId().isEmpty());
    shown->findChild<QToolButton *>(QStringLiteral("back"))->click();
    QCOMPARE(shown->currentPageId(), QStringLiteral("contents"));
    emit page->anchorClicked(QUrl(QStringLiteral("#calc")));
    QVERIFY(shown->highlightedTexts().isEmpty());
}

void TestHelp::keyboardReachesSearchHistoryAndClose()
{
    writeHelpFile(QStringLiteral("Example.hlp"), SearchHelp);
    m_help->setFile(QStringLiteral("Example.hlp"), Language::English);
    m_help->showContents();
    HelpViewer *shown = viewer();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto *page = shown->findChild<QTextBrowser *>(QStringLiteral("page"));
    auto *field = shown->findChild<QLineEdit *>(QStringLiteral("search"));

    emit page->anchorClicked(QUrl(QStringLiteral("#calc")));
    page->setFocus();
    QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(shown->currentPageId(), QStringLiteral("contents"));
    QTest::keyClick(page, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(shown->currentPageId(), QStringLiteral("calc"));
    QTest::keyClick(page, Qt::Key_Home, Qt::AltModifier);
    QCOMPARE(shown->currentPageId(), QStringLiteral("contents"));

    QTest::keyClick(page, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("radians"));
    QTest::keyClick(field, Qt::Key_Enter);
    QVERIFY(shown->shownText().contains(QStringLiteral("Angles")));
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!shown->isVisible());
}

void TestHelp::viewerSpeaksTheProgramsLanguage()
{
    writeHelpFile(QStringLiteral("Example.hlp"), SearchHelp);
    m_help->setFile(QStringLiteral("Example.hlp"), Language::Italian);
    m_help->showContents();
    auto *field = viewer()->findChild<QLineEdit *>(QStringLiteral("search"));
    QCOMPARE(field->placeholderText(), QStringLiteral("Cerca nella guida (Ctrl+F)"));
    viewer()->search(QStringLiteral("nothing-like-this"));
    QVERIFY(viewer()->shownText().contains(QStringLiteral("Nessuna pagina contiene")));
    m_help->setFile(QStringLiteral("Example.hlp"), Language::French);
    m_help->showContents();
    QCOMPARE(field->placeholderText(), QStringLiteral("Rechercher dans l'aide (Ctrl+F)"));
}

void TestHelp::oneViewerServesEveryRequest()
{
    writeHelpFile(QStringLiteral("Example.hlp"), SmallHelp);
    m_help->setFile(QStringLiteral("Example.hlp"), Language::English);
    m_help->showContents();
    HelpViewer *first = viewer();
    m_help->showTopic(101);
    int viewers = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        viewers += qobject_cast<HelpViewer *>(widget) ? 1 : 0;
    QCOMPARE(viewers, 1);
    QCOMPARE(viewer(), first);
    QCOMPARE(first->currentPageId(), QStringLiteral("calc"));
}

// The calculator is modal; the help it opens must still take clicks.
void TestHelp::viewerAnswersWhileAModalWindowIsOpen()
{
    writeHelpFile(QStringLiteral("Example.hlp"), SmallHelp);
    m_help->setFile(QStringLiteral("Example.hlp"), Language::English);
    auto calculator = std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    calculator->setModal(true);
    calculator->show();
    QVERIFY(QTest::qWaitForWindowExposed(calculator.get()));
    m_help->showTopic(101);
    HelpViewer *shown = viewer();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    auto *contents = shown->findChild<QToolButton *>(QStringLiteral("contents"));
    QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {}, contents->mapTo(shown, contents->rect().center()));
    QCOMPARE(shown->currentPageId(), QStringLiteral("contents"));
    // In front of a window that stays on top, and only while it is there.
    QVERIFY(shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    calculator.reset();
    m_help->showTopic(101);
    QVERIFY(!shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestHelp::shippedHelpFilesHoldEveryTopic_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("topic");
    for (const char *name : {"Calcolo orvantis.hlp", "Orvantis analysis.hlp", "Calcul orvantis.hlp"}) {
        for (int topic : {4, 101, 102, 103, 701, 702})
            QTest::addRow("%s, topic %d", name, topic) << QString::fromUtf8(name) << topic;
    }
}

void TestHelp::shippedHelpFilesHoldEveryTopic()
{
    QFETCH(QString, fileName);
    QFETCH(int, topic);
    QFile file(QStringLiteral(ORV_RUNTIME_DIR "/") + fileName);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const HelpDocument document = HelpDocument::parse(QString::fromUtf8(file.readAll()));
    QVERIFY(document.page(QStringLiteral("contents")));
    const HelpPage *page = document.pageForContext(topic);
    QVERIFY(page);
    QVERIFY(page->html.contains(QStringLiteral("href=\"#contents\"")));
    QVERIFY(document.contents()->html.contains(QStringLiteral("href=\"#%1\"").arg(page->id)));
}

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
    for (const char *name : {"Calcolo orvantis.hlp", "Orvantis analysis.hlp", "Calcul orvantis.hlp"}) {
        const QString copy = m_dir.filePath(QString::fromUtf8(name));
        QFile::remove(copy);
        QVERIFY(QFile::copy(QStringLiteral(ORV_RUNTIME_DIR "/") + QString::fromUtf8(name), copy));
    }
    FrameFixture fixture;
    auto frame = fixture.createFrame();
    QVERIFY(frame);
    QVERIFY(QMetaObject::invokeMethod(frame.get(), qPrintable(language + QStringLiteral("Click"))));

    if (entry == QLatin1String("Guida1")) {
        frame->Guida1Click();
    } else if (entry == QLatin1String("Esempi1") || entry == QLatin1String("Binomio1")) {
        QVERIFY(QMetaObject::invokeMethod(frame.get(), qPrintable(entry + QStringLiteral("Click"))));
        const char *window = entry == QLatin1String("Esempi1") ? "combina" : "binomio";
        auto *help = frame->findChild<QWidget *>(QLatin1String(window))->findChild<QToolButton *>(QStringLiteral("aiuto"));
        QVERIFY(help);
        help->click();
    } else {
        auto *fileMenu = frame->findChild<QMenu *>(QStringLiteral("Ambiente1"));
        fileMenu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(fileMenu));
        QAction *item = frame->findChild<QAction *>(entry);
        if (!item)
            item = frame->findChild<QMenu *>(entry)->menuAction();
        fileMenu->setActiveAction(item);
        QTest::keyClick(fileMenu, Qt::Key_F1);
        fileMenu->close();
    }

    QFile file(m_dir.filePath(frame->help().file()));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(frame->help().file()));
    const HelpDocument document = HelpDocument::parse(QString::fromUtf8(file.readAll()));
    QVERIFY(viewer() && viewer()->isVisible());
    QCOMPARE(viewer()->currentPageId(), page);
    QCOMPARE(viewer()->windowTitle(), document.page(page)->title);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
