// Draws the program's pictures: the 16 x 16 menu and tool-bar icons (also at
// 32 x 32 for screens of two pixels to the point), the pointing-hand cursor,
// the frame's background picture, the program icon (also at the desktop's
// sizes and as SVG, in packaging/icons/), the small button glyphs and the
// flags of the language files shipped with the program. Run it after
// changing a picture, naming the repository root:
//
//   cmake --build build --target generate-pictures && build/resources/generate-pictures .
//
// The outputs are committed, so a normal build does not need it.

#include "resources/iconstrip.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <array>
#include <cstdio>
#include <functional>

namespace {

constexpr int IconCount = IconStrip::BuiltInCount;
constexpr int Icon = IconStrip::IconSize;

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void paintInto(QImage &image, const std::function<void(QPainter &)> &draw, bool smooth = true)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    draw(painter);
}

void verticalTricolour(QPainter &p, QColor left, QColor middle, QColor right)
{
    p.fillRect(QRect(0, 2, 6, 12), left);
    p.fillRect(QRect(6, 2, 5, 12), middle);
    p.fillRect(QRect(11, 2, 5, 12), right);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 2.5, 15, 11));
}

void unionFlag(QPainter &p)
{
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.fillRect(QRect(0, 2, 16, 12), blue);
    p.setClipRect(QRect(0, 2, 16, 12));
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(0, 2), QPointF(16, 14));
    p.drawLine(QPointF(16, 2), QPointF(0, 14));
    p.setPen(QPen(red, 1));
    p.drawLine(QPointF(0, 2), QPointF(16, 14));
    p.drawLine(QPointF(16, 2), QPointF(0, 14));
    p.fillRect(QRect(6, 2, 4, 12), Qt::white);
    p.fillRect(QRect(0, 6, 16, 4), Qt::white);
    p.fillRect(QRect(7, 2, 2, 12), red);
    p.fillRect(QRect(0, 7, 16, 2), red);
}

void questionMark(QPainter &p, QColor colour, QRectF box, int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
}

void curvedArrow(QPainter &p, bool towardsLeft)
{
    const QColor blue(0, 64, 224);
    p.setPen(QPen(blue, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    if (towardsLeft) {
        arc.moveTo(13, 13);
        arc.cubicTo(13, 5, 8, 4, 4, 6);
        p.drawPath(arc);
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawPolygon(QPolygonF({QPointF(1, 6.5), QPointF(6.5, 2), QPointF(6.5, 10.5)}));
    } else {
        arc.moveTo(3, 13);
        arc.cubicTo(3, 5, 8, 4, 12, 6);
        p.drawPath(arc);
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawPolygon(QPolygonF({QPointF(15, 6.5), QPointF(9.5, 2), QPointF(9.5, 10.5)}));
    }
}

void circularArrows(QPainter &p)
{
    const QColor green(0, 150, 40);
    p.setPen(QPen(green, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(2.5, 2.5, 11, 11);
    p.drawArc(ring, 20 * 16, 140 * 16);
    p.drawArc(ring, 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawPolygon(QPolygonF({QPointF(10.5, 0.5), QPointF(15.5, 5.5), QPointF(9.5, 7)}));
    p.drawPolygon(QPolygonF({QPointF(5.5, 15.5), QPointF(0.5, 10.5), QPointF(6.5, 9)}));
}

void book(QPainter &p)
{
    p.setPen(QColor(60, 0, 0));
    p.setBrush(QColor(140, 0, 0));
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.fillRect(QRectF(3, 13, 10.5, 1.5), QColor(240, 230, 200));
    p.fillRect(QRectF(3, 2, 1.5, 12), QColor(90, 0, 0));
    questionMark(p, QColor(255, 230, 0), QRectF(4, 1, 10, 12), 11);
}

// Plain pictures for the slots that no window shows, so that every index of
// the list holds an icon.
void spareIcon(QPainter &p, int index)
{
    const QColor colour = QColor::fromHsv((index * 37) % 360, 120, 200);
    p.setPen(colour.darker(160));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(3.5, 3.5, 9, 9), 2, 2);
}

// The icons side by side, drawn at `scale` times their 16 x 16 pixels: 2 for
// screens of two device pixels to the point, where a doubled 16-pixel icon
// would look blurred.
QImage iconStrip(int scale)
{
    const int size = Icon * scale;
    QImage strip = transparentImage(size * IconCount, size);
    for (int index = 0; index < IconCount; ++index) {
        QImage icon = transparentImage(size, size);
        paintInto(icon, [index, scale](QPainter &p) {
            p.scale(scale, scale);
            switch (index) {
            case 1: questionMark(p, QColor(0, 200, 220), QRectF(0, 0, 16, 16), 15); break;
            case 3: circularArrows(p); break;
            case 12: book(p); break;
            case 13: curvedArrow(p, true); break;
            case 14: curvedArrow(p, false); break;
            case 24: verticalTricolour(p, QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)); break;
            case 25: unionFlag(p); break;
            case 26: verticalTricolour(p, QColor(0, 140, 69), Qt::white, QColor(205, 33, 42)); break;
            default: spareIcon(p, index); break;
            }
        }, index != 24 && index != 25 && index != 26);
        paintInto(strip, [&](QPainter &p) { p.drawImage(index * size, 0, icon); }, false);
    }
    return strip;
}

// A pointing hand with the index finger up and to the left; the fingertip is
// the hot spot at (0, 0). Black outline on white, transparent elsewhere, like
// a monochrome cursor.
QImage handCursor()
{
    QImage image = transparentImage(32, 32);
    paintInto(image, [](QPainter &p) {
        p.rotate(-35);
        p.translate(-2, 3);
        QPainterPath hand;
        hand.moveTo(1, 0);
        hand.lineTo(4, 0);
        hand.lineTo(4, 9);
        hand.lineTo(7, 9);
        hand.lineTo(7, 11);
        hand.lineTo(10, 11);
        hand.lineTo(10, 13);
        hand.lineTo(13, 13);
        hand.lineTo(13, 24);
        hand.lineTo(2, 24);
        hand.lineTo(-4, 16);
        hand.lineTo(-3, 14);
        hand.lineTo(1, 17);
        hand.closeSubpath();
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::white);
        p.drawPath(hand);
        p.drawLine(QPointF(7, 11), QPointF(7, 16));
        p.drawLine(QPointF(10, 13), QPointF(10, 17));
    });
    // Two colours only, as a monochrome cursor has.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 100)
                image.setPixelColor(x, y, Qt::transparent);
            else
                image.setPixelColor(x, y, c.lightness() < 128 ? Qt::black : Qt::white);
        }
    }
    image.setPixelColor(0, 0, Qt::black);
    return image;
}

