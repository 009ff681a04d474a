/*
 * Checks PictureSaver: how the file name and the chosen type settle the format, what the PNG, SVG
 * and PDF encodings hold, how save reports an unwritable or missing folder and a full disk while
 * keeping an earlier file, and how saveWithDialog drives a file dialog. Pictures come from
 * smallPicture, a 120 x 40 drawing whose red mark the PNG test finds by its pixels. The dialog
 * tests install a ModalAnswerer whose callback answers each modal as it opens; typeAndSave fills
 * the dialog's name box and accepts it, and answerer.classes and answerer.messages record what was
 * shown.
 */
#include "common/picturesaver.h"
#include "support/fulldisk.h"
#include "support/modalanswerer.h"
#include "support/readonlyfolder.h"
#include "support/testenvironment.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

namespace {

using Format = PictureSaver::Format;

// Window pixels (10, 6) to (29, 15) inclusive, as QRect counts its right and bottom edges.
constexpr QRect RedMark(10, 6, 20, 10);

// White texts on black, as the windows draw, with a red mark at a known
// place; 120 x 40 window pixels.
Picture smallPicture(qreal pixelRatio = 1.0)
{
    // Always drawn in 120 x 40 window pixels, whatever the pixel ratio; the PNG test expects the
    // encoder to scale it for ratio 2.
    return {QSize(120, 40), pixelRatio, QStringLiteral("Small picture"), [](QPainter &painter) {
                painter.fillRect(QRect(0, 0, 120, 40), Qt::black);
                painter.fillRect(RedMark, Qt::red);
                QFont font(QStringLiteral("Liberation Serif"));
                font.setPixelSize(11);
                painter.setFont(font);
                painter.setPen(Qt::white);
                painter.drawText(40, 15, QStringLiteral("1 4 6 4 1"));
                painter.drawText(40, 32, QStringLiteral("924"));
            }};
}

// A file that cannot be opened reads as empty, so a missing file and an empty one compare alike.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The texts of the SVG's <text> elements, and how many <path> elements it
// has: text drawn as outlines would be paths.
QStringList svgTexts(const QByteArray &svg, int *paths)
{
    QStringList texts;
    *paths = 0;
    QXmlStreamReader reader(svg);
    // readNextStartElement alone returns false at each end element; the atEnd check keeps the walk
    // going through the whole document, and a parse error also stops it, since atEnd is then true.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        // IncludeChildElements joins the text of any child elements, so a text split into spans
        // still reads as one string.
        if (reader.name() == u"text")
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (reader.name() == u"path")
            ++*paths;
    }
    return texts;
}

// Page objects, not the page tree ("/Type /Pages").
int pdfPages(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

// The size of the first page, in points.
QSizeF pdfPageSize(const QByteArray &pdf)
{
    // Only the first MediaBox counts, and only one written with a 0 0 origin; without one the size
    // is empty.
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(pdf));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

// Types a file name into the save dialog and presses its Save button, as
// the user does.
void typeAndSave(QFileDialog *dialog, const QString &fileName)
{
    // Without a box of this object name the run stops with qFatal, since no later step of the test
    // could work.
    auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!nameBox)
        qFatal("the save dialog has no name box");
    nameBox->setText(fileName);
    // accept is virtual, so QFileDialog's own accept runs, checking the name and asking before a
    // file is replaced, just as its Save button does.
    static_cast<QDialog *>(dialog)->accept();
}

} // namespace

class TestPictureSaver : public QObject
{
    Q_OBJECT

private slots:
    void fileNameSaysTheFormat_data();
    void fileNameSaysTheFormat();
    void pngHasThePixelsOfThePicture_data();
    void pngHasThePixelsOfThePicture();
    void svgKeepsTheTextsAsText();
    void captionWithMarkupStaysText_data();
    void captionWithMarkupStaysText();
    void pdfIsOneVectorPageOfThePictureSize();
    void saveWritesTheFormatOfTheExtension_data();
    void saveWritesTheFormatOfTheExtension();
    void unwritableFolderIsNamedAndNothingIsWritten();
    void missingFolderIsNamed();
    void failedWriteNamesTheFileAndKeepsTheOldOne();
    void dialogAddsTheExtensionOfTheChosenType_data();
    void dialogAddsTheExtensionOfTheChosenType();
    void dialogShowsWhyASaveFailed();
    void dialogReplacesOnlyTheFileItAskedAbout();

private:
    TestEnvironment m_environment;
};

