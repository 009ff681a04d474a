/*
 * Checks decodeFlag and readFlag. Bytes that hold a picture within the 4096-pixel cap must decode
 * to an image of the stated size and colour, while oversized, truncated, fake or empty data must
 * decode to a null image. Reading by path must succeed only for regular files or links to them.
 * bmp24 builds each bitmap in memory, so every case sets exactly what the header declares and how
 * many pixel bytes follow. The file cases create a FIFO, a folder and two symbolic links for every
 * row, so they need a POSIX system with mkfifo.
 */
#include "resources/flagpicture.h"
#include "support/testenvironment.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

// Writes the low size bytes of value, least significant first: 774 with size 4 gives the bytes 06
// 03 00 00.
void appendLittleEndian(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
}

// A 24-bit bitmap of one colour, written field by field after the BMP
// layout: the 14-byte file header, the 40-byte information header, then the
// rows from the bottom up, each padded to four bytes. pixelBytes < 0 gives
// all the pixel data; otherwise it is cut short.
QByteArray bmp24(int width, int height, QColor colour, qsizetype pixelBytes = -1)
{
    // Rows are padded to a multiple of four bytes. Width 20 gives 60 bytes with no padding; width
    // 1 gives 3 pixel bytes and one pad byte.
    const quint32 rowSize = (quint32(width) * 3 + 3) & ~3u;
    // For 20 x 12 this is 720 bytes, so the file-size field written next becomes 54 + 720 = 774.
    const quint32 imageSize = rowSize * quint32(height);
    QByteArray bmp("BM");
    appendLittleEndian(bmp, 54 + imageSize, 4);
    appendLittleEndian(bmp, 0, 4);
    appendLittleEndian(bmp, 54, 4); // where the pixels start
    appendLittleEndian(bmp, 40, 4);
    appendLittleEndian(bmp, quint32(width), 4);
    appendLittleEndian(bmp, quint32(height), 4);
    appendLittleEndian(bmp, 1, 2); // planes
    appendLittleEndian(bmp, 24, 2); // bits per pixel
    appendLittleEndian(bmp, 0, 4); // no compression
    appendLittleEndian(bmp, imageSize, 4);
    appendLittleEndian(bmp, 2835, 4); // 72 dots per inch
    appendLittleEndian(bmp, 2835, 4);
    appendLittleEndian(bmp, 0, 4);
    appendLittleEndian(bmp, 0, 4);
    QByteArray row;
    for (int x = 0; x < width; ++x) {
        row += char(colour.blue());
        row += char(colour.green());
        row += char(colour.red());
    }
    row += QByteArray(qsizetype(rowSize) - row.size(), '\0');
    const qsizetype wanted = pixelBytes < 0 ? qsizetype(imageSize) : pixelBytes;
    // Repeats the padded row enough times to cover wanted bytes, then trims to exactly wanted. In
    // the tiny-file case, wanted 100 keeps the first 100 bytes of a single 196428-byte row.
    return bmp + row.repeated((wanted + row.size() - 1) / row.size()).left(wanted);
}

QByteArray resourceBytes(const QString &name)
{
    QFile file(name);
    // An unreadable resource gives empty bytes, which then fail the size comparison instead of
    // stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QColor FlagRed(200, 30, 40);

} // namespace

class TestFlagPicture : public QObject
{
    Q_OBJECT

private slots:
    // Each _data slot fills the table that QTest uses to run the matching slot once per row.
    void decodedFlags_data();
    void decodedFlags();
    void refusedFlags_data();
    void refusedFlags();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
};

void TestFlagPicture::decodedFlags_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");
    // Checking the far corner, (width - 1, height - 1), shows that the picture covers its whole
    // declared size.
    QTest::newRow("20 x 12 bitmap keeps its size and colour")
        << bmp24(20, 12, FlagRed) << QSize(20, 12) << QPoint(19, 11) << FlagRed;
    QTest::newRow("4096 wide is at the cap") << bmp24(4096, 1, FlagRed) << QSize(4096, 1) << QPoint(4095, 0) << FlagRed;
    QTest::newRow("4096 high is at the cap") << bmp24(1, 4096, FlagRed) << QSize(1, 4096) << QPoint(0, 4095) << FlagRed;
    // The program's icon, a PNG; its size and colour read with ImageMagick:
    //   convert programicon.png -format '%[pixel:p{16,16}]' info:
    QTest::newRow("a PNG is recognised by its content")
        << resourceBytes(QStringLiteral(":/pictures/programicon.png")) << QSize(32, 32) << QPoint(16, 16)
        << QColor(0, 170, 0);
}

void TestFlagPicture::decodedFlags()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    const QImage flag = decodeFlag(data);
    QCOMPARE(flag.size(), size);
    QCOMPARE(flag.pixelColor(point), colour);
}

void TestFlagPicture::refusedFlags_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("4097 wide is above the cap") << bmp24(4097, 1, FlagRed);
    QTest::newRow("4097 high is above the cap") << bmp24(1, 4097, FlagRed);
    // The header declares 65476 x 65496, about 4.29 billion pixels, yet only 100 pixel bytes
    // follow; the result must be a null image.
    QTest::newRow("65476 x 65496 declared in a tiny file") << bmp24(65476, 65496, FlagRed, 100);
    // Only the two signature bytes are right; the rest is text.
    QTest::newRow("bitmap signature alone") << QByteArray("BM not really a picture");
    QTest::newRow("empty") << QByteArray();
}

void TestFlagPicture::refusedFlags()
{
    QFETCH(QByteArray, data);
    QVERIFY(decodeFlag(data).isNull());
}

// Opening a FIFO without a writer would block for ever: the test would hang
// until its time-out instead of failing at once.
void TestFlagPicture::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("regular file") << "file" << true;
    QTest::newRow("link to a regular file") << "link to file" << true;
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("FIFO") << "fifo" << false;
    QTest::newRow("link to a FIFO") << "link to fifo" << false;
}

void TestFlagPicture::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    // mkfifo, mkdir and link fail on a name that already exists, so each row relies on starting
    // where none of these entries exist yet.
    const TestEnvironment environment;
    QFile file(QStringLiteral("real.bmp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bmp24(20, 12, FlagRed));
    file.close();
    QVERIFY(::mkfifo("fifo.bmp", 0600) == 0);
    QVERIFY(QDir().mkdir(QStringLiteral("folder.bmp")));
    // On this platform QFile::link makes symbolic links, so the last two kinds reach the real file
    // and the FIFO through a link.
    QVERIFY(QFile::link(QStringLiteral("real.bmp"), QStringLiteral("link to file.bmp")));
    QVERIFY(QFile::link(QStringLiteral("fifo.bmp"), QStringLiteral("link to fifo.bmp")));

    // Every kind except "file" names its own entry. For example, "missing" gives "missing.bmp",
    // which no step creates.
    const QString name = kind == u"file" ? QStringLiteral("real.bmp") : kind + QStringLiteral(".bmp");
    const QImage flag = readFlag(environment.filePath(name));
    // A refused read gives a null image, whose size is 0 x 0.
    QCOMPARE(flag.size(), read ? QSize(20, 12) : QSize(0, 0));
}

QTEST_GUILESS_MAIN(TestFlagPicture)
#include "tst_flagpicture.moc"
