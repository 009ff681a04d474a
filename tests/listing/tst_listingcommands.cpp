// The commands of the combinatorics window's listing for a class: the copy
// of the entries shown, the export of the whole list, the page saved and
// printed, and the zoom.

#include "anagrams/anagramsource.h"
#include "combinatorics/listexport.h"
#include "common/zoom.h"
#include "listing/listfile.h"
#include "listing/listingbrowser.h"
#include "listing/listingview.h"
#include "listing/sourceexport.h"
#include "support/combinatorwindow.h"
#include "support/fulldisk.h"
#include "support/listingpixels.h"
#include "support/modalanswerer.h"
#include "support/picturefiles.h"
#include "support/readonlyfolder.h"
#include "support/saveanswer.h"
#include "support/testenvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QXmlStreamReader>

#include <functional>
#include <optional>

using PictureFiles::pdfPages;
using PictureFiles::svgTexts;

using namespace ListingPixels;

namespace {

// The listing area above the status bar. A cell of class 2 takes 4 units:
// 126 / 7 = 18 entries a row.
constexpr int VisibleHeight = ClientHeight - ListingAreaTop - StatusBarHeight;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool lit(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) > 100;
}

// The first and last rows of `area` with a lit pixel, or nothing.
std::optional<std::pair<int, int>> litRows(const QImage &image, const QRect &area)
{
    std::optional<std::pair<int, int>> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (lit(image, x, y)) {
                rows = std::pair(rows ? rows->first : y, y);
                break;
            }
        }
    }
    return rows;
}

// A list whose export the test holds: its first line is written, and then it
// waits, its progress dialog up, until `released` says so, so that the test
// acts while the export is under way however fast the machine. It then has
// lines for the rest of the slice of writing it was held in; once the events
// have had their turn (the writer went on), or if it was never released, it
// ends, and the export is finished.
class HeldList : public ChunkedList
{
public:
    HeldList(std::function<bool()> released, bool &held)
        : m_released(std::move(released))
        , m_held(held)
    {
    }

    std::int64_t count() const override { return 1'000'000; }
    // A line "A\n" an entry.
    std::int64_t fileBytes() const override { return 2 * count(); }
    std::int64_t entriesWritten() const override { return m_written; }

