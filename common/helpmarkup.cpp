#include "helpmarkup.h"

#include "helptagreader.h"

#include <QList>

#include <algorithm>
#include <initializer_list>

namespace {

using Names = std::initializer_list<QStringView>;

bool isOneOf(QStringView name, Names names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements that close at once, whatever follows.
bool isVoid(QStringView name)
{
    return isOneOf(name, {u"br", u"hr", u"img", u"meta"});
}

// Elements the engine lays out as blocks of their own; inside a hidden
// element they are hidden too.
bool isBlockName(QStringView name)
{
    return isOneOf(name, {u"blockquote", u"body", u"caption", u"center", u"dd", u"div", u"dl", u"dt", u"h1",
                          u"h2", u"h3", u"h4", u"h5", u"h6", u"li", u"ol", u"p", u"pre", u"qt", u"td", u"th",
                          u"ul"});
}

bool isHiddenName(QStringView name)
{
    return isOneOf(name, {u"head", u"link", u"meta", u"script", u"style", u"title"});
}

bool isTablePart(QStringView name)
{
    return isOneOf(name, {u"table", u"thead", u"tbody", u"tfoot", u"caption", u"tr", u"td", u"th"});
}

// Tables and lists: the nesting that MaxNesting limits.
bool isNestingName(QStringView name)
{
    return isOneOf(name, {u"table", u"ul", u"ol", u"dl"});
}

// Where the engine lets an element stand: elsewhere it moves the element up
// to the nearest parent that fits, or to the top of the page.
bool isAllowedIn(QStringView child, QStringView parent)
{
    if (isOneOf(child, {u"dd", u"dt"}))
        return parent == u"dl";
    if (child == u"tr")
        return isOneOf(parent, {u"table", u"thead", u"tbody", u"tfoot"});
    if (isOneOf(child, {u"td", u"th"}))
        return parent == u"tr";
    if (isOneOf(child, {u"thead", u"tbody", u"tfoot", u"caption"}))
        return parent == u"table";
    if (isOneOf(child, {u"body", u"qt"}))
        return parent != u"head";
    return true;
}

// Names written back as they are; any other name is an element the engine
// does not know, which it shows as it shows a span.
bool isPlainTagName(QStringView name)
{
    if (name.isEmpty() || name.front() < u'a' || name.front() > u'z')
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    });
}

bool isAttributeName(QStringView name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u':'
            || c == u'.';
    });
}

struct Element
{
    QString name;
    // The name written for it.
    QString written;
    bool hidden = false;
    // Tables and lists among this element and those around it.
    int nesting = 0;
    // Tables among them.
    int tables = 0;

    bool isBlock() const { return !hidden && isBlockName(name); }
};

class Rewriter
{
public:
    explicit Rewriter(QStringView html)
        : m_reader(html)
    {
        m_result.html.reserve(html.size() + html.size() / 8);
    }

    BoundedHtml run();

private:
    void writeText(QStringView text);
    void write(QStringView piece);
    bool withinLayoutCost(qsizetype length) const;
    qint64 layoutWeight() const;
    void leaveTables();
    void open(const HelpToken &tag);
    bool makeRoom(QStringView name);
    void push(const QString &name, const QList<HelpAttribute> &attributes = {});
    void pop();
    void close(QStringView name);
    void writeTag(const QString &name, const QList<HelpAttribute> &attributes);
    bool inPreformatted() const;

    HelpTagReader m_reader;
    QList<Element> m_open;
    qint64 m_layoutCost = 0;
    int m_pictures = 0;
    bool m_tablesLeft = false;
    BoundedHtml m_result;
};

// A tag without a name is no element to the engine, but text after it goes
// into a piece of its own, which shows where text of its own would not (in
// a table row): such tags are written as they are.
BoundedHtml Rewriter::run()
{
    for (HelpToken token = m_reader.next(); token.kind != HelpToken::Kind::End; token = m_reader.next()) {
        switch (token.kind) {
        case HelpToken::Kind::Text:
            writeText(token.text);
            break;
        case HelpToken::Kind::StartTag:
            if (token.name.isEmpty())
                write(u"<>");
            else
                open(token);
            break;
        case HelpToken::Kind::EndTag:
            if (token.name.isEmpty())
                write(u"</>");
            else
                close(token.name);
            break;
        case HelpToken::Kind::Declaration:
            // Comments and declarations show nothing.
            if (!inPreformatted())
                m_reader.skipBlanks();
            break;
        case HelpToken::Kind::End:
            break;
        }
    }
    return m_result;
}

void Rewriter::writeText(QStringView text)
{
    if (layoutWeight() > 1 && !withinLayoutCost(text.size()))
        leaveTables();
    write(text);
}

void Rewriter::write(QStringView piece)
{
    m_layoutCost += piece.size() * layoutWeight();
    m_result.html += piece;
}

bool Rewriter::withinLayoutCost(qsizetype length) const
{
    return m_layoutCost + length * layoutWeight() <= HelpMarkup::MaxLayoutCost;
}

