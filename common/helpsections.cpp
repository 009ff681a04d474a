#include "helpsections.h"

#include <algorithm>
#include <utility>

namespace {

constexpr QStringView CommentStart = u"<!--";
constexpr QStringView CommentEnd = u"-->";
constexpr QStringView SectionStart = u"<section";
constexpr QStringView SectionEnd = u"</section";

// HTML's blanks; the help files are ASCII in their markup.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

QChar asciiLower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

// Whether `word` (lower case) is written at `at`, letters in any case.
bool hasWordAt(QStringView text, qsizetype at, QStringView word)
{
    if (at < 0 || text.size() - at < word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (asciiLower(text[at + i]) != word[i])
            return false;
    }
    return true;
}

// The place after the comment that starts at `at`, or the end of the text
// when it is never closed.
qsizetype afterComment(QStringView text, qsizetype at)
{
    const qsizetype end = text.indexOf(CommentEnd, at + CommentStart.size());
    return end < 0 ? text.size() : end + CommentEnd.size();
}

// The attributes of a start tag: name=value pairs, the value in double or
// single quotes or bare up to a blank; the first of each name counts.
void readAttributes(QStringView tag, HelpSection &section)
{
    bool seenId = false, seenContext = false, seenTitle = false;
    qsizetype at = 0;
    while (at < tag.size()) {
        while (at < tag.size() && isBlank(tag[at]))
            ++at;
        const qsizetype nameStart = at;
        while (at < tag.size() && !isBlank(tag[at]) && tag[at] != u'=')
            ++at;
        const QStringView name = tag.sliced(nameStart, at - nameStart);
        while (at < tag.size() && isBlank(tag[at]))
            ++at;
        QStringView value;
        if (at < tag.size() && tag[at] == u'=') {
            ++at;
            while (at < tag.size() && isBlank(tag[at]))
                ++at;
            if (at < tag.size() && (tag[at] == u'"' || tag[at] == u'\'')) {
                const QChar quote = tag[at++];
                qsizetype end = tag.indexOf(quote, at);
                if (end < 0)
                    end = tag.size();
                value = tag.sliced(at, end - at);
                at = std::min(end + 1, tag.size());
            } else {
                const qsizetype valueStart = at;
                while (at < tag.size() && !isBlank(tag[at]))
                    ++at;
                value = tag.sliced(valueStart, at - valueStart);
            }
        }
        const auto take = [&](QStringView wanted, bool &seen, QString &field) {
            if (!seen && name.size() == wanted.size() && hasWordAt(name, 0, wanted)) {
                seen = true;
                field = value.toString();
            }
        };
        take(u"id", seenId, section.id);
        take(u"context", seenContext, section.context);
        take(u"title", seenTitle, section.title);
    }
}

// The start of the "</section ... >" that closes a page whose HTML starts
// at `from`, and the place after it; -1 when the page is never closed.
std::pair<qsizetype, qsizetype> findSectionEnd(QStringView text, qsizetype from)
{
    for (qsizetype at = text.indexOf(u'<', from); at >= 0; at = text.indexOf(u'<', at + 1)) {
        if (text.sliced(at).startsWith(CommentStart)) {
            at = afterComment(text, at) - 1;
            continue;
        }
        if (!hasWordAt(text, at, SectionEnd))
            continue;
        qsizetype end = at + SectionEnd.size();
        while (end < text.size() && isBlank(text[end]))
            ++end;
        if (end < text.size() && text[end] == u'>')
            return {at, end + 1};
    }
    return {-1, -1};
}

bool startsSection(QStringView text, qsizetype at)
{
    if (!hasWordAt(text, at, SectionStart))
        return false;
    const qsizetype next = at + SectionStart.size();
    return next < text.size() && (isBlank(text[next]) || text[next] == u'>' || text[next] == u'/');
}

} // namespace

QList<HelpSection> HelpSections::split(QStringView text)
{
    QList<HelpSection> sections;
    qsizetype at = text.indexOf(u'<');
    while (at >= 0) {
        if (text.sliced(at).startsWith(CommentStart)) {
            at = text.indexOf(u'<', afterComment(text, at));
            continue;
        }
        if (!startsSection(text, at)) {
            at = text.indexOf(u'<', at + 1);
            continue;
        }
        const qsizetype attributesStart = at + SectionStart.size();
        const qsizetype tagEnd = text.indexOf(u'>', attributesStart);
        if (tagEnd < 0)
            break;
        const auto [htmlEnd, after] = findSectionEnd(text, tagEnd + 1);
        if (htmlEnd < 0)
            break;
        HelpSection section;
        readAttributes(text.sliced(attributesStart, tagEnd - attributesStart), section);
        section.htmlStart = tagEnd + 1;
        section.htmlLength = htmlEnd - section.htmlStart;
        sections.append(section);
        at = text.indexOf(u'<', after);
    }
    return sections;
}
