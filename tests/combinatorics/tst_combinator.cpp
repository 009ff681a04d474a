/*
 * Drives a combinatorics window through a test host and checks what it shows. The checks cover its
 * default choices, the geometry, tips and cursors of its toolbar, the rules tying class k to kind
 * and N, and the formula labels in three languages. They also cover the listing painted as yellow
 * text or coloured circles on black, the status-bar panels, help, the hints menu and closing. Each
 * test row gets a fresh TestHost from init and sets host fields such as language or sizes before
 * open builds a CombinatorWindow on it. The test then works the window through the wrapper's pick,
 * step and list calls or through Qt events. Pixel checks read a grab of the window and rest on the
 * font metrics asserted once in initTestCase.
 */
#include "combinatorics/combinatoricswindow.h"
#include "common/fonts.h"
#include "common/help.h"
#include "common/helpviewer.h"
#include "common/updown.h"
#include "support/combinatorwindow.h"
#include "support/helpprobe.h"
#include "support/listingpixels.h"
#include "support/testenvironment.h"
#include "support/testhost.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

using namespace ListingPixels;

namespace {

// Matches grey 192,192,192 on the low 24 bits only, so a grabbed pixel's alpha byte never changes
// the result.
bool isSilver(QRgb pixel)
{
    return (pixel & 0xFFFFFF) == 0xC0C0C0;
}

} // namespace

// Qt Test runs each private slot as a test, feeds the rows of each _data slot to the test of the
// same name, and wraps every row in init and cleanup.
class TestCombinator : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, so a font with other metrics fails the run before any pixel
    // number is trusted.
    void initTestCase();
    // A new host per row keeps language, sizes and hint settings from leaking into the next row.
    void init();
    // Destroys the window wrapper while the host it was constructed from still exists, and hides
    // any tooltip a test raised.
    void cleanup();

    void newWindowShowsItsDefaults();
    void toolBarControlsStandAtTheirPlaces_data();
    void toolBarControlsStandAtTheirPlaces();
    void controlsCarryTheirTipsAndCursor_data();
    void controlsCarryTheirTipsAndCursor();
    void classFollowsTheKind();
    void classFollowsN();
    void everyChangeOfNRunsTheClassRule_data();
    void everyChangeOfNRunsTheClassRule();
    void classNeverGoesBelowOne();
    void permutationsHaveNoClass_data();
    void permutationsHaveNoClass();
    void labelsKeepTheLastListing();
    void labelsTakeTheLanguageOfThePress();
    void countFollowsTheFormula_data();
    void countFollowsTheFormula();
    void cutListingShowsHowManyAreShown_data();
    void cutListingShowsHowManyAreShown();
    void listingWithNoRoomReportsNone();
    void listingUsesTheChoicesOfItsStart();
    void entriesAreYellowInTheirCells_data();
    void entriesAreYellowInTheirCells();
    void coloursAreCircles();
    void listingSurvivesRepaintAndResize();
    void waitCursorLastsUntilTheListingEnds();
    void helpOpensTopic701_data();
    void helpOpensTopic701();
    void hintsSwitchFromThePopupMenu();
    void statusBarCoversTheListing();
    void closingTellsTheFrame();

private:
    // Host fields read at creation, such as language or sizes, only take effect if set before this
    // call.
    CombinatoricsWindow &open();
    // Null before open, and null again once the wrapped window is gone, which closingTellsTheFrame
    // polls for.
    CombinatoricsWindow *window() const { return m_window ? m_window->window() : nullptr; }
    template <typename T>
    T *part(const char *name) const { return m_window->part<T>(name); }
    // Used by every pixel check; it renders the window with its child bars and panels on top, as
    // they would stand on screen.
    QImage picture() const;

    // Gives the path where helpOpensTopic701 writes its help file.
    TestEnvironment m_environment;
    // Tests set its language, sizes and hints, and read its records of open children, frame
    // placement and show and hide requests.
    std::unique_ptr<TestHost> m_host;
    // Owns the window under test through the wrapper; cleanup resets it.
    std::unique_ptr<CombinatorWindow> m_window;
};

// The pixel numbers of these tests hold for the faces' metrics.
void TestCombinator::initTestCase()
{
    // The window's face must give an 8-pixel Q and 13-pixel lines; the toolbar and status-bar
    // sizes below follow from these.
    const QFontMetrics window(Fonts::dialog(11));
    QCOMPARE(window.horizontalAdvance(QLatin1Char('Q')), 8);
    QCOMPARE(window.height(), 13);
    // The bold listing face fixes ListingQ and ListingTextHeight, the units in which cell and slot
    // positions are computed.
    const QFontMetrics listing(Fonts::dialog(16, Fonts::Bold));
    QCOMPARE(listing.horizontalAdvance(QLatin1Char('Q')), ListingQ);
    QCOMPARE(listing.height(), ListingTextHeight);
}

