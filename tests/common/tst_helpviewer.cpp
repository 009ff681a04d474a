// The help viewer and the Help that hands it the program's requests: pages,
// history, search, the links it follows or refuses, the pictures it shows,
// and pages too deep or too long to be shown whole.

#include "fifowatch.h"
#include "support/smallhelp.h"
#include "support/testenvironment.h"

#include "common/help.h"
#include "common/helpdocument.h"
#include "common/helpmarkup.h"
#include "common/helppagedocument.h"
#include "common/helpviewer.h"
#include "common/platform.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include <memory>

// Each test starts with a new environment and a new Help, and watches what the Help hands to the
// platform observer.
class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    // Creates the environment and Help for one test and installs the observer, whose openExternal
    // records each URL in m_opened and answers true.
    void init();
    // Removes the observer before destroying the Help, then the environment and its files.
    void cleanup();

    void viewerOpensTheTopicAskedFor();
    void missingFileOrTopicGetsASentence_data();
    void missingFileOrTopicGetsASentence();
    void aPipeNamedLikeTheHelpFileIsNotOpened();
    void linksNavigateWithBackAndForward();
    void escapeClosesTheViewer();
    void searchResultsLeadToMarkedPages();
    void searchAndMarksReadEntitiesAlike();
    void searchResultsQuoteInTheReadersLanguage_data();
    void searchResultsQuoteInTheReadersLanguage();
    void searchExcerptsStartAfterTheHeading();
    void titlesShowTheirEntitiesDecoded();
    void keyboardReachesSearchHistoryAndClose();
    void viewerSpeaksTheProgramsLanguage();
    void oneViewerServesEveryRequest();
    void viewerAnswersWhileAModalWindowIsOpen();
    void linksGoWhereTheirKindAllows_data();
    void linksGoWhereTheirKindAllows();
    void picturesComeOnlyFromTheHelpFolder_data();
    void picturesComeOnlyFromTheHelpFolder();
    void deepOrLongPagesAreShownInPartWithANote_data();
    void deepOrLongPagesAreShownInPartWithANote();
    void manyLargePicturesStayWithinTheBudget_data();
    void manyLargePicturesStayWithinTheBudget();

private:
    // Writes content to name inside the environment; a failed write fails the test through
    // QVERIFY.
    void writeHelpFile(const QString &name, const QByteArray &content);
    // Writes content as Example.hlp, points the Help at it in the given language, and opens its
    // contents page.
    void showHelp(const QByteArray &content, std::uint8_t language = Language::English);
    // The first top-level HelpViewer, or nullptr if none exists. A hidden viewer is still found.
    HelpViewer *viewer() const;
    // The viewer's text browser named "page"; it calls viewer() and does not check for null, so a
    // viewer must exist.
    QTextBrowser *page() const;

    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<Help> m_help;
    Platform::Observer m_observer;
    // URLs passed to openExternal during the current test, in order; linksGoWhereTheirKindAllows
    // compares it with the one expected.
    QList<QUrl> m_opened;
};

namespace {

// "memory" occurs on calc and degrees only, so a search for it counts 2 pages. The contents page
// only links to the others. The summer page writes "été" only as entities, and degrees holds
// capitals, an accented word and &amp;.
const QByteArray SearchHelp = R"(
<section id="contents" title="Contents">
  <p><a href="#calc">Calculator</a> <a href="#degrees">Angles</a></p>
</section>
<section id="calc" context="101" title="The calculator">
  <h1>The calculator</h1>
  <p>Type an expression and press <b>=</b>. The memory keeps its value.</p>
</section>
<section id="degrees" title="Angles">
  <p>Angles in degrees or radians. Perché not? The DEGREES key &amp; the memory.</p>
</section>
<section id="summer" title="Seasons">
  <p>In the &eacute;t&eacute; of the year.</p>
</section>
)";

// A page of one line, for the links and pictures under test.
QByteArray onePage(const QString &html)
{
    // The page's html goes in unescaped, so its markup reaches the viewer as written.
    return QStringLiteral("<section id=\"contents\" context=\"1\" title=\"Test\">%1</section>").arg(html).toUtf8();
}

