#pragma once

#include "generation.h"
#include "listinglayout.h"
#include "ranking.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRect>

#include <array>

// How the entries of one listing are drawn.
struct ListingStyle
{
    QFont font;
    ElementSet elements = ElementSet::Letters;
    ListingGeometry geometry;
};

// The listing as drawn so far, kept so that the window can paint it again
// whenever it is asked to. It covers the listing area that was there when
// the listing started, in window coordinates.
class ListingPicture
{
public:
    // An empty, black listing.
    void clear(const QRect &area, qreal devicePixelRatio);

    // Readies the drawing of a listing's entries: the glyphs of its symbols
    // and the coloured marks, made once rather than for every entry.
    void setStyle(const ListingStyle &style);
    // Coloured marks in shapes of their own rather than all as circles,
    // from the next setStyle() on.
    void setShapedMarks(bool shaped) { m_shapedMarks = shaped; }
    bool shapedMarks() const { return m_shapedMarks; }

    // Draws the entry of a slot over what is drawn already and returns the
    // rectangle it touched, in window coordinates.
    QRect drawEntry(int slot, const Grouping &grouping);
    // Draws the groupings at positions first, first + 1, ... of a listing
    // into slots 1 to `entries`, as the listing draws its own. Expects a
    // cleared picture.
    void drawPage(const GroupingRanker &ranker, std::int64_t first, int entries);
    // Ends the drawing of the entries.
    void finish();

    // Paints the kept entries that lie within the given listing area.
    void paint(QPainter &painter, const QRect &area) const;

private:
    qreal layOutGlyphs(Point topLeft, const Grouping &grouping, QList<quint32> &glyphs,
                       QList<QPointF> &positions) const;
    void drawGlyphs(QPainter &painter, const QList<quint32> &glyphs, const QList<QPointF> &positions);
    QRect drawText(QPainter &painter, Point topLeft, const Grouping &grouping);
    QRect drawMarks(QPainter &painter, int slot, Point topLeft, const Grouping &grouping);

    QImage m_image;
    QPoint m_origin;
    ListingStyle m_style;
    QRawFont m_glyphFont;
    int m_ascent = 0;
    // The glyph of each symbol, by its character code.
    std::array<quint32, 128> m_glyphs {};
    // One mark for each of the six colours.
    std::array<QImage, 6> m_marks;
    bool m_shapedMarks = false;
    // Open on the picture from setStyle() to finish().
    QPainter m_painter;
};

// The geometry of a listing drawn in a font; clientHeight, lineHeight,
// cellWidth and entriesPerRow come from the window and the listing plan.
ListingGeometry listingGeometry(const QFont &font, int clientHeight, int lineHeight, int cellWidth,
                                int entriesPerRow);
