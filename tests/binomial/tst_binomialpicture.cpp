/*
 * Drives a BinomialWindow through key presses, context menu events and wheel events, then checks
 * what it shows, copies, saves, prints and how it zooms. Each test opens windows through
 * openWindow, which builds them on the per-test TestHost and the shared ListingRecorder. init
 * gives every test a fresh host and an empty temporary folder, and cleanup tears them down with
 * the windows first. A modal dialog raised by a command is answered by a ModalAnswerer set up
 * before the key press: SaveAnswer for saves, or a lambda that reads the dialog and rejects it.
 * Pictures are compared as opaque images of the drawing area.
 */
#include "binomial/binomialwindow.h"
#include "listingrecorder.h"
#include "common/zoom.h"
#include "support/modalanswerer.h"
#include "support/picturefiles.h"
#include "support/readonlyfolder.h"
#include "support/shownwindow.h"
#include "support/testenvironment.h"
#include "support/testhost.h"
#include "support/widgetparts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include <memory>
#include <optional>
#include <vector>

using WidgetParts::press;

using PictureFiles::pdfPages;
using PictureFiles::svgTexts;

namespace {

// Shared by DrawingArea and the host's sizes in init, so the grabbed area and the window's bottom
// bar agree: 540 − 30 − 26 = 484 pixels high, rows 30 to 513.
constexpr int BarHeight = 26;
// The window is 760 x 540; the drawing area lies between the tool bar (30
// high) and the bottom bar.
constexpr QRect DrawingArea(0, 30, 760, 540 - 30 - BarHeight);

template <typename T>
T *part(QWidget *window, const char *name)
{
    return WidgetParts::part<T>(window, name);
}

QLabel *heading(QWidget *window, const char *name)
{
    return part<QLabel>(window, name);
}

// Dropping alpha puts a saved PNG and a grabbed widget image into one format, so a comparison
// looks at pixels rather than at how each image was stored.
QImage opaque(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// Window coordinates, so this is exactly the region a saved PNG must match.
QImage drawingArea(QWidget *window)
{
    return opaque(window->grab(DrawingArea).toImage());
}

// Only pixels whose gray value exceeds 128 count; darker ones are treated as empty.
bool lit(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) > 128;
}

// The first and last rows of `area` with a lit pixel, or nothing.
std::optional<std::pair<int, int>> litRows(const QImage &image, const QRect &area)
{
    // Stays empty until a lit pixel is met, and also when the area has no rows or no columns.
    std::optional<std::pair<int, int>> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!lit(image, x, y))
                continue;
            // The first member is set by the top lit row and kept; the second follows every later
            // lit row, so after the loop it holds the bottom one. The break skips the rest of a
            // row, since one lit pixel already decides it.
            rows = std::pair(rows ? rows->first : y, y);
            break;
        }
    }
    return rows;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a file that was never written fails
    // the later checks instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the save dialog with `fileName` as typed, of the type `filter`
// when one is given, and any message box after it with OK.
class SaveAnswer : public ModalAnswerer
{
public:
    // Both strings are captured by value, because the lambda runs later, when the dialog opens
    // during a key press.
    explicit SaveAnswer(const QString &fileName, const QString &filter = {})
        : ModalAnswerer([fileName, filter](QWidget *modal) {
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                if (!filter.isEmpty()) {
                    dialog->selectNameFilter(filter);
                    // selectNameFilter only changes the selection; emitting filterSelected the way
                    // a user's pick would lets code listening to that signal see the chosen type.
                    emit dialog->filterSelected(filter);
                }
                // The full path goes into the dialog's file name field, as if typed, before the
                // dialog is accepted.
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(fileName);
                static_cast<QDialog *>(dialog)->accept();
            } else if (auto *box = qobject_cast<QDialog *>(modal)) {
                box->accept();
            }
        })
    {
    }
};

} // namespace