    std::size_t writeChunk(std::span<char> buffer) override
    {
        if (m_written == 1 && !m_held) {
            m_held = true;
            // Long enough for the slowest machine; the wait ends as soon as
            // the test lets go.
            if (QTest::qWaitFor(m_released, 60'000))
                QTimer::singleShot(0, &m_turn, [this] { m_ended = true; });
            else
                m_ended = true;
        }
        if (m_ended)
            return 0;
        buffer[0] = 'A';
        buffer[1] = '\n';
        ++m_written;
        return 2;
    }

private:
    std::function<bool()> m_released;
    bool &m_held;
    std::int64_t m_written = 0;
    bool m_ended = false;
    QObject m_turn;
};

// The arrangements of ABC, whose export is a HeldList.
class HeldExportSource : public AnagramSource
{
public:
    HeldExportSource(std::function<bool()> released, bool &held)
        : AnagramSource(SetupOf(ReadWord(U"ABC")), QLocale::c())
        , m_released(std::move(released))
        , m_held(held)
    {
    }

    std::unique_ptr<ChunkedList> exportList(ExportForm) const override
    {
        return std::make_unique<HeldList>(m_released, m_held);
    }

private:
    std::function<bool()> m_released;
    bool &m_held;
};

// The files a folder holds, hidden ones (a file being written) included.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestListingCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyGivesTheEntriesShownRowByRow_data();
    void copyGivesTheEntriesShownRowByRow();
    void copyFollowsThePageShown();
    void commandsWaitForTheListing();
    void exportWritesTheWholeList_data();
    void exportWritesTheWholeList();
    void cancelledExportLeavesNoFile();
    void unwritableFolderGivesTheMessageAndNoFile();
    void exportReplacesOnlyTheFileItAskedAbout();
    void fullDiskDuringTheExportKeepsTheOldFileAndSaysWhy();
    void exportLargerThanTheFreeSpaceIsRefusedAtOnce();
    void sizeIsKnownBeforeTheExport();
    void anyListIsExportedEntryByEntry();
    void svgHoldsTheEntriesTexts();
    void pdfIsOnePage();
    void printPreviewShowsOnePage();
    void zoom200DrawsTheTextTwiceAsHigh();
    void back100IsTheDesignsListing();
    void zoomedPageHoldsWhatTheAreaShows();
    void zoomKeepsTheMarkedEntryAndItsFrame();
    void zoomIsKeptForTheNextWindow();
    void ctrlWheelZooms();

private:
    CombinatorWindow &open(std::uint8_t language = Language::English);
    // Kind, n and k chosen as the user would, from the start of a window
    // (kind 0, n = 3, k = 2), and listed.
    void list(int kind, int n, int k, int elements = 0);
    QImage listingPixels() const;

    TestEnvironment m_environment;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<CombinatorWindow> m_window;
};

void TestListingCommands::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

void TestListingCommands::cleanup()
{
    m_window.reset();
    m_host.reset();
    m_folder.reset();
}

CombinatorWindow &TestListingCommands::open(std::uint8_t language)
{
    m_window.reset();
    // The frame's preferences outlive its windows.
    const PreferenceValues kept = m_host ? m_host->userPreferences.values() : PreferenceValues {};
    m_host = std::make_unique<TestHost>(language);
    m_host->userPreferences.setZoom(kept.zoom);
    m_window = std::make_unique<CombinatorWindow>(*m_host);
    return *m_window;
}

void TestListingCommands::list(int kind, int n, int k, int elements)
{
    m_window->pick("tipo", kind);
    m_window->pick("telementi", elements);
    m_window->step("pelementi", n - 3);
    m_window->step("pclasse", k - 2);
    QVERIFY(m_window->list());
}

// Above the status bar, whose panel says which entries are shown in words
// of its own once the pages are drawn again.
QImage TestListingCommands::listingPixels() const
{
    const QRect area(0, ListingAreaTop, ClientWidth, VisibleHeight);
    return m_window->window()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

void TestListingCommands::copyGivesTheEntriesShownRowByRow_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("text");

    QTest::newRow("letters") << int(Language::English) << 4 << 0 << 4 << 2 << "AB\tAC\tAD\tBC\tBD\tCD";
    QTest::newRow("numbers") << int(Language::English) << 4 << 1 << 4 << 2 << "12\t13\t14\t23\t24\t34";
    QTest::newRow("colours in English") << int(Language::English) << 4 << 2 << 3 << 2
                                        << "white yellow\twhite fuchsia\tyellow fuchsia";
    QTest::newRow("colours in Italian") << int(Language::Italian) << 0 << 2 << 3 << 2
                                        << "bianco giallo\tbianco fucsia\tgiallo bianco\tgiallo fucsia\t"
                                           "fucsia bianco\tfucsia giallo";
    QTest::newRow("colours in French") << int(Language::French) << 5 << 2 << 3 << 1 << "blanc\tjaune\tfuchsia";
    // 30 arrangements, 18 a row.
    QTest::newRow("two rows") << int(Language::English) << 0 << 0 << 6 << 2
                              << "AB\tAC\tAD\tAE\tAF\tBA\tBC\tBD\tBE\tBF\tCA\tCB\tCD\tCE\tCF\tDA\tDB\tDC\n"
                                 "DE\tDF\tEA\tEB\tEC\tED\tEF\tFA\tFB\tFC\tFD\tFE";
}

void TestListingCommands::copyGivesTheEntriesShownRowByRow()
{
    QFETCH(int, language);
    QFETCH(int, kind);
    QFETCH(int, elements);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, text);
    open(std::uint8_t(language));
    list(kind, n, k, elements);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    CombinatorWindow::press({"Ctrl+C"});
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

// The permutations of 6 take 8 entries a row and 104 a page: the last of
// the 7 pages holds 720 - 6 x 104 = 96 entries, 12 rows, from position 625.
void TestListingCommands::copyFollowsThePageShown()
{
    open();
    list(2, 6, 2);
    CombinatorWindow::press({"Ctrl+End", "Ctrl+C"});
    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows.first().split(u'\t').size(), 8);
    // Position 625 is 5 x 120 + 25: the sixth letter block F, then the 25th
    // permutation of ABCDE, whose first letter is B (24 begin with A).
    QCOMPARE(rows.first().split(u'\t').first(), QStringLiteral("FBACDE"));
    QCOMPARE(rows.last().split(u'\t').last(), QStringLiteral("FEDCBA"));
}

