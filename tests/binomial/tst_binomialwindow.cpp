/*
 * Drives a BinomialWindow through Qt Test as a user would: mouse clicks on its arrows and mode
 * list, key chords, screen-reader actions and help requests. It then checks the window's state,
 * layout, tool-tips, accessible names and the pixels it paints. Every test opens its windows
 * through openWindow or openActiveWindow, which record them in m_windows so that cleanup deletes
 * them before the host they reference. The data-driven state tests share one column set:
 * addStateColumns declares it in the _data functions and compareState fetches it in the test
 * bodies, so the two must change together. The helpers in the anonymous namespace turn step names
 * such as "n+3" into arrow clicks and grab the band between the two bars for pixel comparisons.
 */
#include "binomial/binomialwindow.h"
#include "listingrecorder.h"
#include "common/childhost.h"
#include "common/help.h"
#include "common/imagelist.h"
#include "common/translations.h"
#include "common/updown.h"
#include "support/helpprobe.h"
#include "support/testenvironment.h"
#include "support/testhost.h"
#include "support/widgetparts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

using WidgetParts::press;

namespace {

// Passed to the host as the third entry of its sizes; newWindowStartsInFormulaMode expects the
// bottom bar "sotto" to be exactly this tall.
constexpr int BarHeight = 26;

// Forwards to WidgetParts::part so the tests can write part<T>(window, name); how a missing or
// mistyped part is handled is up to WidgetParts.
template <typename T>
T *part(QWidget *window, const char *name)
{
    return WidgetParts::part<T>(window, name);
}

QWidget *widget(QWidget *window, const char *name)
{
    return part<QWidget>(window, name);
}

QString text(QWidget *window, const char *name)
{
    return part<QLineEdit>(window, name)->text();
}

// Clicks the upper quarter of an arrow pair for a positive direction and the point three quarters
// down otherwise. For a 22-pixel-high pair that is y = 22 / 4 = 5 for up and y = 66 / 4 = 16 for
// down, both at half the width.
void clickArrow(QWidget *window, const char *name, int direction)
{
    QWidget *arrows = widget(window, name);
    const int y = direction > 0 ? arrows->height() / 4 : arrows->height() * 3 / 4;
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(arrows->width() / 2, y));
}

// One Up or Down key on the combo box moves the selection by one entry, which reaches either entry
// because the mode list holds two. A failing QCOMPARE here returns from this helper only; the
// caller goes on with the test already marked failed.
void chooseMode(QWidget *window, int entry)
{
    auto *tipo = part<QComboBox>(window, "tipo");
    QTest::keyClick(tipo, entry > tipo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(tipo->currentIndex(), entry);
}

// Steps in the handler table: "formula", "coefficient", "n+3", "k-2", "draw".
void perform(QWidget *window, const QStringList &steps)
{
    // Steps run in order against the same window, so a later step sees the state the earlier ones
    // left.
    for (const QString &step : steps) {
        if (step == u"formula" || step == u"coefficient") {
            chooseMode(window, step == u"formula" ? 0 : 1);
        } else if (step == u"draw") {
            QTest::mouseClick(widget(window, "via"), Qt::LeftButton);
        } else {
            // The first character picks the arrows: n means ppotenza, and anything else means
            // pcoeff. The rest parses as a signed count, so "k-2" gives -2, which is two clicks on
            // the lower half. A tail that is not a number parses as 0 and clicks nothing.
            const char *arrows = step.startsWith(u'n') ? "ppotenza" : "pcoeff";
            const int clicks = step.mid(1).toInt();
            for (int i = 0; i < std::abs(clicks); ++i)
                clickArrow(window, arrows, clicks > 0 ? 1 : -1);
        }
    }
}

// Can return null when the widget has no accessible interface, so callers that depend on it check
// it first.
QAccessibleInterface *accessible(QWidget *window, const char *name)
{
    return QAccessible::queryAccessibleInterface(widget(window, name));
}

// The area between the tool bar and the bottom bar.
QImage drawingArea(QWidget *window)
{
    // QRect::bottom() is inclusive, hence the + 1. With ControlBar1 at y 0 and 30 pixels high, the
    // area starts at y 30.
    const int top = widget(window, "ControlBar1")->geometry().bottom() + 1;
    // The top of the bottom bar ends the area, so bottom - top is its height and the bar itself is
    // never grabbed.
    const int bottom = widget(window, "sotto")->y();
    return window->grab(QRect(0, top, window->width(), bottom - top)).toImage();
}

// Counts the pixels whose grey level is above 128 inside an inclusive rectangle, which must lie
// within the image. A black background gives 0, and any light text raises the count.
int litPixels(const QImage &image, const QRect &area)
{
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            lit += qGray(image.pixel(x, y)) > 128;
    }
    return lit;
}

// ARGB32 matches the format the tests convert icons and cursor pixmaps to before comparing, so
// QImage equality compares the same format on both sides.
QImage filled(const QColor &colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A host whose tool-bar pictures are plain colours, one for each index, and
// whose pointing hand has a hot spot away from the corner, so that a button
// showing the wrong picture or cursor cannot pass.
class PaintedHost : public TestHost
{
public:
    // The list is indexed in this order, from red at 0 to cyan at 4, so green is picture 1 and
    // yellow picture 3. Each colour differs, so a button showing the wrong index fails the icon
    // comparison.
    PaintedHost()
    {
        for (const QColor colour : {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan})
            m_images.append(filled(colour, ImageList::IconSize));
    }

    const QCursor &handCursor() const override { return m_hand; }
    const ImageList &imageList() const override { return m_images; }

private:
    ImageList m_images;
    // A magenta 32-pixel square with hot spot (5, 7), which toolButtonsShowTheirIconsAndTheHand
    // checks shape, hot spot and pixels against.
    QCursor m_hand {QPixmap::fromImage(filled(Qt::magenta, 32)), 5, 7};
};

} // namespace