void TestCombinator::init()
{
    m_host = std::make_unique<TestHost>();
}

void TestCombinator::cleanup()
{
    m_window.reset();
    // A tip left visible would make QToolTip::isVisible true in the next test's askForTip.
    QToolTip::hideText();
}

CombinatoricsWindow &TestCombinator::open()
{
    // Replacing the pointer destroys any wrapper left by an earlier open in the same test.
    m_window = std::make_unique<CombinatorWindow>(*m_host);
    return *window();
}

QImage TestCombinator::picture() const
{
    return window()->grab().toImage();
}

// With Italian set before open, captions and items come out in Italian, and the host records one
// open child, a frame with only a close button, and one hide request.
void TestCombinator::newWindowShowsItsDefaults()
{
    m_host->language = Language::Italian;
    CombinatoricsWindow &window = open();
    QCOMPARE(window.objectName(), QStringLiteral("combina"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Calcolo orvantis"));
    QCOMPARE(window.size(), QSize(ClientWidth, ClientHeight));
    QCOMPARE(m_host->openChildren, QList<QWidget *> {&window});
    QCOMPARE(m_host->placedFrame, std::optional(ChildFrame::CloseButtonOnly));
    QCOMPARE(m_host->hideRequests, 1);

    // Six kinds start on simple arrangements, with three letters and class 2; N's arrows run 1 to
    // 6 and k's are capped at 2 while N is 3.
    auto *tipo = part<QComboBox>("tipo");
    QCOMPARE(tipo->currentText(), QStringLiteral("disposizioni semplici"));
    QCOMPARE(tipo->count(), 6);
    QCOMPARE(tipo->itemText(5), QStringLiteral("combinazioni con ripetizione"));
    QCOMPARE(part<QComboBox>("telementi")->currentText(), QStringLiteral("lettere"));
    QCOMPARE(part<QComboBox>("telementi")->itemText(2), QStringLiteral("colori"));
    QCOMPARE(part<QLineEdit>("elementi")->text(), QStringLiteral("3"));
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("2"));
    QCOMPARE(part<UpDown>("pelementi")->minimum(), 1);
    QCOMPARE(part<UpDown>("pelementi")->maximum(), 6);
    QCOMPARE(part<UpDown>("pclasse")->maximum(), 2);

    // Before any listing the formula label ends in its "=" with no count after it.
    QCOMPARE(part<QLabel>("Label1")->text(), QStringLiteral("Numero di elementi      N = "));
    QCOMPARE(part<QLabel>("Label2")->text(), QStringLiteral("Classe                        k = "));
    QCOMPARE(part<QLabel>("Label3")->text(), QStringLiteral("D  =  N * (N - 1) * (N - 2) * .... * (N - K + 1)  =  "));
    // Panel1 stays hidden until a listing is cut; Panel2 names the kind and ends 20 pixels short
    // of the right edge.
    QVERIFY(part<QLabel>("Panel1")->isHidden());
    auto *panel2 = part<QLabel>("Panel2");
    QCOMPARE(panel2->text(), QStringLiteral("disposizioni semplici"));
    QCOMPARE(panel2->geometry().right() + 1, ClientWidth - 20);
    // Bars of a 13-pixel text: the status bar 26 high, its panels 17 high
    // and 4 from its top.
    QCOMPARE(panel2->y(), 4);
    QCOMPARE(panel2->height(), 17);
    // The status bar spans the full width along the bottom 26 pixels.
    QCOMPARE(part<QFrame>("barrastato")->geometry(), QRect(0, ClientHeight - 26, ClientWidth, 26));

    // Only existence under these names is checked here, not the objects' types.
    for (const char *name : {"Timer1", "PopupMenu1", "mostra", "Bevel1", "ToolButton1", "ToolButton2",
                             "ToolButton3", "ToolButton4", "ToolButton5", "barrasotto", "ToolBar1"})
        QVERIFY2(window.findChild<QObject *>(QString::fromLatin1(name)), name);
    // The listing timer stays idle until a listing is asked for.
    QVERIFY(!part<QTimer>("Timer1")->isActive());
    // The bevel ends where the black listing area begins.
    QCOMPARE(part<QFrame>("Bevel1")->geometry().bottom() + 1, ListingAreaTop);
    // Nothing is listed yet, so the top 100 rows of the listing area are black, while 20 pixels
    // above it the window is grey 192.
    const QImage shot = picture();
    QVERIFY(!anyPixel(shot, QRect(0, ListingAreaTop, ClientWidth, 100), isNotBlack));
    QCOMPARE(QColor(shot.pixel(5, ListingAreaTop - 20)), QColor(192, 192, 192));
}

// Geometry is relative to each control's parent; after tipo comes a 10-pixel gap, then 8-pixel
// gaps, and each edit is followed directly by its arrows, e.g. elementi ends at 365 where
// pelementi starts.
void TestCombinator::toolBarControlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("tipo") << "tipo" << QRect(0, 0, 246, 21);
    QTest::newRow("telementi") << "telementi" << QRect(256, 0, 77, 21);
    QTest::newRow("elementi") << "elementi" << QRect(341, 0, 24, 22);
    QTest::newRow("pelementi") << "pelementi" << QRect(365, 0, 15, 22);
    QTest::newRow("classe") << "classe" << QRect(388, 0, 24, 22);
    QTest::newRow("pclasse") << "pclasse" << QRect(412, 0, 15, 22);
    QTest::newRow("aggiorna") << "aggiorna" << QRect(435, 0, 23, 22);
    QTest::newRow("aiuto") << "aiuto" << QRect(466, 0, 23, 22);
    QTest::newRow("tool bar") << "ToolBar1" << QRect(11, 2, 490, 22);
}