void TestPictureSaver::fileNameSaysTheFormat_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("written");
    // A .png, .svg or .pdf ending, in any case, decides; otherwise the chosen type does.
    // "triangle.jpg" keeps the chosen Png, and in "class.v2/triangle" the text after the last dot
    // lies in the folder's name, so Svg is kept.
    QTest::newRow("the extension wins over the chosen type") << "triangle.png" << int(Format::Svg) << int(Format::Png);
    QTest::newRow("an extension in capitals") << "triangle.PDF" << int(Format::Png) << int(Format::Pdf);
    QTest::newRow("no extension takes the chosen type") << "triangle" << int(Format::Pdf) << int(Format::Pdf);
    QTest::newRow("another extension takes the chosen type") << "triangle.jpg" << int(Format::Png) << int(Format::Png);
    QTest::newRow("a dot in the folder's name is no extension")
        << "class.v2/triangle" << int(Format::Svg) << int(Format::Svg);
}

void TestPictureSaver::fileNameSaysTheFormat()
{
    QFETCH(QString, typed);
    QFETCH(int, chosen);
    QFETCH(int, written);
    QCOMPARE(int(PictureSaver::formatFor(typed, Format(chosen))), written);
}

void TestPictureSaver::pngHasThePixelsOfThePicture_data()
{
    QTest::addColumn<qreal>("pixelRatio");
    QTest::addColumn<int>("dotsPerMetre");
    // 96 dots per inch, and 192 on a screen of two pixels per point.
    QTest::newRow("ratio 1") << 1.0 << 3780;
    // 96 / 0.0254 = 3779.5, rounded to 3780; 192 / 0.0254 = 7559.05, rounded to 7559.
    QTest::newRow("ratio 2") << 2.0 << 7559;
}

void TestPictureSaver::pngHasThePixelsOfThePicture()
{
    QFETCH(qreal, pixelRatio);
    QFETCH(int, dotsPerMetre);

    QImage image;
    QVERIFY(image.loadFromData(PictureSaver::encode(smallPicture(pixelRatio), Format::Png), "PNG"));
    QCOMPARE(image.size(), QSize(120, 40) * pixelRatio);
    QCOMPARE(image.dotsPerMeterX(), dotsPerMetre);
    QCOMPARE(image.dotsPerMeterY(), dotsPerMetre);
    // The ratios here are whole, so the mark scales by an int: at ratio 2 it runs from (20, 12) to
    // (59, 31), and (60, 32), just past it, must be black.
    const int r = int(pixelRatio);
    const QRect mark(RedMark.topLeft() * r, RedMark.size() * r);
    QCOMPARE(image.pixelColor(mark.topLeft()), QColor(Qt::red));
    QCOMPARE(image.pixelColor(mark.bottomRight()), QColor(Qt::red));
    QCOMPARE(image.pixelColor(mark.bottomRight() + QPoint(1, 1)), QColor(Qt::black));
    // The far corner is background, so the image has no stray border or unfilled edge.
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::black));
}

void TestPictureSaver::svgKeepsTheTextsAsText()
{
    const QByteArray svg = PictureSaver::encode(smallPicture(), Format::Svg);
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    // The view box is the picture's 120 x 40 window pixels, and no path element means that the two
    // numbers stayed text rather than outlines.
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 120, 40));
    int paths = -1;
    QCOMPARE(svgTexts(svg, &paths), QStringList({QStringLiteral("1 4 6 4 1"), QStringLiteral("924")}));
    QCOMPARE(paths, 0);
    // The picture's title becomes the SVG's title.
    QVERIFY(svg.contains("<title>Small picture</title>"));
}

void TestPictureSaver::captionWithMarkupStaysText_data()
{
    QTest::addColumn<QString>("caption");
    // A caption that would close the title and open a script if it were pasted in raw.
    QTest::newRow("a script") << QStringLiteral("K</title><script>alert(1)</script><title>");
    // Characters that XML must escape, and ]]>, which ends a CDATA section.
    QTest::newRow("quotes and ampersands") << QStringLiteral("Tom & Jerry's \"list\" <1> ]]>");
}