// Qt Test calls init before and cleanup after each test function and each data row, so only
// m_environment and m_listings carry over from one test to the next.
class TestBinomialPicture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyPutsTheDrawingOnTheClipboard_data();
    void copyPutsTheDrawingOnTheClipboard();
    void copyWaitsForTheFirstDrawing();
    void contextMenuOpensOverTheDrawingOnly_data();
    void contextMenuOpensOverTheDrawingOnly();
    void contextMenuHoldsTheCommandsAndTheHintsItem();
    void commandsSpeakTheLanguage_data();
    void commandsSpeakTheLanguage();
    void pngIsTheDrawingAreaAsShown_data();
    void pngIsTheDrawingAreaAsShown();
    void svgHoldsTheTextsOfTheDrawing();
    void svgOfATermHoldsItsExactCoefficient();
    void pdfIsOnePageOfTheDrawingArea();
    void unwritableFolderGivesTheMessageAndNoFile();
    void printPreviewShowsOnePage();
    void zoom200DrawsTheTextTwiceAsHigh();
    void zoomMovesAndGrowsTheHeadings_data();
    void zoomMovesAndGrowsTheHeadings();
    void coefficientLineStaysAtAThirdOfTheHeight_data();
    void coefficientLineStaysAtAThirdOfTheHeight();
    void back100IsTheDrawingWithoutZoom();
    void zoomIsKeptForTheNextWindow();
    void ctrlWheelZooms();

private:
    BinomialWindow *openWindow();

    TestEnvironment m_environment;
    // Where each test saves, empty at its start.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Recreated in init; the windows hold a reference to it, which decides the order in cleanup.
    std::unique_ptr<TestHost> m_host;
    // Passed to every window and never cleared; these tests do not read its record.
    ListingRecorder m_listings;
    // Every window opened in a test stays alive here until cleanup, so a test can open a second
    // window while the first still exists.
    std::vector<std::unique_ptr<ShownWindow<BinomialWindow>>> m_windows;
};

void TestBinomialPicture::init()
{
    // A fresh folder per test keeps a file saved by one test from being found by another.
    m_folder = std::make_unique<QTemporaryDir>();
    m_host = std::make_unique<TestHost>();
    // The first three values match the 760 x 540 window and the bar height that DrawingArea
    // assumes.
    m_host->sizes = {760, 540, BarHeight, 0, 0};
}

void TestBinomialPicture::cleanup()
{
    // The windows go first because they were built on *m_host, which must outlive them. Resetting
    // the folder last removes it together with whatever was saved.
    m_windows.clear();
    m_host.reset();
    m_folder.reset();
}

// Shown and active, with the focus in it, as after the frame's menu command,
// in the translation of the host's language.
BinomialWindow *TestBinomialPicture::openWindow()
{
    // The window takes the host's current language, so a test must change the language before it
    // calls this.
    m_windows.push_back(std::make_unique<ShownWindow<BinomialWindow>>(m_host->language, *m_host, m_listings));
    BinomialWindow *window = m_windows.back()->window();
    // Focus lets the keyboard shortcuts reach the window opened last.
    window->setFocus();
    return window;
}

void TestBinomialPicture::copyPutsTheDrawingOnTheClipboard_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");

    // Without arrow keys n is 4, so F5 alone draws rows 0 to 4.
    QTest::newRow("formula n=4, Ctrl+C") << QStringList {"F5", "Ctrl+C"}
                                         << "1\n1 1\n1 2 1\n1 3 3 1\n1 4 6 4 1\n"
                                            "(a + b)^4 = a^4 + 4a^3b + 6a^2b^2 + 4ab^3 + b^4";
    // Pressing Ctrl+Down twice takes n from 4 to 2; Ctrl+Insert is a second copy shortcut and
    // gives the same text.
    QTest::newRow("formula n=2, Ctrl+Insert") << QStringList {"Ctrl+Down*2", "F5", "Ctrl+Insert"}
                                              << "1\n1 1\n1 2 1\n(a + b)^2 = a^2 + 2ab + b^2";
    QTest::newRow("coefficient n=4 k=2") << QStringList {"Alt+2", "F5", "Ctrl+C"} << "(a + b)^4 = .. + 6a^2b^2.";
    // Starting from n = 4 and k = 2, Ctrl+Up 66 times gives n = 70 and Ctrl+Shift+Up 33 times
    // gives k = 35. The dots are k = 35 before the term and 70 − 35 − 1 = 34 after it, the same
    // count as the two and one in the n = 4 row.
    QTest::newRow("coefficient n=70 k=35, all 21 digits")
        << QStringList {"Alt+2", "Ctrl+Up*66", "Ctrl+Shift+Up*33", "F5", "Ctrl+C"}
        << "(a + b)^70 = " + QString(35, u'.') + " + 112186277816662845432a^35b^35" + QString(34, u'.');
    // Ctrl+Up after F5 changes n without drawing again, so the copy still holds the n = 4 text.
    QTest::newRow("the last drawing, not the controls")
        << QStringList {"F5", "Ctrl+Up", "Ctrl+C"}
        << "1\n1 1\n1 2 1\n1 3 3 1\n1 4 6 4 1\n(a + b)^4 = a^4 + 4a^3b + 6a^2b^2 + 4ab^3 + b^4";
}

