#pragma once

#include "elementset.h"

#include <cstdint>
#include <optional>
#include <string_view>

// What the user types to go to an entry: a position in the listing, or an
// entry written in the list's symbols. Faults are values that say which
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

enum class GoToMode { Position, Grouping };

// Whether the text can only be meant one way: a letter makes it a grouping,
// and with the letter set digits alone make it a position. With numbers or
// colours digits alone could be either.
std::optional<GoToMode> ImpliedGoToMode(std::u32string_view text, ElementSet elements);

namespace TypedText {

inline bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// What may stand between the symbols of a typed entry.
inline bool separatesSymbols(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U',' || c == U'\u00A0' || c == U'\u202F';
}

// Grouping marks the reader's way: "10,077,696", "10.077.696", "10 077 696".
inline bool groupsDigits(char32_t c)
{
    return separatesSymbols(c) || c == U'.' || c == U'\'' || c == U'\u2009';
}

} // namespace TypedText
