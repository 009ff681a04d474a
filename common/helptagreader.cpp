/*
 * Splits a help page, one piece per call to next(), into runs of text, start tags with their
 * attributes, end tags, and comments or declarations. m_at only moves forward, and every call
 * before the end moves it by at least one character, so a loop until End always stops. The texts
 * and attribute values returned are views into the page, so the page must outlive them.
 */
#include "helptagreader.h"

#include <algorithm>

HelpTagReader::HelpTagReader(QStringView html)
    : m_html(html)
{
}

HelpToken HelpTagReader::next()
{
    // At the end a default token is returned, whose kind is End.
    if (atEnd())
        return {};
    if (!at(u'<')) {
        // A text run goes up to the next "<" or to the end of the page.
        qsizetype end = m_html.indexOf(u'<', m_at);
        end = end < 0 ? m_html.size() : end;
        HelpToken text {HelpToken::Kind::Text, m_html.sliced(m_at, end - m_at), {}, {}, false};
        m_at = end;
        return text;
    }
    ++m_at;
    return readTag();
}

void HelpTagReader::skipBlanks()
{
    // U+2029 stops the skip even though isSpace counts it as a blank.
    while (!atEnd() && m_html[m_at].isSpace() && m_html[m_at] != QChar::ParagraphSeparator)
        ++m_at;
}

HelpToken HelpTagReader::readTag()
{
    // Blanks after "<" are skipped, so "< b>" reads as the tag b.
    skipBlanks();
    if (at(u'!'))
        return readDeclaration();
    if (at(u'/'))
        return readEndTag();
    return readStartTag();
}

HelpToken HelpTagReader::readDeclaration()
{
    ++m_at;
    qsizetype end;
    // The search for "-->" starts after the two dashes, so "<!-->" does not close itself. A
    // comment that is never closed takes the rest of the page.
    if (m_html.sliced(m_at).startsWith(u"--")) {
        end = m_html.indexOf(u"-->", m_at + 2);
        end = end < 0 ? m_html.size() : end + 3;
    } else {
        end = m_html.indexOf(u'>', m_at);
        end = end < 0 ? m_html.size() : end + 1;
    }
    m_at = end;
    return {HelpToken::Kind::Declaration, {}, {}, {}, false};
}

HelpToken HelpTagReader::readEndTag()
{
    ++m_at;
    // Everything after the name up to the next ">" is skipped, so "</b x>" ends b.
    HelpToken tag {HelpToken::Kind::EndTag, {}, readWord().toString().toLower().trimmed(), {}, false};
    const qsizetype end = m_html.indexOf(u'>', m_at);
    m_at = end < 0 ? m_html.size() : end + 1;
    return tag;
}

HelpToken HelpTagReader::readStartTag()
{
    HelpToken tag {HelpToken::Kind::StartTag, {}, readWord().toString().toLower(), {}, false};
    // Attributes are read only after a blank, so "<img/src=x>" has none.
    if (!atEnd() && m_html[m_at].isSpace())
        tag.attributes = readAttributes();
    // Any "/" left before ">" marks the tag as self-closed, as in "<br/>" and "<br / >".
    while (!atEnd() && m_html[m_at] != u'>') {
        if (m_html[m_at] == u'/')
            tag.selfClosed = true;
        ++m_at;
    }
    // A tag that is never closed leaves m_at at the end, not past it.
    m_at = std::min(m_at + 1, m_html.size());
    return tag;
}

QList<HelpAttribute> HelpTagReader::readAttributes()
{
    QList<HelpAttribute> attributes;
    while (!atEnd()) {
        skipBlanks();
        if (at(u'>') || at(u'/'))
            break;
        HelpAttribute attribute {readWord().toString().toLower(), u"1", HelpQuote::None};
        // An empty name means readWord stopped at once, on "=" or "<". Stopping here keeps the
        // loop from spinning without moving, so "<b =x>" has no attributes.
        if (attribute.name.isEmpty())
            break;
        skipBlanks();
        if (at(u'=')) {
            ++m_at;
            skipBlanks();
            attribute.value = readWord(&attribute.quote);
        }
        if (!attribute.value.isEmpty())
            attributes.append(attribute);
    }
    return attributes;
}

QStringView HelpTagReader::readWord(HelpQuote *quote)
{
    HelpQuote kind = HelpQuote::None;
    QStringView word;
    if (at(u'"')) {
        kind = HelpQuote::Double;
        word = readQuoted(kind);
    } else if (at(u'\'')) {
        kind = HelpQuote::Single;
        word = readQuoted(kind);
    } else {
        const qsizetype start = m_at;
        while (!atEnd()) {
            const QChar c = m_html[m_at];
            // "/" ends a bare word only before ">", so "href=a/b" keeps its slash while "<br/>"
            // ends the name at "br".
            const bool slashEnd = c == u'/' && m_at + 1 < m_html.size() && m_html[m_at + 1] == u'>';
            if (c == u'>' || c == u'<' || c == u'=' || c.isSpace() || slashEnd)
                break;
            ++m_at;
        }
        word = m_html.sliced(start, m_at - start);
    }
    if (quote)
        *quote = kind;
    return word;
}

// From the opening quote to the closing one, or to the end of the page.
QStringView HelpTagReader::readQuoted(HelpQuote quote)
{
    const qsizetype start = ++m_at;
    qsizetype end = m_html.size();
    for (; m_at < m_html.size(); ++m_at) {
        const QChar c = m_html[m_at];
        // m_at - 1 is at least the opening quote, so the look-back stays inside the page.
        const bool closes = quote == HelpQuote::Double ? c == u'"' : c == u'\'' && m_html[m_at - 1] != u'\\';
        if (closes) {
            // m_at steps past the closing quote. With none, m_at ends at the page's size and the
            // value runs to the end.
            end = m_at++;
            break;
        }
    }
    return m_html.sliced(start, end - start);
}