void TestListingCommands::commandsWaitForTheListing()
{
    CombinatorWindow &window = open();
    for (const char *name : {"copy", "exportList", "savePicture", "print"})
        QVERIFY2(!window.part<QAction>(name)->isEnabled(), name);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    CombinatorWindow::press({"Ctrl+C"});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    list(4, 4, 2);
    for (const char *name : {"copy", "exportList", "savePicture", "print"})
        QVERIFY2(window.part<QAction>(name)->isEnabled(), name);
}

void TestListingCommands::exportWritesTheWholeList_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("letters, as text") << 4 << 0 << 4 << 2 << "pairs.txt" << "pairs.txt"
                                      << QByteArray("AB\nAC\nAD\nBC\nBD\nCD\n");
    QTest::newRow("numbers, as CSV") << 4 << 1 << 4 << 2 << "pairs.csv" << "pairs.csv"
                                     << QByteArray("position,grouping\n1,12\n2,13\n3,14\n4,23\n5,24\n6,34\n");
    QTest::newRow("colours, as their letters") << 0 << 2 << 3 << 2 << "colours" << "colours.txt"
                                               << QByteArray("AB\nAC\nBA\nBC\nCA\nCB\n");
}

// The whole list, not the page: the simple combinations of 4 in class 2
// fit one page, and the file has the same six.
void TestListingCommands::exportWritesTheWholeList()
{
    QFETCH(int, kind);
    QFETCH(int, elements);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, contents);
    open();
    list(kind, n, k, elements);
    SaveAnswer answer(m_folder->filePath(typed));
    CombinatorWindow::press({"Ctrl+Shift+S"});
    QCOMPARE(answer.classes.first(), QStringLiteral("QFileDialog"));
    QCOMPARE(answer.messages, QStringList());
    QCOMPARE(filesIn(m_folder->path()), QStringList {written});
    QCOMPARE(::contents(m_folder->filePath(written)), contents);
}

// Cancel stops the writing with no file left, not even the one being
// written. The export is held after its first line until the progress
// dialog has been cancelled, so Cancel always comes while it is under way.
void TestListingCommands::cancelledExportLeavesNoFile()
{
    CombinatoricsWindow *window = open().window();
    list(4, 4, 2);
    const QPointer<CombinatoricsWindow> shown(window);
    const auto cancelled = [shown] {
        const auto *progress = shown ? shown->findChild<QProgressDialog *>(QStringLiteral("exportProgress")) : nullptr;
        return progress && progress->wasCanceled();
    };
    bool held = false;
    window->browser()->startListing(std::make_shared<HeldExportSource>(cancelled, held), 3);
    window->drawListing();
    SaveAnswer answer(m_folder->filePath(QStringLiteral("all.txt")), SaveAnswer::Then::CancelTheProgress);
    CombinatorWindow::press({"Ctrl+Shift+S"});
    QVERIFY(held);
    QCOMPARE(answer.classes, (QStringList {"QFileDialog", "QProgressDialog"}));
    QCOMPARE(filesIn(m_folder->path()), QStringList());
}