// Qt Test runs each private slot as a test, and each _data slot supplies the rows for the slot of
// the same name without the suffix. Windows and the host live in members so that init and cleanup
// can rebuild them around each test.
class TestBinomialWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newWindowStartsInFormulaMode();
    void toolBarControlsSitInPlace_data();
    void toolBarControlsSitInPlace();
    void toolTipsFollowTheLanguage_data();
    void toolTipsFollowTheLanguage();
    void toolButtonsShowTheirIconsAndTheHand_data();
    void toolButtonsShowTheirIconsAndTheHand();
    void handlers_data();
    void handlers();
    void keys_data();
    void keys();
    void drawingKeysDrawAsTheButtonDoes_data();
    void drawingKeysDrawAsTheButtonDoes();
    void altDownOpensTheModeList();
    void f1OpensTopic702();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void accessibleNamesFollowTheLanguage_data();
    void accessibleNamesFollowTheLanguage();
    void pictureReadsAsDrawn_data();
    void pictureReadsAsDrawn();
    void screenReaderMovesTheArrowsAsTheUserDoes();
    void tabShowsTheFocusOnTheCoefficientBox();
    void drawingSetsTheHeadings_data();
    void drawingSetsTheHeadings();
    void drawingShowsTheTriangle();
    void nextClickLeavesNoTraceOfTheLastDrawing_data();
    void nextClickLeavesNoTraceOfTheLastDrawing();
    void pictureSurvivesRepaintsUntilTheNextClick();
    void helpButtonOpensTopic702();
    void mostraFlipsOnlyTheWindowsOwnSwitch_data();
    void mostraFlipsOnlyTheWindowsOwnSwitch();

private:
    // Creates and shows a window, registers it for cleanup and waits until it is exposed, because
    // grabs and clicks before exposure would see nothing painted.
    BinomialWindow *openWindow();
    // The state the handlers' and the keys' tables expect, in the columns
    // addStateColumns() adds.
    static void addStateColumns();
    // Fetches the columns of the current data row, so it can only be called from a test function
    // whose _data slot called addStateColumns.
    void compareState(BinomialWindow *window) const;
    BinomialWindow *openActiveWindow();

    // Supplies the file paths the help tests write their help files to.
    TestEnvironment m_environment;
    // Reset in init and cleanup. Windows are built on a reference to *m_host, so it must outlive
    // every window in m_windows.
    std::unique_ptr<TestHost> m_host;
    // Passed to every window and shared across all the tests; the tests here never reset it or
    // read it back.
    ListingRecorder m_listings;
    // QPointer turns null when a window is deleted elsewhere, so cleanup never deletes one twice.
    QList<QPointer<BinomialWindow>> m_windows;
};

void TestBinomialWindow::init()
{
    // A fresh host for each test, so language, hints and help settings changed by one test do not
    // leak into the next. Tests that need other settings change them before opening a window.
    m_host = std::make_unique<TestHost>();
    m_host->sizes = {760, 540, BarHeight, 0, 0};
}

void TestBinomialWindow::cleanup()
{
    // Deleting a null pointer does nothing, so windows already gone are skipped harmlessly.
    for (const QPointer<BinomialWindow> &window : std::as_const(m_windows))
        delete window.data();
    m_windows.clear();
    // Reset only after the windows are deleted, since each window holds a reference to the host.
    m_host.reset();
}

BinomialWindow *TestBinomialWindow::openWindow()
{
    // The window takes the host by reference and the recorder too. The test keeps ownership
    // through m_windows rather than a Qt parent.
    auto *window = new BinomialWindow(*m_host, m_listings);
    m_windows << window;
    window->show();
    // qFatal aborts the whole run: no pixel or geometry check can mean anything on a window that
    // never appeared.
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("the binomial window was not shown");
    return window;
}

