// What the user types into Go to (a position) and into the anagrams' word:
// a position is taken exactly when the text holds digits and separators
// alone and their number lies between 1 and the count, and then it is that
// number; Go to's capitals and the word field take the same letters; no
// character becomes two.
//
// The input: the first 8 bytes are the count, the rest pairs of bytes, each
// one character below U+2100 or, past it, one of the few that a general
// upper-casing turns into letters.

#include "listing/lettercase.h"
#include "anagrams/multisetinput.h"
#include "combinatorics/typedinput.h"
#include "fuzzcheck.h"
#include "typedletters.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::u32string_view Separators = U" \t,\u00A0\u202F.'\u2009";
constexpr std::u32string_view Blanks = U" \t\u00A0\u202F";
constexpr std::u32string_view Special = U"ẞﬀﬁﬆK";

// The decimal digits as a number, or -1 past `limit`.
std::int64_t valueOf(const std::string &digits, std::int64_t limit)
{
    std::string trimmed = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    const std::string largest = std::to_string(limit);
    if (trimmed.size() > largest.size() || (trimmed.size() == largest.size() && trimmed > largest))
        return -1;
    return trimmed.empty() ? 0 : std::stoll(trimmed);
}

void checkPosition(std::u32string_view text, std::int64_t count)
{
    std::string digits;
    bool onlySeparators = true;
    for (const char32_t c : text) {
        if (c >= U'0' && c <= U'9')
            digits += char(c);
        else if (!in(Separators, c))
            onlySeparators = false;
    }
    const ParsedPosition parsed = ParsePosition(text, count);
    const std::int64_t value = digits.empty() ? -1 : valueOf(digits, count);
    const bool taken = onlySeparators && value >= 1 && value <= count;
    require(parsed.ok() == taken, "a position is taken exactly when it is digits and separators within the count");
    if (taken)
        require(parsed.position == value, "the position is the number the digits write");
}

void checkLetters(std::u32string_view text)
{
    const std::u32string upper = UpperCaseLetters(text);
    require(upper.size() == text.size(), "no character becomes two");
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool letter = in(Capitals, text[i]) || in(Smalls, text[i]);
        require(in(Capitals, upper[i]) == letter, "Go to's capitals are the word's letters");
        const std::u32string word = std::u32string(U"A") + text[i] + U"A";
        require(ReadWord(word).ok() == letter, "the word field takes the same letters");
    }
    // A whole word: taken when its letters, blanks around, number 2 to 12.
    std::u32string_view inner = text;
    while (!inner.empty() && in(Blanks, inner.front()))
        inner.remove_prefix(1);
    while (!inner.empty() && in(Blanks, inner.back()))
        inner.remove_suffix(1);
    bool allLetters = true;
    for (const char32_t c : inner)
        allLetters = allLetters && (in(Capitals, c) || in(Smalls, c));
    if (ReadWord(text).ok())
        require(allLetters && inner.size() >= 2 && inner.size() <= 12, "a word taken is 2 to 12 letters");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 8)
        return 0;
    std::uint64_t rawCount = 0;
    std::memcpy(&rawCount, data, 8);
    // Up to the largest list, 10^10 and a little more.
    const std::int64_t count = std::int64_t(rawCount % 20'000'000'000ULL);
    std::u32string text;
    for (std::size_t i = 8; i + 1 < size && text.size() < 64; i += 2) {
        const unsigned code = unsigned(data[i]) | unsigned(data[i + 1]) << 8;
        text += code < 0x2100 ? char32_t(code) : Special[code % Special.size()];
    }
    checkPosition(text, count);
    checkLetters(text);
    return 0;
}
