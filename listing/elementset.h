#pragma once

#include <array>

// The element sets of the element lists: six symbols each. Colours are
// listed as letters and drawn as coloured marks.
enum class ElementSet { Letters, Numbers, Colours };

constexpr int ElementSetSize = 6;

// The symbol of element value 1..6 in a set.
char ElementSymbol(ElementSet elements, int value);

// The initials of the six colours in the reader's language, upper case, in
// the order of their elements (white, yellow, fuchsia, green, aqua, red).
using ColourInitials = std::array<char32_t, ElementSetSize>;