// Shown and active, with the focus in it, as after the frame's menu command.
BinomialWindow *TestBinomialWindow::openActiveWindow()
{
    // Key tests need the window itself to hold the keyboard focus, not one of its controls, so
    // that its shortcuts see every chord.
    BinomialWindow *window = openWindow();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the binomial window did not become active");
    // The message names the class of whatever took the focus instead, or "none", to show where the
    // keys would have gone.
    if (QApplication::focusWidget() != window)
        qFatal("the binomial window does not hold the focus: %s", QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    return window;
}

void TestBinomialWindow::newWindowStartsInFormulaMode()
{
    BinomialWindow *window = openWindow();

    QCOMPARE(window->windowTitle(), QStringLiteral("ORVANTIS ANALYSIS"));
    QCOMPARE(window->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(window->font().pixelSize(), 11);
    QVERIFY(window->font().bold());
    // The host records each child it is asked to open; exactly this window is expected, placed in
    // a sizeable frame and with one hide request.
    QCOMPARE(m_host->openChildren, QList<QWidget *> {window});
    QCOMPARE(m_host->placedFrame, std::optional(ChildFrame::Sizeable));
    QCOMPARE(m_host->hideRequests, 1);
    auto *tipo = part<QComboBox>(window, "tipo");
    QCOMPARE(tipo->count(), 2);
    QCOMPARE(tipo->itemText(0), QStringLiteral("Formula"));
    QCOMPARE(tipo->itemText(1), QStringLiteral("Coefficient"));
    QCOMPARE(tipo->currentIndex(), 0);
    // A new window starts at n = 4 and k = 2, and the handler and key tables count their steps
    // from these values.
    QCOMPARE(text(window, "potenza"), QStringLiteral("4"));
    QCOMPARE(text(window, "coeff"), QStringLiteral("2"));
    QVERIFY(part<QLineEdit>(window, "potenza")->isReadOnly());
    QVERIFY(part<QLineEdit>(window, "coeff")->isReadOnly());
    // In formula mode the k box and its arrows start disabled; only the coefficient mode enables
    // them.
    QVERIFY(!widget(window, "coeff")->isEnabled());
    QVERIFY(!widget(window, "pcoeff")->isEnabled());
    // Both headings stay hidden until the first drawing; drawingSetsTheHeadings checks when they
    // appear.
    QVERIFY(widget(window, "StaticText1")->isHidden());
    QVERIFY(widget(window, "StaticText2")->isHidden());
    QCOMPARE(part<QLabel>(window, "StaticText2")->text(), QStringLiteral("Orvantis analysis"));
    QCOMPARE(widget(window, "sotto")->height(), BarHeight);
    // geometry().bottom() is inclusive, so height - 1 means the bar touches the window's lower
    // edge.
    QCOMPARE(widget(window, "sotto")->geometry().bottom(), window->height() - 1);
    QCOMPARE(window->exponent(), 4);
    QCOMPARE(window->coefficientIndex(), 2);

    const QImage area = drawingArea(window);
    // No lit pixel and a black centre mean nothing is painted in the drawing area before the first
    // draw.
    QCOMPARE(litPixels(area, area.rect()), 0);
    QCOMPARE(area.pixelColor(area.width() / 2, area.height() / 2), QColor(Qt::black));
}

void TestBinomialWindow::toolBarControlsSitInPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // The controls abut left to right: each x is the previous x plus its width, e.g. 0 + 89 = 89
    // for ToolButton3 and 191 + 23 = 214 for ToolButton1. The row ends at 222 + 23 = 245, inside
    // the 246-wide ToolBar1.
    QTest::newRow("tipo") << "tipo" << QRect(0, 0, 89, 21);
    QTest::newRow("ToolButton3") << "ToolButton3" << QRect(89, 0, 8, 22);
    QTest::newRow("potenza") << "potenza" << QRect(97, 0, 24, 22);
    QTest::newRow("ppotenza") << "ppotenza" << QRect(121, 0, 15, 22);
    QTest::newRow("ToolButton2") << "ToolButton2" << QRect(136, 0, 8, 22);
    QTest::newRow("coeff") << "coeff" << QRect(144, 0, 24, 22);
    QTest::newRow("pcoeff") << "pcoeff" << QRect(168, 0, 15, 22);
    QTest::newRow("ToolButton4") << "ToolButton4" << QRect(183, 0, 8, 22);
    QTest::newRow("via") << "via" << QRect(191, 0, 23, 22);
    QTest::newRow("ToolButton1") << "ToolButton1" << QRect(214, 0, 8, 22);
    QTest::newRow("aiuto") << "aiuto" << QRect(222, 0, 23, 22);
}

void TestBinomialWindow::toolBarControlsSitInPlace()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    BinomialWindow *window = openWindow();
    QWidget *control = widget(window, name.toLatin1().constData());
    QCOMPARE(control->parentWidget(), widget(window, "ToolBar1"));
    QCOMPARE(control->geometry(), geometry);
    // ToolBar1 sits at (11, 2) inside ControlBar1, which spans the window's full width and is 30
    // pixels high; drawingArea relies on that height.
    QCOMPARE(widget(window, "ToolBar1")->geometry(), QRect(11, 2, 246, 22));
    QCOMPARE(widget(window, "ControlBar1")->geometry(), QRect(0, 0, window->width(), 30));
}

void TestBinomialWindow::toolTipsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("degree");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("draw");

    // The k tool-tip ends in a space and is the same text that the drawn heading "coefficient n.
    // 2" begins with.
    QTest::newRow("Italian") << int(Language::Italian) << "grado" << "cofficiente n. " << "nuovo";
    QTest::newRow("English") << int(Language::English) << "degree" << "coefficient n. " << "new";
    QTest::newRow("French") << int(Language::French) << "degré" << "coefficient n. " << "nouveau";
}

void TestBinomialWindow::toolTipsFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, degree);
    QFETCH(QString, coefficient);
    QFETCH(QString, draw);

    // The language is set on the host before the window is built, and the test checks the
    // tool-tips only as they stand after construction.
    m_host->language = std::uint8_t(language);
    BinomialWindow *window = openWindow();
    QCOMPARE(widget(window, "potenza")->toolTip(), degree);
    QCOMPARE(widget(window, "ppotenza")->toolTip(), degree);
    QCOMPARE(widget(window, "coeff")->toolTip(), coefficient);
    QCOMPARE(widget(window, "pcoeff")->toolTip(), coefficient);
    QCOMPARE(widget(window, "via")->toolTip(), draw);
    // The help button's tool-tip is the same in all three languages.
    QCOMPARE(widget(window, "aiuto")->toolTip(), QStringLiteral("guida"));
}

void TestBinomialWindow::toolButtonsShowTheirIconsAndTheHand_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("picture");

    // Picture 3 of the host's list is yellow, picture 1 green.
    QTest::newRow("draw button shows picture 3") << "via" << QColor(Qt::yellow);
    QTest::newRow("help button shows picture 1") << "aiuto" << QColor(Qt::green);
}

void TestBinomialWindow::toolButtonsShowTheirIconsAndTheHand()
{
    QFETCH(QString, name);
    QFETCH(QColor, picture);

    // Replaces the default host before the window is built; cleanup later deletes the window first
    // and then this host.
    m_host = std::make_unique<PaintedHost>();
    BinomialWindow *window = openWindow();
    auto *button = part<QToolButton>(window, name.toLatin1().constData());
    // The icon is requested at 16 pixels and converted to ARGB32, so it compares equal only to a
    // plain square of the expected colour at that size.
    const QImage icon = button->icon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon, filled(picture, 16));
    // A bitmap cursor with the host's hot spot and pixels shows the button uses the host's hand,
    // not a standard Qt shape.
    QCOMPARE(button->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(button->cursor().hotSpot(), QPoint(5, 7));
    QCOMPARE(button->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32), filled(Qt::magenta, 32));
}

