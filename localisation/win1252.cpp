/*
 * Converts between Windows-1252 bytes and Unicode, in UTF-8 and QString forms. Each direction goes
 * through toUnicode or fromUnicode, which share the HighControls table: a byte outside 0x80..0x9F
 * equals its code point, and the rest are looked up. Going to Unicode never fails. Going back
 * returns nothing as soon as one character has no byte, and keeps no partial result.
 */
#include "win1252.h"

#include <QString>

#include <array>

namespace Win1252 {
namespace {

// 0x80..0x9F: the printable characters that Windows-1252 puts where
// ISO 8859-1 has C1 controls; every other byte is its own code point.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// At most three bytes are written. That is enough because toUnicode never gives a code point above
// 0xFFFF; for example, U+20AC becomes E2 82 AC.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one code point starting at text[i] and advances i; nothing on a
// malformed sequence.
std::optional<char32_t> nextUtf8(std::string_view text, std::size_t &i)
{
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    // A lead byte of the form 10xxxxxx or 11111xxx starts no sequence and is refused. So is a
    // continuation byte that is missing at the end of the text or is not of the form 10xxxxxx.
    if ((lead & 0xE0) == 0xC0) { extra = 1; c = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; c = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; c = lead & 0x07; }
    else return std::nullopt;
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size())
            return std::nullopt;
        const auto cont = static_cast<unsigned char>(text[i++]);
        if ((cont & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (cont & 0x3F);
    }
    return c;
}

} // namespace

char32_t toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> fromUnicode(char32_t codePoint)
{
    // ASCII and 0xA0..0xFF map to themselves, and anything else needs the table search. So U+0081
    // gives 0x81, while U+0080 gives nothing because its slot holds U+20AC.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == codePoint)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string toUtf8(std::string_view bytes)
{
    std::string out;
    // This is only a capacity hint: each byte of 0x80 or more takes two or three UTF-8 bytes.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char b : bytes)
        appendUtf8(out, toUnicode(static_cast<unsigned char>(b)));
    return out;
}

std::optional<std::string> fromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = nextUtf8(utf8, i);
        if (!c)
            return std::nullopt;
        const auto byte = fromUnicode(*c);
        if (!byte)
            return std::nullopt;
        out += char(*byte);
    }
    return out;
}

QString toQString(std::string_view bytes)
{
    QString out;
    out.reserve(qsizetype(bytes.size()));
    // One QChar per byte is enough, as every code point from toUnicode fits in 16 bits.
    for (char b : bytes)
        out += QChar(char16_t(toUnicode(static_cast<unsigned char>(b))));
    return out;
}

std::optional<std::string> fromQString(const QString &text)
{
    std::string out;
    out.reserve(std::size_t(text.size()));
    for (QChar ch : text) {
        // A surrogate half never has a Windows-1252 form, so pairs fail here.
        const auto byte = fromUnicode(ch.unicode());
        if (!byte)
            return std::nullopt;
        out += char(*byte);
    }
    return out;
}

} // namespace Win1252
