// Any help file split into its pages: the pages are exactly those that a
// deliberately plain splitter, written here and sharing nothing with the
// program's scanner, finds in the same text; each page's HTML is the text
// between its start tag and its end tag.

#include "fuzzcheck.h"
#include "common/helpsections.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Offsets count UTF-16 units into the text, as QString indexes it, so they compare directly with
// HelpSection's htmlStart and htmlLength.
struct Page
{
    std::size_t start;
    // From the unit just after the start tag's ">" up to the "<" of the end tag; zero for
    // "<section></section>".
    std::size_t length;
    // Each attribute stays empty when the tag lacks it or gives it no value.
    std::u16string id;
    std::u16string context;
    std::u16string title;
};

// Only these five count as blanks; a no-break space, for one, is part of a name or a value.
bool blank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// `word` (lower case) at `at`, ASCII letters in either case.
bool wordAt(const std::u16string &text, std::size_t at, const std::u16string &word)
{
    // A word that would run past the end never matches, so "<sec" as the last characters is no
    // tag.
    if (at + word.size() > text.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char16_t c = text[at + i];
        // Only A to Z are folded; every other character must equal `word` as it stands.
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        if (c != word[i])
            return false;
    }
    return true;
}

// Where the text after a comment starting at `at` begins; npos when the
// comment runs to the end.
std::size_t skipComment(const std::u16string &text, std::size_t at)
{
    // The search starts past the four characters of "<!--", so "<!-->" and "<!--->" do not close
    // themselves: "<!-->x-->" ends after its second "-->".
    const std::size_t end = text.find(u"-->", at + 4);
    return end == std::u16string::npos ? end : end + 3;
}

// Each name=value of the start tag, in turn; the first of a name counts.
void readAttributes(const std::u16string &tag, Page &page)
{
    // These flags keep the first of a name even when its value is empty: `id="" id=x` leaves id
    // empty.
    bool haveId = false, haveContext = false, haveTitle = false;
    std::size_t i = 0;
    while (i < tag.size()) {
        if (blank(tag[i])) {
            ++i;
            continue;
        }
        // A name runs to a blank or "="; the "/" of `<section id=a />` becomes a name with no
        // value and is ignored.
        std::u16string name;
        while (i < tag.size() && !blank(tag[i]) && tag[i] != u'=')
            name += tag[i++];
        // Blanks may stand around "=", so `id = x` gives id "x".
        while (i < tag.size() && blank(tag[i]))
            ++i;
        std::u16string value;
        if (i < tag.size() && tag[i] == u'=') {
            ++i;
            while (i < tag.size() && blank(tag[i]))
                ++i;
            // A quoted value runs to the same quote; with none, it takes the rest of the tag, and
            // the step past the quote ends the loop.
            if (i < tag.size() && (tag[i] == u'"' || tag[i] == u'\'')) {
                const char16_t quote = tag[i++];
                while (i < tag.size() && tag[i] != quote)
                    value += tag[i++];
                ++i;
            } else {
                // An unquoted value runs to the next blank and keeps any quotes or "=" in it.
                while (i < tag.size() && !blank(tag[i]))
                    value += tag[i++];
            }
        }
        std::u16string lower;
        for (char16_t c : name)
            lower += (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
        if (lower == u"id" && !haveId) {
            haveId = true;
            page.id = value;
        } else if (lower == u"context" && !haveContext) {
            haveContext = true;
            page.context = value;
        } else if (lower == u"title" && !haveTitle) {
            haveTitle = true;
            page.title = value;
        }
    }
}

// Finds each start tag outside comments, pairs it with the first end tag after it and resumes past
// that end tag, so a "<section" inside a page is part of that page's HTML, not a page of its own.
std::vector<Page> plainSplit(const std::u16string &text)
{
    std::vector<Page> pages;
    std::size_t at = 0;
    while ((at = text.find(u'<', at)) != std::u16string::npos) {
        // A comment is skipped whole; an unclosed one leaves `at` at npos, and the next find then
        // ends the loop.
        if (text.compare(at, 4, u"<!--") == 0) {
            at = skipComment(text, at);
            continue;
        }
        // The name must be followed by a blank, ">" or "/", so "<sections" is no tag, nor is
        // "<section" at the very end.
        const bool section = wordAt(text, at, u"<section") && at + 8 < text.size()
            && (blank(text[at + 8]) || text[at + 8] == u'>' || text[at + 8] == u'/');
        if (!section) {
            ++at;
            continue;
        }
        // The tag ends at the first ">" even inside a quoted value; with none, the pages found so
        // far are all there are.
        const std::size_t tagEnd = text.find(u'>', at + 8);
        if (tagEnd == std::u16string::npos)
            return pages;
        // The first "</section", blanks, ">" outside a comment.
        std::size_t end = tagEnd + 1;
        std::size_t after = std::u16string::npos;
        while ((end = text.find(u'<', end)) != std::u16string::npos) {
            if (text.compare(end, 4, u"<!--") == 0) {
                end = skipComment(text, end);
                // An unclosed comment hides every later end tag, so this page and the rest are
                // dropped.
                if (end == std::u16string::npos)
                    return pages;
                continue;
            }
            // "</SECTION  >" closes a page, "</sectionx>" does not.
            if (wordAt(text, end, u"</section")) {
                std::size_t close = end + 9;
                while (close < text.size() && blank(text[close]))
                    ++close;
                if (close < text.size() && text[close] == u'>') {
                    after = close + 1;
                    break;
                }
            }
            ++end;
        }
        // A start tag with no end tag drops this page and all after it.
        if (after == std::u16string::npos)
            return pages;
        // For "<section id=a>hi</section>", tagEnd is 13 and end is 16, so the page starts at 14
        // with length 2.
        Page page {tagEnd + 1, end - tagEnd - 1, {}, {}, {}};
        // The attribute text lies between "<section" and ">": " id=a" in that example.
        readAttributes(text.substr(at + 8, tagEnd - at - 8), page);
        pages.push_back(page);
        at = after;
    }
    return pages;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Both splitters read the same decoded text, the plain one through a std::u16string whose
    // indexes match the QString's.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::u16string plain = text.toStdU16String();
    const QList<HelpSection> sections = HelpSections::split(text);
    const std::vector<Page> expected = plainSplit(plain);
    // The counts must agree before the pages can be paired by index below.
    require(std::size_t(sections.size()) == expected.size(), "the pages are those the plain splitter finds");
    std::size_t previousEnd = 0;
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const HelpSection &section = sections.at(i);
        const Page &page = expected[std::size_t(i)];
        require(section.htmlStart >= 0 && section.htmlLength >= 0
                    && section.htmlStart + section.htmlLength <= text.size(),
                "a page's HTML lies within the file");
        // previousEnd is where the last page's HTML ended.
        require(std::size_t(section.htmlStart) >= previousEnd, "pages follow one another without overlapping");
        previousEnd = std::size_t(section.htmlStart + section.htmlLength);
        require(std::size_t(section.htmlStart) == page.start && std::size_t(section.htmlLength) == page.length,
                "a page's HTML is the text between its tags");
        // Attributes are compared unit for unit, case and quotes as the tag gives them.
        require(section.id.toStdU16String() == page.id && section.context.toStdU16String() == page.context
                    && section.title.toStdU16String() == page.title,
                "a page's id, context and title are its attributes");
    }
    return 0;
}