// The rows of handlers_data and keys_data append their values after their own first column in
// exactly this order and these types, since compareState fetches them by name and type.
void TestBinomialWindow::addStateColumns()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("potenzaText");
    QTest::addColumn<QString>("coeffText");
    QTest::addColumn<int>("maximumN");
    QTest::addColumn<int>("maximumK");
    QTest::addColumn<bool>("coefficientControls");
}

void TestBinomialWindow::compareState(BinomialWindow *window) const
{
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QString, potenzaText);
    QFETCH(QString, coeffText);
    QFETCH(int, maximumN);
    QFETCH(int, maximumK);
    QFETCH(bool, coefficientControls);

    QCOMPARE(window->exponent(), n);
    QCOMPARE(window->coefficientIndex(), k);
    QCOMPARE(text(window, "potenza"), potenzaText);
    QCOMPARE(text(window, "coeff"), coeffText);
    // maximumK equals n in every row, which checks that k's upper bound follows n; maximumN is 12
    // in formula mode and 99 in coefficient mode.
    QCOMPARE(part<UpDown>(window, "ppotenza")->maximum(), maximumN);
    QCOMPARE(part<UpDown>(window, "pcoeff")->maximum(), maximumK);
    QCOMPARE(widget(window, "coeff")->isEnabled(), coefficientControls);
    QCOMPARE(widget(window, "pcoeff")->isEnabled(), coefficientControls);
}

void TestBinomialWindow::handlers_data()
{
    QTest::addColumn<QStringList>("steps");
    addStateColumns();

    // n goes 4 + 3 = 7 and k's arrows follow to a maximum of 7, while k stays 2.
    QTest::newRow("raising n in formula mode")
        << QStringList {"n+3"} << 7 << 2 << "7" << "2" << 12 << 7 << false;
    QTest::newRow("n stops at 12 in formula mode")
        << QStringList {"n+10"} << 12 << 2 << "12" << "2" << 12 << 12 << false;
    // n cannot go below 2: 4 - 5 clamps at 2, and k's maximum drops to 2 with it.
    QTest::newRow("n stops at 2")
        << QStringList {"n-5"} << 2 << 2 << "2" << "2" << 12 << 2 << false;
    // k's arrows are disabled in formula mode, so the click leaves k at 2.
    QTest::newRow("k arrows are off in formula mode")
        << QStringList {"k+1"} << 4 << 2 << "4" << "2" << 12 << 4 << false;
    QTest::newRow("coefficient mode keeps n=7 and allows 99")
        << QStringList {"n+3", "coefficient"} << 7 << 2 << "7" << "2" << 99 << 7 << true;
    // 4 + 100 clamps at 99 once the coefficient mode has raised the limit.
    QTest::newRow("n stops at 99 in coefficient mode")
        << QStringList {"coefficient", "n+100"} << 99 << 2 << "99" << "2" << 99 << 99 << true;
    QTest::newRow("k stops at 0")
        << QStringList {"coefficient", "k-5"} << 4 << 0 << "4" << "0" << 99 << 4 << true;
    QTest::newRow("k stops at n")
        << QStringList {"coefficient", "k+5"} << 4 << 4 << "4" << "4" << 99 << 4 << true;
    // n is raised to 50 in coefficient mode, then picking formula mode puts it back to 4. This row
    // expects k to stay 2 while the coeff box reads 4.
    QTest::newRow("formula mode resets n=50 to 4")
        << QStringList {"coefficient", "n+46", "formula"} << 4 << 2 << "4" << "4" << 12 << 4 << false;
    // n reaches 10 and k 8; lowering n to 7 puts it below k, so k is pulled down to 7 as well.
    QTest::newRow("lowering n below k brings k down")
        << QStringList {"coefficient", "n+6", "k+6", "n-3"} << 7 << 7 << "7" << "7" << 99 << 7 << true;
    // n reaches 10 and k 3; lowering n to 8 leaves it above k, so k stays 3.
    QTest::newRow("lowering n to k or above keeps k")
        << QStringList {"coefficient", "n+6", "k+1", "n-2"} << 8 << 3 << "8" << "3" << 99 << 8 << true;
    // After the reset to n = 4 and a return to coefficient mode, this row expects k to read 4 in
    // both the window and its box.
    QTest::newRow("round trip shows 4 in the coefficient box")
        << QStringList {"coefficient", "n+6", "formula", "coefficient"} << 4 << 4 << "4" << "4" << 99 << 4 << true;
    QTest::newRow("round trip: k cannot pass 4")
        << QStringList {"coefficient", "n+6", "formula", "coefficient", "k+1"} << 4 << 4 << "4" << "4" << 99 << 4
        << true;
    // Formula mode keeps k = 8 while the arrows of pcoeff stand at 4.
    QTest::newRow("lowering n in formula mode brings a higher k down")
        << QStringList {"coefficient", "n+6", "k+6", "formula", "n-1"} << 3 << 3 << "3" << "3" << 12 << 3 << false;
}

void TestBinomialWindow::handlers()
{
    QFETCH(QStringList, steps);

    BinomialWindow *window = openWindow();
    perform(window, steps);
    compareState(window);
}