void TestBinomialPicture::copyPutsTheDrawingOnTheClipboard()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, text);

    openWindow();
    // Setting a known text first tells a copy that writes nothing apart from one that does.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    press(keys);
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void TestBinomialPicture::copyWaitsForTheFirstDrawing()
{
    BinomialWindow *window = openWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Without F5 nothing has been drawn, so copy leaves the clipboard alone and all three picture
    // commands stay disabled.
    press({"Ctrl+C"});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(!part<QAction>(window, "copy")->isEnabled());
    QVERIFY(!part<QAction>(window, "savePicture")->isEnabled());
    QVERIFY(!part<QAction>(window, "print")->isEnabled());
}

void TestBinomialPicture::contextMenuOpensOverTheDrawingOnly_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("shown");

    // Points are in the receiver's coordinates. The drawing area spans y 30 to 513, so (600, 10)
    // lies in the tool bar and (400, 530) in the bottom bar.
    QTest::newRow("the drawing area") << "binomio" << QPoint(400, 300) << int(QContextMenuEvent::Mouse) << true;
    QTest::newRow("a heading in it") << "StaticText2" << QPoint(5, 5) << int(QContextMenuEvent::Mouse) << true;
    QTest::newRow("the menu key") << "binomio" << QPoint(0, 0) << int(QContextMenuEvent::Keyboard) << true;
    QTest::newRow("the tool bar") << "binomio" << QPoint(600, 10) << int(QContextMenuEvent::Mouse) << false;
    QTest::newRow("the bottom bar") << "binomio" << QPoint(400, 530) << int(QContextMenuEvent::Mouse) << false;
}

void TestBinomialPicture::contextMenuOpensOverTheDrawingOnly()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(int, reason);
    QFETCH(bool, shown);

    BinomialWindow *window = openWindow();
    press({"F5"});
    // Labels are found by object name, which part takes as a Latin-1 C string.
    QWidget *receiver = target == u"binomio" ? window : part<QWidget>(window, target.toLatin1().constData());
    QContextMenuEvent request(QContextMenuEvent::Reason(reason), at, receiver->mapToGlobal(at));
    QApplication::sendEvent(receiver, &request);

    auto *menu = part<QMenu>(window, "pictureMenu");
    QCOMPARE(menu->isVisible(), shown);
    // Hidden so that an open menu does not linger into the next row.
    menu->hide();
}

// The hints item is the window's own, which nothing else in this window
// offers.
void TestBinomialPicture::contextMenuHoldsTheCommandsAndTheHintsItem()
{
    BinomialWindow *window = openWindow();
    press({"F5"});
    QStringList names;
    for (const QAction *action : part<QMenu>(window, "pictureMenu")->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    QCOMPARE(names,
             QStringList({"copy", "savePicture", "print", "-", "zoomIn", "zoomOut", "actualSize", "-", "mostra"}));

    auto *mostra = part<QAction>(window, "mostra");
    // The window's other menu holds only this same action object.
    QCOMPARE(part<QMenu>(window, "PopupMenu1")->actions(), QList<QAction *> {mostra});
    mostra->trigger();
    // After one trigger the window reports its hints as off.
    QCOMPARE(window->showsHints(), false);

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The menu's copy still works after the hints toggle.
    part<QAction>(window, "copy")->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("1\n1 1\n")));
}