// Groups of small squares in white, olive, green and dark red on black.
QImage background()
{
    QImage image(270, 190, QImage::Format_RGB32);
    image.fill(Qt::black);
    const std::array<QColor, 4> colours = {QColor(Qt::white), QColor(128, 128, 0),
                                           QColor(0, 128, 0), QColor(128, 0, 0)};
    QRandomGenerator random(1729);
    paintInto(image, [&](QPainter &p) {
        for (int group = 0; group < 18; ++group) {
            const int gx = 8 + random.bounded(230);
            const int gy = 8 + random.bounded(150);
            const QColor colour = colours[group % colours.size()];
            const int columns = 2 + random.bounded(4);
            const int rows = 2 + random.bounded(3);
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c) {
                    if (random.bounded(5) == 0)
                        continue;
                    p.fillRect(gx + c * 7, gy + r * 7, 5, 5, colour);
                }
            }
        }
    }, false);
    return image;
}

// The program icon: two red and two white squares on black, set crosswise,
// split by a green horizontal line. Drawn on a grid of 32 units a side; the
// 32-pixel picture is the about box's, the other sizes are the desktop's.
constexpr int IconUnits = 32;

struct IconPart
{
    QRect area; // in units
    QColor colour;
};

const std::array<IconPart, 6> ProgramIconParts = {{
    {QRect(0, 0, 32, 32), Qt::black},
    {QRect(3, 3, 11, 11), QColor(220, 0, 0)},
    {QRect(18, 3, 11, 11), Qt::white},
    {QRect(3, 18, 11, 11), Qt::white},
    {QRect(18, 18, 11, 11), QColor(220, 0, 0)},
    {QRect(0, 15, 32, 2), QColor(0, 170, 0)},
}};

// A unit edge on a grid of `size` pixels, rounded away from the middle on
// both halves alike, so that the picture stays symmetric at every size.
int pixelEdge(int unit, int size)
{
    const auto nearest = [size](int units) { return (2 * units * size + IconUnits) / (2 * IconUnits); };
    return 2 * unit <= IconUnits ? nearest(unit) : size - nearest(IconUnits - unit);
}

// A part's pixels; one too thin for the grid gets the pixels it touches, so
// that the line never vanishes.
QRect pixelArea(const QRect &units, int size)
{
    int top = pixelEdge(units.top(), size);
    int bottom = pixelEdge(units.top() + units.height(), size);
    if (bottom <= top) {
        top = units.top() * size / IconUnits;
        bottom = ((units.top() + units.height()) * size + IconUnits - 1) / IconUnits;
    }
    const int left = pixelEdge(units.left(), size);
    const int right = pixelEdge(units.left() + units.width(), size);
    return QRect(left, top, right - left, bottom - top);
}

QImage programIcon(int size = IconUnits)
{
    QImage image(size, size, QImage::Format_RGB32);
    paintInto(image, [size](QPainter &p) {
        for (const IconPart &part : ProgramIconParts)
            p.fillRect(pixelArea(part.area, size), part.colour);
    }, false);
    return image;
}

QByteArray programIconSvg()
{
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n";
    for (const IconPart &part : ProgramIconParts) {
        const QRect &r = part.area;
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(part.colour.name())
                   .toUtf8();
    }
    return svg + "</svg>\n";
}