void TestCombinator::toolBarControlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    open();
    QTEST(part<QWidget>(name.toLatin1())->geometry(), "place");
}

// The two edits keep the default cursor; every other control must show the host's hand.
void TestCombinator::controlsCarryTheirTipsAndCursor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("hand");
    QTest::newRow("tipo") << "tipo" << "tipo" << true;
    QTest::newRow("telementi") << "telementi" << "objects" << true;
    QTest::newRow("elementi") << "elementi" << "n" << false;
    QTest::newRow("pelementi") << "pelementi" << "n" << true;
    QTest::newRow("classe") << "classe" << "r" << false;
    QTest::newRow("pclasse") << "pclasse" << "r" << true;
    QTest::newRow("aggiorna") << "aggiorna" << "new" << true;
    QTest::newRow("aiuto") << "aiuto" << "guida" << true;
}

void TestCombinator::controlsCarryTheirTipsAndCursor()
{
    QFETCH(QString, name);
    QFETCH(bool, hand);
    open();
    auto *control = part<QWidget>(name.toLatin1());
    QTEST(control->toolTip(), "tip");
    // A custom cursor reports only Qt::BitmapCursor as its shape, so the hand is recognised by
    // comparing its image with the host's hand cursor.
    const QImage handPicture = m_host->handCursor().pixmap().toImage();
    QCOMPARE(control->cursor().shape() == Qt::BitmapCursor && control->cursor().pixmap().toImage() == handPicture,
             hand);
    // Only the TabFocus bit is tested, so click or wheel focus may stay.
    QVERIFY(!(control->focusPolicy() & Qt::TabFocus));
}

// Arrangements with repetition let k pass N: seven steps from 2 reach 9. Going back to simple
// arrangements pulls k back to 2 and the cap back to 2, as N is still 3.
void TestCombinator::classFollowsTheKind()
{
    open();
    m_window->pick("tipo", 1);
    for (int i = 0; i < 7; ++i)
        m_window->step("pclasse", 1);
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("9"));
    m_window->pick("tipo", 0);
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("2"));
    QCOMPARE(part<UpDown>("pclasse")->maximum(), 2);
}

// In combinations N rises to 5 and k to 4; lowering N back to 3 drags k down to 2 instead of
// leaving it above the new cap.
void TestCombinator::classFollowsN()
{
    open();
    m_window->pick("tipo", 4);
    m_window->step("pelementi", 1);
    m_window->step("pelementi", 1);
    m_window->step("pclasse", 1);
    m_window->step("pclasse", 1);
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("4"));
    m_window->step("pelementi", -1);
    m_window->step("pelementi", -1);
    QCOMPARE(part<QLineEdit>("elementi")->text(), QStringLiteral("3"));
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("2"));
    QCOMPARE(part<UpDown>("pclasse")->maximum(), 2);
}

