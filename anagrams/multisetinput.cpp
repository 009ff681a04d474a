/*
 * Turns user input into multisets and their arrangements. ReadWord trims the text, maps each
 * character to its place in Alphabet, checks the length, and wordOf numbers the distinct letters
 * alphabetically. ReadCounts turns control counts into consecutive symbols. WordKeys and
 * CountedKeys give each symbol the characters that may name it, and ParseArrangement uses those
 * keys to read a typed arrangement. The arrangement is checked for unknown characters, then
 * length, then counts. Every failure comes back as a fault value rather than being reported here.
 */
#include "multisetinput.h"

#include "listing/lettercase.h"

#include <algorithm>
#include <cassert>

namespace {

// The letters of a word in alphabetical order, upper case; a letter's place
// here is its sort key.
constexpr std::u32string_view Alphabet = U"AÀÂÄÆBCÇDEÈÉÊËFGHIÌÍÎÏJKLMNOÒÓÔÖŒPQRSTUÙÚÛÜVWXYŸZ";
// Sizes the per-letter tables in wordOf, one slot for each sort key.
constexpr int AlphabetSize = int(Alphabet.size());

// The letter's sort key, or -1 for a character that is no letter of the set.
int alphabetKey(char32_t upper)
{
    // The key is the letter's index in Alphabet, so an accented letter sorts just after its base
    // letter: E, then È, then É.
    const std::size_t at = Alphabet.find(upper);
    return at == std::u32string_view::npos ? -1 : int(at);
}

using TypedText::isDigit;

// As the combinatorics window's Go to reads a grouping.
bool separatesSymbols(char32_t c)
{
    // ParseArrangement skips these characters outright, so "A, B C" reads as three symbols.
    return IsBlank(c) || c == U',';
}

std::u32string_view trimmed(std::u32string_view text)
{
    // Only the ends are trimmed; a blank inside a word stays and ReadWord reports it as
    // NotALetter.
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

TypedWord wordFault(MultisetFault fault, char32_t character, int place)
{
    TypedWord word;
    word.fault = fault;
    word.character = character;
    word.place = place;
    return word;
}

// The symbols of a word of valid letters, given as sort keys: its distinct
// letters in alphabetical order.
TypedWord wordOf(const std::vector<int> &keys)
{
    // The first pass only marks which letters occur, so symbols are numbered alphabetically
    // whatever their order in the word. For MISSISSIPPI the used keys give I=0, M=1, P=2, S=3.
    std::array<bool, AlphabetSize> used {};
    for (const int key : keys)
        used[std::size_t(key)] = true;
    TypedWord word;
    std::array<std::uint8_t, AlphabetSize> symbolOfKey {};
    for (std::size_t key = 0; key < used.size(); ++key) {
        if (!used[key])
            continue;
        symbolOfKey[key] = word.multiset.symbolCount;
        word.letters[word.multiset.symbolCount++] = Alphabet[key];
    }
    // The second pass counts occurrences. A post-increment that returns 0 marks a symbol's first
    // use, which records MISSISSIPPI's firstAppearance as 1 0 3 2.
    int firstSeen = 0;
    for (const int key : keys) {
        const std::uint8_t symbol = symbolOfKey[std::size_t(key)];
        if (word.multiset.multiplicities[symbol]++ == 0)
            word.firstAppearance[std::size_t(firstSeen++)] = symbol;
        word.word.symbols[word.word.length++] = symbol;
    }
    return word;
}

struct TypedSymbol
{
    char32_t typed;
    std::uint8_t symbol;
};

ParsedArrangement arrangementFault(ArrangementFault fault, char32_t character, int place)
{
    ParsedArrangement parsed;
    parsed.fault = fault;
    parsed.character = character;
    parsed.place = place;
    return parsed;
}

int symbolWithKey(char32_t typed, std::span<const SymbolKeys> keys)
{
    // Keys are stored upper case, so the typed character is raised first. The lowest symbol whose
    // keys contain it wins.
    const char32_t key = UpperCaseLetter(typed);
    for (std::size_t symbol = 0; symbol < keys.size(); ++symbol) {
        if (keys[symbol].find(key) != SymbolKeys::npos)
            return int(symbol);
    }
    return -1;
}

// The first symbol typed more times than the multiset holds it.
ParsedArrangement firstExcess(const std::vector<TypedSymbol> &symbols, const Multiset &multiset)
{
    // Counts each symbol left to right and stops where it first passes its multiplicity. For a
    // multiset A×1, B×2, typing "AAB" faults at place 1 with occurrences 1.
    std::array<int, MaxMultisetSymbols> used {};
    for (std::size_t place = 0; place < symbols.size(); ++place) {
        const std::uint8_t symbol = symbols[place].symbol;
        if (++used[symbol] > multiset.multiplicities[symbol]) {
            ParsedArrangement parsed = arrangementFault(ArrangementFault::TooOften, symbols[place].typed, int(place));
            parsed.occurrences = multiset.multiplicities[symbol];
            return parsed;
        }
    }
    // A default ParsedArrangement has fault None, so the caller goes on to fill the arrangement.
    return {};
}

} // namespace

TypedWord ReadWord(std::u32string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return wordFault(MultisetFault::Empty, 0, -1);
    std::vector<int> keys;
    for (const char32_t typed : text) {
        // Every earlier character either pushed a key or returned, so this is also the index in
        // the trimmed text.
        const int place = int(keys.size());
        // Digits are tested before the alphabet so they get their own fault.
        if (isDigit(typed))
            return wordFault(MultisetFault::Digit, typed, place);
        const int key = alphabetKey(UpperCaseLetter(typed));
        if (key < 0)
            return wordFault(MultisetFault::NotALetter, typed, place);
        keys.push_back(key);
    }
    // The length is checked only after every character has passed, so "1" reports Digit rather
    // than TooShort.
    if (keys.size() < std::size_t(MinMultisetSize) || keys.size() > std::size_t(MaxMultisetSize)) {
        TypedWord word;
        word.fault = keys.size() < std::size_t(MinMultisetSize) ? MultisetFault::TooShort : MultisetFault::TooLong;
        word.length = int(keys.size());
        return word;
    }
    return wordOf(keys);
}

CountedSymbols ReadCounts(std::span<const int> countsPerElement)
{
    assert(countsPerElement.size() <= std::size_t(MaxCountedSymbols));
    CountedSymbols counted;
    for (const int count : countsPerElement) {
        assert(count >= 0);
        counted.total += count;
    }
    // The two length checks cannot both hold, so at most one fault is set.
    if (counted.total < MinMultisetSize)
        counted.fault = MultisetFault::TooShort;
    if (counted.total > MaxMultisetSize)
        counted.fault = MultisetFault::TooLong;
    if (!counted.ok())
        return counted;
    // Zero counts are skipped and symbols are numbered consecutively. Counts 2 0 1 give elements 0
    // and 2, and order stays the identity.
    for (std::size_t element = 0; element < countsPerElement.size(); ++element) {
        if (countsPerElement[element] == 0)
            continue;
        const std::uint8_t symbol = counted.multiset.symbolCount++;
        counted.elements[symbol] = std::uint8_t(element);
        counted.order[symbol] = symbol;
        counted.multiset.multiplicities[symbol] = std::uint8_t(countsPerElement[element]);
    }
    return counted;
}

std::vector<SymbolKeys> WordKeys(const TypedWord &word)
{
    std::vector<SymbolKeys> keys;
    for (const char32_t letter : word.symbolLetters())
        keys.emplace_back(1, letter);
    return keys;
}

std::vector<SymbolKeys> CountedKeys(const CountedSymbols &counted, ElementSet elements,
                                    const ColourInitials &colourInitials)
{
    std::vector<SymbolKeys> keys;
    for (std::uint8_t symbol = 0; symbol < counted.multiset.symbolCount; ++symbol) {
        const int element = counted.elements[symbol];
        // The element's 1-based number as a digit: element 2 gives '3'.
        const char32_t orderNumber = char32_t(U'1' + element);
        switch (elements) {
        case ElementSet::Letters:
            keys.emplace_back(1, char32_t(U'A' + element));
            break;
        case ElementSet::Numbers:
            keys.emplace_back(1, orderNumber);
            break;
        case ElementSet::Colours:
            // A colour can be named by either its upper-cased initial or its number.
            keys.push_back({UpperCaseLetter(colourInitials[std::size_t(element)]), orderNumber});
            break;
        }
    }
    return keys;
}

ParsedArrangement ParseArrangement(std::u32string_view text, const Multiset &multiset,
                                   std::span<const SymbolKeys> keys)
{
    assert(keys.size() == multiset.symbolCount);
    std::vector<TypedSymbol> symbols;
    for (const char32_t typed : text) {
        if (separatesSymbols(typed))
            continue;
        const int symbol = symbolWithKey(typed, keys);
        // The place counts symbols read so far, so separators do not shift it.
        if (symbol < 0)
            return arrangementFault(ArrangementFault::UnknownSymbol, typed, int(symbols.size()));
        symbols.push_back({typed, std::uint8_t(symbol)});
    }
    // Text of nothing but separators is Empty.
    if (symbols.empty())
        return arrangementFault(ArrangementFault::Empty, 0, -1);
    // The length is checked before the counts, so a too-long entry reports WrongLength even if it
    // also repeats a symbol.
    if (int(symbols.size()) != multiset.size()) {
        ParsedArrangement parsed;
        parsed.fault = ArrangementFault::WrongLength;
        parsed.typedLength = int(symbols.size());
        parsed.expectedLength = multiset.size();
        return parsed;
    }
    // The right length with no symbol over its count uses each exactly as
    // often as it occurs.
    ParsedArrangement parsed = firstExcess(symbols, multiset);
    if (!parsed.ok())
        return parsed;
    for (const TypedSymbol &typed : symbols)
        parsed.arrangement.symbols[parsed.arrangement.length++] = typed.symbol;
    return parsed;
}

bool IsBlank(char32_t c)
{
    // The two no-break spaces are the ones digit grouping can put into numbers.
    return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u202F';
}
