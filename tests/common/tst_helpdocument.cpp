// The help file as a document: its pages, the text a reader sees of them,
// the search, and reading the file from the disk.

#include "fifowatch.h"
#include "support/smallhelp.h"
#include "support/testenvironment.h"

#include "common/helpdocument.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

// Each row gets a new TestEnvironment from init. The read tests write their files with writeFile
// and then pass bare names such as "Small.hlp" to HelpDocument::read.
class TestHelpDocument : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void documentSplitsIntoPages();
    void sectionsAreFoundAsWritten_data();
    void sectionsAreFoundAsWritten();
    void contentsIsTheNamedPageOrTheFirst();
    void largePagesAreKeptWhole();
    void plainTextReadsEntitiesAsTheViewer_data();
    void plainTextReadsEntitiesAsTheViewer();
    void titlesDecodeTheirEntities_data();
    void titlesDecodeTheirEntities();
    void searchFindsThePagesWithEveryWord_data();
    void searchFindsThePagesWithEveryWord();
    void excerptsStartAfterTheHeading_data();
    void excerptsStartAfterTheHeading();
    void readSaysWhyAFileHasNoPages_data();
    void readSaysWhyAFileHasNoPages();
    void aPipeNamedLikeTheHelpFileIsNotOpened();

private:
    // Returns the full path, or an empty string if the open or the write falls short.
    QString writeFile(const QString &name, const QByteArray &content);

    std::unique_ptr<TestEnvironment> m_environment;
};

namespace {

// Four pages. The contents page links to calc and degrees, so words from its link texts find it
// too. calc carries context 101. degrees holds "Perché", "DEGREES" and an escaped ampersand.
// summer reaches "été", π and the ellipsis only through entities.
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
<section id="summer" title="Seasons">
  <p>In the &eacute;t&eacute; of the year &pi; is still 3.14&hellip;</p>
</section>
)";

// Keeps the order of pages(), so every comparison also checks the order of the pages.
QStringList pageIds(const HelpDocument &document)
{
    QStringList ids;
    for (const HelpPage &page : document.pages())
        ids.append(page.id);
    return ids;
}

} // namespace

void TestHelpDocument::init()
{
    m_environment = std::make_unique<TestEnvironment>();
}

void TestHelpDocument::cleanup()
{
    m_environment.reset();
}

QString TestHelpDocument::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(m_environment->filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return file.fileName();
}

void TestHelpDocument::documentSplitsIntoPages()
{
    const HelpDocument document = HelpDocument::parse(QString::fromUtf8(SmallHelp));
    QCOMPARE(pageIds(document), QStringList({"contents", "calc"}));
    QCOMPARE(document.problem(), HelpDocument::Problem::None);
    const HelpPage *calc = document.pageForContext(101);
    QVERIFY(calc);
    QCOMPARE(calc->id, QStringLiteral("calc"));
    QCOMPARE(calc->title, QStringLiteral("Calculator page"));
    // The html is exactly the text between the start and end tags, with the leading newline and
    // the indentation kept.
    QCOMPARE(calc->html, QStringLiteral("\n  <p>Keys and memory. <a href=\"#contents\">Back to contents</a></p>\n"));
    // Contexts 0 and 702 belong to no page, so both lookups must give null.
    QVERIFY(!document.pageForContext(0));
    QVERIFY(!document.pageForContext(702));
}

void TestHelpDocument::sectionsAreFoundAsWritten_data()
{
    // Each row gives the source text, the page ids expected in order, and each page's html.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("htmls");
    QTest::newRow("a comment is no page")
        << "<!-- every <section> is a page -->\n<section id=\"a\">A</section>" << QStringList {"a"}
        << QStringList {"A"};
    // The "</section>" inside the comment is skipped, so the page runs on to the real end tag and
    // keeps the comment in its html.
    QTest::newRow("a comment in a page does not close it")
        << "<section id=\"a\">A<!-- </section> -->B</section>" << QStringList {"a"}
        << QStringList {"A<!-- </section> -->B"};
    QTest::newRow("tags in any case, end tag with blanks")
        << "<SECTION ID=\"a\">A</Section ><Section\nid='b'>B</SECTION\n>" << QStringList {"a", "b"}
        << QStringList {"A", "B"};
    QTest::newRow("a bare attribute value") << "<section id=a title=T>A</section>" << QStringList {"a"}
                                            << QStringList {"A"};
    QTest::newRow("a longer tag name is no section")
        << "<sections id=\"x\">X</sections><section id=\"a\">A</section>" << QStringList {"a"} << QStringList {"A"};
    QTest::newRow("an attribute ending in id is not the id")
        << "<section data-id=\"x\" id=\"a\">A</section>" << QStringList {"a"} << QStringList {"A"};
    // a closes normally; b is never closed, so b and c, which follows it, are both dropped.
    QTest::newRow("a section never closed ends the pages")
        << "<section id=\"a\">A</section><section id=\"b\">B<section id=\"c\">C" << QStringList {"a"}
        << QStringList {"A"};
    // Nesting is not tracked: the first end tag, after B, closes a. The trailing "C</section>"
    // then lies outside any section and is ignored.
    QTest::newRow("the first end tag closes the page")
        << "<section id=\"a\">A<section id=\"b\">B</section>C</section>" << QStringList {"a"}
        << QStringList {"A<section id=\"b\">B"};
    QTest::newRow("text outside the sections is ignored")
        << "before<section id=\"a\">A</section>between</section>after" << QStringList {"a"} << QStringList {"A"};
    QTest::newRow("no sections") << "plain text, no pages" << QStringList {} << QStringList {};
}

