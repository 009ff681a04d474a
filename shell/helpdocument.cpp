/*
 * Turns a help file's text into pages using regular expressions. Comments are stripped first. Each
 * <section> element then becomes a page holding its id, context and title attributes and its inner
 * HTML. Lookups scan the pages in file order.
 */
#include "helpdocument.h"

#include <QRegularExpression>

namespace {

QString attribute(const QString &attributes, const QString &name)
{
    // \b stops "id" from matching inside a name such as "grid". Only double-quoted values count,
    // and a missing attribute gives an empty string.
    const QRegularExpression pattern(
        QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(name));
    return pattern.match(attributes).captured(1);
}

} // namespace

HelpDocument HelpDocument::parse(const QString &text)
{
    // The lazy .*? ends each section at its first closing tag. The match ignores letter case.
    static const QRegularExpression section(
        QStringLiteral("<section\\b([^>]*)>(.*?)</section\\s*>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);

    // Comments may mention sections; they are no pages.
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString withoutComments = QString(text).remove(comment);

    HelpDocument document;
    for (auto it = section.globalMatch(withoutComments); it.hasNext();) {
        const auto match = it.next();
        const QString attributes = match.captured(1);
        HelpPage page;
        page.id = attribute(attributes, QStringLiteral("id"));
        // A context that is missing or not a number gives 0, which pageForContext never matches.
        page.context = attribute(attributes, QStringLiteral("context")).toInt();
        page.title = attribute(attributes, QStringLiteral("title"));
        page.html = match.captured(2);
        document.m_pages.append(page);
    }
    return document;
}

const HelpPage *HelpDocument::contents() const
{
    if (const HelpPage *named = page(QStringLiteral("contents")))
        return named;
    // A page with id "contents" wins wherever it stands. Otherwise the first page is used, or null
    // for an empty document.
    return m_pages.isEmpty() ? nullptr : &m_pages.first();
}

const HelpPage *HelpDocument::page(const QString &id) const
{
    for (const HelpPage &candidate : m_pages) {
        // When ids repeat, the first page in file order wins.
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

const HelpPage *HelpDocument::pageForContext(int context) const
{
    for (const HelpPage &candidate : m_pages) {
        // Context 0 stands for "no topic" and is never matched.
        if (candidate.context == context && context != 0)
            return &candidate;
    }
    return nullptr;
}
