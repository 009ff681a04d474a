#include "listingpicture.h"

#include "listingsource.h"
#include "markshapes.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

// A shape that fills a square `size` wide, drawn with the painter's brush.
void drawShape(QPainter &painter, MarkShape shape, qreal size)
{
    const qreal middle = size / 2;
    switch (shape) {
    case MarkShape::Circle:
        painter.drawEllipse(QRectF(0, 0, size, size));
        break;
    case MarkShape::Square:
        painter.drawRect(QRectF(0, 0, size, size));
        break;
    case MarkShape::Diamond:
        painter.drawPolygon(QPolygonF({{middle, 0}, {size, middle}, {middle, size}, {0, middle}}));
        break;
    case MarkShape::TriangleUp:
        painter.drawPolygon(QPolygonF({{middle, 0}, {size, size}, {0, size}}));
        break;
    case MarkShape::TriangleDown:
        painter.drawPolygon(QPolygonF({{0, 0}, {size, 0}, {middle, size}}));
        break;
    case MarkShape::Plus: {
        // Arms two fifths as thick as the mark is wide, on whole pixels.
        const int thickness = qRound(size * 2 / 5);
        const qreal inset = std::floor((size - thickness) / 2);
        painter.drawRect(QRectF(0, inset, size, thickness));
        painter.drawRect(QRectF(inset, 0, thickness, size));
        break;
    }
    }
}

MarkShape shapeOf(char letter, bool shapedMarks)
{
    return shapedMarks ? ShapeOf(letter) : MarkShape::Circle;
}

QImage colouredMark(MarkShape shape, int diameter, qreal devicePixelRatio, const QColor &colour)
{
    const int pixels = qMax(1, qRound(diameter * devicePixelRatio));
    QImage mark(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    mark.setDevicePixelRatio(devicePixelRatio);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    drawShape(painter, shape, diameter);
    return mark;
}

} // namespace

QRect BandRect(const ListingStyle &style, int slot)
{
    const Rect band = style.geometry.markFrame(slot, style.entryWidth);
    return QRect(band.x, band.y, band.width, band.height);
}

ListingGeometry listingGeometry(const QFont &font, int clientHeight, int lineHeight, int cellWidth,
                                int entriesPerRow)
{
    const QFontMetrics metrics(font);
    ListingGeometry geometry;
    geometry.clientHeight = clientHeight;
    geometry.lineHeight = lineHeight;
    geometry.qw = metrics.horizontalAdvance(QLatin1Char('Q'));
    geometry.cellWidth = cellWidth;
    geometry.entriesPerRow = entriesPerRow;
    geometry.textHeight = metrics.height();
    return geometry;
}