// The keys reach the same states as the mouse in handlers(): Alt+1 and Alt+2
// pick the modes, Ctrl+Up and Ctrl+Down step n, Ctrl+Shift+Up and
// Ctrl+Shift+Down step k.
void TestBinomialWindow::keys_data()
{
    QTest::addColumn<QStringList>("keys");
    addStateColumns();

    QTest::newRow("raising n in formula mode")
        << QStringList {"Ctrl+Up*3"} << 7 << 2 << "7" << "2" << 12 << 7 << false;
    QTest::newRow("n stops at 12 in formula mode")
        << QStringList {"Ctrl+Up*10"} << 12 << 2 << "12" << "2" << 12 << 12 << false;
    QTest::newRow("n stops at 2")
        << QStringList {"Ctrl+Down*5"} << 2 << 2 << "2" << "2" << 12 << 2 << false;
    // The k chords are ignored in formula mode, just as the disabled arrows are.
    QTest::newRow("k keys do nothing in formula mode")
        << QStringList {"Ctrl+Shift+Up", "Ctrl+Shift+Down*3"} << 4 << 2 << "4" << "2" << 12 << 4 << false;
    QTest::newRow("coefficient mode keeps n=7 and allows 99")
        << QStringList {"Ctrl+Up*3", "Alt+2"} << 7 << 2 << "7" << "2" << 99 << 7 << true;
    QTest::newRow("n stops at 99 in coefficient mode")
        << QStringList {"Alt+2", "Ctrl+Up*100"} << 99 << 2 << "99" << "2" << 99 << 99 << true;
    QTest::newRow("k stops at 0")
        << QStringList {"Alt+2", "Ctrl+Shift+Down*5"} << 4 << 0 << "4" << "0" << 99 << 4 << true;
    QTest::newRow("k stops at n")
        << QStringList {"Alt+2", "Ctrl+Shift+Up*5"} << 4 << 4 << "4" << "4" << 99 << 4 << true;
    QTest::newRow("formula mode resets n=50 to 4")
        << QStringList {"Alt+2", "Ctrl+Up*46", "Alt+1"} << 4 << 2 << "4" << "4" << 12 << 4 << false;
    // Alt+1 while already in formula mode still resets n from 7 to 4, and afterwards the coeff box
    // reads 4.
    QTest::newRow("picking formula mode again resets n to 4")
        << QStringList {"Ctrl+Up*3", "Alt+1"} << 4 << 2 << "4" << "4" << 12 << 4 << false;
    QTest::newRow("lowering n below k brings k down")
        << QStringList {"Alt+2", "Ctrl+Up*6", "Ctrl+Shift+Up*6", "Ctrl+Down*3"} << 7 << 7 << "7" << "7" << 99 << 7
        << true;
    QTest::newRow("round trip: k cannot pass 4")
        << QStringList {"Alt+2", "Ctrl+Up*6", "Alt+1", "Alt+2", "Ctrl+Shift+Up"} << 4 << 4 << "4" << "4" << 99 << 4
        << true;
    // The mode list holds two entries, so Alt+3 picks nothing and n keeps the 5 from the Ctrl+Up
    // before it.
    QTest::newRow("Alt+3 picks no entry")
        << QStringList {"Ctrl+Up", "Alt+3"} << 5 << 2 << "5" << "2" << 12 << 5 << false;
}

void TestBinomialWindow::keys()
{
    QFETCH(QStringList, keys);

    BinomialWindow *window = openActiveWindow();
    // A count after "*" repeats a chord; "Ctrl+Up*3" takes n from 4 to 7, as the first row
    // expects.
    press(keys);
    compareState(window);
    // compareState's failures return from compareState only, so the test stops here rather than
    // checking further on a wrong state.
    if (QTest::currentTestFailed())
        return;
    QFETCH(bool, coefficientControls);
    // The selected mode should match the coefficient-controls column: entry 1 when they are
    // enabled, entry 0 when they are not.
    QCOMPARE(part<QComboBox>(window, "tipo")->currentIndex(), coefficientControls ? 1 : 0);
    // Nothing is drawn until a drawing key.
    QVERIFY(widget(window, "StaticText1")->isHidden());
}

void TestBinomialWindow::drawingKeysDrawAsTheButtonDoes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("steps");

    // Two Ctrl+Up presses and "n+2" both take n from 4 to 6 before the drawing key or the click.
    QTest::newRow("Return, formula n=6") << "Return" << QStringList {"Ctrl+Up*2"} << QStringList {"n+2"};
    QTest::newRow("Enter, coefficient k=3")
        << "Enter" << QStringList {"Alt+2", "Ctrl+Shift+Up"} << QStringList {"coefficient", "k+1"};
    // n goes 4 + 95 = 99 and k goes 2 + 47 = 49, the largest n with a middle term.
    QTest::newRow("F5, coefficient n=99 k=49")
        << "F5" << QStringList {"Alt+2", "Ctrl+Up*95", "Ctrl+Shift+Up*47"} << QStringList {"coefficient", "n+95", "k+47"};
}

// A key press and a click on the draw button after the same moves give the
// same picture.
void TestBinomialWindow::drawingKeysDrawAsTheButtonDoes()
{
    QFETCH(QString, key);
    QFETCH(QStringList, before);
    QFETCH(QStringList, steps);

    BinomialWindow *pressed = openActiveWindow();
    press(before);
    // Grabbed before the drawing key so that the click's result can be shown to differ from a
    // blank area.
    const QImage undrawn = drawingArea(pressed);
    press({key});
    QVERIFY(widget(pressed, "StaticText1")->isVisible());

    BinomialWindow *clicked = openWindow();
    perform(clicked, steps + QStringList {"draw"});
    // Without this check, two undrawn areas would also pass the comparison below.
    QVERIFY(drawingArea(clicked) != undrawn);
    QCOMPARE(drawingArea(pressed), drawingArea(clicked));
}

void TestBinomialWindow::altDownOpensTheModeList()
{
    BinomialWindow *window = openActiveWindow();
    // Alt+Down opens the mode list, which then holds the focus in the combo box's own view.
    press({"Alt+Down"});
    auto *list = qobject_cast<QAbstractItemView *>(QApplication::focusWidget());
    QVERIFY(list);
    QCOMPARE(list, part<QComboBox>(window, "tipo")->view());

    // Enter in the open list picks the entry and draws nothing.
    press({"Down", "Return"});
    // The popup closes asynchronously, so the check retries until it is gone.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(part<QComboBox>(window, "tipo")->currentIndex(), 1);
    QVERIFY(widget(window, "coeff")->isEnabled());
    QVERIFY(widget(window, "StaticText1")->isHidden());
}