void TestBinomialPicture::commandsSpeakTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("Italian") << int(Language::Italian)
                             << QStringList {"&Copia", "&Salva immagine...", "S&tampa...", "&Ingrandisci",
                                             "&Rimpicciolisci", "&Dimensioni reali", "mostra suggerimenti"}
                             << "binomio.png";
    QTest::newRow("English") << int(Language::English)
                             << QStringList {"&Copy", "&Save picture...", "&Print...", "Zoom &in", "Zoom &out",
                                             "&Actual size", "mostra suggerimenti"}
                             << "binomial.png";
    QTest::newRow("French") << int(Language::French)
                            << QStringList {"&Copier", "&Enregistrer l'image...", "&Imprimer...", "Zoom &avant",
                                            "Zoom a&rrière", "&Taille réelle", "mostra suggerimenti"}
                            << "binôme.png";
    QTest::newRow("a loaded language reads English")
        << int(Language::Loaded)
        << QStringList {"&Copy", "&Save picture...", "&Print...", "Zoom &in", "Zoom &out", "&Actual size",
                        "mostra suggerimenti"}
        << "binomial.png";
}

// The frame installs the translation of its language before it opens a
// window, as here; the save dialog offers a name in that language.
void TestBinomialPicture::commandsSpeakTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, captions);
    QFETCH(QString, fileName);

    // Set before openWindow, because the window reads the language when it is built.
    m_host->language = std::uint8_t(language);
    BinomialWindow *window = openWindow();
    press({"F5"});
    QStringList shown;
    for (const QAction *action : part<QMenu>(window, "pictureMenu")->actions()) {
        if (!action->isSeparator())
            shown << action->text();
    }
    QString offered;
    // Records the file name the save dialog proposes, then rejects the dialog so nothing is
    // written. Any other modal is rejected too.
    ModalAnswerer answerer([&offered](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            offered = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        qobject_cast<QDialog *>(modal)->reject();
    });
    press({"Ctrl+S"});

    // The last caption is the same in every language. A loaded language gets the English captions
    // and the English file name.
    QCOMPARE(shown, captions);
    QCOMPARE(offered, fileName);
}

void TestBinomialPicture::pngIsTheDrawingAreaAsShown_data()
{
    QTest::addColumn<QStringList>("keys");
    // Ctrl+Up eight times from n = 4 gives n = 12. The next row reaches n = 99 and k = 49 as 4 +
    // 95 and 2 + 47. Ctrl++ five times reaches 200 %, applied after the drawing.
    QTest::newRow("formula n=12") << QStringList {"Ctrl+Up*8", "F5"};
    QTest::newRow("coefficient n=99 k=49")
        << QStringList {"Alt+2", "Ctrl+Up*95", "Ctrl+Shift+Up*47", "F5"};
    QTest::newRow("formula n=4 at 200 %") << QStringList {"F5", "Ctrl++*5"};
}

// The headings are in it too: they are the window's own labels.
void TestBinomialPicture::pngIsTheDrawingAreaAsShown()
{
    QFETCH(QStringList, keys);

    BinomialWindow *window = openWindow();
    press(keys);
    const QString path = m_folder->filePath(QStringLiteral("triangle.png"));
    SaveAnswer answer(path);
    press({"Ctrl+S"});

    // Only the file dialog came up, so no error message interrupted the save.
    QCOMPARE(answer.classes, QStringList {QStringLiteral("QFileDialog")});
    QImage saved;
    QVERIFY(saved.load(path, "PNG"));
    // The saved image is 760 x 484, the size of the drawing area, whatever the zoom or the
    // content.
    QCOMPARE(saved.size(), DrawingArea.size());
    QCOMPARE(opaque(saved), drawingArea(window));
}

// The texts of the drawing of n = 4 in drawing order (rows 0 to 4, then the
// expansion's pieces, an exponent of 1 being no text), then the title under
// the triangle.
void TestBinomialPicture::svgHoldsTheTextsOfTheDrawing()
{
    openWindow();
    press({"F5"});
    const QString path = m_folder->filePath(QStringLiteral("triangle"));
    // The name has no suffix; choosing the SVG filter must make the saved file end in .svg.
    SaveAnswer answer(path, QStringLiteral("SVG drawing (*.svg)"));
    press({"Ctrl+S"});

    const QByteArray svg = contents(path + QStringLiteral(".svg"));
    // Checking validity first makes a broken file fail here rather than in the text comparison.
    QVERIFY(QSvgRenderer(svg).isValid());
    const QStringList triangle {"1", "1", "1", "1", "2", "1", "1", "3", "3", "1", "1", "4", "6", "4", "1"};
    const QStringList expansion {"     (a + b)", "4", " = a", "4", " + 4a", "3", "b", " + 6a", "2", "b", "2",
                                 " + 4a", "b", "3", " + b", "4"};
    QCOMPARE(svgTexts(svg), triangle + expansion + QStringList {"Orvantis analysis"});
}