// Four routes that each lower N by one, all expected to apply the same rule to k.
void TestCombinator::everyChangeOfNRunsTheClassRule_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("arrow") << "arrow";
    QTest::newRow("down key in the edit") << "key";
    QTest::newRow("wheel over the edit") << "wheel";
    QTest::newRow("wheel over the arrows") << "arrows wheel";
}

void TestCombinator::everyChangeOfNRunsTheClassRule()
{
    QFETCH(QString, how);
    open();
    auto *edit = part<QLineEdit>("elementi");
    auto *arrows = part<UpDown>("pelementi");
    // An angle delta of -120 is one wheel notch down, with the pointer 5,5 inside the target.
    const auto wheelDown = [](QWidget *target) {
        QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    };
    if (how == QLatin1String("arrow"))
        m_window->step("pelementi", -1);
    else if (how == QLatin1String("key"))
        QTest::keyClick(edit, Qt::Key_Down);
    else
        wheelDown(how == QLatin1String("wheel") ? static_cast<QWidget *>(edit) : arrows);
    // From N = 3 every route must give N = 2, so both k's cap and k drop to 1.
    QCOMPARE(edit->text(), QStringLiteral("2"));
    QCOMPARE(part<UpDown>("pclasse")->maximum(), 1);
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("1"));
}

// The third step down from 3 stays at 1. Stepping k down leaves it at 1, its range shrinks to
// 1..1, and combinations of 1 in class 1 count 1.
void TestCombinator::classNeverGoesBelowOne()
{
    open();
    m_window->step("pelementi", -1);
    m_window->step("pelementi", -1);
    m_window->step("pelementi", -1);
    QCOMPARE(part<QLineEdit>("elementi")->text(), QStringLiteral("1"));
    m_window->step("pclasse", -1);
    QCOMPARE(part<UpDown>("pclasse")->minimum(), 1);
    QCOMPARE(part<UpDown>("pclasse")->maximum(), 1);
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("1"));
    m_window->pick("tipo", 4);
    QVERIFY(m_window->list());
    QVERIFY(part<QLabel>("Label3")->text().endsWith(QLatin1String("  =  1")));
}

// The host's default language gives English texts, so the panel column holds the English kind
// names.
void TestCombinator::permutationsHaveNoClass_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("ownClass");
    QTest::addColumn<QString>("panel");
    // The English kind names call the arrangements permutations.
    QTest::newRow("simple arrangements") << 0 << true << "permutations";
    QTest::newRow("arrangements with repetition") << 1 << true << "permutations with repetition";
    QTest::newRow("permutations") << 2 << false << "permutations";
    QTest::newRow("permutations with repetition") << 3 << false << "permutations with repetition";
    QTest::newRow("combinations") << 4 << true << "combinations";
    QTest::newRow("combinations with repetition") << 5 << true << "combinations with repetition";
}

void TestCombinator::permutationsHaveNoClass()
{
    QFETCH(int, kind);
    QFETCH(bool, ownClass);
    open();
    // Permutations first, so each row checks the change away from a kind without a class, not only
    // the start state.
    m_window->pick("tipo", 2);
    m_window->pick("tipo", kind);
    QCOMPARE(!part<QLabel>("Label2")->isHidden(), ownClass);
    QCOMPARE(part<QLineEdit>("classe")->isEnabled(), ownClass);
    QCOMPARE(part<UpDown>("pclasse")->isEnabled(), ownClass);
    auto *panel = part<QLabel>("Panel2");
    QTEST(panel->text(), "panel");
    // However wide the kind name, Panel2 keeps its right edge 20 pixels in from the window's.
    QCOMPARE(panel->geometry().right() + 1, ClientWidth - 20);
}

// The labels change only when a listing is made. After kind, N and k change they still read n = 3,
// p = 2 and 6, and the next listing gives 4 to the power 3 = 64.
void TestCombinator::labelsKeepTheLastListing()
{
    open();
    QVERIFY(m_window->list());
    const QStringList before {part<QLabel>("Label1")->text(), part<QLabel>("Label2")->text(),
                              part<QLabel>("Label3")->text()};
    QCOMPARE(before, (QStringList {"n = 3", "p = 2", "A  =  n!/(n - p)!  =  6"}));
    m_window->pick("tipo", 1);
    m_window->step("pelementi", 1);
    m_window->step("pclasse", 1);
    const QStringList unchanged {part<QLabel>("Label1")->text(), part<QLabel>("Label2")->text(),
                                 part<QLabel>("Label3")->text()};
    QCOMPARE(unchanged, before);
    QVERIFY(m_window->list());
    QCOMPARE(part<QLabel>("Label3")->text(), QStringLiteral("L  =  n^p  =  64"));
}

