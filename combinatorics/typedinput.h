#pragma once

#include "generation.h"
#include "ranking.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// What the user types to go to an entry: a position in the listing, or a
// grouping written in the window's symbols. Faults are values that say which
// rule the text breaks; the window words them.

enum class PositionFault { None, Empty, NotANumber, OutOfRange };

struct ParsedPosition
{
    std::int64_t position = 0;
    PositionFault fault = PositionFault::None;

    bool ok() const { return fault == PositionFault::None; }
};

// A position from 1 to `count`, in digits; blanks, commas, points and
// apostrophes may group the digits ("10,077,696", "10.077.696").
ParsedPosition ParsePosition(std::u32string_view text, std::int64_t count);

enum class GroupingFault {
    None,
    Empty,
    // Not a symbol of the element set at all.
    UnknownSymbol,
    // A symbol of the set, but of an element beyond the first n.
    BeyondElements,
    WrongLength,
    // An element used twice where the kind takes each at most once.
    Repeated,
    // A combination not written in rising order.
    OutOfOrder,
};

struct ParsedGrouping
{
    GroupingValues grouping;
    GroupingFault fault = GroupingFault::None;
    // The symbol at fault as typed, and its place among the symbols (from 0);
    // for a repeat, the place of its second appearance.
    char32_t symbol = 0;
    int place = -1;
    // For a wrong length: how many symbols were typed, how many the kind takes.
    int typedLength = 0;
    int expectedLength = 0;
    // For a combination out of order: the same elements in rising order.
    GroupingValues inOrder;

    bool ok() const { return fault == GroupingFault::None; }
};

// The initials of the six colours in the reader's language, upper case, in
// the order of their elements (white, yellow, fuchsia, green, aqua, red).
using ColourInitials = std::array<char32_t, MaxElements>;

// A grouping of the kind `setup` lists: letters A..F (either case), digits
// 1..6, or for colours their initials or their order numbers 1..6. Blanks
// and commas between the symbols are ignored. Letters beyond ASCII must
// come in upper case.
ParsedGrouping ParseGrouping(std::u32string_view text, const GenerationSetup &setup,
                             const ColourInitials &colourInitials);

enum class GoToMode { Position, Grouping };

// Whether the text can only be meant one way: a letter makes it a grouping,
// and with the letter set digits alone make it a position. With numbers or
// colours digits alone could be either.
std::optional<GoToMode> ImpliedGoToMode(std::u32string_view text, ElementSet elements);