void TestListingCommands::unwritableFolderGivesTheMessageAndNoFile()
{
    ReadOnlyFolder folder;
    if (!folder.isReady())
        QSKIP(qPrintable(folder.error()));
    open();
    list(4, 4, 2);
    SaveAnswer answer(folder.filePath(QStringLiteral("pairs.txt")));
    CombinatorWindow::press({"Ctrl+Shift+S"});
    QCOMPARE(answer.classes, (QStringList {"QFileDialog", "QMessageBox"}));
    QCOMPARE(answer.messages, QStringList {QStringLiteral("The folder %1 cannot be written, so the list was not "
                                                          "exported. Choose another folder.")
                                               .arg(folder.path())});
    QCOMPARE(filesIn(folder.path()), QStringList());
}

// list.dat typed with the text type: the dialog asks whether to replace
// list.dat, and that is the file written, as text; list.dat.txt, which no
// one asked about, stays as it was.
void TestListingCommands::exportReplacesOnlyTheFileItAskedAbout()
{
    const QString typed = m_folder->filePath(QStringLiteral("list.dat"));
    const QString other = m_folder->filePath(QStringLiteral("list.dat.txt"));
    for (const QString &path : {typed, other}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's own");
    }
    open();
    list(4, 4, 2);
    ModalAnswerer answer([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
            // Later, so that the answerer is free to answer the question
            // that the dialog's own loop shows.
            QMetaObject::invokeMethod(dialog, [dialog] { static_cast<QDialog *>(dialog)->accept(); },
                                      Qt::QueuedConnection);
        } else if (auto *question = qobject_cast<QMessageBox *>(modal)) {
            question->button(QMessageBox::Yes)->click();
        }
    });
    CombinatorWindow::press({"Ctrl+Shift+S"});
    QCOMPARE(answer.classes.mid(0, 2), (QStringList {"QFileDialog", "QMessageBox"}));
    QVERIFY2(answer.messages.value(0).contains(QStringLiteral("list.dat already exists")),
             qPrintable(answer.messages.value(0)));
    QCOMPARE(answer.messages.size(), 1);
    QCOMPARE(::contents(typed), QByteArray("AB\nAC\nAD\nBC\nBD\nCD\n"));
    QCOMPARE(::contents(other), QByteArray("the user's own"));
}

// The largest list, 100 MB, on a disk of 64 KB: the system's reason, and
// the earlier file as it was.
void TestListingCommands::fullDiskDuringTheExportKeepsTheOldFileAndSaysWhy()
{
    FullDisk disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = disk.filePath(QStringLiteral("all.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier list\n");
    }
    ExportSetup setup;
    setup.kind = Kind(1);
    setup.n = 6;
    setup.k = 9;
    // As the window writes once the user chose to go on all the same.
    ListFile file(std::make_unique<ListExport>(setup), path);
    QCOMPARE(file.open(), std::nullopt);
    std::optional<QString> failure;
    while (!failure && !file.finished())
        failure = file.writeFor(std::chrono::milliseconds(25));
    QCOMPARE(failure, QStringLiteral("The list could not be written to %1: No space left on device. "
                                     "An earlier file of that name is left as it was.")
                          .arg(path));
    file.cancel();
    QCOMPARE(::contents(path), QByteArray("an earlier list\n"));
    QCOMPARE(filesIn(disk.path()), QStringList {QStringLiteral("all.txt")});
}

// The size is known before the writing, and a disk with less room is
// named at once: 10,077,696 lines of nine letters and a line end.
void TestListingCommands::exportLargerThanTheFreeSpaceIsRefusedAtOnce()
{
    FullDisk disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.error()));
    const QString path = disk.filePath(QStringLiteral("all.txt"));
    ExportSetup setup;
    setup.kind = Kind(1);
    setup.n = 6;
    setup.k = 9;
    const std::optional<QString> refused = ListFile::write(std::make_unique<ListExport>(setup), path);
    QVERIFY(refused);
    QVERIFY2(refused->startsWith(QStringLiteral("The list takes %1 bytes, and the disk of %2 has ")
                                     .arg(10'077'696LL * 10)
                                     .arg(disk.path())),
             qPrintable(*refused));
    QCOMPARE(filesIn(disk.path()), QStringList());
}

