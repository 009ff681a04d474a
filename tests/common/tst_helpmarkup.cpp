// Help pages rewritten for the rich-text engine: ordinary pages read as
// written, nesting and length within the limits whatever the page holds.

#include "support/testenvironment.h"

#include "common/helpdocument.h"
#include "common/helpmarkup.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace {

// How deep tables lie in a document the engine built: each table is a
// frame inside the frame that holds it (pictures may make frames too).
int tableDepth(const QTextFrame *frame)
{
    int deepest = 0;
    for (const QTextFrame *child : frame->childFrames())
        deepest = std::max(deepest, int(qobject_cast<const QTextTable *>(child) != nullptr) + tableDepth(child));
    return deepest;
}

// How deep elements lie in rewritten HTML, where every tag is "<name ...>"
// or "</name>" and only br, hr, img and meta stand alone.
int elementDepth(const QString &html)
{
    int depth = 0;
    int deepest = 0;
    for (qsizetype at = html.indexOf(u'<'); at >= 0; at = html.indexOf(u'<', at + 1)) {
        if (html.at(at + 1) == u'/') {
            --depth;
            continue;
        }
        qsizetype end = at + 1;
        while (end < html.size() && html.at(end).isLetterOrNumber())
            ++end;
        const QString name = html.mid(at + 1, end - at - 1);
        if (name != QLatin1String("br") && name != QLatin1String("hr") && name != QLatin1String("img")
            && name != QLatin1String("meta"))
            deepest = std::max(deepest, ++depth);
    }
    return deepest;
}

// What the engine's layout of a document costs: each character once for
// every time it is laid out, twice more for each table around it.
qint64 layoutCost(const QTextDocument &document)
{
    qint64 cost = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        int tables = 0;
        for (QTextFrame *frame = QTextCursor(block).currentFrame(); frame; frame = frame->parentFrame())
            tables += qobject_cast<QTextTable *>(frame) ? 1 : 0;
        cost += qint64(block.length()) << tables;
    }
    return cost;
}

QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The words the engine shows of a page. The engine spaces the text next to
// a table it had to open for a stray row differently from one written out,
// so spaces are left out of the comparison.
QString engineLetters(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().remove(QRegularExpression(QStringLiteral("\\s")));
}

QString engineHtml(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toHtml();
}

} // namespace

class TestHelpMarkup : public QObject
{
    Q_OBJECT

private slots:
    void shippedPagesReadAsWritten_data();
    void shippedPagesReadAsWritten();
    void tagsAreWrittenInOnePlainForm_data();
    void tagsAreWrittenInOnePlainForm();
    void malformedPagesKeepTheirText_data();
    void malformedPagesKeepTheirText();
    void nestingStaysWithinTheLimits_data();
    void nestingStaysWithinTheLimits();
    void longPagesAreCut();

private:
    TestEnvironment m_environment;
};

void TestHelpMarkup::shippedPagesReadAsWritten_data()
{
    QTest::addColumn<QString>("html");
    for (const char *name : {"Calcolo orvantis.hlp", "Orvantis analysis.hlp", "Calcul orvantis.hlp"}) {
        QFile file(QStringLiteral(ORV_RUNTIME_DIR "/") + QString::fromUtf8(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), name);
        const HelpDocument document = HelpDocument::parse(QString::fromUtf8(file.readAll()));
        QVERIFY(document.pages().size() > 6);
        for (const HelpPage &page : document.pages())
            QTest::addRow("%s, %s", name, qPrintable(page.id)) << page.html;
    }
}

// What the engine builds from a shipped page is the same, rewritten or not.
void TestHelpMarkup::shippedPagesReadAsWritten()
{
    QFETCH(QString, html);
    const BoundedHtml bounded = HelpMarkup::bounded(html);
    QVERIFY(!bounded.flattened);
    QVERIFY(!bounded.shortened);
    QCOMPARE(engineHtml(bounded.html), engineHtml(html));
}