// Joins times copies of piece; zero or fewer gives an empty string.
QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// An image of one color compresses to a small PNG even at a large size;
// manyLargePicturesStayWithinTheBudget relies on this and checks it.
QByteArray redPicture(int width = 64, int height = 64)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// False when the file cannot be opened or fewer bytes than content holds are written.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Whether any pixel of the page differs from its background.
bool showsAnything(QTextBrowser *page)
{
    const QImage shot = page->viewport()->grab().toImage();
    const QRgb background = shot.pixel(shot.width() - 1, shot.height() - 1);
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != background)
                return true;
        }
    }
    return false;
}

} // namespace

// Runs before each test, so no test sees another test's files, viewer or opened links.
void TestHelpViewer::init()
{
    m_environment = std::make_unique<TestEnvironment>();
    m_help = std::make_unique<Help>();
    m_opened.clear();
    m_observer.openExternal = [this](const QUrl &url) {
        m_opened.append(url);
        return true;
    };
    // Installed after m_opened is cleared, so only URLs of this test are recorded.
    Platform::setObserver(&m_observer);
}

void TestHelpViewer::cleanup()
{
    Platform::setObserver(nullptr);
    m_help.reset();
    m_environment.reset();
}

void TestHelpViewer::writeHelpFile(const QString &name, const QByteArray &content)
{
    QVERIFY(writeFile(m_environment->filePath(name), content));
}

void TestHelpViewer::showHelp(const QByteArray &content, std::uint8_t language)
{
    writeHelpFile(QStringLiteral("Example.hlp"), content);
    m_help->setFile(QStringLiteral("Example.hlp"), language);
    m_help->showContents();
}

HelpViewer *TestHelpViewer::viewer() const
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<HelpViewer *>(widget))
            return found;
    }
    return nullptr;
}

QTextBrowser *TestHelpViewer::page() const
{
    return viewer()->findChild<QTextBrowser *>(QStringLiteral("page"));
}

void TestHelpViewer::viewerOpensTheTopicAskedFor()
{
    writeHelpFile(QStringLiteral("Example.hlp"), SmallHelp);
    m_help->setFile(QStringLiteral("Example.hlp"), Language::English);
    // 101 is the topic number asked for; the test expects it to lead to the page whose id is calc.
    m_help->showTopic(101);
    HelpViewer *shown = viewer();
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->currentPageId(), QStringLiteral("calc"));
    QCOMPARE(shown->windowTitle(), QStringLiteral("Calculator page"));
    QVERIFY(shown->statusText().isEmpty());
    // With no status text, the status label is hidden.
    QVERIFY(!shown->findChild<QLabel *>(QStringLiteral("status"))->isVisible());
    m_help->showContents();
    QCOMPARE(shown->currentPageId(), QStringLiteral("contents"));
}

void TestHelpViewer::missingFileOrTopicGetsASentence_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("sentence");
    // Each row prepares all five files and names only one of them.
    QTest::newRow("no such file") << "Nowhere.hlp" << 101 << "The help file \"Nowhere.hlp\" is not in the working folder.";
    QTest::newRow("no such topic") << "Example.hlp" << 999 << "The help has no topic 999.";
    // A file without sections gets the same sentence as a missing file.
    QTest::newRow("file without pages") << "Empty.hlp" << 101 << "The help file \"Empty.hlp\" is not in the working folder.";
    QTest::newRow("a folder") << "Folder.hlp" << 101 << "The help file \"Folder.hlp\" cannot be read.";
    QTest::newRow("a file over 8 MB") << "Large.hlp" << 101
                                      << "The help file \"Large.hlp\" is larger than 8 MB and is not opened.";
}