void TestBinomialPicture::svgOfATermHoldsItsExactCoefficient()
{
    openWindow();
    press({"Alt+2", "Ctrl+Up*95", "Ctrl+Shift+Up*47", "F5"});
    // Here no filter is chosen, so the .svg suffix alone must give an SVG file.
    const QString path = m_folder->filePath(QStringLiteral("term.svg"));
    SaveAnswer answer(path);
    press({"Ctrl+S"});

    const QStringList texts = svgTexts(contents(path));
    // C(99, 49) has 29 digits, and the whole number must appear as one text ending in the a of its
    // term.
    QVERIFY(texts.contains(QStringLiteral(" + 50445672272782096667406248628a")));
    QVERIFY(texts.contains(QStringLiteral("coefficient n. 49")));
    // The coefficient drawing has no title under it.
    QVERIFY(!texts.contains(QStringLiteral("Orvantis analysis")));
}

// 760 x 484 pixels at 96 to the inch are 570 x 363 points.
void TestBinomialPicture::pdfIsOnePageOfTheDrawingArea()
{
    openWindow();
    press({"F5"});
    const QString path = m_folder->filePath(QStringLiteral("triangle.pdf"));
    SaveAnswer answer(path);
    press({"Ctrl+S"});

    const QByteArray pdf = contents(path);
    // The header is checked before the pages are counted.
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(pdfPages(pdf), 1);
    QVERIFY(pdf.contains("/MediaBox [0 0 570.000000 363.000000]"));
}

void TestBinomialPicture::unwritableFolderGivesTheMessageAndNoFile()
{
    ReadOnlyFolder folder;
    // When no unwritable folder can be prepared, the test is skipped with the reason the folder
    // gives.
    if (!folder.isReady())
        QSKIP(qPrintable(folder.error()));
    openWindow();
    press({"F5"});
    const QString path = folder.filePath(QStringLiteral("triangle.png"));
    SaveAnswer answer(path);
    press({"Ctrl+S"});

    // The file dialog comes first, then the message box that SaveAnswer accepts.
    QCOMPARE(answer.classes, QStringList({QStringLiteral("QFileDialog"), QStringLiteral("QMessageBox")}));
    QCOMPARE(answer.messages,
             QStringList {QStringLiteral("The folder %1 cannot be written, so the picture was not saved. Choose "
                                         "another folder.")
                              .arg(folder.path())});
    // No partial file may be left behind.
    QVERIFY(!QFile::exists(path));
}

void TestBinomialPicture::printPreviewShowsOnePage()
{
    openWindow();
    press({"F5"});
    // The value stays −1 if no preview widget is found, so the check below fails in that case.
    int pages = -1;
    ModalAnswerer answerer([&pages](QWidget *modal) {
        if (auto *preview = modal->findChild<QPrintPreviewWidget *>())
            pages = preview->pageCount();
        // Rejecting closes the preview without printing.
        qobject_cast<QDialog *>(modal)->reject();
    });
    press({"Ctrl+P"});

    QCOMPARE(answerer.classes, QStringList {QStringLiteral("QPrintPreviewDialog")});
    QCOMPARE(pages, 1);
}

