#pragma once

#include "exercise.h"
#include "listing/elementset.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A whole list typed by the student for a small exercise (at most
// MaxTypedListCount groupings), checked against the list itself.
//
// The groupings are apart by blanks or commas; each is written without
// blanks in the symbols of the listing: for a kind (and the distribution
// models, through their listing kind) letters A–F, digits 1–6 or the
// colours' initials or numbers, as Go to reads them
// (combinatorics/typedinput.h); for the anagrams of a word its letters, for
// counted objects the element set's symbols (anagrams/multisetinput.h).
// Letters may be typed in either case.
//
// A combination written in another order than the listing's (BA for AB)
// is that combination; typed when it is already in the list, it is an
// entry of the same elements in another order.
namespace Practice {

// One grouping as the listing's values: element values 1..n for a kind,
// symbols 0..r−1 (in the multiset's order) for the anagrams.
using TypedGrouping = std::vector<std::uint8_t>;

enum class EntryFault {
    // A character that is no symbol of the elements.
    UnknownSymbol,
    // A symbol of the set, but of an element beyond the first n.
    BeyondElements,
    WrongLength,
    // An element twice where none may repeat; for the anagrams, a letter
    // more often than the word has it.
    Repeated,
    // The elements of a combination already typed, in another order.
    OtherOrder,
};
inline constexpr int EntryFaultCount = 5;

struct InvalidEntry
{
    // The entry as typed.
    std::u32string text;
    // Its place in the list, from 0.
    int index = 0;
    EntryFault fault = EntryFault::UnknownSymbol;
};

struct TypedListCheck
{
    enum class Fault {
        None,
        Empty,
        // More than MaxTypedListText characters or MaxTypedListEntries entries.
        TooLong,
    };
    Fault fault = Fault::Empty;
    // How many groupings the list has.
    int expected = 0;
    // How many different right groupings were typed.
    int found = 0;
    // In the listing's order.
    std::vector<TypedGrouping> missing;
    // The groupings typed more than once, each once, in the order first typed.
    std::vector<TypedGrouping> duplicates;
    std::vector<InvalidEntry> invalid;

    bool complete() const { return fault == Fault::None && missing.empty() && duplicates.empty() && invalid.empty(); }
    int invalidCount(EntryFault entryFault) const;
};

inline constexpr int MaxTypedListText = 2000;
inline constexpr int MaxTypedListEntries = 200;

// How the symbols are written: the element set of the listing, and the
// colours' initials in the reader's language when the set is colours. The
// anagrams of a word ignore both and use its letters.
struct ListSymbols
{
    ElementSet elements = ElementSet::Letters;
    ColourInitials colourInitials {};
};

// Whether the exercise's list may be typed: listable and of at most
// MaxTypedListCount groupings.
bool acceptsTypedList(const Exercise &exercise);

// The list's groupings in the listing's order; empty when the list may not
// be typed.
std::vector<TypedGrouping> expectedList(const Exercise &exercise);

// The check, or none when the list may not be typed.
std::optional<TypedListCheck> checkTypedList(const Exercise &exercise, std::u32string_view text,
                                             const ListSymbols &symbols);

} // namespace Practice