void TestHelpViewer::missingFileOrTopicGetsASentence()
{
    QFETCH(QString, fileName);
    QFETCH(int, topic);
    QFETCH(QString, sentence);
    writeHelpFile(QStringLiteral("Example.hlp"), SmallHelp);
    writeHelpFile(QStringLiteral("Empty.hlp"), "no sections here");
    QVERIFY(QDir(m_environment->path()).mkdir(QStringLiteral("Folder.hlp")));
    // 8 MiB of blanks after SmallHelp, so the file is larger than 8 * 1024 * 1024 bytes.
    writeHelpFile(QStringLiteral("Large.hlp"), SmallHelp + QByteArray(8 * 1024 * 1024, ' '));
    m_help->setFile(fileName, Language::English);
    m_help->showTopic(topic);
    QCOMPARE(viewer()->shownText(), sentence);
    // When a sentence is shown, no page is current.
    QVERIFY(viewer()->currentPageId().isEmpty());
}

// Opening a pipe waits for a writer that may never come: the viewer would
// hang with the program.
void TestHelpViewer::aPipeNamedLikeTheHelpFileIsNotOpened()
{
    FifoWatch pipe(m_environment->filePath(QStringLiteral("Pipe.hlp")));
    QVERIFY(pipe.made());
    m_help->setFile(QStringLiteral("Pipe.hlp"), Language::English);
    m_help->showContents();
    QCOMPARE(viewer()->shownText(), QStringLiteral("The help file \"Pipe.hlp\" cannot be read."));
    // The file must be refused without being opened, not opened and then rejected.
    QVERIFY(!pipe.wasOpened());
}

void TestHelpViewer::linksNavigateWithBackAndForward()
{
    showHelp(SmallHelp);
    HelpViewer *shown = viewer();
    auto *back = shown->findChild<QToolButton *>(QStringLiteral("back"));
    auto *forward = shown->findChild<QToolButton *>(QStringLiteral("forward"));
    // Only the contents page is in the history, so back starts disabled.
    QVERIFY(!back->isEnabled());

    // Emitting anchorClicked stands in for a click on a link to #calc.
    emit page()->anchorClicked(QUrl(QStringLiteral("#calc")));
    QCOMPARE(shown->currentPageId(), QStringLiteral("calc"));
    QVERIFY(back->isEnabled());
    back->click();
    QCOMPARE(shown->currentPageId(), QStringLiteral("contents"));
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(shown->currentPageId(), QStringLiteral("calc"));
    // Forward goes back to calc, the last page in the history, so forward is disabled again.
    QVERIFY(!forward->isEnabled());
}

void TestHelpViewer::escapeClosesTheViewer()
{
    showHelp(SmallHelp);
    QTest::keyClick(viewer(), Qt::Key_Escape);
    // The viewer is hidden, not destroyed, so viewer() still finds it.
    QVERIFY(!viewer()->isVisible());
}

void TestHelpViewer::searchResultsLeadToMarkedPages()
{
    showHelp(SearchHelp);
    HelpViewer *shown = viewer();
    auto *field = shown->findChild<QLineEdit *>(QStringLiteral("search"));
    // The search is typed in capitals while the pages write "memory", so the search ignores case.
    QTest::keyClicks(field, QStringLiteral("Memory"));
    QTest::keyClick(field, Qt::Key_Return);
    // The results page is not a page of the help, so no id is current.
    QVERIFY(shown->currentPageId().isEmpty());
    QVERIFY(shown->shownText().contains(QStringLiteral("The calculator")));
    QVERIFY(shown->shownText().contains(QStringLiteral("The memory keeps its value")));

    emit page()->anchorClicked(QUrl(QStringLiteral("#degrees")));
    QCOMPARE(shown->currentPageId(), QStringLiteral("degrees"));
    // Only a page opened from the results is marked, with the text as the page writes it.
    QCOMPARE(shown->highlightedTexts(), QStringList {QStringLiteral("memory")});

    // Back to the results, and a page reached by an ordinary link is not marked.
    shown->findChild<QToolButton *>(QStringLiteral("back"))->click();
    // The first step back returns to the results and the second to contents.
    QVERIFY(shown->currentPageId().isEmpty());
    shown->findChild<QToolButton *>(QStringLiteral("back"))->click();
    QCOMPARE(shown->currentPageId(), QStringLiteral("contents"));
    emit page()->anchorClicked(QUrl(QStringLiteral("#calc")));
    // calc contains "memory", but it was reached by an ordinary link, so nothing is marked.
    QVERIFY(shown->highlightedTexts().isEmpty());
}