// A language file's caption becomes the SVG's title; read back, the
// markup is well formed, has no element the caption named, and the title
// is the caption as it was.
void TestPictureSaver::captionWithMarkupStaysText()
{
    QFETCH(QString, caption);
    Picture picture = smallPicture();
    picture.title = caption;
    QXmlStreamReader reader(PictureSaver::encode(picture, Format::Svg));
    QStringList elements;
    QStringList titles;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        elements << reader.name().toString();
        if (reader.name() == QLatin1String("title"))
            titles << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // A parse error also ends the loop, so it is checked here; otherwise a broken document could
    // pass with few elements read.
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QVERIFY2(!elements.contains(QLatin1String("script")), qPrintable(elements.join(u' ')));
    // Exactly one title, equal to the caption once the reader has unescaped it.
    QCOMPARE(titles, QStringList {caption});
}

// 120 x 40 pixels at 96 to the inch are 90 x 30 points.
void TestPictureSaver::pdfIsOneVectorPageOfThePictureSize()
{
    const QByteArray pdf = PictureSaver::encode(smallPicture(), Format::Pdf);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pdfPages(pdf), 1);
    QCOMPARE(pdfPageSize(pdf), QSizeF(90, 30));
    // A font entry shows that the text went in as text; an image subtype would mean the page was
    // drawn as a bitmap.
    QVERIFY(pdf.contains("/Font"));
    QVERIFY(!pdf.contains("/Subtype /Image"));
}

void TestPictureSaver::saveWritesTheFormatOfTheExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    // Each format is known by its first bytes; a name without an extension gets PNG.
    QTest::newRow("png") << "picture.png" << QByteArray("\x89PNG");
    QTest::newRow("svg") << "picture.svg" << QByteArray("<?xml");
    QTest::newRow("pdf") << "picture.pdf" << QByteArray("%PDF-");
    QTest::newRow("no extension: png") << "picture" << QByteArray("\x89PNG");
}

void TestPictureSaver::saveWritesTheFormatOfTheExtension()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    const QString path = m_environment.filePath(name);
    QCOMPARE(PictureSaver::save(smallPicture(), path), std::nullopt);
    QVERIFY(contents(path).startsWith(start));
    // Removed so that later rows and tests start without it.
    QFile::remove(path);
}

void TestPictureSaver::unwritableFolderIsNamedAndNothingIsWritten()
{
    ReadOnlyFolder folder;
    // Skipped, with the reason, where the folder cannot be set up.
    if (!folder.isReady())
        QSKIP(qPrintable(folder.error()));
    const QString path = folder.filePath(QStringLiteral("triangle.svg"));
    // The message names the folder, not the file, and nothing is created in it.
    QCOMPARE(PictureSaver::save(smallPicture(), path),
             QStringLiteral("The folder %1 cannot be written, so the picture was not saved. Choose another folder.")
                 .arg(folder.path()));
    QVERIFY(!QFile::exists(path));
}

void TestPictureSaver::missingFolderIsNamed()
{
    const QString folder = m_environment.filePath(QStringLiteral("gone"));
    // A missing folder gets the same message as an unwritable one, and save does not create it.
    QCOMPARE(PictureSaver::save(smallPicture(), folder + QStringLiteral("/triangle.png")),
             QStringLiteral("The folder %1 cannot be written, so the picture was not saved. Choose another folder.")
                 .arg(folder));
    QVERIFY(!QFileInfo::exists(folder));
}

void TestPictureSaver::failedWriteNamesTheFileAndKeepsTheOldOne()
{
    FullDisk disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = disk.filePath(QStringLiteral("triangle.pdf"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old picture");
    }
    QVERIFY(disk.fill());

    // Here the folder can be written but the disk is full: the message names the file and gives
    // the system's reason.
    QCOMPARE(PictureSaver::save(smallPicture(), path),
             QStringLiteral("The picture could not be saved as %1: No space left on device. "
                            "An earlier file of that name is left as it was.")
                 .arg(path));
    QCOMPARE(contents(path), QByteArray("old picture"));
    // Hidden files are listed too, so a leftover temporary file would show; the default sort by
    // name puts filler first.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("filler"), QStringLiteral("triangle.pdf")}));
}

void TestPictureSaver::dialogAddsTheExtensionOfTheChosenType_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("SVG chosen, no extension typed") << "SVG drawing (*.svg)" << "triangle" << "triangle.svg"
                                                    << QByteArray("<?xml");
    QTest::newRow("PDF chosen, no extension typed") << "PDF document (*.pdf)" << "triangle" << "triangle.pdf"
                                                    << QByteArray("%PDF-");
    // The typed .svg wins over the PNG type, as in formatFor.
    QTest::newRow("PNG chosen, .svg typed") << "PNG picture (*.png)" << "triangle.svg" << "triangle.svg"
                                           << QByteArray("<?xml");
}

