#include "helpdocument.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString attribute(const QString &attributes, const QString &name)
{
    const QRegularExpression pattern(
        QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(name));
    return pattern.match(attributes).captured(1);
}

QString decodeEntity(const QString &name)
{
    if (name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
        return QString(QChar(char16_t(name.mid(2).toUInt(nullptr, 16))));
    if (name.startsWith(QLatin1Char('#')))
        return QString(QChar(char16_t(name.mid(1).toUInt())));
    static const QList<std::pair<QString, QString>> named = {
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QStringLiteral(" ")},
    };
    for (const auto &[entity, character] : named) {
        if (entity == name)
            return character;
    }
    return QLatin1Char('&') + name + QLatin1Char(';');
}

// Around the first place of a word in a text: the words before and after
// it, cut where a word ends.
QString excerptAround(const QString &text, qsizetype at, qsizetype length)
{
    constexpr qsizetype Before = 50;
    constexpr qsizetype After = 110;
    qsizetype from = std::max<qsizetype>(0, at - Before);
    qsizetype to = std::min(text.size(), at + length + After);
    if (from > 0)
        from = std::min(at, text.indexOf(QLatin1Char(' '), from) + 1);
    if (to < text.size())
        to = std::max(at + length, text.lastIndexOf(QLatin1Char(' '), to));
    QString excerpt = text.mid(from, to - from).trimmed();
    if (from > 0)
        excerpt.prepend(QStringLiteral("… "));
    if (to < text.size())
        excerpt.append(QStringLiteral(" …"));
    return excerpt;
}

} // namespace

HelpDocument HelpDocument::parse(const QString &text)
{
    static const QRegularExpression section(
        QStringLiteral("<section\\b([^>]*)>(.*?)</section\\s*>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);

    // Comments may mention sections; they are no pages.
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString withoutComments = QString(text).remove(comment);
    static const QRegularExpression heading(QStringLiteral("<h1\\b.*?</h1\\s*>"),
                                            QRegularExpression::DotMatchesEverythingOption
                                                | QRegularExpression::CaseInsensitiveOption);

    HelpDocument document;
    for (auto it = section.globalMatch(withoutComments); it.hasNext();) {
        const auto match = it.next();
        const QString attributes = match.captured(1);
        HelpPage page;
        page.id = attribute(attributes, QStringLiteral("id"));
        page.context = attribute(attributes, QStringLiteral("context")).toInt();
        page.title = attribute(attributes, QStringLiteral("title"));
        page.html = match.captured(2);
        // The heading repeats the title, which the search reads on its own.
        page.text = plainText(QString(page.html).remove(heading));
        document.m_pages.append(page);
    }
    return document;
}

QString HelpDocument::plainText(const QString &html)
{
    // Tags inside a word ("n<sup>k</sup>", "<b>n</b>!") leave nothing behind;
    // the others part words.
    static const QRegularExpression inlineTag(
        QStringLiteral("</?(a|b|i|u|em|strong|sup|sub|span|code|tt|small|big|font)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(#?[A-Za-z0-9]+);"));

    QString text = QString(html).remove(inlineTag).replace(tag, QStringLiteral(" "));
    QString decoded;
    qsizetype done = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        decoded += QStringView(text).mid(done, match.capturedStart() - done);
        decoded += decodeEntity(match.captured(1));
        done = match.capturedEnd();
    }
    decoded += QStringView(text).mid(done);
    return decoded.simplified();
}

QString HelpDocument::foldForSearch(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded) {
        if (c.decompositionTag() == QChar::Canonical)
            c = c.decomposition().at(0);
        c = c.toLower();
    }
    return folded;
}

QStringList HelpDocument::searchWords(const QString &query)
{
    return foldForSearch(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

const HelpPage *HelpDocument::contents() const
{
    if (const HelpPage *named = page(QStringLiteral("contents")))
        return named;
    return m_pages.isEmpty() ? nullptr : &m_pages.first();
}

const HelpPage *HelpDocument::page(const QString &id) const
{
    for (const HelpPage &candidate : m_pages) {
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

const HelpPage *HelpDocument::pageForContext(int context) const
{
    for (const HelpPage &candidate : m_pages) {
        if (candidate.context == context && context != 0)
            return &candidate;
    }
    return nullptr;
}

QList<HelpSearchHit> HelpDocument::search(const QString &query) const
{
    const QStringList words = searchWords(query.simplified());
    QList<HelpSearchHit> hits;
    if (words.isEmpty())
        return hits;
    for (const HelpPage &page : m_pages) {
        const QString folded = foldForSearch(page.title + QLatin1Char(' ') + page.text);
        const bool all = std::all_of(words.begin(), words.end(),
                                     [&folded](const QString &word) { return folded.contains(word); });
        if (!all)
            continue;
        const qsizetype inText = foldForSearch(page.text).indexOf(words.first());
        hits.append({&page, inText < 0 ? QString() : excerptAround(page.text, inText, words.first().size())});
    }
    return hits;
}