void TestHelpDocument::sectionsAreFoundAsWritten()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, htmls);
    const HelpDocument document = HelpDocument::parse(text);
    QCOMPARE(pageIds(document), pages);
    QStringList found;
    for (const HelpPage &page : document.pages())
        found.append(page.html);
    QCOMPARE(found, htmls);
}

void TestHelpDocument::contentsIsTheNamedPageOrTheFirst()
{
    // contents() gives the page whose id is "contents", otherwise the first page, and null with
    // the problem NoPages when there are no pages.
    QCOMPARE(HelpDocument::parse(QString::fromUtf8(SmallHelp)).contents()->id, QStringLiteral("contents"));
    const auto unnamed = HelpDocument::parse(QStringLiteral("<section id=\"a\">A</section><section id=\"b\">B</section>"));
    QCOMPARE(unnamed.contents()->id, QStringLiteral("a"));
    const auto none = HelpDocument::parse(QStringLiteral("plain text, no pages"));
    QVERIFY(!none.contents());
    QCOMPARE(none.problem(), HelpDocument::Problem::NoPages);
}

// A page of ten million characters between two small ones, more than a
// regular expression's match limit allows: every page is found and the
// large one is whole.
void TestHelpDocument::largePagesAreKeptWhole()
{
    const QString paragraph = QStringLiteral("<p>A paragraph of some words.</p>");
    // The paragraph is 33 characters long. 10,000,000 / 33 gives 303,030, and the +1 makes 303,031
    // paragraphs, or 10,000,023 characters, just over ten million.
    const qsizetype paragraphs = 10'000'000 / paragraph.size() + 1;
    QString large;
    // Reserving once keeps the loop of appends from reallocating again and again.
    large.reserve(paragraphs * paragraph.size());
    for (qsizetype i = 0; i < paragraphs; ++i)
        large += paragraph;
    const HelpDocument document = HelpDocument::parse(QStringLiteral("<section id=\"first\">1</section>")
                                                      + QStringLiteral("<section id=\"large\">") + large
                                                      + QStringLiteral("</section><section id=\"last\">3</section>"));
    QCOMPARE(pageIds(document), QStringList({"first", "large", "last"}));
    // The page's html must have exactly the length of the text put between its tags.
    QCOMPARE(document.page(QStringLiteral("large"))->html.size(), large.size());
}

void TestHelpDocument::plainTextReadsEntitiesAsTheViewer_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    // Inline tags such as sup and b join their text to the word around them, while block tags such
    // as p put a blank between words.
    QTest::newRow("tags inside a word leave nothing, blocks part words")
        << "<p>n<sup>k</sup> and <b>2</b>!</p><p>next</p>" << "nk and 2! next";
    QTest::newRow("the five of XML") << "&lt;=&gt; &amp; &quot;a&quot; &apos;b&apos;" << "<=> & \"a\" 'b'";
    QTest::newRow("named entities beyond them") << "&eacute;t&eacute; &pi; &hellip; &times; &laquo;x&raquo;"
                                                << "été π … × «x»";
    QTest::newRow("numbers, decimal and hexadecimal") << "&#960; &#x3C0; &#X3c0;" << "π π π";
    QTest::newRow("a no-break space is a blank") << "a&nbsp;b" << "a b";
    // An entity name not in the table, and an ampersand with no name after it, both stay exactly
    // as written.
    QTest::newRow("an unknown name stays as written") << "&unknown; & alone" << "&unknown; & alone";
    QTest::newRow("white space collapses") << "  a \n\t b  " << "a b";
    QTest::newRow("table cells part words") << "<table><tr><td>1</td><td>2</td></tr></table>" << "1 2";
    QTest::newRow("a picture is a blank") << "a<img src=\"missing.png\">b" << "a b";
    // A comment adds neither text nor a blank, so the letters on either side join into "ab".
    QTest::newRow("comments show nothing") << "a<!-- hidden -->b" << "ab";
}

