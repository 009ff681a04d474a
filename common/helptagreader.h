#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// How an attribute's value was written: the engine decodes entities in
// double quotes and in bare values, not in single quotes.
enum class HelpQuote { Double, Single, None };

struct HelpAttribute
{
    // Lower case.
    QString name;
    QStringView value;
    HelpQuote quote = HelpQuote::None;
};

// One piece of a page.
struct HelpToken
{
    enum class Kind { Text, StartTag, EndTag, Declaration, End };

    Kind kind = Kind::End;
    // Text as written, entities not decoded.
    QStringView text;
    // A tag's name in lower case, as the engine compares names; may be empty.
    QString name;
    QList<HelpAttribute> attributes;
    // A start tag with a "/" before its ">": the element closes at once.
    bool selfClosed = false;
};

// Reads a help page as Qt's rich-text engine reads it, so that what is
// written back from the pieces means to the engine what the page meant:
// every "<" starts a tag, after blanks; "<!" starts a comment (up to "-->")
// or a declaration (up to ">"); a tag's name or an attribute's value is in
// double quotes, in single quotes (where a quote after a backslash does not
// end it) or bare up to a blank, "<", "=", ">" or "/>"; attributes follow
// the name only after a blank, have the value "1" when they have none and
// count as absent when it is empty; a tag ends at the next ">".
class HelpTagReader
{
public:
    explicit HelpTagReader(QStringView html);

    HelpToken next();
    // The engine skips the blanks after a declaration, except in
    // preformatted text.
    void skipBlanks();

private:
    bool atEnd() const { return m_at >= m_html.size(); }
    bool at(QChar c) const { return !atEnd() && m_html[m_at] == c; }
    QStringView readWord(HelpQuote *quote = nullptr);
    QStringView readQuoted(HelpQuote quote);
    HelpToken readTag();
    HelpToken readDeclaration();
    HelpToken readEndTag();
    HelpToken readStartTag();
    QList<HelpAttribute> readAttributes();

    QStringView m_html;
    qsizetype m_at = 0;
};