void TestHelpMarkup::tagsAreWrittenInOnePlainForm_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("rewritten");
    QTest::newRow("names and attributes in lower case, values in double quotes")
        << "<P CLASS=note Title='a'>x</P>" << "<p class=\"note\" title=\"a\">x</p>";
    QTest::newRow("an attribute without a value") << "<td nowrap>x</td>"
                                                  << "<table><tr><td nowrap=\"1\">x</td>";
    QTest::newRow("an empty value counts as absent") << "<b title=\"\">x</b>" << "<b>x</b>";
    QTest::newRow("entities in double quotes stay as written") << "<a href=\"#a&amp;b\">x</a>"
                                                               << "<a href=\"#a&amp;b\">x</a>";
    QTest::newRow("single quotes decode nothing") << "<a title='a&amp;b \"c\"'>x</a>"
                                                  << "<a title=\"a&amp;amp;b &quot;c&quot;\">x</a>";
    QTest::newRow("a greater-than in quotes is part of the value") << "<b title=\"1 > 0\">x</b>"
                                                                   << "<b title=\"1 > 0\">x</b>";
    QTest::newRow("comments and declarations go") << "<!DOCTYPE html><p>a<!-- </p> -->b</p>" << "<p>ab</p>";
    QTest::newRow("an end tag closes what is open inside it") << "<b><i>x</b>y" << "<b><i>x</i></b>y";
    QTest::newRow("an end tag that closes nothing goes") << "x</i>y" << "xy";
    QTest::newRow("a new item closes the one before") << "<ul><li>a<li>b</ul>"
                                                      << "<ul><li>a</li><li>b</li></ul>";
    QTest::newRow("a paragraph closes the paragraph it is in") << "<p><b>a<p>b"
                                                               << "<p><b>a</b></p><p>b";
    QTest::newRow("a cell outside a table gets its table and row") << "<td>a</td>"
                                                                   << "<table><tr><td>a</td>";
    QTest::newRow("a new row closes the cell and row before")
        << "<table><tr><td>a<tr><td>b</table>" << "<table><tr><td>a</td></tr><tr><td>b</td></tr></table>";
    QTest::newRow("an element standing alone") << "a<br/>b<img src=x.png>" << "a<br>b<img src=\"x.png\">";
    QTest::newRow("an empty element written as one tag") << "<a name=\"x\"/>b" << "<a name=\"x\"></a>b";
    QTest::newRow("a less-than opens a tag, as in the engine") << "a < b and c > d" << "a <b and=\"1\" c=\"1\"> d";
    QTest::newRow("an element of another name shows as a span")
        << "<x-1>a</x-1><1>b</1>" << "<span>a</span><span>b</span>";
    QTest::newRow("a tag without a name stays, as the text after it shows in a row")
        << "<tr>< >a</ >b" << "<table><tr><>a</>b";
    QTest::newRow("an unknown element in a row keeps its text")
        << "<table><tr><t\x1b>c</table>" << "<table><tr><span>c</span></tr></table>";
}

void TestHelpMarkup::tagsAreWrittenInOnePlainForm()
{
    QFETCH(QString, html);
    QFETCH(QString, rewritten);
    const BoundedHtml bounded = HelpMarkup::bounded(html);
    QCOMPARE(bounded.html, rewritten);
    QVERIFY(!bounded.flattened);
}

void TestHelpMarkup::malformedPagesKeepTheirText_data()
{
    QTest::addColumn<QString>("html");
    QTest::newRow("a stray row and a nameless tag in preformatted text") << "<pre>u<tr><> e";
    QTest::newRow("a stray cell between paragraphs") << "<p>a<td>b<p>c";
    QTest::newRow("comments inside preformatted text") << "<pre>a<!-- b -->  c\n</pre>d";
    QTest::newRow("unclosed elements of every kind") << "<ul><li><b>a<i>b<table><tr><td>c<li>d";
}

// Whatever the rewriting closes, opens or leaves out, the page shows the
// same words as the engine shows of the page as written.
void TestHelpMarkup::malformedPagesKeepTheirText()
{
    QFETCH(QString, html);
    const BoundedHtml bounded = HelpMarkup::bounded(html);
    QVERIFY(!bounded.flattened);
    QCOMPARE(engineLetters(bounded.html), engineLetters(html));
}

