/*
 * Fixes the character-grid geometry of a listing: the cell width for each class, how many entries
 * fit in a row and how many rows the screen gets, and where each entry and each coloured mark
 * lands.
 */
#include "listinglayout.h"

#include <algorithm>
#include <array>

int CellWidth(int k)
{
    if (k <= 3)
        return 4;
    if (k == 4)
        return 5;
    if (k <= 7)
        return 8;
    return 10;
}

int EntriesPerRow(int charColumns, int cellWidth)
{
    // Each entry takes 2·cellWidth − 1 columns, so 80 columns at width 4 give 80 / 7 = 11 entries.
    return charColumns / (2 * cellWidth - 1);
}

int ListingLimit(bool narrowScreen, int entriesPerRow)
{
    return (narrowScreen ? 9 : 13) * entriesPerRow;
}

int ListingTop(int clientHeight, bool narrowScreen, int textHeight)
{
    return clientHeight / 4 + (narrowScreen ? textHeight : 0);
}

Point ListingGeometry::entryTopLeft(int slot) const
{
    // Slots count from 1, so slot 1 is row 0, column 0; rows start one line below a quarter of the
    // client height.
    const int index = slot - 1;
    const int row = index / entriesPerRow;
    const int column = index % entriesPerRow;
    return {qw * (column * cellWidth + 1), clientHeight / 4 + (row + 1) * lineHeight};
}

Rect ListingGeometry::markRect(int slot, int b) const
{
    const Point entry = entryTopLeft(slot);
    // The diameter is clamped at 0, so a very narrow font gets an empty mark rather than a
    // negative size.
    const int diameter = std::max(0, qw - 2);
    const int cellLeft = entry.x + qw * (b - 1);
    return {cellLeft + (qw - diameter) / 2, entry.y + (textHeight - diameter) / 2, diameter, diameter};
}

std::uint32_t ColourOf(char letter)
{
    // white, yellow, fuchsia, green, aqua, red for A..F
    static constexpr std::array<std::uint32_t, 6> ColourTable {
        0xFFFFFF, 0xFFFF00, 0xFF00FF, 0x008000, 0x00FFFF, 0xFF0000,
    };
    // The outer + 6 and % 6 keep the index in 0..5 even for codes below the first letter; 'A'
    // gives 0.
    const int index = ((int(static_cast<unsigned char>(letter)) - 65) % 6 + 6) % 6;
    return ColourTable[std::size_t(index)];
}