// Row 0's "1" has its cell at (20, 100) at 100 %, and at (40, 170) at 200 %,
// the zoom keeping the drawing area's corner (0, 30) in place; row 4 is 80
// pixels lower at 100 %.
void TestBinomialPicture::zoom200DrawsTheTextTwiceAsHigh()
{
    BinomialWindow *window = openWindow();
    press({"F5"});
    // Grabbing the whole window makes the cell coordinates below window coordinates.
    const QImage normal = window->grab().toImage();
    press({"Ctrl++*5"});
    QCOMPARE(part<QAction>(window, "actualSize")->isEnabled(), true);
    const QImage zoomed = window->grab().toImage();

    // The search boxes are 20 pixels at 100 % and twice that at 200 %, each placed at a cell's
    // corner.
    const auto row0 = litRows(normal, QRect(20, 100, 20, 20));
    const auto row4 = litRows(normal, QRect(20, 180, 20, 20));
    const auto zoomedRow0 = litRows(zoomed, QRect(40, 170, 40, 40));
    const auto zoomedRow4 = litRows(zoomed, QRect(40, 330, 40, 40));
    QVERIFY(row0 && row4 && zoomedRow0 && zoomedRow4);
    // The heights count both end rows, hence the + 1.
    const int height = row0->second - row0->first + 1;
    const int zoomedHeight = zoomedRow0->second - zoomedRow0->first + 1;
    // Drawn afresh at 22 pixels, the glyph's edges round on their own: twice
    // the height within a pixel.
    QVERIFY2(std::abs(zoomedHeight - 2 * height) <= 1,
             qPrintable(QStringLiteral("%1 then %2").arg(height).arg(zoomedHeight)));
    // Rows 0 and 4 are 80 pixels apart at 100 % and 160 at 200 %, so the spacing scales with the
    // text.
    QCOMPARE(row4->first - row0->first, 80);
    QCOMPARE(zoomedRow4->first - zoomedRow0->first, 160);

    // Not the small picture blown up: a blown-up pixel would fill a whole
    // 2 x 2 block of even corner, and the zoomed glyph's edges do not.
    bool sharpEdge = false;
    // Stepping by 2 from the even corner (40, 170) visits each aligned 2 x 2 block of the zoomed
    // box once. A single block with unequal pixels shows the glyph was drawn at the larger size.
    for (int y = 170; y < 210 && !sharpEdge; y += 2) {
        for (int x = 40; x < 80 && !sharpEdge; x += 2) {
            const QRgb corner = zoomed.pixel(x, y);
            sharpEdge = zoomed.pixel(x + 1, y) != corner || zoomed.pixel(x, y + 1) != corner
                || zoomed.pixel(x + 1, y + 1) != corner;
        }
    }
    QVERIFY(sharpEdge);
}

void TestBinomialPicture::zoomMovesAndGrowsTheHeadings_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QPoint>("heading");
    QTest::addColumn<QPoint>("title");

    // At 100 % the heading is at (16, 56) and the title of n = 4 at (16, 220).
    QTest::newRow("100") << QStringList {} << 11 << QPoint(16, 56) << QPoint(16, 220);
    // Worked from (16, 56) with the corner (0, 30) kept fixed: x = 2 × 16 = 32 and y = 30 + 2 × 26
    // = 82. The title gives y = 30 + 2 × 190 = 410.
    QTest::newRow("200") << QStringList {"Ctrl++*5"} << 22 << QPoint(32, 82) << QPoint(32, 410);
    // At 50 % the headings land at 30 + 13 = 43 and 30 + 95 = 125, and the pixel size of 5.5 comes
    // out as 6.
    QTest::newRow("50") << QStringList {"Ctrl+-*4"} << 6 << QPoint(8, 43) << QPoint(8, 125);
    // At 400 % the headings land at 30 + 4 × 26 = 134 and 30 + 4 × 190 = 790. The title is then
    // below the 540-high window, yet the label itself still counts as visible.
    QTest::newRow("400") << QStringList {"Ctrl++*20"} << 44 << QPoint(64, 134) << QPoint(64, 790);
}

void TestBinomialPicture::zoomMovesAndGrowsTheHeadings()
{
    QFETCH(QStringList, keys);
    QFETCH(int, pixelSize);
    QFETCH(QPoint, heading);
    QFETCH(QPoint, title);

    BinomialWindow *window = openWindow();
    press(QStringList {"F5"} + keys);
    // The leading :: is needed because the parameter named heading hides the helper.
    QCOMPARE(::heading(window, "StaticText1")->pos(), heading);
    QCOMPARE(::heading(window, "StaticText2")->pos(), title);
    QCOMPARE(::heading(window, "StaticText2")->font().pixelSize(), pixelSize);
    QCOMPARE(::heading(window, "StaticText2")->text(), QStringLiteral("Orvantis analysis"));
    QVERIFY(::heading(window, "StaticText2")->isVisible());
}

