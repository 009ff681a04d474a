/*
 * Turns a window's measurements into the places of a listing's entries. PlanRoom and
 * PlanZoomedRoom choose the cell width, the entries a row takes and the entries a page shows, from
 * an entry width and the columns and rows available. ListingGeometry converts a slot number into
 * pixel rectangles and a point back into a slot. Slots count from 1, row by row, with row 0 one
 * line height below a quarter of the client height. ExplanationArea places the explanation panel,
 * and ColourOf maps a letter to its mark colour.
 */
#include "listinglayout.h"

#include <algorithm>
#include <array>

// Example: k = 5 or 6 gives 8 units, and k = 10 gives 11.
int CellWidth(int k)
{
    if (k <= 3)
        return 4;
    if (k == 4)
        return 5;
    if (k <= 7)
        return 8;
    if (k <= 9)
        return 10;
    return k + 1;
}

int EntriesPerRow(int charColumns, int cellWidth)
{
    // Example: 80 columns with cells of 4 units give 80 / 7 = 11 entries a row.
    return charColumns / (2 * cellWidth - 1);
}

int ListingRows(bool narrowScreen)
{
    return narrowScreen ? 9 : 13;
}

int ListingLimit(bool narrowScreen, int entriesPerRow)
{
    return ListingRows(narrowScreen) * entriesPerRow;
}

ListingRoom PlanRoom(int entryWidth, int charColumns, bool narrowScreen)
{
    ListingRoom room;
    room.cellWidth = CellWidth(entryWidth);
    room.entriesPerRow = EntriesPerRow(charColumns, room.cellWidth);
    room.maxEntries = std::min(ListingLimit(narrowScreen, room.entriesPerRow), MaxListedEntries);
    return room;
}

// Row r (from 0) lies (r + 1) line heights below the top and takes a text
// height, all of it zoomed.
ListingRoom PlanZoomedRoom(int entryWidth, const ZoomedArea &area, int zoomPercent, bool narrowScreen)
{
    ListingRoom room;
    room.cellWidth = CellWidth(entryWidth);
    // The area's width in unzoomed Q widths. Example: 1000 pixels at 200 % with a 10-pixel Q gives
    // 1000 * 100 / (200 * 10) = 50 columns.
    const int columns = area.width * 100 / (zoomPercent * std::max(1, area.windowQ));
    room.entriesPerRow = EntriesPerRow(columns, room.cellWidth);
    const int unzoomedHeight = area.visibleHeight * 100 / zoomPercent;
    // One text height is set aside, and the rest counts whole line heights. Example: 300 - 20 =
    // 280 pixels at 20 a line gives 14 rows, which the 13-row cap cuts to 13. A line height of 0
    // gives no rows.
    const int rowsThatFit = area.lineHeight > 0 ? std::max(0, unzoomedHeight - area.textHeight) / area.lineHeight : 0;
    const int rows = std::min(ListingRows(narrowScreen), rowsThatFit);
    room.maxEntries = std::min(rows * room.entriesPerRow, MaxListedEntries);
    return room;
}

int ListingTop(int clientHeight, bool narrowScreen, int textHeight)
{
    return clientHeight / 4 + (narrowScreen ? textHeight : 0);
}

Rect ExplanationArea(const ExplanationSpace &space)
{
    constexpr int Gap = 24;
    constexpr int Margin = 4;
    constexpr int NarrowestBeside = 160;
    const int right = space.clientWidth - 2 * Margin;
    const int bottom = space.bevelBottom - Margin;
    int left = space.labelsRight + 1 + Gap;
    int top = space.controlBarHeight + Margin;
    // When fewer than 160 pixels remain beside the labels, the area moves to the left margin below
    // them.
    if (right - left < NarrowestBeside) {
        left = Margin;
        top = space.labelsBottom + Margin;
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

Point ListingGeometry::entryTopLeft(int slot) const
{
    const int index = slot - 1;
    const int row = index / entriesPerRow;
    const int column = index % entriesPerRow;
    // The x position skips one unit of margin, then a whole cell for each column. Example: slot 3
    // with 2 entries a row is row 1, column 0, at x = qw and y = clientHeight / 4 + 2 *
    // lineHeight.
    return {qw * (column * cellWidth + 1), clientHeight / 4 + (row + 1) * lineHeight};
}

Rect ListingGeometry::markRect(int slot, int b) const
{
    const Point entry = entryTopLeft(slot);
    // The diameter leaves about a pixel free on each side of the qw-wide cell, and is never
    // negative.
    const int diameter = std::max(0, qw - 2);
    const int cellLeft = entry.x + qw * (b - 1);
    return {cellLeft + (qw - diameter) / 2, entry.y + (textHeight - diameter) / 2, diameter, diameter};
}

int ListingGeometry::slotAt(Point point, int entries) const
{
    const int firstRowTop = clientHeight / 4 + lineHeight;
    const int cell = qw * cellWidth;
    if (point.y < firstRowTop || point.x < qw || lineHeight <= 0 || cell <= 0)
        return 0;
    const int row = (point.y - firstRowTop) / lineHeight;
    // Points in a column past the row's last give 0. Rows past the entries give 0 through the
    // count check below.
    const int column = (point.x - qw) / cell;
    if (column >= entriesPerRow)
        return 0;
    const int slot = row * entriesPerRow + column + 1;
    return slot <= entries ? slot : 0;
}

Rect ListingGeometry::markFrame(int slot, int length) const
{
    constexpr int Margin = 3;
    const Point entry = entryTopLeft(slot);
    return {entry.x - Margin, entry.y - 2, qw * length + 2 * Margin, textHeight + 4};
}

std::uint32_t ColourOf(char letter)
{
    // white, yellow, fuchsia, green, aqua, red for A..F
    static constexpr std::array<std::uint32_t, 6> ColourTable {
        0xFFFFFF, 0xFFFF00, 0xFF00FF, 0x008000, 0x00FFFF, 0xFF0000,
    };
    // Each char value maps to one of the six colours: the offset from 'A' is taken modulo 6 and
    // kept non-negative.
    const int index = ((int(static_cast<unsigned char>(letter)) - 65) % 6 + 6) % 6;
    return ColourTable[std::size_t(index)];
}