// The window reads its captions, items and tips once; the labels at each
// press.
void TestCombinator::labelsTakeTheLanguageOfThePress()
{
    // The language changes after open, so the title, kind names and tips stay English while the
    // labels turn Italian at the listing.
    open();
    m_host->language = Language::Italian;
    QVERIFY(m_window->list());
    QCOMPARE(part<QLabel>("Label1")->text(), QStringLiteral("Numero di elementi      N = 3"));
    QCOMPARE(part<QLabel>("Label3")->text(),
             QStringLiteral("D  =  N * (N - 1) * (N - 2) * .... * (N - K + 1)  =  6"));
    QCOMPARE(window()->windowTitle(), QStringLiteral("Orvantis analysis"));
    QCOMPARE(part<QComboBox>("tipo")->itemText(1), QStringLiteral("permutations with repetition"));
    QCOMPARE(part<QWidget>("aggiorna")->toolTip(), QStringLiteral("new"));
}

// nSteps and classSteps count arrow presses up from N = 3 and k = 2, e.g. 3 and 7 give N = 6, k =
// 9. Counts: 6^9 = 10077696; with repetition C(14, 9) = 2002; 6! = 720; C(5, 3) = 10; 6^6 = 46656.
// Permutations leave the class label at its value of 2.
void TestCombinator::countFollowsTheFormula_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("nSteps");
    QTest::addColumn<int>("classSteps");
    QTest::addColumn<QString>("nLabel");
    QTest::addColumn<QString>("classLabel");
    QTest::addColumn<QString>("formula");
    QTest::newRow("Italian, simple arrangements n3 k2")
        << int(Language::Italian) << 0 << 0 << 0 << "Numero di elementi      N = 3"
        << "Classe                        k = 2" << "D  =  N * (N - 1) * (N - 2) * .... * (N - K + 1)  =  6";
    QTest::newRow("arrangements with repetition n6 k9")
        << int(Language::English) << 1 << 3 << 7 << "n = 6" << "p = 9" << "L  =  n^p  =  10077696";
    QTest::newRow("combinations with repetition n6 k9")
        << int(Language::English) << 5 << 3 << 7 << "n = 6" << "p = 9"
        << "S  =  ((n + p - 1) * (n + p - 2) * ...* n) / p!  =  2002";
    QTest::newRow("permutations n6") << int(Language::English) << 2 << 3 << 0 << "n = 6" << "p = 2"
                                     << "P  =  n!  =  720";
    QTest::newRow("French combinations n5 k3") << int(Language::French) << 4 << 2 << 1 << "n = 5" << "r = 3"
        << "C  =  (n * (n - 1) * (n - 2) * ...* (n - r + 1)) / r!  =  10";
    QTest::newRow("French permutations with repetition n6")
        << int(Language::French) << 3 << 3 << 0 << "n = 6" << "r = 2" << "P  =  n^n  =  46656";
}

// The labels show the choices and the count after the kind's formula.
void TestCombinator::countFollowsTheFormula()
{
    QFETCH(int, language);
    QFETCH(int, kind);
    QFETCH(int, nSteps);
    QFETCH(int, classSteps);
    // Set before open, so both the texts read once at creation and the labels read at the listing
    // use the row's language.
    m_host->language = std::uint8_t(language);
    open();
    m_window->pick("tipo", kind);
    for (int i = 0; i < nSteps; ++i)
        m_window->step("pelementi", 1);
    for (int i = 0; i < classSteps; ++i)
        m_window->step("pclasse", 1);
    QVERIFY(m_window->list());
    QTEST(part<QLabel>("Label1")->text(), "nLabel");
    QTEST(part<QLabel>("Label2")->text(), "classLabel");
    QTEST(part<QLabel>("Label3")->text(), "formula");
}

// %1 is filled with the number of entries actually shown.
void TestCombinator::cutListingShowsHowManyAreShown_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("words");
    QTest::newRow("English") << int(Language::English) << "the first %1 permutations";
    QTest::newRow("Italian") << int(Language::Italian) << "le prime %1 permutazioni";
    QTest::newRow("French") << int(Language::French) << "les %1 premières permutations";
}