void TestBinomialPicture::coefficientLineStaysAtAThirdOfTheHeight_data()
{
    QTest::addColumn<QStringList>("zoomKeys");
    QTest::addColumn<int>("percent");
    QTest::newRow("50") << QStringList {"Ctrl+-*4"} << 50;
    QTest::newRow("100") << QStringList {} << 100;
    // Ctrl++ seven times gives 300 %. In every row the zoom comes before Alt+2 and F5.
    QTest::newRow("300, zoomed before the drawing") << QStringList {"Ctrl++*7"} << 300;
}

// 540 / 3 = 180: the line's cell starts there at every zoom, its exponents
// 6 pixels higher at 100 %, below the heading, and so the line stays in view.
void TestBinomialPicture::coefficientLineStaysAtAThirdOfTheHeight()
{
    QFETCH(QStringList, zoomKeys);
    QFETCH(int, percent);

    BinomialWindow *window = openWindow();
    press(zoomKeys + QStringList {"Alt+2", "F5"});
    const QImage picture = window->grab().toImage();
    const Zoom zoom(percent);
    const int headingBottom = ::heading(window, "StaticText1")->geometry().bottom();
    // At 100 % the exponents start at row 174.
    const int exponentTop = 180 - zoom.scaled(6);
    // Everything from the row below the heading down to just above the exponents must be unlit.
    const auto above = litRows(picture, QRect(0, headingBottom + 1, 760, exponentTop - headingBottom - 1));
    // The band is scaled(19) high, the 6 exponent pixels plus 13 more, and it must hold a lit row.
    const auto line = litRows(picture, QRect(0, exponentTop, 760, zoom.scaled(6 + 13)));
    QVERIFY(!above);
    QVERIFY(line);
    // The first lit row may lie at most scaled(3) below exponentTop, so the line does not slide
    // down as the zoom grows.
    QVERIFY2(line->first - exponentTop <= zoom.scaled(3), qPrintable(QString::number(line->first)));
}

// Back at 100 % from a kept zoom, the pixels are those of a window that
// never zoomed.
void TestBinomialPicture::back100IsTheDrawingWithoutZoom()
{
    BinomialWindow *plain = openWindow();
    press({"F5"});
    const QImage expected = drawingArea(plain);

    // Stored in the host's preferences before the second window opens, so that window starts at
    // 250 %.
    m_host->userPreferences.setZoom(Zoom(250));
    BinomialWindow *zoomed = openWindow();
    // The first window stays open, but openWindow moved the focus to the second one, so these
    // presses go to it.
    press({"F5"});
    // Proves the kept zoom changed the drawing, which gives the comparison after Ctrl+0 its
    // meaning.
    QVERIFY(drawingArea(zoomed) != expected);
    press({"Ctrl+0"});
    QCOMPARE(drawingArea(zoomed), expected);
}

void TestBinomialPicture::zoomIsKeptForTheNextWindow()
{
    BinomialWindow *first = openWindow();
    press({"Ctrl++*5"});
    // Closing must leave the 200 % zoom in the host's preferences for the next window.
    first->close();

    BinomialWindow *second = openWindow();
    // The zoom applies as soon as the window opens, before any drawing: 22 is 11 at 200 %.
    QCOMPARE(::heading(second, "StaticText2")->font().pixelSize(), 22);
    press({"F5"});
    // The same place as in the 200 row of zoomMovesAndGrowsTheHeadings.
    QCOMPARE(::heading(second, "StaticText2")->pos(), QPoint(32, 410));
}

void TestBinomialPicture::ctrlWheelZooms()
{
    BinomialWindow *window = openWindow();
    press({"F5"});
    const QPointF at(400, 300);
    // An angle delta of 120 is one wheel notch upward, and holding Ctrl makes it zoom instead of
    // scroll.
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(window, &wheel);
    // One notch gives 110 %, so 11 × 1.1 = 12.1 is drawn at 12 pixels, and the new zoom is stored
    // in the host's preferences.
    QCOMPARE(::heading(window, "StaticText2")->font().pixelSize(), 12);
    QCOMPARE(m_host->userPreferences.zoom().percent(), 110);
}

// Creates the QApplication that the widgets, the clipboard and the events need, then runs the
// private slots in the order they are declared.
QTEST_MAIN(TestBinomialPicture)
#include "tst_binomialpicture.moc"