// What the export announces is what it writes, for the fast groupings and
// for lists written entry by entry, UTF-8 letters among them.
void TestListingCommands::sizeIsKnownBeforeTheExport()
{
    const AnagramSource mississippi(SetupOf(ReadWord(U"MISSISSIPPI")), QLocale::c());
    const AnagramSource ete(SetupOf(ReadWord(U"ÉTÉ")), QLocale::c());
    ExportSetup pairs;
    pairs.kind = Kind(4);
    pairs.n = 4;
    pairs.k = 2;
    for (const ExportForm form : {ExportForm::Text, ExportForm::Csv}) {
        pairs.form = form;
        std::vector<std::unique_ptr<ChunkedList>> lists;
        lists.push_back(std::make_unique<SourceExport>(mississippi, form));
        lists.push_back(std::make_unique<SourceExport>(ete, form));
        lists.push_back(std::make_unique<ListExport>(pairs));
        for (const auto &list : lists) {
            const std::int64_t announced = list->fileBytes();
            std::vector<char> buffer(4096);
            std::int64_t written = 0;
            while (const std::size_t used = list->writeChunk(buffer))
                written += std::int64_t(used);
            QCOMPARE(announced, written);
        }
    }
}

// The anagrams of a word come entry by entry, in UTF-8: MISSISSIPPI has
// 11! / (4! 4! 2!) = 34,650, from IIIIMPPSSSS to SSSSPPMIIII; ÉTÉ three.
void TestListingCommands::anyListIsExportedEntryByEntry()
{
    const AnagramSource mississippi(SetupOf(ReadWord(U"MISSISSIPPI")), QLocale::c());
    SourceExport text(mississippi, ExportForm::Text);
    QByteArray file;
    std::vector<char> buffer(4096);
    while (const std::size_t used = text.writeChunk(buffer))
        file.append(buffer.data(), qsizetype(used));
    QCOMPARE(text.count(), 34'650);
    QCOMPARE(text.entriesWritten(), 34'650);
    QCOMPARE(file.size(), 34'650 * 12);
    QVERIFY(file.startsWith("IIIIMPPSSSS\nIIIIMPSPSSS\n"));
    QVERIFY(file.endsWith("SSSSPPIMIII\nSSSSPPMIIII\n"));

    const AnagramSource ete(SetupOf(ReadWord(U"ÉTÉ")), QLocale::c());
    SourceExport csv(ete, ExportForm::Csv);
    const std::size_t used = csv.writeChunk(buffer);
    QCOMPARE(QString::fromUtf8(buffer.data(), qsizetype(used)),
             QStringLiteral("position,grouping\n1,ÉÉT\n2,ÉTÉ\n3,TÉÉ\n"));
    QCOMPARE(csv.writeChunk(buffer), std::size_t(0));
}

void TestListingCommands::svgHoldsTheEntriesTexts()
{
    open();
    list(4, 4, 2);
    const QString path = m_folder->filePath(QStringLiteral("pairs.svg"));
    SaveAnswer answer(path);
    CombinatorWindow::press({"Ctrl+S"});
    const QByteArray svg = ::contents(path);
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, ClientWidth, VisibleHeight));
    QCOMPARE(svgTexts(svg), (QStringList {"AB", "AC", "AD", "BC", "BD", "CD"}));
}

void TestListingCommands::pdfIsOnePage()
{
    open();
    list(1, 6, 9);
    const QString path = m_folder->filePath(QStringLiteral("page.pdf"));
    SaveAnswer answer(path);
    CombinatorWindow::press({"Ctrl+S"});
    const QByteArray pdf = ::contents(path);
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pdfPages(pdf), 1);
}