void TestBinomialWindow::f1OpensTopic702()
{
    // Every help test writes its own help file into the environment's directory, so nothing
    // depends on an installed one.
    const QString fileName = m_environment.filePath(QStringLiteral("help.hlp"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(<section id="contents" title="Contents">contents</section>
<section id="binomial" context="702" title="Binomial">binomial</section>)");
    file.close();
    // The file is registered for the host's current language before the window is opened.
    m_host->help().setFile(fileName, m_host->language);

    openActiveWindow();
    press({"F1"});

    HelpViewer *viewer = shownHelpViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->currentPageId(), QStringLiteral("binomial"));
    // Closed so that the viewer does not stay open into later tests.
    viewer->close();
}

void TestBinomialWindow::controlsHaveAccessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");

    // The combo box reports the text of its current entry as its name, and "Drawing mode" as its
    // description.
    QTest::newRow("mode list, named by its entry on Linux")
        << "tipo" << int(QAccessible::ComboBox) << "Formula" << "Drawing mode";
    QTest::newRow("n box") << "potenza" << int(QAccessible::EditableText) << "Exponent n" << "degree";
    QTest::newRow("n arrows") << "ppotenza" << int(QAccessible::SpinBox) << "Change n" << "degree";
    QTest::newRow("k box") << "coeff" << int(QAccessible::EditableText) << "Term k" << "coefficient n. ";
    QTest::newRow("k arrows") << "pcoeff" << int(QAccessible::SpinBox) << "Change k" << "coefficient n. ";
    QTest::newRow("draw button") << "via" << int(QAccessible::Button) << "Draw" << "new";
    QTest::newRow("help button") << "aiuto" << int(QAccessible::Button) << "Help" << "guida";
    // The picture has no tool-tip, so its description is empty until something is drawn;
    // pictureReadsAsDrawn checks it afterwards.
    QTest::newRow("picture") << "picture" << int(QAccessible::Graphic) << "Drawing" << "";
}

// Names in the reader's language; the tool-tips, as the window has always shown them, are the
// descriptions.
void TestBinomialWindow::controlsHaveAccessibleNames()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);

    BinomialWindow *window = openWindow();
    QAccessibleInterface *control = accessible(window, name.toLatin1().constData());
    QVERIFY(control);
    QCOMPARE(int(control->role()), role);
    QCOMPARE(control->text(QAccessible::Name), accessibleName);
    QCOMPARE(control->text(QAccessible::Description), description);
    // Every part is reachable from the window.
    QAccessibleInterface *form = QAccessible::queryAccessibleInterface(window);
    QAccessibleInterface *parent = control->parent();
    while (parent && parent->object() != window)
        parent = parent->parent();
    QCOMPARE(parent, form);
}

void TestBinomialWindow::accessibleNamesFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("exponent");
    QTest::addColumn<QString>("draw");
    QTest::addColumn<QString>("picture");

    QTest::newRow("Italian") << int(Language::Italian) << "Esponente n" << "Disegna" << "Disegno";
    QTest::newRow("English") << int(Language::English) << "Exponent n" << "Draw" << "Drawing";
    QTest::newRow("French") << int(Language::French) << "Exposant n" << "Dessiner" << "Dessin";
    // A loaded language has no shipped names here, and the window's accessible names read in
    // English.
    QTest::newRow("a loaded language reads English") << int(Language::Loaded) << "Exponent n" << "Draw" << "Drawing";
}

// The frame installs the translation of its language before it opens a
// window, as here.
void TestBinomialWindow::accessibleNamesFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, exponent);
    QFETCH(QString, draw);
    QFETCH(QString, picture);

    // The translator is installed only if loading succeeds, and it is removed before it goes out
    // of scope at the end of the test. The window must already be open by then, so its names are
    // the ones fixed at construction.
    QTranslator translator;
    if (Translations::load(translator, std::uint8_t(language)))
        QCoreApplication::installTranslator(&translator);
    m_host->language = std::uint8_t(language);
    BinomialWindow *window = openWindow();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(accessible(window, "potenza")->text(QAccessible::Name), exponent);
    QCOMPARE(accessible(window, "via")->text(QAccessible::Name), draw);
    QCOMPARE(accessible(window, "picture")->text(QAccessible::Name), picture);
}

void TestBinomialWindow::pictureReadsAsDrawn_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");

    // Before any drawing, the picture's description is empty.
    QTest::newRow("nothing drawn yet") << QStringList {} << "";
    QTest::newRow("formula n=4") << QStringList {"F5"}
                                 << "1\n1 1\n1 2 1\n1 3 3 1\n1 4 6 4 1\n"
                                    "(a + b)^4 = a^4 + 4a^3b + 6a^2b^2 + 4ab^3 + b^4";
    // A second drawing replaces the text instead of adding to it: only the rows up to n = 3
    // remain.
    QTest::newRow("formula n=3 after n=4") << QStringList {"F5", "Ctrl+Down", "F5"}
                                           << "1\n1 1\n1 2 1\n1 3 3 1\n(a + b)^3 = a^3 + 3a^2b + 3ab^2 + b^3";
    QTest::newRow("coefficient n=4 k=2") << QStringList {"Alt+2", "F5"} << "(a + b)^4 = .. + 6a^2b^2.";
    // The term is framed by 49 dots on each side, and the coefficient is written out in full.
    QTest::newRow("coefficient n=99 k=49, all 29 digits")
        << QStringList {"Alt+2", "Ctrl+Up*95", "Ctrl+Shift+Up*47", "F5"}
        << "(a + b)^99 = " + QString(49, u'.') + " + 50445672272782096667406248628a^50b^49" + QString(49, u'.');
    // Switching mode after a drawing leaves the text of the last drawing until the next drawing
    // key.
    QTest::newRow("the text waits for the drawing key") << QStringList {"F5", "Alt+2"}
                                                        << "1\n1 1\n1 2 1\n1 3 3 1\n1 4 6 4 1\n"
                                                           "(a + b)^4 = a^4 + 4a^3b + 6a^2b^2 + 4ab^3 + b^4";
}

