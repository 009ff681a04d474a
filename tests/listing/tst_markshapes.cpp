// The shapes of the coloured marks against a simulation of the three common
// kinds of colour blindness: the matrices of Machado, Oliveira and Fernandes
// (2009) at full severity, applied to the six colours in linear RGB, and the
// result compared in CIELAB.

#include "listing/markshapes.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

const Matrix Normal {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Matrix Protanopia {{{0.152286, 1.052583, -0.204868},
                          {0.114503, 0.786281, 0.099216},
                          {-0.003882, -0.048116, 1.051998}}};
const Matrix Deuteranopia {{{0.367322, 0.860646, -0.227968},
                            {0.280085, 0.672501, 0.047413},
                            {-0.011820, 0.042940, 0.968881}}};
const Matrix Tritanopia {{{1.255528, -0.076749, -0.178779},
                          {-0.078411, 0.930809, 0.147602},
                          {0.004733, 0.691367, 0.303900}}};
const std::array<const Matrix *, 4> Visions {&Normal, &Protanopia, &Deuteranopia, &Tritanopia};

// The colours of the elements A to F.
struct Mark
{
    char letter;
    const char *name;
    unsigned rgb;
};
constexpr std::array<Mark, 6> Marks {{
    {'A', "white", 0xFFFFFF},
    {'B', "yellow", 0xFFFF00},
    {'C', "fuchsia", 0xFF00FF},
    {'D', "green", 0x008000},
    {'E', "aqua", 0x00FFFF},
    {'F', "red", 0xFF0000},
}};

// Marks ten pixels wide, side by side on black: colours closer than this in
// CIELAB are taken as one. Normal sight puts the closest pair, white and
// aqua, at about 51.
constexpr double ConfusedBelow = 30;

double linear(unsigned channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Vector seenAs(const Matrix &vision, unsigned rgb)
{
    const Vector in {linear((rgb >> 16) & 0xFF), linear((rgb >> 8) & 0xFF), linear(rgb & 0xFF)};
    Vector out {};
    for (std::size_t i = 0; i < 3; ++i) {
        const double sum = vision[i][0] * in[0] + vision[i][1] * in[1] + vision[i][2] * in[2];
        out[i] = std::clamp(sum, 0.0, 1.0);
    }
    return out;
}

// Linear sRGB to CIELAB under D65.
Vector lab(const Vector &rgb)
{
    const double x = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
    const auto f = [](double t) {
        constexpr double delta = 6.0 / 29.0;
        return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
    };
    const double fy = f(y);
    return {116 * fy - 16, 500 * (f(x / 0.95047) - fy), 200 * (fy - f(z / 1.08883))};
}

double difference(const Matrix &vision, const Mark &a, const Mark &b)
{
    const Vector p = lab(seenAs(vision, a.rgb));
    const Vector q = lab(seenAs(vision, b.rgb));
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// "red-green" for each pair of colours that the vision confuses.
QStringList confusedPairs(const Matrix &vision)
{
    QStringList pairs;
    for (std::size_t i = 0; i < Marks.size(); ++i) {
        for (std::size_t j = i + 1; j < Marks.size(); ++j) {
            if (difference(vision, Marks[i], Marks[j]) < ConfusedBelow)
                pairs << QStringLiteral("%1-%2").arg(QLatin1String(Marks[i].name), QLatin1String(Marks[j].name));
        }
    }
    return pairs;
}

const Mark &markNamed(const QString &name)
{
    for (const Mark &mark : Marks) {
        if (name == QLatin1String(mark.name))
            return mark;
    }
    qFatal("no colour %s", qPrintable(name));
}

} // namespace

class TestMarkShapes : public QObject
{
    Q_OBJECT

private slots:
    void confusedColoursDifferInShape_data();
    void confusedColoursDifferInShape();
    void everyMarkHasAShapeOfItsOwn();
    void shapesThatDifferOnlyByATurnStayFarApartInColour_data();
    void shapesThatDifferOnlyByATurnStayFarApartInColour();
};

void TestMarkShapes::confusedColoursDifferInShape_data()
{
    // An index into Visions.
    QTest::addColumn<int>("vision");
    QTest::addColumn<QStringList>("confused");
    QTest::newRow("normal sight confuses none") << 0 << QStringList {};
    QTest::newRow("protanopia confuses white with aqua and green with red")
        << 1 << QStringList {"white-aqua", "green-red"};
    QTest::newRow("deuteranopia confuses white with aqua and green with red")
        << 2 << QStringList {"white-aqua", "green-red"};
    QTest::newRow("tritanopia confuses white with yellow") << 3 << QStringList {"white-yellow"};
}

// The simulation finds the pairs that the literature reports, and each pair
// it finds is told apart by its shapes.
void TestMarkShapes::confusedColoursDifferInShape()
{
    QFETCH(int, vision);
    const QStringList pairs = confusedPairs(*Visions[std::size_t(vision)]);
    QTEST(pairs, "confused");
    for (const QString &pair : pairs) {
        const QStringList names = pair.split(QLatin1Char('-'));
        QVERIFY2(ShapeOf(markNamed(names[0]).letter) != ShapeOf(markNamed(names[1]).letter), qPrintable(pair));
    }
}

// So every pair of marks differs, whatever the reader sees of the colours.
void TestMarkShapes::everyMarkHasAShapeOfItsOwn()
{
    QSet<int> shapes;
    for (const Mark &mark : Marks)
        shapes.insert(int(ShapeOf(mark.letter)));
    QCOMPARE(shapes.size(), 6);
    // The symbols of the list count from A, and the set repeats after F.
    QCOMPARE(ShapeOf('G'), ShapeOf('A'));
}

void TestMarkShapes::shapesThatDifferOnlyByATurnStayFarApartInColour_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("turned");
    QTest::newRow("triangles up and down") << int(MarkShape::TriangleUp) << int(MarkShape::TriangleDown);
    QTest::newRow("square and diamond") << int(MarkShape::Square) << int(MarkShape::Diamond);
}

// A triangle and the same triangle upside down are the likeliest shapes to
// be mistaken at ten pixels, so their colours must keep them apart in every
// kind of sight.
void TestMarkShapes::shapesThatDifferOnlyByATurnStayFarApartInColour()
{
    QFETCH(int, shape);
    QFETCH(int, turned);
    const auto markWith = [](int wanted) {
        for (const Mark &mark : Marks) {
            if (int(ShapeOf(mark.letter)) == wanted)
                return mark;
        }
        qFatal("no mark has shape %d", wanted);
    };
    const Mark a = markWith(shape);
    const Mark b = markWith(turned);
    for (const Matrix *vision : Visions)
        QVERIFY2(difference(*vision, a, b) > 2 * ConfusedBelow, a.name);
}

QTEST_APPLESS_MAIN(TestMarkShapes)
#include "tst_markshapes.moc"
