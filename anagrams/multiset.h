#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

// The arrangements of a word with repeated letters: every distinct order of
// a multiset of symbols, counted by n! / (n1! · n2! · … · nr!).
//
// Symbols are indices 0..r-1. Their order is the listing's lexicographic
// order; what each stands for (a letter of the word, a digit, a coloured
// mark) is the window's business, and multisetinput.h says which input
// gives which symbol.
//
// A window reads its input with ReadWord or ReadCounts (multisetinput.h),
// which give the multiset, what its symbols stand for and the order of the
// formula; writes the count after FormulaOf; lists with MultisetGenerator;
// turns pages, says where an arrangement is and why, and goes to one with
// MultisetRanker (multisetranking.h); and reads what is typed for Go to
// with ParseArrangement, or ParsePosition for a position.

// A word takes 2 to 12 letters, so up to 12 different symbols.
constexpr int MaxMultisetSize = 12;
constexpr int MinMultisetSize = 2;
constexpr int MaxMultisetSymbols = MaxMultisetSize;

// One arrangement, its leftmost symbol first.
struct MultisetArrangement
{
    std::array<std::uint8_t, MaxMultisetSize> symbols {};
    std::uint8_t length = 0;

    std::span<const std::uint8_t> view() const { return {symbols.data(), length}; }
    bool operator==(const MultisetArrangement &) const = default;
};

// How many times each symbol occurs, symbol 0 first. Every symbol occurs at
// least once; multisetinput.h makes them so.
struct Multiset
{
    std::array<std::uint8_t, MaxMultisetSymbols> multiplicities {};
    std::uint8_t symbolCount = 0;

    std::span<const std::uint8_t> view() const { return {multiplicities.data(), symbolCount}; }
    // n, the length of every arrangement.
    int size() const;
    bool operator==(const Multiset &) const = default;
};

// n! / (n1! · … · nr!), exact: at most 12! = 479,001,600.
std::int64_t MultisetArrangementCount(const Multiset &multiset);

// The first arrangement of the listing: the symbols in rising order.
MultisetArrangement FirstArrangement(const Multiset &multiset);

// The parts of "P = 11! / (1! · 4! · 4! · 2!) = 34,650".
struct MultisetFormula
{
    // The n of n!.
    int n = 0;
    // The k of each k! below the fraction bar, in the order to write them;
    // a symbol that occurs once keeps its 1!.
    std::vector<int> factorials;
    std::int64_t count = 0;
};

// The formula with its factorials in the order `writtenOrder` gives: the
// symbols, each once. A word's formula follows the order its letters first
// appear in (TypedWord::formulaOrder(), M I S P for MISSISSIPPI), so that it
// reads like the word; counted symbols follow their own order.
MultisetFormula FormulaOf(const Multiset &multiset, std::span<const std::uint8_t> writtenOrder);

// The fraction of the formula in UTF-8, "11! / (1! · 4! · 4! · 2!)"; the
// brackets only around two factorials or more: "4! / 4!".
std::string FactorialsText(const MultisetFormula &formula);

// Produces the distinct arrangements of a multiset in lexicographic order,
// from the first arrangement or from a given one (the first of a page).
// Each step is the next-permutation algorithm: from the right, the first
// symbol smaller than its right neighbour takes the smallest larger symbol
// to its right, and the places after it are put in rising order. That is
// the next greater sequence, so equal symbols never make a duplicate and no
// candidate is ever discarded.
class MultisetGenerator
{
public:
    // `maxEntries` is how many arrangements the listing can take.
    explicit MultisetGenerator(const Multiset &multiset, int maxEntries = std::numeric_limits<int>::max());
    // Starts at `first`, an arrangement of the multiset.
    MultisetGenerator(const MultisetArrangement &first, int maxEntries);

    // The next arrangement, or null once the last has been produced or the
    // listing is full. The arrangement stays valid until the next call.
    // Inline, and the common case kept to one test, because the whole
    // listing of a twelve-letter word is a million steps of a handful of
    // instructions each.
    const MultisetArrangement *next()
    {
        if (m_room > 0) {
            if (step()) {
                --m_room;
                return &m_current;
            }
            m_unusedRoom = m_room;
            m_room = 0;
            m_exhausted = true;
            return nullptr;
        }
        return firstOrLast();
    }

    // How many arrangements have been handed out so far.
    int keptCount() const { return m_started ? m_maxEntries - m_room - m_unusedRoom : 0; }
    // Whether the listing stopped because it was full while arrangements
    // were left; a listing that takes exactly all of them is not full.
    bool listingFull() const { return m_listingFull; }

private:
    // The standard library's next_permutation is that algorithm, and steps
    // over equal symbols as it should. False after the last arrangement.
    bool step()
    {
        const auto first = m_current.symbols.begin();
        return std::next_permutation(first, first + m_current.length);
    }
    const MultisetArrangement *firstOrLast();

    MultisetArrangement m_current;
    int m_maxEntries;
    // How many more arrangements the listing takes after the current one;
    // 0 until the first is handed out and once the generation has ended.
    int m_room = 0;
    // The room left when the last arrangement was passed.
    int m_unusedRoom = 0;
    bool m_started = false;
    bool m_exhausted = false;
    bool m_listingFull = false;
};
