#pragma once

#include "elementset.h"
#include "placeexplanation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The entries of a listing as its picture and its words take them: strings
// of symbol numbers, each number standing for one character of the
// listing's alphabet. The six kinds write the element values 1..6 as the
// symbols 0..5 of their element set; the arrangements of a word use the
// multiset's own symbols, its letters in alphabetical order.

// The longest entry: a grouping beside its stars-and-bars code (9 + 1 + 14
// symbols), or a word of eight letters each with its label.
constexpr int MaxEntryLength = 24;

// A place left open where an entry is shown in part: "B D _".
constexpr std::uint8_t OpenPlace = 0xFF;

struct SymbolString
{
    std::array<std::uint8_t, MaxEntryLength> symbols {};
    std::uint8_t length = 0;

    std::span<const std::uint8_t> view() const { return {symbols.data(), length}; }
    // The places past the length hold nothing: two strings of the same
    // symbols are equal whatever is left there.
    bool operator==(const SymbolString &other) const
    {
        return length == other.length && std::ranges::equal(view(), other.view());
    }
};

// What the symbols of a listing look like. Symbol i is characters[i]: a
// letter or digit written in the listing's yellow, or, with the colour
// set, the letter A to F whose colour (ColourOf) and shape (ShapeOf) its
// mark takes and whose colour names it.
struct ListingAlphabet
{
    ElementSet elements = ElementSet::Letters;
    std::u32string characters;

    bool marks() const { return elements == ElementSet::Colours; }
};

// The six symbols of an element set, for the element values 1..6.
ListingAlphabet ElementAlphabet(ElementSet elements);

// Why an entry stands where it does, whatever listing it belongs to: each
// branch's beginning is written as the entry's places to the left, a
// smaller symbol, and open places after it.
using PlaceReasons = PlaceExplanation<SymbolString>;