QImage leftArrowGlyph()
{
    QImage image = transparentImage(16, 16);
    paintInto(image, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(1, 8), QPointF(7, 2), QPointF(7, 6), QPointF(15, 6),
                                 QPointF(15, 10), QPointF(7, 10), QPointF(7, 14)}));
    });
    return image;
}

QImage radiansGlyph()
{
    QImage image = transparentImage(16, 16);
    paintInto(image, [](QPainter &p) {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(13);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, 11, 15), Qt::AlignCenter, QString(QChar(0x03B1)));
        font.setPixelSize(8);
        p.setFont(font);
        p.drawText(QRectF(9, 6, 7, 10), Qt::AlignCenter, QStringLiteral("r"));
    });
    return image;
}

QImage squareRootGlyph()
{
    QImage image = transparentImage(18, 18);
    paintInto(image, [](QPainter &p) {
        p.setPen(QPen(Qt::black, 1.5));
        p.drawPolyline(QPolygonF({QPointF(2, 10), QPointF(4.5, 9), QPointF(7.5, 15.5),
                                  QPointF(11, 2.5), QPointF(17, 2.5)}));
    });
    return image;
}

// The notice's picture: a white speech bubble with a blue i, on grey.
QImage informationPicture()
{
    QImage image(34, 39, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    paintInto(image, [](QPainter &p) {
        QPainterPath bubble;
        bubble.addEllipse(QRectF(3, 3, 28, 24));
        bubble.moveTo(10, 24);
        bubble.lineTo(7, 35);
        bubble.lineTo(17, 26);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPath(bubble.simplified());
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(20);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(0, 0, 200));
        p.drawText(QRectF(3, 3, 28, 24), Qt::AlignCenter, QStringLiteral("i"));
    });
    return image;
}

// The about box's decorative two-state glyph: a lit and an unlit lamp side by side.
QImage twoStateGlyph()
{
    QImage image = transparentImage(32, 16);
    paintInto(image, [](QPainter &p) {
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 220, 0));
        p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
        p.setBrush(QColor(128, 128, 128));
        p.drawEllipse(QRectF(19.5, 3.5, 9, 9));
    });
    return image;
}

QImage horizontalFlag(const std::array<QColor, 3> &bands, const std::array<int, 3> &heights)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    paintInto(image, [&](QPainter &p) {
        int y = 2;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            p.fillRect(0, y, 16, heights[i], bands[i]);
            y += heights[i];
        }
    }, false);
    return image;
}

QImage portugueseFlag()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    paintInto(image, [](QPainter &p) {
        p.fillRect(0, 2, 6, 12, QColor(0, 102, 0));
        p.fillRect(6, 2, 10, 12, QColor(255, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 204, 0));
        p.drawEllipse(QRectF(3, 5, 6, 6));
    });
    return image;
}

bool saveText(const QByteArray &text, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

bool save(const QImage &image, const QString &path, const char *format = nullptr, int quality = -1)
{
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const QString pictures = root + QStringLiteral("/resources/pictures/");
    const QString runtime = root + QStringLiteral("/runtime/");
    QDir().mkpath(pictures);

    bool ok = save(iconStrip(1), pictures + QStringLiteral("icons.png"));
    ok &= save(iconStrip(2), pictures + QStringLiteral("icons@2x.png"));
    ok &= save(handCursor(), pictures + QStringLiteral("destra.png"));
    ok &= save(background(), pictures + QStringLiteral("background.jpg"), "JPG", 90);
    ok &= save(programIcon(), pictures + QStringLiteral("programicon.png"));
    ok &= save(leftArrowGlyph(), pictures + QStringLiteral("leftarrow.png"));
    ok &= save(radiansGlyph(), pictures + QStringLiteral("radians.png"));
    ok &= save(squareRootGlyph(), pictures + QStringLiteral("squareroot.png"));
    ok &= save(informationPicture(), pictures + QStringLiteral("information.png"));
    ok &= save(twoStateGlyph(), pictures + QStringLiteral("twostate.png"));

    const QColor red(198, 11, 30), yellow(255, 196, 0), black(0, 0, 0), gold(255, 206, 0),
        germanRed(221, 0, 0);
    ok &= save(horizontalFlag({red, yellow, red}, {3, 6, 3}), runtime + QStringLiteral("orvespañol.bmp"), "BMP");
    ok &= save(portugueseFlag(), runtime + QStringLiteral("orvportuguês.bmp"), "BMP");
    ok &= save(horizontalFlag({black, germanRed, gold}, {4, 4, 4}), runtime + QStringLiteral("orvdeutsch.bmp"), "BMP");

    // The desktop's icons, the sizes of the hicolor theme.
    const QString icons = root + QStringLiteral("/packaging/icons/");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = icons + QStringLiteral("%1x%1/").arg(size);
        QDir().mkpath(folder);
        ok &= save(programIcon(size), folder + QStringLiteral("orvantis.png"));
    }
    QDir().mkpath(icons + QStringLiteral("scalable"));
    ok &= saveText(programIconSvg(), icons + QStringLiteral("scalable/orvantis.svg"));
    return ok ? 0 : 1;
}