void TestCombinator::cutListingShowsHowManyAreShown()
{
    QFETCH(int, language);
    QFETCH(QString, words);
    m_host->language = std::uint8_t(language);
    open();
    // The permutations of N = 6 give 720 entries, far more than fit, so the listing is cut.
    m_window->pick("tipo", 2);
    for (int i = 0; i < 3; ++i)
        m_window->step("pelementi", 1);
    QVERIFY(m_window->list());
    // Cells of 8 units: 126 / 15 = 8 entries a row, 13 rows.
    auto *panel = part<QLabel>("Panel1");
    QVERIFY(!panel->isHidden());
    // 104 is 8 entries a row times 13 rows, out of 720.
    QCOMPARE(panel->text(), words.arg(104));
    // Panel1 sits 20 pixels from the left, with the same 4-pixel top and 17-pixel height as
    // Panel2.
    QCOMPARE(panel->pos(), QPoint(20, 4));
    QCOMPARE(panel->height(), 17);
    // 197 pixels wide, or wider where the text needs it.
    QVERIFY(panel->width() >= 197);
    QVERIFY(panel->contentsRect().width() >= QFontMetrics(panel->font()).horizontalAdvance(panel->text()));

    // The 15 combinations of 6 in class 2 all fit, so the panel hides again.
    m_window->pick("tipo", 4);
    QVERIFY(m_window->list());
    QVERIFY(panel->isHidden());
}

// A window too narrow for one entry of class 9 lists none and says so,
// rather than repeating the number of the listing before.
void TestCombinator::listingWithNoRoomReportsNone()
{
    // Set before open, this makes the window 150 pixels wide.
    m_host->sizes.ChildWidth = 150;
    open();
    m_window->pick("tipo", 1);
    for (int i = 0; i < 3; ++i)
        m_window->step("pelementi", 1);
    QVERIFY(m_window->list());
    // 150 / 8 = 18 character columns: two entries of class 2 a row.
    auto *panel = part<QLabel>("Panel1");
    // Two entries a row times 13 rows gives 26 of the 36 arrangements with repetition of 6 in
    // class 2.
    QCOMPARE(panel->text(), QStringLiteral("the first 26 permutations"));
    // Seven steps raise k to 9, too long for one entry a row, so the count must fall to 0 and the
    // area stay black.
    for (int i = 0; i < 7; ++i)
        m_window->step("pclasse", 1);
    QVERIFY(m_window->list());
    QCOMPARE(panel->text(), QStringLiteral("the first 0 permutations"));
    const QRect area(0, ListingAreaTop, window()->width(), ClientHeight / 2);
    QVERIFY(!anyPixel(picture(), area, isNotBlack));
}

// Choices changed between the press and the listing's tick wait for the
// next press.
void TestCombinator::listingUsesTheChoicesOfItsStart()
{
    open();
    // A real click starts the listing on the timer instead of through list(), leaving room for the
    // choices to change before the tick.
    QTest::mouseClick(part<QToolButton>("aggiorna"), Qt::LeftButton);
    m_window->pick("tipo", 1);
    m_window->pick("telementi", 2);
    // Once the listing is done, the entries show kind 0 with letters, the choices at the click;
    // all six fit, so Panel1 stays hidden.
    QVERIFY(CombinatorWindow::listed());
    // The six simple arrangements of 3 letters, 18 a row, and no seventh.
    const QImage shot = picture();
    for (int slot = 1; slot <= 6; ++slot)
        QVERIFY(anyPixel(shot, entryText(slot, {4, 18}, 2), isYellow));
    QVERIFY(!anyPixel(shot, entryText(7, {4, 18}, 2), isNotBlack));
    QVERIFY(part<QLabel>("Panel1")->isHidden());
}

void TestCombinator::entriesAreYellowInTheirCells_data()
{
    QTest::addColumn<int>("elements");
    QTest::newRow("letters") << 0;
    QTest::newRow("numbers") << 1;
}

