#include "common/imagelist.h"

#include <QImage>
#include <QTest>

namespace {

QImage pictureAt(const QIcon &icon, qreal pixelRatio)
{
    return icon.pixmap(QSize(ImageList::IconSize, ImageList::IconSize), pixelRatio)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Icon `index` of a strip of icons `size` pixels square.
QImage fromStrip(const QString &strip, int index, int size)
{
    return QImage(strip).copy(index * size, 0, size, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage filled(const QColor &colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace

class TestImageList : public QObject
{
    Q_OBJECT

private slots:
    void builtInIconsHaveBothSizes_data();
    void builtInIconsHaveBothSizes();
    void appendedPictureIsScaledToTheIconSize();
};

void TestImageList::builtInIconsHaveBothSizes_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("help") << int(ImageList::Help);
    QTest::newRow("draw") << int(ImageList::Refresh);
    QTest::newRow("English flag") << int(ImageList::EnglishFlag);
}

// On a screen of two pixels to the point the icon shows the picture drawn at
// 32 x 32, not the 16 x 16 one doubled.
void TestImageList::builtInIconsHaveBothSizes()
{
    QFETCH(int, index);
    const QIcon icon = ImageList::builtIn().icon(index);

    const QImage single = pictureAt(icon, 1.0);
    QCOMPARE(single.size(), QSize(16, 16));
    QCOMPARE(single, fromStrip(QStringLiteral(":/pictures/icons.png"), index, 16));
    const QImage doubled = pictureAt(icon, 2.0);
    QCOMPARE(doubled.size(), QSize(32, 32));
    QCOMPARE(doubled, fromStrip(QStringLiteral(":/pictures/icons@2x.png"), index, 32));
    QVERIFY(doubled != single.scaled(32, 32));
    QCOMPARE(ImageList::builtIn().pixmap(index).size(), QSize(16, 16));
}

// A flag of a language file comes in one size only.
void TestImageList::appendedPictureIsScaledToTheIconSize()
{
    ImageList list = ImageList::builtIn();
    const int index = list.append(filled(Qt::red, 20));
    QCOMPARE(index, ImageList::BuiltInCount);
    QCOMPARE(pictureAt(list.icon(index), 1.0), filled(Qt::red, 16));
    QCOMPARE(list.icon(index).availableSizes(), QList<QSize> {QSize(16, 16)});
}

QTEST_MAIN(TestImageList)

#include "tst_imagelist.moc"
