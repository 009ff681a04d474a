#pragma once

#include "listinglayout.h"
#include "listingsymbols.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRect>

#include <span>
#include <vector>

class ListingSource;

// How the entries of one listing are drawn.
struct ListingStyle
{
    QFont font;
    ListingAlphabet alphabet;
    ListingGeometry geometry;
    // An entry's width in character units, which a band spans.
    int entryWidth = 0;
};

// The listing as drawn so far, kept so that the window can paint it again
// whenever it is asked to. It covers the listing area that was there when
// the listing started, in window coordinates.
//
// The entries are laid out at 100 % (ListingGeometry) and drawn through a
// zoom about the area's top-left corner: at another zoom the glyphs and the
// marks are drawn afresh at their zoomed size, at the screen's device pixel
// ratio, never scaled as pixels.
class ListingPicture
{
public:
    // The colour of letters and digits on the listing's black.
    static inline const QColor EntryColour {255, 255, 0};
    // The band behind the entries of every other block of a regrouped list.
    static inline const QColor BandColour {0, 0, 112};

    // An empty, black listing.
    void clear(const QRect &area, qreal devicePixelRatio);

    // The zoom of the entries drawn from the next setStyle() on, 1 for
    // 100 %.
    void setZoom(qreal factor) { m_zoom = factor; }
    qreal zoom() const { return m_zoom; }

    // Readies the drawing of a listing's entries: the glyphs of its symbols,
    // whatever characters they are, or their coloured marks, made once
    // rather than for every entry.
    void setStyle(const ListingStyle &style);
    // Coloured marks in shapes of their own rather than all as circles,
    // from the next setStyle() on.
    void setShapedMarks(bool shaped) { m_shapedMarks = shaped; }
    bool shapedMarks() const { return m_shapedMarks; }

    // Draws the entry of a slot, its symbols in the style's alphabet, over
    // what is drawn already and returns the rectangle it touched, in window
    // coordinates, zoomed.
    // A banded entry stands on the band's colour rather than on black.
    QRect drawEntry(int slot, std::span<const std::uint8_t> symbols, bool banded = false);
    // Draws the entries at positions first, first + 1, ... of a whole list
    // into slots 1 to `entries`, as the listing draws its own, the entries
    // of every other block of a regrouped list on a band. Expects a cleared
    // picture.
    void drawPage(const ListingSource &source, std::int64_t first, int entries);
    // Ends the drawing of the entries.
    void finish();

    // Paints the kept entries that lie within the given listing area.
    void paint(QPainter &painter, const QRect &area) const;

    // Paints the entries at positions first, first + 1, ... afresh, as the
    // picture draws them, for a page saved or printed: the symbols as text
    // in the style's font, the marks as shapes. The painter is in window
    // coordinates at 100 %; it draws no background.
    static void paintPage(QPainter &painter, const ListingStyle &style, const ListingSource &source,
                          std::int64_t first, int entries, bool shapedMarks);

    // The coloured mark of a letter of the colour set, its shape or a
    // circle, filling a square `size` wide at `topLeft`.
    static void paintMark(QPainter &painter, char letter, QPointF topLeft, qreal size, bool shapedMarks);

private:
    qreal layOutGlyphs(Point topLeft, std::span<const std::uint8_t> symbols, QList<quint32> &glyphs,
                       QList<QPointF> &positions) const;
    void drawGlyphs(QPainter &painter, const QList<quint32> &glyphs, const QList<QPointF> &positions);
    QRect drawText(QPainter &painter, Point topLeft, std::span<const std::uint8_t> symbols, const QColor &background);
    QRect drawMarks(QPainter &painter, int slot, Point topLeft, std::span<const std::uint8_t> symbols,
                    const QColor &background);
    void drawBand(QPainter &painter, int slot) const;

    // Where a point of the picture lies in the window once zoomed.
    QRect zoomed(const QRect &rect) const;

    QImage m_image;
    QPoint m_origin;
    qreal m_zoom = 1.0;
    ListingStyle m_style;
    QRawFont m_glyphFont;
    int m_ascent = 0;
    // The glyph of each symbol.
    std::vector<quint32> m_glyphs;
    // The mark of each symbol, in the colour of its letter.
    std::vector<QImage> m_marks;
    bool m_shapedMarks = false;
    // Open on the picture from setStyle() to finish().
    QPainter m_painter;
};

// Where the band of an entry lies: where the frame of a marked entry would.
QRect BandRect(const ListingStyle &style, int slot);

// The geometry of a listing drawn in a font; clientHeight, lineHeight,
// cellWidth and entriesPerRow come from the window and the listing plan.
ListingGeometry listingGeometry(const QFont &font, int clientHeight, int lineHeight, int cellWidth,
                                int entriesPerRow);