void TestPictureSaver::dialogAddsTheExtensionOfTheChosenType()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);

    QWidget parent;
    QStringList filters;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        filters = dialog->nameFilters();
        // selectNameFilter sets the list; the signal is emitted by hand, as a user's choice in the
        // list would emit it, so that code listening for it learns the type.
        dialog->selectNameFilter(filter);
        emit dialog->filterSelected(filter);
        // A full path, so the file lands in the test folder whatever folder the dialog opened in.
        typeAndSave(dialog, m_environment.filePath(typed));
    });
    const QString saved = PictureSaver::saveWithDialog(&parent, smallPicture(), QStringLiteral("binomial"));

    QCOMPARE(answerer.classes, QStringList {QStringLiteral("QFileDialog")});
    // The types are offered in this order, PNG first.
    QCOMPARE(filters, QStringList({QStringLiteral("PNG picture (*.png)"), QStringLiteral("SVG drawing (*.svg)"),
                                   QStringLiteral("PDF document (*.pdf)")}));
    // saveWithDialog returns the path it actually wrote, with any extension it added.
    QCOMPARE(saved, m_environment.filePath(written));
    QVERIFY(contents(saved).startsWith(start));
    QFile::remove(saved);
}

void TestPictureSaver::dialogShowsWhyASaveFailed()
{
    QWidget parent;
    const QString folder = m_environment.filePath(QStringLiteral("gone"));
    // The first modal is the file dialog; the second is the message box that reports the failure,
    // accepted so that the call can return.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            typeAndSave(dialog, folder + QStringLiteral("/triangle.png"));
        else if (auto *box = qobject_cast<QDialog *>(modal))
            box->accept();
    });
    // An empty path means that nothing was saved.
    QCOMPARE(PictureSaver::saveWithDialog(&parent, smallPicture(), QStringLiteral("binomial")), QString());
    QCOMPARE(answerer.classes, QStringList({QStringLiteral("QFileDialog"), QStringLiteral("QMessageBox")}));
    QCOMPARE(answerer.messages,
             QStringList {QStringLiteral("The folder %1 cannot be written, so the picture was not saved. Choose "
                                         "another folder.")
                              .arg(folder)});
}

// photo.jpg typed with the PNG type: the dialog asks whether to replace
// photo.jpg, and that is the file written, in PNG; photo.jpg.png, which no
// one asked about, stays as it was.
void TestPictureSaver::dialogReplacesOnlyTheFileItAskedAbout()
{
    const QString typed = m_environment.filePath(QStringLiteral("photo.jpg"));
    const QString other = m_environment.filePath(QStringLiteral("photo.jpg.png"));
    for (const QString &path : {typed, other}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's own");
    }
    QWidget parent;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // The PNG type is chosen, though the typed photo.jpg keeps its own name.
            dialog->selectNameFilter(QStringLiteral("PNG picture (*.png)"));
            // Later, so that the answerer is free to answer the question
            // that the dialog's own loop shows.
            QMetaObject::invokeMethod(dialog, [dialog, typed] { typeAndSave(dialog, typed); }, Qt::QueuedConnection);
        } else if (auto *question = qobject_cast<QMessageBox *>(modal)) {
            // Answers yes to replacing photo.jpg.
            question->button(QMessageBox::Yes)->click();
        }
    });

    // The returned path is the typed one, with no .png added.
    QCOMPARE(PictureSaver::saveWithDialog(&parent, smallPicture(), QStringLiteral("binomial")), typed);
    QCOMPARE(answerer.classes, QStringList({QStringLiteral("QFileDialog"), QStringLiteral("QMessageBox")}));
    QVERIFY2(answerer.messages.value(0).contains(QStringLiteral("photo.jpg already exists")),
             qPrintable(answerer.messages.value(0)));
    QVERIFY(contents(typed).startsWith("\x89PNG"));
    QCOMPARE(contents(other), QByteArray("the user's own"));
    QFile::remove(typed);
    QFile::remove(other);
}

QTEST_MAIN(TestPictureSaver)

#include "tst_picturesaver.moc"
