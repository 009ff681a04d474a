/*
 * HelpDocument reads a UTF-8 help file, splits it into pages by section, and finds pages by id,
 * topic number or search words. read refuses missing, non-regular or oversized files, recording
 * why in the document's problem, and hands the text to parse. search folds case and accents with
 * foldForSearch, caches each page's readable text on first use, and cuts an excerpt around the
 * first word's first place.
 */
#include "helpdocument.h"

#include "helppagedocument.h"
#include "helpsections.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Around the first place of a word in a text: the words before and after
// it, cut where a word ends.
QString excerptAround(const QString &text, qsizetype at, qsizetype length)
{
    constexpr qsizetype Before = 50;
    constexpr qsizetype After = 110;
    // With at = 200 and length = 5, the window is 150 to 315 before it is moved to word ends.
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

// Words and single blanks, without entities or tags: the engine would give
// them back as they are.
bool readsAsWritten(const QString &value)
{
    const bool plainCharacters = std::all_of(value.begin(), value.end(), [](QChar c) {
        return c.isPrint() && (c == u' ' || !c.isSpace()) && c != u'&' && c != u'<'
            && c != QChar::ObjectReplacementCharacter;
    });
    return plainCharacters && value == value.simplified();
}

// An attribute value read as the text of a page reads it, so that a title
// decodes its entities as the page does; a "<" in it is only a character.
QString attributeText(const QString &value)
{
    if (readsAsWritten(value))
        return value;
    return HelpDocument::plainText(QString(value).replace(QLatin1Char('<'), QLatin1String("&lt;")));
}

} // namespace

HelpDocument HelpDocument::failed(Problem problem)
{
    HelpDocument document;
    document.m_problem = problem;
    return document;
}

HelpDocument HelpDocument::read(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return failed(Problem::Missing);
    if (!info.isFile())
        return failed(Problem::Unreadable);
    if (info.size() > MaxFileSize)
        return failed(Problem::TooLarge);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return failed(Problem::Unreadable);
    // The file may have grown since it was looked at.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize)
        return failed(Problem::TooLarge);
    return parse(QString::fromUtf8(bytes));
}

HelpDocument HelpDocument::parse(const QString &text)
{
    HelpDocument document;
    for (const HelpSection &section : HelpSections::split(text)) {
        HelpPage page;
        page.id = section.id;
        // A missing or non-numeric context becomes 0, which pageForContext never matches.
        page.context = section.context.toInt();
        page.title = attributeText(section.title);
        page.html = text.mid(section.htmlStart, section.htmlLength);
        document.m_pages.append(page);
    }
    document.m_problem = document.m_pages.isEmpty() ? Problem::NoPages : Problem::None;
    return document;
}

QString HelpDocument::plainText(const QString &html)
{
    return HelpPageDocument::readableText(html);
}

QString HelpDocument::foldForSearch(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded) {
        // The first character of a canonical decomposition is the base letter, so é becomes e and
        // the text keeps one character per character.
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

const QStringList &HelpDocument::searchTexts() const
{
    // The cache is rebuilt whenever its count differs from the pages', which on first use means it
    // is empty.
    if (m_searchTexts.size() != m_pages.size()) {
        m_searchTexts.clear();
        for (const HelpPage &page : m_pages)
            m_searchTexts.append(HelpPageDocument::readableText(page.html, true));
    }
    return m_searchTexts;
}

QList<HelpSearchHit> HelpDocument::search(const QString &query) const
{
    const QStringList words = searchWords(query.simplified());
    QList<HelpSearchHit> hits;
    if (words.isEmpty())
        return hits;
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        const HelpPage &page = m_pages.at(i);
        const QString &text = searchTexts().at(i);
        // The title is prefixed so that a word found only in the title still makes a hit.
        const QString folded = foldForSearch(page.title + QLatin1Char(' ') + text);
        const bool all = std::all_of(words.begin(), words.end(),
                                     [&folded](const QString &word) { return folded.contains(word); });
        if (!all)
            continue;
        // The index is searched in the folded text alone and applies to the unfolded text, since
        // folding keeps its length; a word found only in the title leaves the excerpt empty.
        const qsizetype inText = foldForSearch(text).indexOf(words.first());
        hits.append({&page, inText < 0 ? QString() : excerptAround(text, inText, words.first().size())});
    }
    return hits;
}
