// An anagram typed into Go to: taken exactly when, blanks and commas aside,
// it holds the word's letters (either case) each as many times as the word
// does, and then it is those letters in the order typed; refused with the
// first rule it breaks: a character that is no letter of the word, a wrong
// length, a letter typed more often than the word has it.
//
// The input: the word's length (2 to 12) from the first byte, where in the
// alphabet its letters begin from the second, then its letters, one a byte,
// up to six distinct ones in either case; then the typed text, one
// character a byte: below 0x80 a letter of the word in either case, below
// 0xC0 a separator, past it a character that is no letter of the alphabet or one the
// word may not hold.

#include "anagrams/multisetinput.h"
#include "fuzzcheck.h"
#include "typedletters.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::u32string_view Others = U"0123QqßẞıſµÿŸ×÷.-'\u2009\n";

struct Expected
{
    ArrangementFault fault = ArrangementFault::None;
    char32_t character = 0;
    int place = -1;
    int occurrences = 0;
    int typedLength = 0;
};

Expected expect(std::u32string_view text, std::u32string_view word)
{
    std::map<char32_t, int> inWord;
    for (const char32_t c : word)
        ++inWord[capitalOf(c)];
    Expected expected;
    std::u32string typed;
    for (const char32_t c : text) {
        if (in(SymbolSeparators, c))
            continue;
        if (!inWord.contains(capitalOf(c))) {
            expected.fault = ArrangementFault::UnknownSymbol;
            expected.character = c;
            expected.place = int(typed.size());
            return expected;
        }
        typed += c;
    }
    if (typed.empty()) {
        expected.fault = ArrangementFault::Empty;
    } else if (typed.size() != word.size()) {
        expected.fault = ArrangementFault::WrongLength;
        expected.typedLength = int(typed.size());
    } else {
        std::map<char32_t, int> used;
        for (std::size_t place = 0; place < typed.size(); ++place) {
            const char32_t letter = capitalOf(typed[place]);
            if (++used[letter] > inWord[letter]) {
                expected.fault = ArrangementFault::TooOften;
                expected.character = typed[place];
                expected.place = int(place);
                expected.occurrences = inWord[letter];
                break;
            }
        }
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t length = 2 + data[0] % 11;
    if (size < 2 + length)
        return 0;
    const std::size_t start = data[1] % Capitals.size();
    std::u32string word;
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint8_t byte = data[2 + i];
        const std::size_t letter = (start + byte % 6) % Capitals.size();
        word += byte & 0x80 ? Smalls[letter] : Capitals[letter];
    }
    const TypedWord read = ReadWord(word);
    require(read.ok(), "a word of 2 to 12 letters is taken");

    std::u32string text;
    for (std::size_t i = 2 + length; i < size && text.size() < 32; ++i) {
        const std::uint8_t byte = data[i];
        if (byte >= 0xC0) {
            text += Others[byte % Others.size()];
        } else if (byte >= 0x80) {
            text += SymbolSeparators[byte % SymbolSeparators.size()];
        } else {
            const char32_t letter = capitalOf(word[byte % length]);
            text += byte & 0x40 ? Smalls[Capitals.find(letter)] : letter;
        }
    }
    const Expected expected = expect(text, word);
    const std::vector<SymbolKeys> keys = WordKeys(read);
    const ParsedArrangement parsed = ParseArrangement(text, read.multiset, keys);
    require(parsed.fault == expected.fault, "an anagram is refused for the first rule it breaks, or taken");
    switch (expected.fault) {
    case ArrangementFault::None: {
        require(parsed.arrangement.length == length, "an anagram taken has the word's length");
        std::u32string letters;
        for (const std::uint8_t symbol : parsed.arrangement.view()) {
            require(symbol < read.multiset.symbolCount, "an anagram taken uses the word's symbols");
            letters += read.letters[symbol];
        }
        std::u32string typed;
        for (const char32_t c : text) {
            if (!in(SymbolSeparators, c))
                typed += capitalOf(c);
        }
        require(letters == typed, "an anagram taken is the letters typed, in their order");
        break;
    }
    case ArrangementFault::Empty:
        break;
    case ArrangementFault::WrongLength:
        require(parsed.typedLength == expected.typedLength && parsed.expectedLength == int(length),
                "a wrong length names the letters typed and the word's");
        break;
    case ArrangementFault::TooOften:
        require(parsed.occurrences == expected.occurrences, "a letter typed too often names the word's count");
        [[fallthrough]];
    case ArrangementFault::UnknownSymbol:
        require(parsed.character == expected.character && parsed.place == expected.place,
                "the character at fault and its place are the first that breaks the rule");
        break;
    }
    return 0;
}
