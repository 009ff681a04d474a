/*
 * Tests Zoom, a value built from a percent, and ZoomWheel, which turns wheel deltas into steps. A
 * Zoom clamps its percent to 50..400, with 100 as the default. It steps up and down through a
 * fixed scale and scales lengths both ways, rounding to whole pixels. It also builds transforms
 * about a fixed origin and copies fonts at a rounded pixel size. The wheel adds up partial moves
 * until a full notch of 120 is reached.
 */
#include "common/zoom.h"

#include <QTest>

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void percentStaysInRange_data();
    void percentStaysInRange();
    void stepsGoThroughTheScale_data();
    void stepsGoThroughTheScale();
    void lengthsScaleAndRound_data();
    void lengthsScaleAndRound();
    void transformKeepsTheOriginInPlace();
    void fontGrowsInWholePixels_data();
    void fontGrowsInWholePixels();
    void wheelStepsOncePerNotch_data();
    void wheelStepsOncePerNotch();
};

void TestZoom::percentStaysInRange_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("percent");
    QTest::newRow("the default") << 100 << 100;
    QTest::newRow("a value between steps is kept") << 80 << 80;
    // Values outside 50..400 are clamped, not rejected; 10 and −200 both give 50.
    QTest::newRow("below 50 becomes 50") << 10 << 50;
    QTest::newRow("negative becomes 50") << -200 << 50;
    QTest::newRow("above 400 becomes 400") << 1000 << 400;
}

void TestZoom::percentStaysInRange()
{
    QFETCH(int, asked);
    QFETCH(int, percent);
    QCOMPARE(Zoom(asked).percent(), percent);
    QCOMPARE(Zoom().percent(), 100);
    QVERIFY(Zoom().isDefault());
}

void TestZoom::stepsGoThroughTheScale_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    QTest::newRow("100 to its neighbours") << 100 << 110 << 90;
    // At the bottom of the scale out() stays at 50; from 50 the next step up is 67.
    QTest::newRow("50 cannot go lower") << 50 << 67 << 50;
    QTest::newRow("400 cannot go higher") << 400 << 400 << 300;
    QTest::newRow("67 between 50 and 75") << 67 << 75 << 50;
    QTest::newRow("200 between 175 and 250") << 200 << 250 << 175;
    // 80 is kept as given but lies off the scale, so in() and out() go to the nearest steps above
    // and below it.
    QTest::newRow("80, off the scale, to the nearer steps") << 80 << 90 << 75;
}

void TestZoom::stepsGoThroughTheScale()
{
    QFETCH(int, from);
    QFETCH(int, up);
    QFETCH(int, down);
    QCOMPARE(Zoom(from).in().percent(), up);
    QCOMPARE(Zoom(from).out().percent(), down);
    // Of these rows only 400 cannot zoom in, and only 50 cannot zoom out.
    QCOMPARE(Zoom(from).canZoomIn(), from != 400);
    QCOMPARE(Zoom(from).canZoomOut(), from != 50);
}

void TestZoom::lengthsScaleAndRound_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("scaled");
    QTest::addColumn<int>("unscaled");
    QTest::newRow("100 changes nothing") << 100 << 56 << 56 << 56;
    QTest::newRow("200 doubles") << 200 << 56 << 112 << 28;
    // 11 × 0.67 = 7.37 rounds to 7; 11 / 0.67 ≈ 16.4 rounds to 16.
    QTest::newRow("67 rounds to the nearest pixel") << 67 << 11 << 7 << 16;
    // 2 × 1.75 = 3.5 rounds up to 4; 2 / 1.75 ≈ 1.14 rounds to 1.
    QTest::newRow("175 rounds half away from zero") << 175 << 2 << 4 << 1;
    QTest::newRow("50 halves, 640 back from 320") << 50 << 320 << 160 << 640;
}

void TestZoom::lengthsScaleAndRound()
{
    QFETCH(int, percent);
    QFETCH(int, pixels);
    QFETCH(int, scaled);
    QFETCH(int, unscaled);
    QCOMPARE(Zoom(percent).scaled(pixels), scaled);
    QCOMPARE(Zoom(percent).unscaled(pixels), unscaled);
}

void TestZoom::transformKeepsTheOriginInPlace()
{
    const QPointF origin(0, 30);
    // At the default zoom no transform is applied.
    QVERIFY(Zoom().transform(origin).isIdentity());
    const QTransform doubled = Zoom(200).transform(origin);
    QCOMPARE(doubled.map(origin), origin);
    // Scaling about (0, 30): x becomes 2 × 16 = 32, y becomes 30 + 2 × (56 − 30) = 82.
    QCOMPARE(doubled.map(QPointF(16, 56)), QPointF(32, 82));
    // At half size, (20, 100) becomes x = 10, y = 30 + 0.5 × 70 = 65.
    QCOMPARE(Zoom(50).transform(origin).map(QPointF(20, 100)), QPointF(10, 65));
}

void TestZoom::fontGrowsInWholePixels_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("100") << 100 << 11;
    QTest::newRow("200") << 200 << 22;
    QTest::newRow("67 rounds 7.37 down") << 67 << 7;
    // 11 × 1.25 = 13.75, so pixel sizes are rounded to the nearest whole pixel, not truncated.
    QTest::newRow("125 rounds 13.75 up") << 125 << 14;
    QTest::newRow("400") << 400 << 44;
}

void TestZoom::fontGrowsInWholePixels()
{
    QFETCH(int, percent);
    QFETCH(int, pixelSize);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(11);
    // Bold and the family are set so the checks below can show that only the pixel size changes.
    font.setBold(true);
    const QFont zoomed = Zoom(percent).font(font);
    QCOMPARE(zoomed.pixelSize(), pixelSize);
    QCOMPARE(zoomed.family(), font.family());
    QVERIFY(zoomed.bold());
}

void TestZoom::wheelStepsOncePerNotch_data()
{
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("one notch up") << QList<int> {120} << QList<int> {1};
    // A move of two notches at once comes back as −2 in one call.
    QTest::newRow("two notches down at once") << QList<int> {-240} << QList<int> {-2};
    QTest::newRow("a touch pad's small moves add up")
        << QList<int> {40, 40, 40, 40, 40, 40} << QList<int> {0, 0, 1, 0, 0, 1};
    QTest::newRow("turning back drops the half notch")
        << QList<int> {60, -60, -60} << QList<int> {0, 0, -1};
    // 150 steps once and keeps 30, which the next 90 completes to a notch.
    QTest::newRow("what is left over counts") << QList<int> {150, 90} << QList<int> {1, 1};
}

void TestZoom::wheelStepsOncePerNotch()
{
    QFETCH(QList<int>, moves);
    QFETCH(QList<int>, steps);
    ZoomWheel wheel;
    QList<int> taken;
    for (int move : moves)
        taken << wheel.steps(move);
    QCOMPARE(taken, steps);
}

QTEST_MAIN(TestZoom)

#include "tst_zoom.moc"