void TestHelpDocument::plainTextReadsEntitiesAsTheViewer()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(HelpDocument::plainText(html), text);
}

void TestHelpDocument::titlesDecodeTheirEntities_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "title=\"The calculator\"" << "The calculator";
    QTest::newRow("ampersand") << "title=\"Tom &amp; Jerry\"" << "Tom & Jerry";
    QTest::newRow("named and numeric") << "title=\"L'&eacute;t&eacute; &#960;\"" << "L'été π";
    QTest::newRow("escaped tags are text") << "title=\"&lt;b&gt;bold&lt;/b&gt;\"" << "<b>bold</b>";
    // Inside a quoted attribute a bare "<" is an ordinary character and does not start a tag.
    QTest::newRow("a bare less-than is a character") << "title=\"a < b\"" << "a < b";
    QTest::newRow("in single quotes") << "title='x &amp; y'" << "x & y";
    QTest::newRow("blanks collapse") << "title=\"  a \t  b \"" << "a b";
    // The string holds the no-break character itself, not its entity, and it must still collapse
    // to an ordinary blank.
    QTest::newRow("a no-break space is a blank") << "title=\"a\u00a0b\"" << "a b";
    QTest::newRow("accented words as written") << "title=\"L'été è già qui\"" << "L'été è già qui";
}

void TestHelpDocument::titlesDecodeTheirEntities()
{
    QFETCH(QString, attribute);
    QFETCH(QString, title);
    // The row's attribute is substituted for %1 in a one-page document, and its decoded value must
    // become the page title.
    const auto document = HelpDocument::parse(QStringLiteral("<section id=\"a\" %1>A</section>").arg(attribute));
    QCOMPARE(document.pages().size(), 1);
    QCOMPARE(document.pages().first().title, title);
}

void TestHelpDocument::searchFindsThePagesWithEveryWord_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("pages");
    // Hits come in the order of the pages in the document.
    QTest::newRow("one word on two pages") << "memory" << QStringList {"calc", "degrees"};
    QTest::newRow("every word must be there") << "memory degrees" << QStringList {"degrees"};
    QTest::newRow("case does not matter") << "MeMoRy" << QStringList {"calc", "degrees"};
    // "perche" finds "Perché", so letters are compared without their accents.
    QTest::newRow("accents do not matter") << "perche" << QStringList {"degrees"};
    // contents matches through its link text "Calculator"; calc matches only through its title.
    QTest::newRow("a title counts") << "calculator" << QStringList {"contents", "calc"};
    QTest::newRow("part of a word") << "radian" << QStringList {"degrees"};
    QTest::newRow("a named entity is its character") << "été" << QStringList {"summer"};
    // Entities are decoded before matching, so the letters of an entity's name are not searchable
    // text.
    QTest::newRow("an entity's name is not text") << "eacute" << QStringList {};
    QTest::newRow("a Greek letter from an entity") << "π" << QStringList {"summer"};
    // Markup is stripped before matching, so attribute names such as href find nothing.
    QTest::newRow("tags are not text") << "href" << QStringList {};
    // A query of blanks alone has no words and matches no page, not every page.
    QTest::newRow("no words") << "   " << QStringList {};
}

void TestHelpDocument::searchFindsThePagesWithEveryWord()
{
    QFETCH(QString, query);
    QFETCH(QStringList, pages);
    const HelpDocument document = HelpDocument::parse(QString::fromUtf8(SearchHelp));
    QStringList found;
    // hit.page points into document, which outlives this loop.
    for (const HelpSearchHit &hit : document.search(query))
        found.append(hit.page->id);
    QCOMPARE(found, pages);
}