void TestBinomialWindow::pictureReadsAsDrawn()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, text);

    BinomialWindow *window = openActiveWindow();
    press(keys);
    QAccessibleInterface *picture = accessible(window, "picture");
    QCOMPARE(picture->text(QAccessible::Description), text);
    // It covers the area the window paints, between its two bars.
    const QRect area(window->mapToGlobal(QPoint(0, widget(window, "ControlBar1")->height())),
                     QSize(window->width(), widget(window, "sotto")->y() - widget(window, "ControlBar1")->height()));
    QCOMPARE(picture->rect(), area);
}

// The increase and decrease actions and the value of the arrows, as a screen
// reader uses them, follow the rules of the mouse.
void TestBinomialWindow::screenReaderMovesTheArrowsAsTheUserDoes()
{
    BinomialWindow *window = openWindow();
    QAccessibleInterface *n = accessible(window, "ppotenza");
    QAccessibleInterface *k = accessible(window, "pcoeff");
    QVERIFY(n->valueInterface());
    // The arrows of n report the value 4 and the range 2 to 12 of formula mode.
    QCOMPARE(n->valueInterface()->currentValue().toInt(), 4);
    QCOMPARE(n->valueInterface()->minimumValue().toInt(), 2);
    QCOMPARE(n->valueInterface()->maximumValue().toInt(), 12);
    QCOMPARE(n->text(QAccessible::Value), QStringLiteral("4"));

    n->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(window->exponent(), 5);
    QCOMPARE(text(window, "potenza"), QStringLiteral("5"));
    // One increase takes n to 5, and k's maximum follows to 5 just as it does for a mouse click.
    QCOMPARE(part<UpDown>(window, "pcoeff")->maximum(), 5);
    // Asking for 40 clamps at the formula-mode limit of 12.
    n->valueInterface()->setCurrentValue(40);
    QCOMPARE(window->exponent(), 12);

    // k is disabled in formula mode, for a screen reader too.
    QVERIFY(k->state().disabled);
    // The arrows of k are disabled, so the decrease action leaves k and its box at 2.
    k->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(window->coefficientIndex(), 2);
    QCOMPARE(text(window, "coeff"), QStringLiteral("2"));
}

// In coefficient mode the box of k is the window's one tab stop; with the
// focus it gets a dotted frame, and gives it back without a trace.
void TestBinomialWindow::tabShowsTheFocusOnTheCoefficientBox()
{
    BinomialWindow *window = openActiveWindow();
    press({"Alt+2"});
    // Grabbed in coefficient mode but before Tab, as the reference for both the focus ring and its
    // removal.
    const QImage before = window->grab().toImage();

    press({"Tab"});
    QWidget *box = widget(window, "coeff");
    QCOMPARE(QApplication::focusWidget(), box);
    const QImage focused = window->grab().toImage();
    const QRect place(box->mapTo(window, QPoint(0, 0)), box->size());
    // One pixel above and to the left of the box. After Tab it must differ from before, and from
    // its right neighbour, which is what a dotted frame gives.
    const QPoint ring = place.topLeft() - QPoint(1, 1);
    QVERIFY(focused.pixelColor(ring) != before.pixelColor(ring));
    QVERIFY(focused.pixelColor(ring + QPoint(1, 0)) != focused.pixelColor(ring));

    // Giving the focus back to the window must restore every pixel of the grab taken before Tab.
    window->setFocus();
    QCOMPARE(window->grab().toImage(), before);
}

void TestBinomialWindow::drawingSetsTheHeadings_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("titleShown");
    QTest::addColumn<int>("titleTop");

    // In formula mode the title's top follows 180 + 20 * (n - 2), e.g. 220 for n = 4 and 380 for n
    // = 12. The coefficient heading is empty then.
    QTest::newRow("formula n=4") << QStringList {} << "" << true << 220;
    QTest::newRow("formula n=2") << QStringList {"n-2"} << "" << true << 180;
    QTest::newRow("formula n=12") << QStringList {"n+8"} << "" << true << 380;
    // In coefficient mode the title stays hidden, so its titleTop of 0 is never compared.
    QTest::newRow("coefficient k=2") << QStringList {"coefficient"} << "coefficient n. 2" << false << 0;
    QTest::newRow("coefficient, k brought down to 7")
        << QStringList {"coefficient", "n+6", "k+6", "n-3"} << "coefficient n. 7" << false << 0;
}

void TestBinomialWindow::drawingSetsTheHeadings()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, heading);
    QFETCH(bool, titleShown);
    QFETCH(int, titleTop);

    BinomialWindow *window = openWindow();
    perform(window, steps + QStringList {"draw"});

    auto *coefficientHeading = part<QLabel>(window, "StaticText1");
    QVERIFY(coefficientHeading->isVisible());
    QCOMPARE(coefficientHeading->text(), heading);
    // The coefficient heading sits at (16, 56) in both modes, even when its text is empty.
    QCOMPARE(coefficientHeading->pos(), QPoint(16, 56));
    auto *title = part<QLabel>(window, "StaticText2");
    QCOMPARE(title->isVisible(), titleShown);
    if (titleShown)
        QCOMPARE(title->pos(), QPoint(16, titleTop));
}

