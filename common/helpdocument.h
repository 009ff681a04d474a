#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A help file: UTF-8 HTML made of <section> elements, one page each.
//
//   <section id="calculator" context="101" title="The calculator">
//     ... HTML ... <a href="#contents">Contents</a> ...
//   </section>
//
// "id" names the page for links (href="#id"), "context" is the topic
// number that the program asks for, "title" is shown in the viewer's title
// bar. The page with id "contents" (or else the first page) is the contents.
struct HelpPage
{
    QString id;
    int context = 0;
    // Entities decoded, as the reader sees it.
    QString title;
    QString html;
};

// A page that holds every word of a search, with the words around the first.
struct HelpSearchHit
{
    const HelpPage *page = nullptr;
    QString excerpt;
};

// Titles and texts are read by Qt's rich-text engine, which needs a
// QGuiApplication.
class HelpDocument
{
public:
    // Why a help file shows no pages.
    enum class Problem { None, Missing, Unreadable, TooLarge, NoPages };

    HelpDocument() = default;

    // Larger files are refused unread.
    static constexpr qint64 MaxFileSize = 8 * 1024 * 1024;

    // Reads a help file; only a regular file is opened, so that a pipe or a
    // device named like the help file cannot stop the program.
    static HelpDocument read(const QString &fileName);
    static HelpDocument parse(const QString &text);

    // The text a reader sees of an HTML fragment: the page as the viewer
    // shows it, entities decoded and white space collapsed.
    static QString plainText(const QString &html);

    // The text as the search compares it: lower case without accents, one
    // character for each character of the text, so that a place found in
    // the folded text is the same place in the text.
    static QString foldForSearch(const QString &text);
    static QStringList searchWords(const QString &query);

    Problem problem() const { return m_problem; }
    bool isEmpty() const { return m_pages.isEmpty(); }
    const QList<HelpPage> &pages() const { return m_pages; }
    const HelpPage *contents() const;
    const HelpPage *page(const QString &id) const;
    const HelpPage *pageForContext(int context) const;

    // The pages, in the file's order, whose title or text holds every word
    // of the query, whatever their case and accents. The excerpt starts
    // after the page's heading, which repeats the title.
    QList<HelpSearchHit> search(const QString &query) const;

private:
    static HelpDocument failed(Problem problem);
    const QStringList &searchTexts() const;

    Problem m_problem = Problem::NoPages;
    QList<HelpPage> m_pages;
    // The pages' texts without their headings, read at the first search.
    mutable QStringList m_searchTexts;
};