// What lies inside n tables is laid out 2^n times.
qint64 Rewriter::layoutWeight() const
{
    return qint64(1) << (m_open.isEmpty() ? 0 : m_open.last().tables);
}

// The rest of the page goes without tables.
void Rewriter::leaveTables()
{
    while (!m_open.isEmpty() && m_open.last().tables > 0)
        pop();
    m_tablesLeft = true;
    m_result.flattened = true;
}

void Rewriter::open(const HelpToken &tag)
{
    if (isTablePart(tag.name) && (m_tablesLeft || !withinLayoutCost(tag.name.size() + 2))) {
        m_tablesLeft = true;
        m_result.flattened = true;
        return;
    }
    if (tag.name == u"img" && ++m_pictures > HelpMarkup::MaxPictures) {
        m_result.picturesLeftOut = true;
        return;
    }
    if (isVoid(tag.name)) {
        writeTag(tag.name, tag.attributes);
        return;
    }
    if (!makeRoom(tag.name)) {
        m_result.flattened = true;
        return;
    }
    push(tag.name, tag.attributes);
    if (tag.selfClosed)
        pop();
}

// Closes what the engine closes before it places an element, and opens the
// table and row it adds around a cell or row found outside them; false when
// the element would go beyond the limits, and then nothing changes.
bool Rewriter::makeRoom(QStringView name)
{
    const auto has = [this](QStringView wanted) {
        return std::any_of(m_open.begin(), m_open.end(), [wanted](const Element &e) { return e.name == wanted; });
    };
    QList<QString> added;
    if (isOneOf(name, {u"td", u"th"}) && !has(u"tr"))
        added = {QStringLiteral("table"), QStringLiteral("tr")};
    else if (name == u"tr" && !has(u"table"))
        added = {QStringLiteral("table")};

    qsizetype keep = m_open.size();
    if (added.isEmpty()) {
        if (name == u"p") {
            qsizetype block = keep - 1;
            while (block >= 0 && !m_open[block].isBlock())
                --block;
            if (block >= 0 && m_open[block].name == u"p")
                keep = block + 1;
        }
        if (isOneOf(name, {u"p", u"li"}) && keep > 0 && m_open[keep - 1].name == name)
            --keep;
        while (keep > 0 && !isAllowedIn(name, m_open[keep - 1].name))
            --keep;
    }

    const int nestingAbove = keep > 0 ? m_open[keep - 1].nesting : 0;
    const int nesting = nestingAbove + int(added.size() > 0) + int(isNestingName(name));
    if (keep + added.size() + 1 > HelpMarkup::MaxDepth || nesting > HelpMarkup::MaxNesting)
        return false;
    while (m_open.size() > keep)
        pop();
    for (const QString &parent : added)
        push(parent);
    return true;
}

void Rewriter::push(const QString &name, const QList<HelpAttribute> &attributes)
{
    const QString written = isPlainTagName(name) ? name : QStringLiteral("span");
    writeTag(written, attributes);
    Element element {name, written, isHiddenName(name), int(isNestingName(name)), int(name == u"table")};
    if (!m_open.isEmpty()) {
        element.hidden = element.hidden || m_open.last().hidden;
        element.nesting += m_open.last().nesting;
        element.tables += m_open.last().tables;
    }
    m_open.append(element);
}

void Rewriter::pop()
{
    write(QString(QLatin1String("</") + m_open.last().written + QLatin1Char('>')));
    m_open.removeLast();
}

// An end tag closes the nearest open element of its name and every element
// inside it; one that closes nothing open is dropped.
void Rewriter::close(QStringView name)
{
    for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
        if (m_open[i].name != name)
            continue;
        while (m_open.size() > i)
            pop();
        return;
    }
}

// Values go out in double quotes: a bare value loses nothing, and a value
// in single quotes, whose entities the engine does not decode, has its "&"
// written as an entity.
void Rewriter::writeTag(const QString &name, const QList<HelpAttribute> &attributes)
{
    QString html = QLatin1Char('<') + name;
    for (const HelpAttribute &attribute : attributes) {
        if (!isAttributeName(attribute.name))
            continue;
        html += QLatin1Char(' ') + attribute.name + QLatin1String("=\"");
        for (QChar c : attribute.value) {
            if (c == u'"')
                html += QLatin1String("&quot;");
            else if (c == u'&' && attribute.quote == HelpQuote::Single)
                html += QLatin1String("&amp;");
            else
                html += c;
        }
        html += QLatin1Char('"');
    }
    html += QLatin1Char('>');
    write(html);
}

bool Rewriter::inPreformatted() const
{
    return std::any_of(m_open.begin(), m_open.end(), [](const Element &e) { return e.name == u"pre"; });
}

} // namespace

BoundedHtml HelpMarkup::bounded(QStringView html)
{
    qsizetype length = html.size();
    const bool shortened = length > MaxLength;
    if (shortened) {
        length = MaxLength;
        if (html[length - 1].isHighSurrogate())
            --length;
    }
    BoundedHtml result = Rewriter(html.first(length)).run();
    result.shortened = shortened;
    return result;
}