void ListingPicture::clear(const QRect &area, qreal devicePixelRatio)
{
    finish();
    const QSize pixels = (area.size() * devicePixelRatio).expandedTo(QSize(1, 1));
    // A page turn keeps the area: blacken the picture in place rather than
    // have the memory of a new one handed out and touched page by page.
    if (m_image.size() != pixels || m_image.devicePixelRatio() != devicePixelRatio) {
        m_image = QImage(pixels, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(devicePixelRatio);
    }
    m_image.fill(Qt::black);
    m_origin = area.topLeft();
}

void ListingPicture::setStyle(const ListingStyle &style)
{
    m_style = style;
    if (!m_painter.isActive()) {
        m_painter.begin(&m_image);
        // The zoom keeps the area's top-left corner in place.
        m_painter.scale(m_zoom, m_zoom);
        m_painter.translate(-m_origin);
    }
    const std::u32string &characters = style.alphabet.characters;
    if (style.alphabet.marks()) {
        const int diameter = qMax(0, style.geometry.qw - 2);
        m_marks.clear();
        for (const char32_t character : characters) {
            const char letter = char(character);
            // As many pixels as the mark takes on the screen once zoomed.
            m_marks.push_back(colouredMark(shapeOf(letter, m_shapedMarks), diameter, m_image.devicePixelRatio() * m_zoom,
                                           QColor::fromRgb(ColourOf(letter))));
        }
        return;
    }
    m_glyphFont = QRawFont::fromFont(style.font);
    m_ascent = QFontMetrics(style.font).ascent();
    // Character by character: a raw font maps each one to its own glyph,
    // which holds for every letter the alphabets of the words take.
    m_glyphs.clear();
    for (const char32_t character : characters) {
        const QList<quint32> glyphs = m_glyphFont.glyphIndexesForString(QString::fromUcs4(&character, 1));
        m_glyphs.push_back(glyphs.isEmpty() ? 0 : glyphs.front());
    }
}

// Each entry is drawn on a black box of its own, as text on an opaque
// background is, so a later entry covers an earlier one wherever they meet.
QRect ListingPicture::drawEntry(int slot, std::span<const std::uint8_t> symbols, bool banded)
{
    const Point topLeft = m_style.geometry.entryTopLeft(slot);
    if (banded)
        drawBand(m_painter, slot);
    const QColor background = banded ? BandColour : QColor(Qt::black);
    QRect touched = m_style.alphabet.marks() ? drawMarks(m_painter, slot, topLeft, symbols, background)
                                             : drawText(m_painter, topLeft, symbols, background);
    if (banded)
        touched |= BandRect(m_style, slot);
    return zoomed(touched);
}

void ListingPicture::drawBand(QPainter &painter, int slot) const
{
    painter.fillRect(BandRect(m_style, slot), BandColour);
}

QRect ListingPicture::zoomed(const QRect &rect) const
{
    const QRectF fromOrigin(QPointF(rect.topLeft() - m_origin) * m_zoom, QSizeF(rect.size()) * m_zoom);
    return fromOrigin.translated(m_origin).toAlignedRect();
}

// On a cleared picture the entries of a page never meet: each keeps clear
// of the next cell and of the next row, so their black boxes change nothing,
// and one glyph run draws all their text.
void ListingPicture::drawPage(const ListingSource &source, std::int64_t first, int entries)
{
    if (m_style.alphabet.marks()) {
        for (int slot = 1; slot <= entries; ++slot)
            drawEntry(slot, source.entry(first + slot - 1).view(), source.onBand(first + slot - 1));
        return;
    }
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(qsizetype(entries) * MaxEntryLength);
    positions.reserve(qsizetype(entries) * MaxEntryLength);
    for (int slot = 1; slot <= entries; ++slot) {
        const SymbolString entry = source.entry(first + slot - 1);
        if (source.onBand(first + slot - 1))
            drawBand(m_painter, slot);
        layOutGlyphs(m_style.geometry.entryTopLeft(slot), entry.view(), glyphs, positions);
    }
    drawGlyphs(m_painter, glyphs, positions);
}

void ListingPicture::finish()
{
    if (m_painter.isActive())
        m_painter.end();
}

// The symbols' glyphs are laid out here, with the font's kerning, rather
// than shaped anew as a string for every entry. Returns the text's width.
qreal ListingPicture::layOutGlyphs(Point topLeft, std::span<const std::uint8_t> symbols, QList<quint32> &glyphs,
                                   QList<QPointF> &positions) const
{
    std::array<quint32, MaxEntryLength> entryGlyphs {};
    std::array<QPointF, MaxEntryLength> advances {};
    const int length = int(symbols.size());
    for (int i = 0; i < length; ++i)
        entryGlyphs[std::size_t(i)] = m_glyphs.at(symbols[std::size_t(i)]);
    m_glyphFont.advancesForGlyphIndexes(entryGlyphs.data(), advances.data(), length, QRawFont::KernedAdvances);

    const qreal baseline = topLeft.y + m_ascent;
    qreal x = 0;
    for (int i = 0; i < length; ++i) {
        glyphs.append(entryGlyphs[std::size_t(i)]);
        positions.append(QPointF(topLeft.x + x, baseline));
        x += advances[std::size_t(i)].x();
    }
    return x;
}

void ListingPicture::drawGlyphs(QPainter &painter, const QList<quint32> &glyphs, const QList<QPointF> &positions)
{
    QGlyphRun run;
    run.setRawFont(m_glyphFont);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.setPen(EntryColour);
    painter.drawGlyphRun(QPointF(0, 0), run);
}

QRect ListingPicture::drawText(QPainter &painter, Point topLeft, std::span<const std::uint8_t> symbols,
                               const QColor &background)
{
    QList<quint32> glyphs;
    QList<QPointF> positions;
    const qreal width = layOutGlyphs(topLeft, symbols, glyphs, positions);
    const QRect box(topLeft.x, topLeft.y, qCeil(width), m_style.geometry.textHeight);
    painter.fillRect(box, background);
    drawGlyphs(painter, glyphs, positions);
    // Antialiased glyphs may reach a pixel or two beyond their advances.
    return box.adjusted(-2, 0, 2, 0);
}

QRect ListingPicture::drawMarks(QPainter &painter, int slot, Point topLeft, std::span<const std::uint8_t> symbols,
                                const QColor &background)
{
    const ListingGeometry &geometry = m_style.geometry;
    const int length = int(symbols.size());
    const QRect box(topLeft.x, topLeft.y, geometry.qw * length, geometry.textHeight);
    painter.fillRect(box, background);
    for (int b = 1; b <= length; ++b) {
        const Rect mark = geometry.markRect(slot, b);
        painter.drawImage(QPoint(mark.x, mark.y), m_marks.at(symbols[std::size_t(b - 1)]));
    }
    return box;
}

void ListingPicture::paintPage(QPainter &painter, const ListingStyle &style, const ListingSource &source,
                               std::int64_t first, int entries, bool shapedMarks)
{
    const ListingGeometry &geometry = style.geometry;
    const std::u32string &characters = style.alphabet.characters;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(style.font);
    painter.setPen(EntryColour);
    const int ascent = QFontMetrics(style.font).ascent();
    for (int slot = 1; slot <= entries; ++slot) {
        const SymbolString entry = source.entry(first + slot - 1);
        if (source.onBand(first + slot - 1))
            painter.fillRect(BandRect(style, slot), BandColour);
        if (!style.alphabet.marks()) {
            QString text;
            for (const std::uint8_t symbol : entry.view())
                text += QString::fromUcs4(&characters.at(symbol), 1);
            const Point topLeft = geometry.entryTopLeft(slot);
            painter.drawText(QPointF(topLeft.x, topLeft.y + ascent), text);
            continue;
        }
        for (int b = 1; b <= int(entry.length); ++b) {
            const char letter = char(characters.at(entry.symbols[std::size_t(b - 1)]));
            const Rect mark = geometry.markRect(slot, b);
            paintMark(painter, letter, QPointF(mark.x, mark.y), mark.width, shapedMarks);
        }
    }
    painter.restore();
}

void ListingPicture::paintMark(QPainter &painter, char letter, QPointF topLeft, qreal size, bool shapedMarks)
{
    painter.save();
    painter.translate(topLeft);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(ColourOf(letter)));
    drawShape(painter, shapeOf(letter, shapedMarks), size);
    painter.restore();
}

void ListingPicture::paint(QPainter &painter, const QRect &area) const
{
    if (m_image.isNull())
        return;
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.drawImage(m_origin, m_image);
    painter.restore();
}