void TestBinomialWindow::drawingShowsTheTriangle()
{
    BinomialWindow *window = openWindow();
    // n = 12, drawn as a triangle.
    perform(window, {"n+8", "draw"});
    const QImage picture = window->grab().toImage();
    const int cellHeight = window->fontMetrics().height();
    const auto cell = [&](int x, int y, const QString &text) {
        return QRect(x, y, window->fontMetrics().horizontalAdvance(text), cellHeight);
    };

    // 924 is the middle of row 12 (12 choose 6). Each cell is sized from the window's font, so the
    // lit-pixel check only needs text to fall inside it.
    QVERIFY(litPixels(picture, cell(260, 340, "924")) > 0);
    QVERIFY(litPixels(picture, cell(500, 340, "1")) > 0);
    // Flush left: nothing right of the first row's single 1.
    QCOMPARE(litPixels(picture, QRect(60, 100, 400, cellHeight)), 0);
}

void TestBinomialWindow::nextClickLeavesNoTraceOfTheLastDrawing_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");

    // The first window draws n = 12 and then clamps down to 2; the fresh one reaches 2 with one
    // step, so both final drawings are of n = 2.
    QTest::newRow("n lowered from 12 to 2") << QStringList {"n+8", "draw", "n-10"} << QStringList {"n-2"};
    QTest::newRow("coefficient mode after the triangle")
        << QStringList {"draw", "coefficient"} << QStringList {"coefficient"};
    // The first window draws term 0 of n = 99, then k + 99 clamps at 99. The fresh window reaches
    // k = 99 with 2 + 97.
    QTest::newRow("term 99 after term 0")
        << QStringList {"coefficient", "n+95", "k-2", "draw", "k+99"} << QStringList {"coefficient", "n+95", "k+97"};
}

// The same last click after another drawing, or on a fresh window, gives the
// same picture.
void TestBinomialWindow::nextClickLeavesNoTraceOfTheLastDrawing()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);

    BinomialWindow *redrawn = openWindow();
    perform(redrawn, before + QStringList {"draw"});
    BinomialWindow *fresh = openWindow();
    perform(fresh, after + QStringList {"draw"});

    // Checks that both windows ended at the same n, so the picture comparison below compares like
    // with like.
    QCOMPARE(redrawn->exponent(), fresh->exponent());
    QCOMPARE(drawingArea(redrawn), drawingArea(fresh));
}

void TestBinomialWindow::pictureSurvivesRepaintsUntilTheNextClick()
{
    BinomialWindow *window = openWindow();
    perform(window, {"draw"});
    const QImage drawn = drawingArea(window);
    QVERIFY(litPixels(drawn, drawn.rect()) > 0);

    // Hiding, re-showing and resizing by 40 and back all force repaints. The drawing area must
    // come back unchanged each time, because the picture is kept between clicks.
    window->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->resize(window->width() - 40, window->height());
    window->resize(window->width() + 40, window->height());
    window->repaint();
    QCOMPARE(drawingArea(window), drawn);

    // The handlers change the controls only; the picture waits for a click.
    perform(window, {"n+1"});
    QCOMPARE(drawingArea(window), drawn);
    perform(window, {"draw"});
    QVERIFY(drawingArea(window) != drawn);
}

void TestBinomialWindow::helpButtonOpensTopic702()
{
    const QString fileName = m_environment.filePath(QStringLiteral("help.hlp"));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A section with context 701 sits next to the binomial one, so a viewer opened on the wrong
    // context shows a different page id.
    file.write(R"(<section id="contents" title="Contents">contents</section>
<section id="binomial" context="702" title="Binomial">binomial</section>
<section id="other" context="701" title="Other">other</section>)");
    file.close();
    m_host->help().setFile(fileName, m_host->language);

    BinomialWindow *window = openWindow();
    // Same topic as F1, reached through the help button instead of the key.
    QTest::mouseClick(widget(window, "aiuto"), Qt::LeftButton);

    HelpViewer *viewer = shownHelpViewer();
    QVERIFY(viewer);
    QCOMPARE(viewer->currentPageId(), QStringLiteral("binomial"));
    viewer->close();
}

void TestBinomialWindow::mostraFlipsOnlyTheWindowsOwnSwitch_data()
{
    QTest::addColumn<bool>("showHints");
    QTest::newRow("hints on") << true;
    QTest::newRow("hints off") << false;
}

void TestBinomialWindow::mostraFlipsOnlyTheWindowsOwnSwitch()
{
    QFETCH(bool, showHints);

    // Set before the window is built, so the window's switch starts from the host's value.
    m_host->hints = showHints;
    BinomialWindow *window = openWindow();
    auto *menu = part<QMenu>(window, "PopupMenu1");
    // The popup menu holds the single action "mostra", checkable and starting at the host's hint
    // setting.
    QCOMPARE(menu->actions().size(), 1);
    QAction *mostra = menu->actions().first();
    QCOMPARE(mostra->objectName(), QStringLiteral("mostra"));
    QCOMPARE(mostra->text(), QStringLiteral("mostra suggerimenti"));
    QCOMPARE(mostra->isChecked(), showHints);
    QCOMPARE(window->showsHints(), showHints);

    mostra->trigger();
    QCOMPARE(mostra->isChecked(), !showHints);
    QCOMPARE(window->showsHints(), !showHints);
    // Triggering flips only the window's switch; the host's setting keeps the value it had when
    // the window opened.
    QCOMPARE(m_host->hints, showHints);
    // The tool-bar controls keep their own tool-tips either way.
    QCOMPARE(widget(window, "via")->toolTip(), QStringLiteral("new"));
}

// QTEST_MAIN supplies main, which creates the QApplication the widgets need and runs the private
// slots as tests.
QTEST_MAIN(TestBinomialWindow)
#include "tst_binomialwindow.moc"
