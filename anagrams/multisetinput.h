#pragma once

#include "listing/elementset.h"
#include "multiset.h"
#include "listing/typedposition.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What makes a multiset: a typed word, or symbols with counts from up/down
// controls; and what the user types to go to one of its arrangements. Bad
// input is a fault value naming the rule it breaks; the window words it.
//
// The letters of a word are A-Z and the accented letters of Italian and
// French: À Â Ä Æ Ç È É Ê Ë Ì Í Î Ï Ò Ó Ô Ö Œ Ù Ú Û Ü Ÿ, either case. The
// core links no Qt and the standard library cannot tell a letter by its
// Unicode category, so the set is written out; it holds every letter the
// program's three languages write. An accented letter is a symbol of its
// own, sorted right after its base letter (E < È < É < Ê < Ë < F), a
// ligature after its first letter's accented ones (A < À < Â < Ä < Æ < B,
// O < … < Ö < Œ < P).

enum class MultisetFault {
    None,
    Empty,
    // A digit in a word.
    Digit,
    // Anything else that is no letter of the set, a blank inside the word
    // included.
    NotALetter,
    // A word of fewer than 2 letters; counts that add up to less than 2.
    TooShort,
    // A word of more than 12 letters; counts that add up to more than 12.
    TooLong,
};

// The symbols of a word are its distinct letters in alphabetical order.
struct TypedWord
{
    Multiset multiset;
    // The letter each symbol stands for, upper case, in the listing's
    // order: I M P S for MISSISSIPPI.
    std::array<char32_t, MaxMultisetSymbols> letters {};
    // The symbols in the order the word first uses them: M I S P for
    // MISSISSIPPI, that is 1 0 3 2. The formula is written in this order.
    std::array<std::uint8_t, MaxMultisetSymbols> firstAppearance {};
    // The word itself as an arrangement of its symbols, for its position.
    MultisetArrangement word;

    MultisetFault fault = MultisetFault::None;
    // For a digit or another character: the character as typed and its
    // place in the text after leading blanks (from 0).
    char32_t character = 0;
    int place = -1;
    // For a word too short or too long: how many letters it has.
    int length = 0;

    bool ok() const { return fault == MultisetFault::None; }
    std::span<const char32_t> symbolLetters() const { return {letters.data(), multiset.symbolCount}; }
    std::span<const std::uint8_t> formulaOrder() const { return {firstAppearance.data(), multiset.symbolCount}; }
};

// Reads a word of 2 to 12 letters, case ignored; blanks around it are
// dropped. The first character at fault is reported before the length.
TypedWord ReadWord(std::u32string_view text);

// The blanks a typed word or entry may carry around it: spaces, tabs and
// the no-break spaces that digit grouping puts in numbers.
bool IsBlank(char32_t c);

// Up to six symbols, in the order of the window's element set.
constexpr int MaxCountedSymbols = ElementSetSize;

// The symbols are the elements counted at least once, in the elements'
// order: counts 2 0 1 for A B C make the symbols A (0) and C (1).
struct CountedSymbols
{
    Multiset multiset;
    // The element (0 to 5, the position of its up/down control) each
    // symbol stands for.
    std::array<std::uint8_t, MaxCountedSymbols> elements {};
    // The symbols in their own order: the formula follows the controls.
    std::array<std::uint8_t, MaxCountedSymbols> order {};

    MultisetFault fault = MultisetFault::None;
    int total = 0;

    bool ok() const { return fault == MultisetFault::None; }
    std::span<const std::uint8_t> formulaOrder() const { return {order.data(), multiset.symbolCount}; }
};

// Reads one count per element, each from 0 to 12 (0 leaves it out), at most
// six of them; they must add up to 2 to 12.
CountedSymbols ReadCounts(std::span<const int> countsPerElement);

// The characters that stand for one symbol in typed text, upper case.
using SymbolKeys = std::u32string;

// A word's symbols: each its letter.
std::vector<SymbolKeys> WordKeys(const TypedWord &word);
// Counted symbols in an element set: a letter A-F, a digit 1-6, or a
// colour's initial in the reader's language and its order number 1-6, as
// the combinatorics window's Go to reads them.
std::vector<SymbolKeys> CountedKeys(const CountedSymbols &counted, ElementSet elements,
                                    const ColourInitials &colourInitials);

enum class ArrangementFault {
    None,
    Empty,
    // No symbol of the multiset: a letter not in the word.
    UnknownSymbol,
    WrongLength,
    // A symbol typed more often than it occurs.
    TooOften,
};

struct ParsedArrangement
{
    MultisetArrangement arrangement;
    ArrangementFault fault = ArrangementFault::None;
    // The character at fault as typed and its place among the symbols
    // (from 0); for a symbol typed too often, the place where it exceeds
    // its count, and that count.
    char32_t character = 0;
    int place = -1;
    int occurrences = 0;
    // For a wrong length: how many symbols were typed, how many it takes.
    int typedLength = 0;
    int expectedLength = 0;

    bool ok() const { return fault == ArrangementFault::None; }
};

// An arrangement of `multiset` typed for Go to, each symbol by one of its
// keys (letters in either case); blanks and commas between the symbols are
// ignored. A position is read by ParsePosition (typedposition.h) with the
// ranker's count, and ImpliedGoToMode tells the two apart: with a word,
// digits can only be a position.
ParsedArrangement ParseArrangement(std::u32string_view text, const Multiset &multiset,
                                   std::span<const SymbolKeys> keys);