void TestListingCommands::printPreviewShowsOnePage()
{
    open();
    list(4, 4, 2);
    int pages = -1;
    ModalAnswerer answerer([&pages](QWidget *modal) {
        if (auto *preview = modal->findChild<QPrintPreviewWidget *>())
            pages = preview->pageCount();
        qobject_cast<QDialog *>(modal)->reject();
    });
    CombinatorWindow::press({"Ctrl+P"});
    QCOMPARE(answerer.classes, QStringList {QStringLiteral("QPrintPreviewDialog")});
    QCOMPARE(pages, 1);
}

// The first entry's text lies in row 0, one line below the area's top at
// 100 % and two at 200 %; the second row one line lower again, twice that
// at 200 %.
void TestListingCommands::zoom200DrawsTheTextTwiceAsHigh()
{
    open();
    list(1, 6, 9);
    const QImage normal = listingPixels();
    CombinatorWindow::press({"Ctrl++*5"});
    QCOMPARE(m_host->userPreferences.zoom().percent(), 200);
    const QImage zoomed = listingPixels();

    const auto row0 = litRows(normal, QRect(ListingQ, LineHeight, ListingQ, LineHeight));
    const auto row1 = litRows(normal, QRect(ListingQ, 2 * LineHeight, ListingQ, LineHeight));
    const auto zoomedRow0 = litRows(zoomed, QRect(2 * ListingQ, 2 * LineHeight, 2 * ListingQ, 2 * LineHeight));
    const auto zoomedRow1 = litRows(zoomed, QRect(2 * ListingQ, 4 * LineHeight, 2 * ListingQ, 2 * LineHeight));
    QVERIFY(row0 && row1 && zoomedRow0 && zoomedRow1);
    const int height = row0->second - row0->first + 1;
    const int zoomedHeight = zoomedRow0->second - zoomedRow0->first + 1;
    // Drawn afresh at twice the size, the glyph's edges round on their own:
    // twice the height within a pixel.
    QVERIFY2(std::abs(zoomedHeight - 2 * height) <= 1,
             qPrintable(QStringLiteral("%1 then %2").arg(height).arg(zoomedHeight)));
    QCOMPARE(row1->first - row0->first, LineHeight);
    QCOMPARE(zoomedRow1->first - zoomedRow0->first, 2 * LineHeight);

    // Not the small picture blown up: a blown-up pixel would fill a whole
    // 2 x 2 block of even corner, and the zoomed glyph's edges do not.
    bool sharpEdge = false;
    for (int y = zoomedRow0->first & ~1; y <= zoomedRow0->second && !sharpEdge; y += 2) {
        for (int x = 2 * ListingQ; x < 4 * ListingQ && !sharpEdge; x += 2) {
            const QRgb corner = zoomed.pixel(x, y);
            sharpEdge = zoomed.pixel(x + 1, y) != corner || zoomed.pixel(x, y + 1) != corner
                || zoomed.pixel(x + 1, y + 1) != corner;
        }
    }
    QVERIFY(sharpEdge);
}

// A window that was never zoomed shows the design's listing; another one,
// zoomed and brought back to 100 %, shows the same pixels.
void TestListingCommands::back100IsTheDesignsListing()
{
    for (const int elements : {0, 2}) {
        open();
        list(1, 6, 9, elements);
        const QImage expected = listingPixels();
        m_host->userPreferences.setZoom(Zoom(250));
        open();
        list(1, 6, 9, elements);
        QVERIFY(listingPixels() != expected);
        CombinatorWindow::press({"Ctrl+0"});
        QCOMPARE(listingPixels(), expected);
        m_host->userPreferences.setZoom(Zoom());
    }
}

