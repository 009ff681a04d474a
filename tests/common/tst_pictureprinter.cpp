/*
 * Checks PicturePrinter: where a picture is placed on a page, that printing to a PDF printer gives
 * one page drawn once, that the preview dialog shows one page turned to suit the picture's shape,
 * and that a PDF written on a full disk leaves the earlier file as it was and reports why. Each
 * picture is plain black and counts its paints through a pointer to a local int, which must
 * outlive the print call.
 */
#include "common/pictureprinter.h"
#include "support/fulldisk.h"
#include "support/modalanswerer.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

namespace {

// Each call of the drawing function adds one to *paints, so a test can tell how often the printer
// drew the picture.
Picture blackPicture(const QSize &size, int *paints)
{
    return {size, 1.0, QStringLiteral("Black"), [size, paints](QPainter &painter) {
                ++*paints;
                painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
            }};
}

// Counts page objects: the lookahead keeps "/Type /Pages", the page tree, from matching. Latin-1
// turns each byte into one character, so the binary parts of the PDF cannot upset the count.
int pdfPages(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

class TestPicturePrinter : public QObject
{
    Q_OBJECT

private slots:
    void pictureFillsThePageKeepingItsProportions_data();
    void pictureFillsThePageKeepingItsProportions();
    void printsOnePage();
    void previewShowsOnePageTurnedForAWidePicture_data();
    void previewShowsOnePageTurnedForAWidePicture();
    void pdfFileIsWrittenWhole();
    void fullDiskKeepsTheEarlierPdfAndSaysWhy();

private:
    TestEnvironment m_environment;
};

void TestPicturePrinter::pictureFillsThePageKeepingItsProportions_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QRectF>("page");
    // Each placement follows from one scale, the smaller of page width over picture width and page
    // height over picture height: 400 x 100 on 800 x 600 scales by min(2, 6) = 2 to 800 x 200, and
    // 100 x 300 scales by min(8, 2) = 2 to 200 x 600, then sits (800 - 200) / 2 = 300 across. The
    // rows centre across only; a wide picture stays at the page's top.
    QTest::addColumn<QRectF>("placed");
    QTest::newRow("wide picture: full width, at the top")
        << QSizeF(400, 100) << QRectF(0, 0, 800, 600) << QRectF(0, 0, 800, 200);
    QTest::newRow("tall picture: full height, centred across")
        << QSizeF(100, 300) << QRectF(0, 0, 800, 600) << QRectF(300, 0, 200, 600);
    QTest::newRow("small picture grows to the page")
        << QSizeF(10, 10) << QRectF(0, 0, 500, 700) << QRectF(0, 0, 500, 500);
    QTest::newRow("the page's own corner is kept")
        << QSizeF(200, 100) << QRectF(50, 40, 400, 400) << QRectF(50, 40, 400, 200);
    // A picture with a zero side gets a null rectangle rather than a scaled one.
    QTest::newRow("an empty picture is placed nowhere") << QSizeF(0, 100) << QRectF(0, 0, 800, 600) << QRectF();
}

void TestPicturePrinter::pictureFillsThePageKeepingItsProportions()
{
    QFETCH(QSizeF, size);
    QFETCH(QRectF, page);
    QFETCH(QRectF, placed);
    QCOMPARE(PicturePrinter::placement(size, page), placed);
}

void TestPicturePrinter::printsOnePage()
{
    const QString path = m_environment.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    int paints = 0;
    PicturePrinter::print(printer, blackPicture(QSize(300, 200), &paints));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One page and one paint: printing draws the picture exactly once.
    QCOMPARE(pdfPages(file.readAll()), 1);
    QCOMPARE(paints, 1);
}

void TestPicturePrinter::previewShowsOnePageTurnedForAWidePicture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("orientation");
    QTest::newRow("wide") << QSize(700, 400) << int(QPageLayout::Landscape);
    QTest::newRow("tall") << QSize(400, 700) << int(QPageLayout::Portrait);
}

void TestPicturePrinter::previewShowsOnePageTurnedForAWidePicture()
{
    QFETCH(QSize, size);
    QFETCH(int, orientation);

    QWidget parent;
    int pages = -1;
    int shownOrientation = -1;
    // Called for each modal the print call opens; it reads the preview's page count and
    // orientation, then rejects the dialog so that printWithPreview returns and the test goes on.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *preview = modal->findChild<QPrintPreviewWidget *>()) {
            pages = preview->pageCount();
            shownOrientation = int(preview->orientation());
        }
        qobject_cast<QDialog *>(modal)->reject();
    });
    int paints = 0;
    PicturePrinter::printWithPreview(&parent, blackPicture(size, &paints));

    // answerer.classes lists every modal shown, in order, so this also proves that no other dialog
    // appeared.
    QCOMPARE(answerer.classes, QStringList {QStringLiteral("QPrintPreviewDialog")});
    QCOMPARE(pages, 1);
    QCOMPARE(shownOrientation, orientation);
    // Unlike printing, the preview is only required to have drawn at least once.
    QVERIFY(paints >= 1);
}

void TestPicturePrinter::pdfFileIsWrittenWhole()
{
    const QString path = m_environment.filePath(QStringLiteral("whole.pdf"));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    int paints = 0;
    // No message means the printing succeeded.
    QCOMPARE(PicturePrinter::printOrWriteFile(printer, blackPicture(QSize(300, 200), &paints)), std::nullopt);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    // The header and the closing %%EOF show that the file was written to its end, not cut short.
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QCOMPARE(pdfPages(pdf), 1);
    QCOMPARE(paints, 1);
}

// Printing to a PDF file on a full disk: the earlier PDF stays whole and
// the message says why.
void TestPicturePrinter::fullDiskKeepsTheEarlierPdfAndSaysWhy()
{
    FullDisk disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = disk.filePath(QStringLiteral("page.pdf"));
    // About 7 KB, written before the disk is filled, so it already exists when the printing fails.
    const QByteArray earlier = "%PDF-1.4\n" + QByteArray("% an earlier page\n").repeated(400) + "%%EOF\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), earlier.size());
    }
    QVERIFY(disk.fill());

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    int paints = 0;
    QCOMPARE(PicturePrinter::printOrWriteFile(printer, blackPicture(QSize(300, 200), &paints)),
             QStringLiteral("The page could not be printed to %1: No space left on device. "
                            "An earlier file of that name is left as it was.")
                 .arg(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Byte for byte the earlier file: the failed print neither cut it short nor wrote over part of
    // it.
    QCOMPARE(file.readAll(), earlier);
}

QTEST_MAIN(TestPicturePrinter)

#include "tst_pictureprinter.moc"