// Simple arrangements of 3 in class 2: six entries in row 0, at 175 + 26,
// their left edges 1, 5, 9, 13, 17 and 21 "Q" widths in.
void TestCombinator::entriesAreYellowInTheirCells()
{
    QFETCH(int, elements);
    open();
    m_window->pick("telementi", elements);
    QVERIFY(m_window->list());
    const QImage shot = picture();
    // With a 12-pixel Q, each left edge is 12 + 48 × (slot − 1), one Q in and then a 4-Q cell per
    // entry.
    const int lefts[] = {12, 60, 108, 156, 204, 252};
    for (int slot = 1; slot <= 6; ++slot) {
        // Each class-2 entry spans two Q widths and one text line in row 0.
        const QRect text(lefts[slot - 1], 201, 2 * ListingQ, ListingTextHeight);
        QVERIFY2(anyPixel(shot, text, isYellow), qPrintable(QString::number(slot)));
        // The two free units of the cell, less a pixel either side.
        const QRect gap(text.right() + 3, 201, 2 * ListingQ - 4, ListingTextHeight);
        QVERIFY(!anyPixel(shot, gap, isNotBlack));
    }
    // From x = 300, the end of the sixth cell, across 4 Q and two lines down, nothing is drawn: no
    // seventh entry and no second row.
    QVERIFY(!anyPixel(shot, QRect(300, 201, 4 * ListingQ, 2 * LineHeight), isNotBlack));
}

// Combinations of 3 colours in class 2: AB AC BC as pairs of circles.
void TestCombinator::coloursAreCircles()
{
    open();
    m_window->pick("tipo", 4);
    m_window->pick("telementi", 2);
    QVERIFY(m_window->list());
    const QImage shot = picture();
    const QColor white(255, 255, 255), yellow(255, 255, 0), fuchsia(255, 0, 255);
    // The pairs come in order AB, AC, BC, so the first three colours are white, yellow and
    // fuchsia.
    const QList<QList<QColor>> expected {{white, yellow}, {white, fuchsia}, {yellow, fuchsia}};
    for (int slot = 1; slot <= 3; ++slot) {
        for (int b = 1; b <= 2; ++b) {
            // Mark b of an entry stands in the b-th "Q" width of its text.
            const QPoint cell = entryTopLeft(slot, {4, 18}) + QPoint((b - 1) * ListingQ, 0);
            const QPoint centre = cell + QPoint(ListingQ / 2, ListingTextHeight / 2);
            QCOMPARE(QColor(shot.pixel(centre)), expected[slot - 1][b - 1]);
            // Round: the full colour reaches 4 pixels out across and down,
            // and the corners of the square around the mark stay black.
            for (const QPoint out : {QPoint(-4, 0), QPoint(3, 0), QPoint(0, -4), QPoint(0, 3)})
                QCOMPARE(QColor(shot.pixel(centre + out)), expected[slot - 1][b - 1]);
            for (const QPoint corner : {QPoint(-5, -5), QPoint(4, -5), QPoint(-5, 4), QPoint(4, 4)})
                QCOMPARE(shot.pixel(centre + corner) & 0xFFFFFF, 0u);
        }
    }
    // 3 choose 2 is 3, so a fourth slot stays black.
    const QPoint fourth = entryTopLeft(4, {4, 18}) + QPoint(ListingQ / 2, ListingTextHeight / 2);
    QCOMPARE(shot.pixel(fourth) & 0xFFFFFF, 0u);
}

void TestCombinator::listingSurvivesRepaintAndResize()
{
    open();
    QVERIFY(m_window->list());
    const QRect cell = entryText(1, {4, 18}, 2);
    // Hiding, showing and a forced repaint must leave the first entry on screen, so the window has
    // to paint it again from what it keeps.
    window()->hide();
    window()->show();
    window()->repaint();
    QVERIFY(anyPixel(picture(), cell, isYellow));
    // Growing by 100 each way keeps the first entry, leaves the new right strip black and moves
    // the status bar to the new bottom.
    window()->resize(ClientWidth + 100, ClientHeight + 100);
    const QImage larger = picture();
    QVERIFY(anyPixel(larger, cell, isYellow));
    QVERIFY(!anyPixel(larger, QRect(ClientWidth, ClientHeight / 2, 100, 100), isNotBlack));
    QCOMPARE(part<QFrame>("barrastato")->geometry().bottom() + 1, ClientHeight + 100);
}

void TestCombinator::waitCursorLastsUntilTheListingEnds()
{
    open();
    // The click sets the wait cursor at once; after the listing ends the timer must be stopped.
    QTest::mouseClick(part<QToolButton>("aggiorna"), Qt::LeftButton);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QVERIFY(CombinatorWindow::listed());
    QVERIFY(!part<QTimer>("Timer1")->isActive());

    // Deleting the window right after a second click must still remove the override cursor.
    QTest::mouseClick(part<QToolButton>("aggiorna"), Qt::LeftButton);
    delete window();
    QVERIFY(!QApplication::overrideCursor());
}

void TestCombinator::helpOpensTopic701_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("help button") << false;
    QTest::newRow("F1") << true;
}

