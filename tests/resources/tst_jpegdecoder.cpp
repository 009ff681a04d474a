#include "resources/jpegdecoder.h"

#include <QColor>
#include <QFile>
#include <QTest>

namespace {

QByteArray shippedPicture()
{
    QFile file(QStringLiteral(":/pictures/background.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void appendSegment(QByteArray &jpeg, quint8 marker, const QByteArray &body)
{
    const qsizetype length = body.size() + 2;
    jpeg += char(0xFF);
    jpeg += char(marker);
    jpeg += char(length >> 8);
    jpeg += char(length & 0xFF);
    jpeg += body;
}

QByteArray bigEndian16(int value)
{
    QByteArray bytes;
    bytes += char(value >> 8);
    bytes += char(value & 0xFF);
    return bytes;
}

// A greyscale baseline JPEG of the given size whose blocks all have zero
// coefficients, so that every pixel is mid-grey 128 (a zero DC value plus the
// level shift). Each Huffman table holds one code, the one bit "0", for the
// zero DC difference and for the end of block: a block takes two bits of
// scan data. scanBytes < 0 gives the whole scan; otherwise it is cut short.
QByteArray greyJpeg(int width, int height, qsizetype scanBytes = -1)
{
    QByteArray jpeg("\xFF\xD8", 2);
    appendSegment(jpeg, 0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    appendSegment(jpeg, 0xC0, QByteArray(1, '\x08') + bigEndian16(height) + bigEndian16(width)
                                  + QByteArray("\x01\x01\x11\x00", 4));
    const QByteArray oneCodeOfOneBit = QByteArray(1, '\1') + QByteArray(15, '\0') + QByteArray(1, '\0');
    appendSegment(jpeg, 0xC4, QByteArray(1, '\x00') + oneCodeOfOneBit); // DC table 0
    appendSegment(jpeg, 0xC4, QByteArray(1, '\x10') + oneCodeOfOneBit); // AC table 0
    appendSegment(jpeg, 0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
    const qsizetype blocks = qsizetype((width + 7) / 8) * ((height + 7) / 8);
    const qsizetype wholeScan = (2 * blocks + 7) / 8;
    jpeg += QByteArray(scanBytes < 0 ? wholeScan : scanBytes, '\0');
    jpeg += QByteArray("\xFF\xD9", 2);
    return jpeg;
}

QByteArray overwritten(QByteArray data, qsizetype at, const QByteArray &bytes)
{
    data.replace(at, bytes.size(), bytes);
    return data;
}

} // namespace

class TestJpegDecoder : public QObject
{
    Q_OBJECT

private slots:
    void shippedPictureHasItsSize();
    void shippedPicturePixels_data();
    void shippedPicturePixels();
    void sizeCap_data();
    void sizeCap();
    void damagedDataGivesNoPicture_data();
    void damagedDataGivesNoPicture();
};

void TestJpegDecoder::shippedPictureHasItsSize()
{
    const QByteArray data = shippedPicture();
    QVERIFY(!data.isEmpty());
    QCOMPARE(decodeJpeg(data).size(), QSize(270, 190));
}

// Expected colours read once from the shipped file with ImageMagick 6.9:
//   convert background.jpg -format '%[pixel:p{x,y}]' info:
// (Qt's own JPEG reader gives the same values at every pixel.)
void TestJpegDecoder::shippedPicturePixels_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("top-left corner is black") << QPoint(0, 0) << QColor(0, 0, 0);
    QTest::newRow("bottom-right corner is black") << QPoint(269, 189) << QColor(0, 0, 0);
    QTest::newRow("near-black centre keeps its green 4") << QPoint(135, 95) << QColor(1, 4, 0);
    QTest::newRow("white square") << QPoint(195, 149) << QColor(255, 255, 255);
    QTest::newRow("olive square") << QPoint(232, 100) << QColor(119, 125, 19);
    QTest::newRow("green square") << QPoint(103, 110) << QColor(4, 124, 1);
    QTest::newRow("dark red square") << QPoint(192, 70) << QColor(116, 6, 0);
    QTest::newRow("dark red square, red above blue") << QPoint(118, 41) << QColor(118, 2, 2);
}

void TestJpegDecoder::shippedPicturePixels()
{
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    const QImage picture = decodeJpeg(shippedPicture());
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.pixelColor(point), colour);
}

// The decoders accept at most 4096 pixels on each side; a larger declared
// size is refused from the header alone.
void TestJpegDecoder::sizeCap_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size"); // invalid: no picture
    QTest::newRow("4096 wide is at the cap") << greyJpeg(4096, 1) << QSize(4096, 1);
    QTest::newRow("4096 high is at the cap") << greyJpeg(1, 4096) << QSize(1, 4096);
    QTest::newRow("4097 wide is refused") << greyJpeg(4097, 1) << QSize();
    QTest::newRow("4097 high is refused") << greyJpeg(1, 4097) << QSize();
    QTest::newRow("65476 x 65496 declared in a tiny file is refused")
        << greyJpeg(65476, 65496, 100) << QSize();
}

void TestJpegDecoder::sizeCap()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    const QImage picture = decodeJpeg(data);
    if (!size.isValid()) {
        QVERIFY(picture.isNull());
        return;
    }
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.pixelColor(size.width() - 1, size.height() - 1), QColor(128, 128, 128));
}

void TestJpegDecoder::damagedDataGivesNoPicture_data()
{
    const QByteArray shipped = shippedPicture();
    QCOMPARE(shipped.size(), 9263); // the offsets below are those of this file
    // The shipped file: its first Huffman table starts at 177, the scan data
    // at 623, and it ends with the end-of-image marker at 9261.
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("not a picture at all");
    QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    QTest::newRow("start-of-image marker alone") << QByteArray("\xFF\xD8", 2);
    QTest::newRow("cut inside the header") << shipped.left(600);
    QTest::newRow("cut inside the scan") << shipped.left(5000);
    QTest::newRow("cut before the end marker") << shipped.left(9261);
    QTest::newRow("grey picture whose scan is cut short") << greyJpeg(64, 64, 10);
    QTest::newRow("Huffman table overwritten") << overwritten(shipped, 200, QByteArray(16, '\xEE'));
    QTest::newRow("end marker in the middle of the scan") << overwritten(shipped, 5000, "\xFF\xD9");
    QTest::newRow("zero width declared") << greyJpeg(0, 8);
}

void TestJpegDecoder::damagedDataGivesNoPicture()
{
    QFETCH(QByteArray, data);
    QVERIFY(decodeJpeg(data).isNull());
}

QTEST_GUILESS_MAIN(TestJpegDecoder)
#include "tst_jpegdecoder.moc"