void TestHelpDocument::excerptsStartAfterTheHeading_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("excerpt");
    QTest::newRow("a word of the first paragraph")
        << "<h1>Memory and keys</h1><p>The memory keeps a value.</p>" << "memory" << "The memory keeps a value.";
    // The page still matches, through its title "Memory and keys", but because the word occurs
    // only in the h1 heading the excerpt is empty.
    QTest::newRow("a word only in the heading")
        << "<h1>Memory and keys</h1><p>The keys.</p>" << "memory" << "";
    // The excerpt begins a few words before the match and ends at a word boundary, and each cut
    // end is marked with "…".
    QTest::newRow("a word far into the page, cut at both ends")
        << "<h1>Title</h1><p>One two three four five six seven eight nine ten eleven twelve thirteen fourteen "
           "fifteen: here is the word memory and after it the words go on for a good while, longer than the "
           "excerpt keeps, so that its end is cut where a word ends.</p>"
        << "memory"
        << "… thirteen fourteen fifteen: here is the word memory and after it the words go on for a good while, "
           "longer than the excerpt keeps, so that its end is cut where a …";
    // Only the first-level heading is left out; h2 text is part of the excerpt.
    QTest::newRow("a second-level heading is text")
        << "<h1>Title</h1><h2>Memory</h2><p>Keys.</p>" << "memory" << "Memory Keys.";
}

void TestHelpDocument::excerptsStartAfterTheHeading()
{
    QFETCH(QString, html);
    QFETCH(QString, query);
    QFETCH(QString, excerpt);
    // Every row's page title contains "Memory", so the query always finds exactly this one page,
    // even where the body lacks the word.
    const auto document = HelpDocument::parse(
        QStringLiteral("<section id=\"a\" title=\"Memory and keys\">%1</section>").arg(html));
    const QList<HelpSearchHit> hits = document.search(query);
    QCOMPARE(hits.size(), 1);
    QCOMPARE(hits.first().excerpt, excerpt);
}

void TestHelpDocument::readSaysWhyAFileHasNoPages_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<HelpDocument::Problem>("problem");
    QTest::newRow("a help file") << "Small.hlp" << HelpDocument::Problem::None;
    QTest::newRow("no such file") << "Nowhere.hlp" << HelpDocument::Problem::Missing;
    QTest::newRow("a file without pages") << "Empty.hlp" << HelpDocument::Problem::NoPages;
    QTest::newRow("a folder") << "Folder.hlp" << HelpDocument::Problem::Unreadable;
    // An absolute path to a character device, which is not an ordinary file, must be reported as
    // Unreadable.
    QTest::newRow("a device") << "/dev/zero" << HelpDocument::Problem::Unreadable;
    // These two rows fix the size limit: exactly MaxFileSize bytes is read, and one byte more
    // gives TooLarge.
    QTest::newRow("a file of exactly the largest size") << "Largest.hlp" << HelpDocument::Problem::None;
    QTest::newRow("one byte more") << "Larger.hlp" << HelpDocument::Problem::TooLarge;
}

void TestHelpDocument::readSaysWhyAFileHasNoPages()
{
    QFETCH(QString, fileName);
    QFETCH(HelpDocument::Problem, problem);
    writeFile(QStringLiteral("Small.hlp"), SmallHelp);
    writeFile(QStringLiteral("Empty.hlp"), "no sections here");
    // The mkdir is verified, so the folder named like a help file must be created fresh in this
    // row.
    QVERIFY(QDir(m_environment->path()).mkdir(QStringLiteral("Folder.hlp")));
    // SmallHelp is padded with blanks to exactly MaxFileSize bytes. The blanks lie outside any
    // section, so the pages still parse. Larger adds one more blank.
    const QByteArray largest = SmallHelp + QByteArray(HelpDocument::MaxFileSize - SmallHelp.size(), ' ');
    writeFile(QStringLiteral("Largest.hlp"), largest);
    writeFile(QStringLiteral("Larger.hlp"), largest + ' ');
    const HelpDocument document = HelpDocument::read(fileName);
    QCOMPARE(document.problem(), problem);
    // isEmpty must be true exactly when some problem is reported.
    QCOMPARE(document.isEmpty(), problem != HelpDocument::Problem::None);
}

// Opening a pipe waits for a writer that may never come.
void TestHelpDocument::aPipeNamedLikeTheHelpFileIsNotOpened()
{
    // FifoWatch makes a named pipe with the help file's name in the environment folder and keeps
    // opening it as a writer. If read opened the pipe, it would see an empty file instead of
    // hanging, and the watch would record the visit.
    FifoWatch pipe(m_environment->filePath(QStringLiteral("Pipe.hlp")));
    QVERIFY(pipe.made());
    const HelpDocument document = HelpDocument::read(QStringLiteral("Pipe.hlp"));
    QCOMPARE(document.problem(), HelpDocument::Problem::Unreadable);
    // The expected Unreadable, together with an unopened pipe, means read has to tell the pipe
    // from an ordinary file without opening it.
    QVERIFY(!pipe.wasOpened());
}

QTEST_MAIN(TestHelpDocument)
#include "tst_helpdocument.moc"