// The search reads a page as the viewer shows it, entities and all, so what
// it finds is what the marks show.
void TestHelpViewer::searchAndMarksReadEntitiesAlike()
{
    showHelp(SearchHelp);
    // "ete" without accents finds the page that writes "été" as &eacute;t&eacute;, and the excerpt
    // shows the text decoded.
    viewer()->search(QStringLiteral("ete"));
    QVERIFY(viewer()->shownText().contains(QStringLiteral("Seasons")));
    QVERIFY(viewer()->shownText().contains(QStringLiteral("In the été of the year.")));
    emit page()->anchorClicked(QUrl(QStringLiteral("#summer")));
    QCOMPARE(viewer()->currentPageId(), QStringLiteral("summer"));
    // The mark shows the accented text of the page, not the term as typed.
    QCOMPARE(viewer()->highlightedTexts(), QStringList {QStringLiteral("été")});
}

void TestHelpViewer::searchResultsQuoteInTheReadersLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("nothing");
    // The three languages quote the term in different ways, French with spaces inside its marks
    // and before the colon.
    QTest::newRow("Italian, «…»") << int(Language::Italian) << "Ricerca: «memory»"
                                  << "Pagine che contengono «memory»: 2" << "Nessuna pagina contiene «none».";
    QTest::newRow("English, “…”") << int(Language::English) << "Search: “memory”"
                                  << "Pages that contain “memory”: 2" << "No page contains “none”.";
    QTest::newRow("French, « … »") << int(Language::French) << "Recherche : « memory »"
                                   << "Pages qui contiennent « memory » : 2" << "Aucune page ne contient « none ».";
    // Language::Loaded gets the English texts.
    QTest::newRow("a loaded language, English") << int(Language::Loaded) << "Search: “memory”"
                                                << "Pages that contain “memory”: 2" << "No page contains “none”.";
}

void TestHelpViewer::searchResultsQuoteInTheReadersLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, heading);
    QFETCH(QString, count);
    QFETCH(QString, nothing);
    // The language is passed as an int in the data table and cast back to std::uint8_t.
    showHelp(SearchHelp, std::uint8_t(language));
    viewer()->search(QStringLiteral("memory"));
    const QStringList lines = viewer()->shownText().split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 2);
    QCOMPARE(lines.at(0), heading);
    QCOMPARE(lines.at(1), count);
    viewer()->search(QStringLiteral("none"));
    // value(1) gives an empty string rather than failing if the results page has only one line.
    QCOMPARE(viewer()->shownText().split(QLatin1Char('\n')).value(1), nothing);
}

// Each result shows the page's title and then its words around the first
// one found, starting after the heading that repeats the title.
void TestHelpViewer::searchExcerptsStartAfterTheHeading()
{
    showHelp(SearchHelp);
    viewer()->search(QStringLiteral("expression"));
    const QStringList lines = viewer()->shownText().split(QLatin1Char('\n'));
    const qsizetype title = lines.indexOf(QStringLiteral("The calculator"));
    QVERIFY(title > 0);
    QCOMPARE(lines.value(title + 1),
             QStringLiteral("Type an expression and press =. The memory keeps its value."));
}

void TestHelpViewer::titlesShowTheirEntitiesDecoded()
{
    showHelp("<section id=\"contents\" title=\"Tom &amp; Jerry &eacute;t&eacute;\"><p>x</p></section>");
    // Entities in the title attribute are decoded before the title becomes the window title.
    QCOMPARE(viewer()->windowTitle(), QStringLiteral("Tom & Jerry été"));
}