void TestHelpMarkup::nestingStaysWithinTheLimits_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("flattened");
    QTest::addColumn<QString>("letters");
    const QString cell = QStringLiteral("<table><tr><td>");
    QTest::newRow("8 tables inside each other") << repeated(cell, 8) + QStringLiteral("deep") << false << "deep";
    QTest::newRow("9 tables") << repeated(cell, 9) + QStringLiteral("deep") << true << "deep";
    QTest::newRow("20 tables in 720 bytes")
        << repeated(QStringLiteral("<table><tr><td>x"), 20) + repeated(QStringLiteral("</td></tr></table>"), 20)
        << true << repeated(QStringLiteral("x"), 20);
    QTest::newRow("3000 tables") << repeated(cell, 3000) + QStringLiteral("deep") << true << "deep";
    QTest::newRow("cells without a table close one another")
        << repeated(QStringLiteral("<td>"), 3000) + QStringLiteral("deep") << false << "deep";
    QTest::newRow("3000 lists") << repeated(QStringLiteral("<ul><li>"), 3000) + QStringLiteral("deep") << true
                                << "deep";
    QTest::newRow("lists and tables count together")
        << repeated(QStringLiteral("<ul><li>"), 4) + repeated(cell, 5) + QStringLiteral("deep") << true << "deep";
    QTest::newRow("6000 bold elements") << repeated(QStringLiteral("<b>"), 6000) + QStringLiteral("deep") << true
                                        << "deep";
    QTest::newRow("a long table inside 7 others")
        << repeated(cell, 7) + QStringLiteral("<table>") + repeated(QStringLiteral("<tr><td>x</td></tr>"), 3000)
               + QStringLiteral("</table>")
        << true << repeated(QStringLiteral("x"), 3000);
    QTest::newRow("a long table inside 2 others")
        << repeated(cell, 2) + QStringLiteral("<table>") + repeated(QStringLiteral("<tr><td>x</td></tr>"), 1000)
               + QStringLiteral("</table>")
        << false << repeated(QStringLiteral("x"), 1000);
    QTest::newRow("32 elements inside each other")
        << repeated(QStringLiteral("<span>"), 32) + QStringLiteral("deep") << false << "deep";
}

// The rewritten page holds all the letters, no element deeper than
// MaxDepth, no table inside more than MaxNesting others and no more layout
// work than MaxLayoutCost (and the tags written on the way), as the engine
// reads it.
void TestHelpMarkup::nestingStaysWithinTheLimits()
{
    QFETCH(QString, html);
    QFETCH(bool, flattened);
    QFETCH(QString, letters);
    const BoundedHtml bounded = HelpMarkup::bounded(html);
    QCOMPARE(bounded.flattened, flattened);
    QVERIFY(elementDepth(bounded.html) <= HelpMarkup::MaxDepth);
    QTextDocument document;
    document.setHtml(bounded.html);
    QVERIFY(tableDepth(document.rootFrame()) <= HelpMarkup::MaxNesting);
    QVERIFY(layoutCost(document) <= HelpMarkup::MaxLayoutCost + 4096);
    QCOMPARE(document.toPlainText().remove(QRegularExpression(QStringLiteral("\\s"))), letters);
}

void TestHelpMarkup::longPagesAreCut()
{
    const QString page = repeated(QStringLiteral("<p>Ten words to a paragraph, and a paragraph after another.</p>"), 8000);
    QVERIFY(page.size() > HelpMarkup::MaxLength);
    const BoundedHtml bounded = HelpMarkup::bounded(page);
    QVERIFY(bounded.shortened);
    QVERIFY(!bounded.flattened);
    QVERIFY(bounded.html.size() <= HelpMarkup::MaxLength + 4);
    QVERIFY(page.startsWith(bounded.html.left(HelpMarkup::MaxLength - 100)));

    const BoundedHtml whole = HelpMarkup::bounded(page.left(HelpMarkup::MaxLength));
    QVERIFY(!whole.shortened);
}

QTEST_MAIN(TestHelpMarkup)
#include "tst_helpmarkup.moc"
