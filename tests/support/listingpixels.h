#pragma once

#include "support/testhost.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

// Where a listing window that the test host holds draws its entries. The
// window font's "Q" is 8 pixels wide and 13 high: 1008 / 8 = 126 character
// columns, and rows 2 x 13 = 26 pixels apart. The listing font's "Q" is 12
// pixels wide and 19 high. The listing area begins at a quarter of the
// client height, row 0 one line below it, and the status bar, two text
// heights of the frame's font, covers the area's bottom.
namespace ListingPixels {

constexpr int ClientWidth = TestHost::ClientWidth;
constexpr int ClientHeight = TestHost::ClientHeight;
constexpr int WindowQ = 8;
constexpr int LineHeight = 26;
constexpr int ListingQ = 12;
constexpr int ListingTextHeight = 19;
constexpr int ListingAreaTop = ClientHeight / 4;
constexpr int StatusBarHeight = 2 * TestHost::TextHeight;

// A page's cells: each `width` units of "Q" wide, `perRow` of them a row.
struct Cells
{
    int width;
    int perRow;
};

// Where the entry of slot 1, 2, ... begins: one unit in from its cell.
inline QPoint entryTopLeft(int slot, Cells cells)
{
    const int index = slot - 1;
    return {ListingQ * (index % cells.perRow * cells.width + 1), ListingAreaTop + (index / cells.perRow + 1) * LineHeight};
}

// The middle of an entry `length` characters long.
inline QPoint entryMiddle(int slot, Cells cells, int length)
{
    return entryTopLeft(slot, cells) + QPoint(length * ListingQ / 2, ListingTextHeight / 2);
}

// The first `characters` character places of an entry, one text line high.
inline QRect entryText(int slot, Cells cells, int characters)
{
    return QRect(entryTopLeft(slot, cells), QSize(characters * ListingQ, ListingTextHeight));
}

// The entries' yellow, as drawn with its edges smoothed.
inline bool isYellow(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 80;
}

inline bool isNotBlack(QRgb pixel)
{
    return (pixel & 0xFFFFFF) != 0;
}

inline bool anyPixel(const QImage &image, const QRect &rect, const std::function<bool(QRgb)> &test)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (test(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

} // namespace ListingPixels