void TestHelpViewer::keyboardReachesSearchHistoryAndClose()
{
    showHelp(SearchHelp);
    HelpViewer *shown = viewer();
    // Key presses go to the focused widget, so the window must be active first.
    QVERIFY(QTest::qWaitForWindowActive(shown));
    auto *field = shown->findChild<QLineEdit *>(QStringLiteral("search"));

    emit page()->anchorClicked(QUrl(QStringLiteral("#calc")));
    page()->setFocus();
    // Alt+Left goes back, Alt+Right goes forward and Alt+Home opens contents.
    QTest::keyClick(page(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(shown->currentPageId(), QStringLiteral("contents"));
    QTest::keyClick(page(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(shown->currentPageId(), QStringLiteral("calc"));
    QTest::keyClick(page(), Qt::Key_Home, Qt::AltModifier);
    QCOMPARE(shown->currentPageId(), QStringLiteral("contents"));

    // Ctrl+F moves the focus to the search field.
    QTest::keyClick(page(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, QStringLiteral("radians"));
    // Enter on the keypad searches, as Return does in searchResultsLeadToMarkedPages.
    QTest::keyClick(field, Qt::Key_Enter);
    QVERIFY(shown->shownText().contains(QStringLiteral("Angles")));
    // Escape in the search field closes the whole viewer.
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!shown->isVisible());
}

void TestHelpViewer::viewerSpeaksTheProgramsLanguage()
{
    showHelp(SearchHelp, Language::Italian);
    // The field is looked up once and checked again after the change of language, so the same
    // widget is retranslated.
    auto *field = viewer()->findChild<QLineEdit *>(QStringLiteral("search"));
    QCOMPARE(field->placeholderText(), QStringLiteral("Cerca nella guida (Ctrl+F)"));
    m_help->setFile(QStringLiteral("Example.hlp"), Language::French);
    // Setting the file again with another language and opening contents changes the texts of the
    // viewer already open.
    m_help->showContents();
    QCOMPARE(field->placeholderText(), QStringLiteral("Rechercher dans l'aide (Ctrl+F)"));
    // A refused link in French gives the refusal in French in the status line.
    emit page()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    QCOMPARE(viewer()->statusText(),
             QStringLiteral("Non ouvert : file:///etc/passwd. Seules les pages de cette aide, les pages web et "
                            "les adresses e-mail s'ouvrent."));
}

void TestHelpViewer::oneViewerServesEveryRequest()
{
    showHelp(SmallHelp);
    HelpViewer *first = viewer();
    m_help->showTopic(101);
    // Counts every top-level HelpViewer, hidden or shown; a second request must reuse the first.
    int viewers = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        viewers += qobject_cast<HelpViewer *>(widget) ? 1 : 0;
    QCOMPARE(viewers, 1);
    QCOMPARE(viewer(), first);
    QCOMPARE(first->currentPageId(), QStringLiteral("calc"));
}

// The calculator is modal; the help it opens must still take clicks.
void TestHelpViewer::viewerAnswersWhileAModalWindowIsOpen()
{
    writeHelpFile(QStringLiteral("Example.hlp"), SmallHelp);
    m_help->setFile(QStringLiteral("Example.hlp"), Language::English);
    // A modal dialog that stays on top, in the part of the calculator.
    auto calculator = std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    calculator->setModal(true);
    calculator->show();
    QVERIFY(QTest::qWaitForWindowExposed(calculator.get()));
    m_help->showTopic(101);
    HelpViewer *shown = viewer();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    auto *contents = shown->findChild<QToolButton *>(QStringLiteral("contents"));
    // The click is sent to the viewer's window at the center of its contents button, mapped from
    // the button to the viewer.
    QTest::mouseClick(shown->windowHandle(), Qt::LeftButton, {}, contents->mapTo(shown, contents->rect().center()));
    QCOMPARE(shown->currentPageId(), QStringLiteral("contents"));
    // In front of a window that stays on top, and only while it is there.
    QVERIFY(shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    calculator.reset();
    // A new request after the dialog is gone clears the stay-on-top flag again.
    m_help->showTopic(101);
    QVERIFY(!shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestHelpViewer::linksGoWhereTheirKindAllows_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("pageAfter");
    QTest::addColumn<QString>("status");
    // %1 is the link as written, or its first 100 characters and an ellipsis when it is longer.
    const QString refused = QStringLiteral(
        "Not opened: %1. Only pages of this help, web pages and e-mail addresses are opened.");
    QTest::newRow("a page of the help") << "#other" << "" << "other" << "";
    // A web link goes to openExternal with its query and fragment, and the viewer stays on
    // contents.
    QTest::newRow("a web page") << "http://example.org/page?x=1#part" << "http://example.org/page?x=1#part"
                                << "contents" << "";
    QTest::newRow("a secure web page") << "https://example.org/" << "https://example.org/" << "contents" << "";
    QTest::newRow("an e-mail address") << "mailto:someone@example.org" << "mailto:someone@example.org"
                                       << "contents" << "";
    // QUrl writes a scheme in lower case, so the URL handed on is https in small letters.
    QTest::newRow("a scheme in capitals") << "HTTPS://example.org/" << "https://example.org/" << "contents" << "";
    QTest::newRow("a local file") << "file:///etc/passwd" << "" << "contents"
                                  << refused.arg("file:///etc/passwd");
    QTest::newRow("a program by its path") << "/usr/bin/xterm" << "" << "contents" << refused.arg("/usr/bin/xterm");
    // A relative name is refused too, even though it would lie beside the help file.
    QTest::newRow("a file beside the help") << "other.html" << "" << "contents" << refused.arg("other.html");
    QTest::newRow("a script") << "javascript:alert(1)" << "" << "contents" << refused.arg("javascript:alert(1)");
    QTest::newRow("a scheme of its own") << "custom-scheme:run" << "" << "contents"
                                         << refused.arg("custom-scheme:run");
    QTest::newRow("another protocol") << "ftp://example.org/file" << "" << "contents"
                                      << refused.arg("ftp://example.org/file");
    // The scheme is http, but with no host the link is refused.
    QTest::newRow("a web scheme without a host") << "http:/etc/passwd" << "" << "contents"
                                                 << refused.arg("http:/etc/passwd");
    // 11 characters of scheme and 200 x's give 211 characters, so the status shows the first 100
    // and "…".
    const QString longScript = QStringLiteral("javascript:") + QString(200, u'x');
    QTest::newRow("a long link is cut in the status line")
        << longScript << "" << "contents" << refused.arg(longScript.left(100) + QStringLiteral("…"));
}

// The link is followed as a reader follows it: Tab selects it, Enter opens it.
void TestHelpViewer::linksGoWhereTheirKindAllows()
{
    QFETCH(QString, href);
    QFETCH(QString, opened);
    QFETCH(QString, pageAfter);
    QFETCH(QString, status);
    // The href is HTML-escaped so that quotes and ampersands in it stay inside the attribute.
    const QString link = QStringLiteral("<p><a href=\"%1\">the link</a></p>").arg(href.toHtmlEscaped());
    showHelp(onePage(link) + "<section id=\"other\" title=\"Other\"><p>Other page</p></section>");
    QVERIFY(QTest::qWaitForWindowActive(viewer()));
    page()->setFocus();
    // Tab in a text browser moves to the next link and selects its text, which the next line
    // checks.
    QTest::keyClick(page(), Qt::Key_Tab);
    QCOMPARE(page()->textCursor().selectedText(), QStringLiteral("the link"));
    QTest::keyClick(page(), Qt::Key_Return);

    // Either nothing was handed to openExternal or exactly the one URL expected.
    QCOMPARE(m_opened, opened.isEmpty() ? QList<QUrl> {} : QList<QUrl> {QUrl(opened)});
    QCOMPARE(viewer()->currentPageId(), pageAfter);
    QCOMPARE(viewer()->statusText(), status);
    // The status label is visible only when there is status text.
    QCOMPARE(viewer()->findChild<QLabel *>(QStringLiteral("status"))->isVisible(), !status.isEmpty());
}

void TestHelpViewer::picturesComeOnlyFromTheHelpFolder_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("shown");
    const QString picture = QStringLiteral("<img src=\"%1\">");
    // A table cell of fixed size with the picture as background, so only the background can draw
    // anything.
    const QString background =
        QStringLiteral("<table width=\"200\" height=\"100\"><tr><td background=\"%1\"></td></tr></table>");
    QTest::newRow("a picture in the help folder") << picture.arg("red.png") << true;
    QTest::newRow("a picture in a folder below it") << picture.arg("sub/red.png") << true;
    QTest::newRow("a background in the help folder") << background.arg("red.png") << true;
    // Pictures built into the program load from qrc: or the short ":/" form.
    QTest::newRow("the program's own picture") << picture.arg("qrc:/pictures/destra.png") << true;
    QTest::newRow("the program's own picture, short form") << picture.arg(":/pictures/destra.png") << true;
    QTest::newRow("a picture beside the folder") << picture.arg("../outside/red.png") << false;
    QTest::newRow("a picture by its full path outside") << picture.arg("%OUTSIDE%/red.png") << false;
    QTest::newRow("a file URL outside") << picture.arg("file://%OUTSIDE%/red.png") << false;
    QTest::newRow("a link in the folder that leads outside") << picture.arg("link.png") << false;
    QTest::newRow("a background outside") << background.arg("../outside/red.png") << false;
    QTest::newRow("a pipe in the folder") << picture.arg("pipe.png") << false;
    QTest::newRow("a folder") << picture.arg("folder.png") << false;
    // A valid PNG followed by MaxResourceSize zero bytes, so the file is over the size limit
    // though the picture at its start decodes.
    QTest::newRow("a picture over the size limit") << picture.arg("large.png") << false;
    // The file is small, but the picture is one pixel wider than MaxImageSide.
    QTest::newRow("a picture wider than the limit") << picture.arg("wide.png") << false;
    QTest::newRow("a web address") << picture.arg("http://127.0.0.1:9/red.png") << false;
}

// The help file lies in help/; outside/ beside it holds what no page may
// show. A pipe in help/ must not even be opened.
void TestHelpViewer::picturesComeOnlyFromTheHelpFolder()
{
    QFETCH(QString, html);
    QFETCH(bool, shown);
    QDir root(m_environment->path());
    // folder.png is a folder with a picture's name.
    QVERIFY(root.mkpath(QStringLiteral("help/sub")) && root.mkpath(QStringLiteral("help/folder.png"))
            && root.mkpath(QStringLiteral("outside")));
    const QByteArray red = redPicture();
    QVERIFY(writeFile(root.filePath(QStringLiteral("help/red.png")), red));
    QVERIFY(writeFile(root.filePath(QStringLiteral("help/sub/red.png")), red));
    QVERIFY(writeFile(root.filePath(QStringLiteral("outside/red.png")), red));
    QVERIFY(writeFile(root.filePath(QStringLiteral("help/large.png")),
                      red + QByteArray(HelpPageDocument::MaxResourceSize, '\0')));
    QVERIFY(writeFile(root.filePath(QStringLiteral("help/wide.png")), redPicture(HelpPageDocument::MaxImageSide + 1, 8)));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("outside/red.png")), root.filePath(QStringLiteral("help/link.png"))));
    FifoWatch pipe(root.filePath(QStringLiteral("help/pipe.png")));
    QVERIFY(pipe.made());

    // %OUTSIDE% becomes the absolute path of outside/, for the rows that name it by full path or
    // file URL.
    const QString page = QString(html).replace(QLatin1String("%OUTSIDE%"), root.filePath(QStringLiteral("outside")));
    QVERIFY(writeFile(root.filePath(QStringLiteral("help/Example.hlp")), onePage(page)));
    // The help file is in help/, which makes help/ the folder pictures may come from.
    m_help->setFile(QStringLiteral("help/Example.hlp"), Language::English);
    m_help->showContents();
    QVERIFY(QTest::qWaitForWindowExposed(viewer()));
    QCOMPARE(showsAnything(this->page()), shown);
    // Even a page that names the pipe must not open it.
    QVERIFY(!pipe.wasOpened());
}

void TestHelpViewer::deepOrLongPagesAreShownInPartWithANote_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("words");
    // The status sentence expected whenever the nesting limits flattened part of the page.
    const QString deep = QStringLiteral("This page is nested too deeply: part of it is shown without its structure.");
    const QString cell = QStringLiteral("<table border=\"1\"><tr><td>");
    QTest::newRow("20 tables inside each other, 720 bytes")
        << repeated(QStringLiteral("<table><tr><td>x"), 20) + repeated(QStringLiteral("</td></tr></table>"), 20)
               + QStringLiteral("<p>end of page</p>")
        << deep << "end of page";
    QTest::newRow("3000 tables") << repeated(cell, 3000) + QStringLiteral("end of page") << deep << "end of page";
    QTest::newRow("3000 lists") << repeated(QStringLiteral("<ul><li>"), 3000) + QStringLiteral("end of page")
                                << deep << "end of page";
    QTest::newRow("a page longer than the limit")
        << repeated(QStringLiteral("<p>Ten words to a paragraph, and a paragraph after another.</p>"), 8000)
               + QStringLiteral("<p>end of page</p>")
        << "This page is too long: only its beginning is shown." << "Ten words to a paragraph";
    // 8 tables inside each other are within the limits, so no note is shown and the page keeps its
    // structure.
    QTest::newRow("8 tables are shown whole") << repeated(cell, 8) + QStringLiteral("end of page") << ""
                                              << "end of page";
}

void TestHelpViewer::deepOrLongPagesAreShownInPartWithANote()
{
    QFETCH(QString, html);
    QFETCH(QString, status);
    QFETCH(QString, words);
    showHelp(onePage(html));
    QVERIFY(QTest::qWaitForWindowExposed(viewer()));
    // Grabbing the viewport makes the browser lay out and paint the page within the test.
    page()->viewport()->grab();
    QCOMPARE(viewer()->currentPageId(), QStringLiteral("contents"));
    QCOMPARE(viewer()->statusText(), status);
    QVERIFY(viewer()->shownText().contains(words));
}

void TestHelpViewer::manyLargePicturesStayWithinTheBudget_data()
{
    QTest::addColumn<bool>("sameName");
    QTest::newRow("200 times the same name") << true;
    // Each name adds a different query to the same file, so the 200 URLs differ but lead to one
    // file.
    QTest::newRow("200 names, one file behind them") << false;
}

// One small file that declares the largest size, 4096 x 4096 (64 MB
// decoded), named 200 times: the page opens at once, decodes the file
// once, shows at most MaxPictures of them, and says so. ctest's timeout
// turns a freeze into a failure.
void TestHelpViewer::manyLargePicturesStayWithinTheBudget()
{
    QFETCH(bool, sameName);
    QDir root(m_environment->path());
    QVERIFY(root.mkpath(QStringLiteral("help")));
    const QByteArray large = redPicture(HelpPageDocument::MaxImageSide, HelpPageDocument::MaxImageSide);
    // The picture must be small on disk, so only its decoded size can run over the budget.
    QVERIFY(large.size() < 200 * 1024);
    QVERIFY(writeFile(root.filePath(QStringLiteral("help/large.png")), large));
    QString html;
    for (int i = 0; i < 200; ++i)
        html += sameName ? QStringLiteral("<img src=\"large.png\">") : QStringLiteral("<img src=\"large.png?%1\">").arg(i);
    html += QStringLiteral("<p>end of page</p>");
    QVERIFY(writeFile(root.filePath(QStringLiteral("help/Example.hlp")), onePage(html)));
    m_help->setFile(QStringLiteral("help/Example.hlp"), Language::English);
    m_help->showContents();
    QVERIFY(QTest::qWaitForWindowExposed(viewer()));
    page()->viewport()->grab();

    // The test expects the browser's document to be a HelpPageDocument, which counts decoded
    // pixels.
    auto *document = static_cast<HelpPageDocument *>(page()->document());
    // The decoded pixels reach MaxPagePixels exactly, and the rest of the pictures are not
    // decoded.
    QCOMPARE(document->decodedPixels(), HelpPageDocument::MaxPagePixels);
    // The number of img tags left in the page is MaxPictures.
    QCOMPARE(page()->toHtml().count(QLatin1String("<img")), HelpMarkup::MaxPictures);
    QCOMPARE(viewer()->statusText(),
             QStringLiteral("Some pictures of this page are not shown: there are too many of them, or they are too "
                            "large."));
    // The text after the pictures is still shown.
    QVERIFY(viewer()->shownText().contains(QLatin1String("end of page")));
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
