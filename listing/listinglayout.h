#pragma once

#include <cstdint>

// Where the entries of a listing go. Lengths are pixels unless they say
// character units; a character unit is the width of "Q".

// A listing never shows more entries than this, whatever room it has.
constexpr int MaxListedEntries = 190;

// Width of one entry's cell in character units, by class. An entry wider
// than the largest class, a word of up to twelve letters, keeps one unit
// free after it.
int CellWidth(int k);

// The class needs k units; the rest of the cell keeps entries apart.
int EntriesPerRow(int charColumns, int cellWidth);

// How many rows the listing takes: 13, 9 on a small screen.
int ListingRows(bool narrowScreen);

// How many entries the listing area takes: 13 rows, 9 on a small screen.
int ListingLimit(bool narrowScreen, int entriesPerRow);

// The room a listing has for entries `entryWidth` character units wide: the
// cells, how many a row takes, and how many the listing shows, at most
// MaxListedEntries.
struct ListingRoom
{
    int cellWidth = 4;
    int entriesPerRow = 0;
    int maxEntries = 0;
};
ListingRoom PlanRoom(int entryWidth, int charColumns, bool narrowScreen);

// The listing area as the zoom sees it, in pixels.
struct ZoomedArea
{
    int width = 0;
    // From the area's top to the status bar that covers its bottom.
    int visibleHeight = 0;
    // Width of "Q" in the window font, the unit of the character columns.
    int windowQ = 1;
    int lineHeight = 0;
    // Height of a line of the listing font.
    int textHeight = 0;
};

// The room at a zoom other than 100 %, where a page follows the area: the
// character columns the area's width gives once they are zoomed, and the
// rows that the visible area holds whole, at most as many as at 100 %. At
// 100 % the listing keeps PlanRoom's room, which the window's width at its
// creation and a fixed number of rows give.
ListingRoom PlanZoomedRoom(int entryWidth, const ZoomedArea &area, int zoomPercent, bool narrowScreen);

// Top of the black listing area; a small screen lowers it by one line of
// the drawing font.
int ListingTop(int clientHeight, bool narrowScreen, int textHeight);

struct Point
{
    int x = 0;
    int y = 0;
    bool operator==(const Point &) const = default;
};

struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect &) const = default;
};

// Where a listing window explains its marked entry: right of its labels,
// within the bevel above the listing; in a window too narrow for that,
// below the labels, still above the listing.
struct ExplanationSpace
{
    int clientWidth = 0;
    int controlBarHeight = 0;
    // The labels' rightmost and lowest pixels.
    int labelsRight = 0;
    int labelsBottom = 0;
    int bevelBottom = 0;
};
Rect ExplanationArea(const ExplanationSpace &space);

struct ListingGeometry
{
    int clientHeight = 0;
    // Distance between rows: set once, when the window is created.
    int lineHeight = 0;
    // Width of "Q" in the listing font.
    int qw = 0;
    int cellWidth = 4;
    int entriesPerRow = 1;
    // Height of a line of text in the listing font.
    int textHeight = 0;

    // Top-left corner of the entry in slot 1, 2, ...; row 0 lies one line
    // below a quarter of the client height.
    Point entryTopLeft(int slot) const;
    // The b-th coloured mark (b from 1) of an entry: a circle of diameter
    // qw - 2 in the middle of its qw-wide cell of the entry's text line.
    Rect markRect(int slot, int b) const;
    // The slot whose cell holds a point, among the first `entries`; 0 when
    // none does. A cell runs from one entry's left edge to the next one's
    // and from its row's top to the next row's.
    int slotAt(Point point, int entries) const;
    // The frame around a marked entry of `length` symbols: clear of its
    // text and within the free units of its cell and the space between rows.
    Rect markFrame(int slot, int length) const;
};

// The colour that stands for a letter in the colour set, as 0xRRGGBB.
std::uint32_t ColourOf(char letter);
