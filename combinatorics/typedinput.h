#pragma once

#include "generation.h"
#include "listing/typedposition.h"
#include "ranking.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// A grouping typed to go to it, written in the window's symbols. Faults are
// values that say which rule the text breaks; the window words them.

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

// A grouping of the kind `setup` lists: letters A..F (either case), digits
// 1..6, or for colours their initials or their order numbers 1..6. Blanks
// and commas between the symbols are ignored. Letters beyond ASCII must
// come in upper case.
ParsedGrouping ParseGrouping(std::u32string_view text, const GenerationSetup &setup,
                             const ColourInitials &colourInitials);