// At 200 % the character columns are 1008 / (2 x 8) = 63, and a cell of
// class 9 takes 2 x 10 - 1 = 19 of them: 3 entries a row. The visible area,
// 700 - 175 - 26 = 499 pixels high, is 249 pixels at 100 %; a row takes a
// line of 26 pixels and the last one a text height of 19 below it:
// (249 - 19) / 26 = 8 rows, 24 entries a page.
void TestListingCommands::zoomedPageHoldsWhatTheAreaShows()
{
    open();
    list(1, 6, 9);
    QCOMPARE(m_window->part<ListingView>("listingView")->entryCount(), 78);
    CombinatorWindow::press({"Ctrl++*5"});
    const int perRow = (ClientWidth / (2 * WindowQ)) / 19;
    const int rows = (VisibleHeight / 2 - ListingTextHeight) / LineHeight;
    QCOMPARE(perRow * rows, 24);
    QCOMPARE(m_window->part<ListingView>("listingView")->entryCount(), 24);
    QCOMPARE(m_window->part<QLabel>("Panel1")->text(), QStringLiteral("entries 1–24 of 10,077,696"));
    // Position 25 is 24 in base 6, A...AEA.
    CombinatorWindow::press({"PgDown", "Ctrl+C"});
    QCOMPARE(QGuiApplication::clipboard()->text().split(u'\n').first(),
             QStringLiteral("AAAAAAAEA\tAAAAAAAEB\tAAAAAAAEC"));
    // A new listing at this zoom starts with the same room.
    QVERIFY(m_window->list());
    QCOMPARE(m_window->part<ListingView>("listingView")->entryCount(), 24);
}

// The marked entry stays marked and in view, its frame twice as large.
void TestListingCommands::zoomKeepsTheMarkedEntryAndItsFrame()
{
    open();
    list(1, 6, 9);
    auto *view = m_window->part<ListingView>("listingView");
    // Entry 40: row 6, column 3 of the six a row.
    const QPoint entry40(ListingQ * (3 * 10 + 1) + 20, 7 * LineHeight + 5);
    QTest::mouseClick(view, Qt::LeftButton, {}, entry40);
    QCOMPARE(view->marked(), 40);
    const QRect frame = view->entryFrame(40);
    CombinatorWindow::press({"Ctrl++*5"});
    // 24 a page: position 40 is the 16th of page 1.
    QCOMPARE(m_window->part<QLabel>("Panel1")->text(), QStringLiteral("entries 25–48 of 10,077,696"));
    QCOMPARE(view->marked(), 16);
    const QRect zoomedFrame = view->entryFrame(16);
    QCOMPARE(zoomedFrame.size(), frame.size() * 2);
    // Row 5, column 0 of three a row, at twice the size: the frame reaches
    // 3 pixels left of the entry and 2 above it.
    QCOMPARE(zoomedFrame.topLeft(), QPoint(2 * (ListingQ - 3), 2 * (6 * LineHeight - 2)));
    QCOMPARE(view->slotAt(zoomedFrame.center()), 16);
}

void TestListingCommands::zoomIsKeptForTheNextWindow()
{
    open();
    CombinatorWindow::press({"Ctrl++*2"});
    QCOMPARE(m_host->userPreferences.zoom().percent(), 125);
    open();
    list(1, 6, 9);
    // 1008 / (1.25 x 8) = 100 columns, 5 entries a row; 499 / 1.25 = 399
    // pixels, (399 - 19) / 26 = 14 rows, 13 at most.
    QCOMPARE(m_window->part<ListingView>("listingView")->entryCount(), 65);
}

void TestListingCommands::ctrlWheelZooms()
{
    open();
    list(4, 4, 2);
    auto *view = m_window->part<ListingView>("listingView");
    const QPointF at(300, 200);
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    QCOMPARE(m_host->userPreferences.zoom().percent(), 110);
    QVERIFY(m_window->part<QAction>("actualSize")->isEnabled());
}

QTEST_MAIN(TestListingCommands)
#include "tst_listingcommands.moc"
