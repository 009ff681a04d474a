#pragma once

#include <QList>
#include <QString>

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
    QString title;
    QString html;
};

class HelpDocument
{
public:
    static HelpDocument parse(const QString &text);

    bool isEmpty() const { return m_pages.isEmpty(); }
    const QList<HelpPage> &pages() const { return m_pages; }
    const HelpPage *contents() const;
    const HelpPage *page(const QString &id) const;
    const HelpPage *pageForContext(int context) const;

private:
    QList<HelpPage> m_pages;
};
