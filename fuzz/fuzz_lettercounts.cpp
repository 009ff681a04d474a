// What the guide reads from its anagrams field: pieces apart by blanks or
// commas, either letters alone (a word, its letters counted case aside in
// the order they first come) or whole numbers alone (the counts); anything
// else is unreadable; a count of 0 or more than 99 letters in all is
// refused.
//
// The input: one character a byte: below 0x40 a digit, below 0x80 a
// letter, below 0xC0 a blank or a comma, past it a character that is
// neither a letter nor a blank nor a digit 0 to 9.

#include "guide/lettercounts.h"
#include "fuzzcheck.h"
#include "typedletters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::u32string_view Letters = U"AaBbEeMmSsZzÉéÈèÇçŒœŸÿÆæÀàÎî";
constexpr std::u32string_view Apart = U" \t\n\r,\u00A0\u202F\u2003";
constexpr std::u32string_view Others = U"-+.!×÷'\u0663";
constexpr int MostLetters = 99;

struct Expected
{
    LetterCounts::Fault fault = LetterCounts::Fault::Empty;
    std::vector<int> counts;
    std::u32string word;
};

// A piece of digits as a count, held at MostLetters + 1 past it.
int countOf(std::u32string_view digits)
{
    int count = 0;
    for (const char32_t digit : digits)
        count = std::min(count * 10 + int(digit - U'0'), MostLetters + 1);
    return count;
}

Expected expect(std::u32string_view text)
{
    std::vector<std::u32string> pieces(1);
    for (const char32_t c : text) {
        if (in(Apart, c)) {
            if (!pieces.back().empty())
                pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    if (pieces.back().empty())
        pieces.pop_back();
    Expected expected;
    if (pieces.empty())
        return expected;

    bool letters = true;
    bool digits = true;
    for (const std::u32string &piece : pieces) {
        for (const char32_t c : piece) {
            letters = letters && in(Letters, c);
            digits = digits && c >= U'0' && c <= U'9';
        }
    }
    if (letters) {
        std::u32string seen;
        for (const std::u32string &piece : pieces) {
            for (const char32_t c : piece) {
                const char32_t capital = capitalOf(c);
                expected.word += capital;
                const std::size_t at = seen.find(capital);
                if (at == std::u32string::npos) {
                    seen += capital;
                    expected.counts.push_back(1);
                } else {
                    ++expected.counts[at];
                }
            }
        }
    } else if (digits) {
        for (const std::u32string &piece : pieces)
            expected.counts.push_back(countOf(piece));
    } else {
        expected.fault = LetterCounts::Fault::Unreadable;
        return expected;
    }
    int total = 0;
    bool zero = false;
    for (const int count : expected.counts) {
        total += count;
        zero = zero || count == 0;
    }
    expected.fault = zero                  ? LetterCounts::Fault::ZeroCount
                     : total > MostLetters ? LetterCounts::Fault::TooMany
                                           : LetterCounts::Fault::None;
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::u32string text;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = data[i];
        if (byte < 0x40)
            text += char32_t(U'0' + byte % 10);
        else if (byte < 0x80)
            text += Letters[byte % Letters.size()];
        else if (byte < 0xC0)
            text += Apart[byte % Apart.size()];
        else
            text += Others[byte % Others.size()];
    }
    const Expected expected = expect(text);
    const LetterCounts read = readLetterCounts(QString::fromUcs4(text.data(), qsizetype(text.size())));
    require(read.fault == expected.fault, "the field is read as letters alone, numbers alone, or unreadable");
    if (read.ok()) {
        require(read.multiplicities == expected.counts, "the counts are the letters counted, or the numbers typed");
        require(read.word.toStdU32String() == expected.word, "a word is kept in capitals, letter for letter");
    }
    return 0;
}