void TestCombinator::helpOpensTopic701()
{
    QFETCH(bool, byKey);
    // Only the second section has context 701, so landing on "groupings" shows the window asked
    // for 701 and not the contents.
    const QString file = m_environment.filePath(QStringLiteral("help.hlp"));
    QFile help(file);
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write(R"(<section id="contents" title="Index"><p>x</p></section>
<section id="groupings" context="701" title="Groupings"><p>y</p></section>)");
    help.close();
    // Set before open, so the window's help comes from this file.
    m_host->help().setFile(file, m_host->language);
    CombinatoricsWindow &window = open();
    if (byKey) {
        // F1 reaches the window only with keyboard focus, so the window is activated and the combo
        // box focused first.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        part<QComboBox>("tipo")->setFocus();
        QTest::keyClick(part<QComboBox>("tipo"), Qt::Key_F1);
    } else {
        QTest::mouseClick(part<QToolButton>("aiuto"), Qt::LeftButton);
    }
    HelpViewer *viewer = shownHelpViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->currentPageId(), QStringLiteral("groupings"));
    // Closing the viewer keeps it from lingering into later tests.
    viewer->close();
}

void TestCombinator::hintsSwitchFromThePopupMenu()
{
    // With hints off, the menu's only action starts unchecked and tipo raises no tooltip.
    m_host->hints = false;
    open();
    auto *menu = part<QMenu>("PopupMenu1");
    auto *mostra = part<QAction>("mostra");
    QCOMPARE(menu->actions(), QList<QAction *> {mostra});
    QCOMPARE(mostra->text(), QStringLiteral("mostra suggerimenti"));
    QVERIFY(!mostra->isChecked());
    auto *tipo = part<QComboBox>("tipo");
    // Sends the tooltip request a hover would and returns the tip shown, or an empty string if
    // none appears.
    const auto askForTip = [tipo] {
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), tipo->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(tipo, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(askForTip(), QString());

    auto *bar = part<QWidget>("barrasotto");
    // A context-menu event on the lower bar at x = 600 must open PopupMenu1.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(600, 10), bar->mapToGlobal(QPoint(600, 10)));
    QApplication::sendEvent(bar, &request);
    QVERIFY(menu->isVisible());
    menu->hide();
    // The action checks itself and turns tips on in the window, yet the host's hints flag stays
    // false.
    mostra->trigger();
    QVERIFY(mostra->isChecked());
    QCOMPARE(askForTip(), QStringLiteral("tipo"));
    QVERIFY(!m_host->hints);
}

// The status bar stays opaque silver over the bottom of the listing. In a
// window 400 pixels high the 13 rows of the permutations of 6 run on below
// it: row 10 lies at 100 + 11 x 26 = 386, inside the bar's 374..399.
void TestCombinator::statusBarCoversTheListing()
{
    // Set before open, this puts the 26-pixel bar at 374.
    m_host->sizes.ChildHeight = 400;
    open();
    m_window->pick("tipo", 2);
    for (int i = 0; i < 3; ++i)
        m_window->step("pelementi", 1);
    QVERIFY(m_window->list());
    auto *bar = part<QFrame>("barrastato");
    QCOMPARE(bar->geometry(), QRect(0, 374, ClientWidth, 26));
    // Entries 4 to 7 of row 10 (slots 84 to 87: x from 12 x 25 = 300 to
    // 12 x 49 + 6 x 12 = 660), clear of both panels, and the top 12 pixels
    // of their text, clear of the bar's lower edge.
    const QRect underTheBar(300, 386, 360, 12);
    // Every pixel of the strip must be silver, so no yellow from the entries may show through the
    // bar.
    QVERIFY(!anyPixel(picture(), underTheBar, [](QRgb pixel) { return !isSilver(pixel); }));

    // Without the bar the entries show there.
    bar->hide();
    QVERIFY(anyPixel(picture(), underTheBar, isYellow));
}

void TestCombinator::closingTellsTheFrame()
{
    open();
    // window() turns null only after close returns, so QTRY_VERIFY keeps the event loop running
    // until the window is gone.
    QVERIFY(window()->close());
    QTRY_VERIFY(!window());
    // The host no longer lists the child and counts one show request.
    QVERIFY(m_host->openChildren.isEmpty());
    QCOMPARE(m_host->showRequests, 1);
}

// QTEST_MAIN creates the QApplication and runs all slots; the moc include gives the meta-object
// code for a class declared in this .cpp.
QTEST_MAIN(TestCombinator)
#include "tst_combinator.moc"
