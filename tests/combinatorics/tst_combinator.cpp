#include "combinatorics/combinator.h"
#include "combinatorics/listinglayout.h"
#include "combinatorics/listingpicture.h"
#include "common/childhost.h"
#include "common/fonts.h"
#include "common/help.h"
#include "common/imagelist.h"
#include "common/updown.h"
#include "support/framefixture.h"
#include "support/helpprobe.h"
#include "support/testhost.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

namespace {

constexpr int ClientWidth = TestHost::ClientWidth;
constexpr int ClientHeight = TestHost::ClientHeight;

bool isYellow(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 80;
}

bool anyPixel(const QImage &image, const QRect &rect, bool (*test)(QRgb))
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (test(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

bool isNotBlack(QRgb pixel)
{
    return (pixel & 0xFFFFFF) != 0;
}

} // namespace

class TestCombinator : public QObject
{
    Q_OBJECT

private slots:
    void init();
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
    void closingTellsTheFrame();
    void examplesMenuOpensOneWindow();

private:
    Tcombina &open();
    template <typename T>
    T *part(const char *name) const;
    void pick(const char *list, int index);
    void click(const char *upDown, int direction);
    bool list();
    QImage picture() const;
    ListingGeometry geometry(int k) const;

    std::unique_ptr<TestHost> m_host;
    QPointer<Tcombina> m_window;
    QTemporaryDir m_dir;
};

void TestCombinator::init()
{
    m_host = std::make_unique<TestHost>();
}

void TestCombinator::cleanup()
{
    delete m_window;
    QToolTip::hideText();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

Tcombina &TestCombinator::open()
{
    m_window = new Tcombina(*m_host);
    m_window->show();
    return *m_window;
}

template <typename T>
T *TestCombinator::part(const char *name) const
{
    T *found = m_window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// As the user's pick in the open list does.
void TestCombinator::pick(const char *list, int index)
{
    auto *box = part<QComboBox>(list);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void TestCombinator::click(const char *upDown, int direction)
{
    auto *arrows = part<UpDown>(upDown);
    QTest::mouseClick(arrows, Qt::LeftButton, {}, QPoint(7, direction > 0 ? 4 : 17));
}

// Presses the new-listing button and waits for the listing's tick.
bool TestCombinator::list()
{
    QTest::mouseClick(part<QToolButton>("aggiorna"), Qt::LeftButton);
    return QTest::qWaitFor([] { return QApplication::overrideCursor() == nullptr; });
}

QImage TestCombinator::picture() const
{
    return m_window->grab().toImage();
}

ListingGeometry TestCombinator::geometry(int k) const
{
    const QFontMetrics windowFont(Fonts::dialog(11));
    const int charColumns = m_window->width() / windowFont.horizontalAdvance(QLatin1Char('Q'));
    const int cellWidth = CellWidth(k);
    return listingGeometry(Fonts::dialog(16, Fonts::Bold), m_window->height(), 2 * windowFont.height(), cellWidth,
                           EntriesPerRow(charColumns, cellWidth));
}

void TestCombinator::newWindowShowsItsDefaults()
{
    m_host->language = Language::Italian;
    Tcombina &window = open();
    QCOMPARE(window.objectName(), QStringLiteral("combina"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Calcolo orvantis"));
    QCOMPARE(window.size(), QSize(ClientWidth, ClientHeight));
    QVERIFY(!m_host->childClosed[0]);
    QCOMPARE(m_host->hideRequests, 1);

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

    QCOMPARE(part<QLabel>("Label1")->text(), QStringLiteral("Numero di elementi      N = "));
    QCOMPARE(part<QLabel>("Label2")->text(), QStringLiteral("Classe                        k = "));
    QCOMPARE(part<QLabel>("Label3")->text(), m_host->texts().text(5));
    QVERIFY(part<QLabel>("Panel1")->isHidden());
    auto *panel2 = part<QLabel>("Panel2");
    QCOMPARE(panel2->text(), QStringLiteral("disposizioni semplici"));
    QCOMPARE(panel2->geometry().right() + 1, ClientWidth - 20);
    QCOMPARE(panel2->height(), m_host->sizes.StatusPanelHeight);
    QCOMPARE(part<QFrame>("barrastato")->geometry(),
             QRect(0, ClientHeight - m_host->sizes.StatusBarHeight, ClientWidth, m_host->sizes.StatusBarHeight));

    for (const char *name : {"Timer1", "PopupMenu1", "mostra", "Bevel1", "ToolButton1", "ToolButton2",
                             "ToolButton3", "ToolButton4", "ToolButton5", "barrasotto", "ToolBar1"})
        QVERIFY2(window.findChild<QObject *>(QString::fromLatin1(name)), name);
    QVERIFY(!part<QTimer>("Timer1")->isActive());
    // The bevel ends where the black listing area begins.
    QCOMPARE(part<QFrame>("Bevel1")->geometry().bottom() + 1, ClientHeight / 4);
    const QImage shot = picture();
    QVERIFY(!anyPixel(shot, QRect(0, ClientHeight / 4, ClientWidth, 100), isNotBlack));
    QCOMPARE(QColor(shot.pixel(5, ClientHeight / 4 - 20)), QColor(192, 192, 192));
}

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
    const QImage handPicture = m_host->handCursor().pixmap().toImage();
    QCOMPARE(control->cursor().shape() == Qt::BitmapCursor && control->cursor().pixmap().toImage() == handPicture,
             hand);
    QVERIFY(!(control->focusPolicy() & Qt::TabFocus));
}

void TestCombinator::classFollowsTheKind()
{
    open();
    pick("tipo", 1);
    for (int i = 0; i < 7; ++i)
        click("pclasse", 1);
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("9"));
    pick("tipo", 0);
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("2"));
    QCOMPARE(part<UpDown>("pclasse")->maximum(), 2);
}

void TestCombinator::classFollowsN()
{
    open();
    pick("tipo", 4);
    click("pelementi", 1);
    click("pelementi", 1);
    click("pclasse", 1);
    click("pclasse", 1);
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("4"));
    click("pelementi", -1);
    click("pelementi", -1);
    QCOMPARE(part<QLineEdit>("elementi")->text(), QStringLiteral("3"));
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("2"));
    QCOMPARE(part<UpDown>("pclasse")->maximum(), 2);
}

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
    const auto wheelDown = [](QWidget *target) {
        QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    };
    if (how == QLatin1String("arrow"))
        click("pelementi", -1);
    else if (how == QLatin1String("key"))
        QTest::keyClick(edit, Qt::Key_Down);
    else
        wheelDown(how == QLatin1String("wheel") ? static_cast<QWidget *>(edit) : arrows);
    QCOMPARE(edit->text(), QStringLiteral("2"));
    QCOMPARE(part<UpDown>("pclasse")->maximum(), 1);
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("1"));
}

void TestCombinator::classNeverGoesBelowOne()
{
    open();
    click("pelementi", -1);
    click("pelementi", -1);
    click("pelementi", -1);
    QCOMPARE(part<QLineEdit>("elementi")->text(), QStringLiteral("1"));
    click("pclasse", -1);
    QCOMPARE(part<UpDown>("pclasse")->minimum(), 1);
    QCOMPARE(part<UpDown>("pclasse")->maximum(), 1);
    QCOMPARE(part<QLineEdit>("classe")->text(), QStringLiteral("1"));
    pick("tipo", 4);
    QVERIFY(list());
    QVERIFY(part<QLabel>("Label3")->text().endsWith(QLatin1String("  =  1")));
}

void TestCombinator::permutationsHaveNoClass_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("ownClass");
    QTest::newRow("simple arrangements") << 0 << true;
    QTest::newRow("arrangements with repetition") << 1 << true;
    QTest::newRow("permutations") << 2 << false;
    QTest::newRow("permutations with repetition") << 3 << false;
    QTest::newRow("combinations") << 4 << true;
    QTest::newRow("combinations with repetition") << 5 << true;
}

void TestCombinator::permutationsHaveNoClass()
{
    QFETCH(int, kind);
    QFETCH(bool, ownClass);
    open();
    pick("tipo", 2);
    pick("tipo", kind);
    QCOMPARE(!part<QLabel>("Label2")->isHidden(), ownClass);
    QCOMPARE(part<QLineEdit>("classe")->isEnabled(), ownClass);
    QCOMPARE(part<UpDown>("pclasse")->isEnabled(), ownClass);
    auto *panel = part<QLabel>("Panel2");
    QCOMPARE(panel->text(), part<QComboBox>("tipo")->itemText(kind));
    QCOMPARE(panel->geometry().right() + 1, ClientWidth - 20);
}

void TestCombinator::labelsKeepTheLastListing()
{
    open();
    QVERIFY(list());
    const QStringList before {part<QLabel>("Label1")->text(), part<QLabel>("Label2")->text(),
                              part<QLabel>("Label3")->text()};
    QCOMPARE(before, (QStringList {"n = 3", "p = 2", m_host->texts().text(5) + "6"}));
    pick("tipo", 1);
    click("pelementi", 1);
    click("pclasse", 1);
    const QStringList unchanged {part<QLabel>("Label1")->text(), part<QLabel>("Label2")->text(),
                                 part<QLabel>("Label3")->text()};
    QCOMPARE(unchanged, before);
    QVERIFY(list());
    QCOMPARE(part<QLabel>("Label3")->text(), m_host->texts().text(6) + "64");
}

// The window reads its captions, items and tips once; the labels at each
// press.
void TestCombinator::labelsTakeTheLanguageOfThePress()
{
    open();
    m_host->language = Language::Italian;
    QVERIFY(list());
    QCOMPARE(part<QLabel>("Label1")->text(), QStringLiteral("Numero di elementi      N = 3"));
    QCOMPARE(part<QLabel>("Label3")->text(), m_host->texts().text(5) + "6");
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Orvantis analysis"));
    QCOMPARE(part<QComboBox>("tipo")->itemText(1), QStringLiteral("permutations with repetition"));
    QCOMPARE(part<QWidget>("aggiorna")->toolTip(), QStringLiteral("new"));
}

void TestCombinator::countFollowsTheFormula_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("nSteps");
    QTest::addColumn<int>("classSteps");
    QTest::addColumn<QString>("nLabel");
    QTest::addColumn<QString>("classLabel");
    QTest::addColumn<QString>("count");
    QTest::newRow("Italian, simple arrangements n3 k2")
        << int(Language::Italian) << 0 << 0 << 0 << "Numero di elementi      N = 3"
        << "Classe                        k = 2" << "6";
    QTest::newRow("arrangements with repetition n6 k9")
        << int(Language::English) << 1 << 3 << 7 << "n = 6" << "p = 9" << "10077696";
    QTest::newRow("combinations with repetition n6 k9")
        << int(Language::English) << 5 << 3 << 7 << "n = 6" << "p = 9" << "2002";
    QTest::newRow("permutations n6") << int(Language::English) << 2 << 3 << 0 << "n = 6" << "p = 2" << "720";
    QTest::newRow("French permutations with repetition n6")
        << int(Language::French) << 3 << 3 << 0 << "n = 6" << "r = 2" << "46656";
}

// The labels show the choices and the count after the kind's formula.
void TestCombinator::countFollowsTheFormula()
{
    QFETCH(int, language);
    QFETCH(int, kind);
    QFETCH(int, nSteps);
    QFETCH(int, classSteps);
    QFETCH(QString, count);
    m_host->language = std::uint8_t(language);
    open();
    pick("tipo", kind);
    for (int i = 0; i < nSteps; ++i)
        click("pelementi", 1);
    for (int i = 0; i < classSteps; ++i)
        click("pclasse", 1);
    QVERIFY(list());
    QTEST(part<QLabel>("Label1")->text(), "nLabel");
    QTEST(part<QLabel>("Label2")->text(), "classLabel");
    QCOMPARE(part<QLabel>("Label3")->text(), m_host->texts().text(5 + kind) + count);
}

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
    pick("tipo", 2);
    for (int i = 0; i < 3; ++i)
        click("pelementi", 1);
    QVERIFY(list());
    const ListingGeometry places = geometry(6);
    const int shown = std::min(13 * places.entriesPerRow, MaxListedEntries);
    auto *panel = part<QLabel>("Panel1");
    QVERIFY(!panel->isHidden());
    QCOMPARE(panel->text(), words.arg(shown));
    QCOMPARE(panel->pos(), QPoint(20, m_host->sizes.StatusPanelTop));
    QCOMPARE(panel->height(), m_host->sizes.StatusPanelHeight);
    // 197 pixels wide, or wider where the text needs it.
    QVERIFY(panel->width() >= 197);
    QVERIFY(panel->contentsRect().width() >= QFontMetrics(panel->font()).horizontalAdvance(panel->text()));

    pick("tipo", 4);
    QVERIFY(list());
    QVERIFY(panel->isHidden());
}

// A window too narrow for one entry of class 9 lists none and says so,
// rather than repeating the number of the listing before.
void TestCombinator::listingWithNoRoomReportsNone()
{
    m_host->sizes.ChildWidth = 150;
    open();
    pick("tipo", 1);
    for (int i = 0; i < 3; ++i)
        click("pelementi", 1);
    QVERIFY(list());
    auto *panel = part<QLabel>("Panel1");
    const int twoAndMore = 13 * geometry(2).entriesPerRow;
    QCOMPARE(panel->text(), QStringLiteral("the first %1 permutations").arg(twoAndMore));
    for (int i = 0; i < 7; ++i)
        click("pclasse", 1);
    QVERIFY(list());
    QCOMPARE(panel->text(), QStringLiteral("the first 0 permutations"));
    const QRect area(0, ClientHeight / 4, m_window->width(), ClientHeight / 2);
    QVERIFY(!anyPixel(picture(), area, isNotBlack));
}

// Choices changed between the press and the listing's tick wait for the
// next press.
void TestCombinator::listingUsesTheChoicesOfItsStart()
{
    open();
    QTest::mouseClick(part<QToolButton>("aggiorna"), Qt::LeftButton);
    pick("tipo", 1);
    pick("telementi", 2);
    QVERIFY(QTest::qWaitFor([] { return QApplication::overrideCursor() == nullptr; }));
    const ListingGeometry places = geometry(2);
    const QImage shot = picture();
    for (int slot = 1; slot <= 6; ++slot) {
        const Point at = places.entryTopLeft(slot);
        QVERIFY(anyPixel(shot, QRect(at.x, at.y, 2 * places.qw, places.textHeight), isYellow));
    }
    const Point seventh = places.entryTopLeft(7);
    QVERIFY(!anyPixel(shot, QRect(seventh.x, seventh.y, 2 * places.qw, places.textHeight), isNotBlack));
    QVERIFY(part<QLabel>("Panel1")->isHidden());
}

void TestCombinator::entriesAreYellowInTheirCells_data()
{
    QTest::addColumn<int>("elements");
    QTest::newRow("letters") << 0;
    QTest::newRow("numbers") << 1;
}

// Simple arrangements of 3 in class 2: six entries, all in row 0.
void TestCombinator::entriesAreYellowInTheirCells()
{
    QFETCH(int, elements);
    open();
    pick("telementi", elements);
    QVERIFY(list());
    const ListingGeometry places = geometry(2);
    QVERIFY(places.entriesPerRow >= 6);
    const QImage shot = picture();
    for (int slot = 1; slot <= 6; ++slot) {
        const Point at = places.entryTopLeft(slot);
        QCOMPARE(at.y, ClientHeight / 4 + places.lineHeight);
        const QRect cell(at.x, at.y, 2 * places.qw, places.textHeight);
        QVERIFY2(anyPixel(shot, cell, isYellow), qPrintable(QString::number(slot)));
        const QRect gap(at.x + 2 * places.qw + 2, at.y, 2 * places.qw - 4, places.textHeight);
        QVERIFY(!anyPixel(shot, gap, isNotBlack));
    }
    const Point next = places.entryTopLeft(7);
    QVERIFY(!anyPixel(shot, QRect(next.x, next.y, 4 * places.qw, 2 * places.lineHeight), isNotBlack));
}

// Combinations of 3 colours in class 2: AB AC BC as pairs of circles.
void TestCombinator::coloursAreCircles()
{
    open();
    pick("tipo", 4);
    pick("telementi", 2);
    QVERIFY(list());
    const ListingGeometry places = geometry(2);
    const QImage shot = picture();
    const QColor white(255, 255, 255), yellow(255, 255, 0), fuchsia(255, 0, 255);
    const QList<QList<QColor>> expected {{white, yellow}, {white, fuchsia}, {yellow, fuchsia}};
    for (int slot = 1; slot <= 3; ++slot) {
        for (int b = 1; b <= 2; ++b) {
            const Rect mark = places.markRect(slot, b);
            const QPoint centre(mark.x + mark.width / 2, mark.y + mark.height / 2);
            QCOMPARE(QColor(shot.pixel(centre)), expected[slot - 1][b - 1]);
            // Round: the corners of the mark's square stay black.
            QCOMPARE(shot.pixel(mark.x, mark.y) & 0xFFFFFF, 0u);
        }
    }
    const Rect fourth = places.markRect(4, 1);
    QCOMPARE(shot.pixel(fourth.x + fourth.width / 2, fourth.y + fourth.height / 2) & 0xFFFFFF, 0u);
}

void TestCombinator::listingSurvivesRepaintAndResize()
{
    open();
    QVERIFY(list());
    const ListingGeometry places = geometry(2);
    const Point first = places.entryTopLeft(1);
    const QRect cell(first.x, first.y, 2 * places.qw, places.textHeight);
    m_window->hide();
    m_window->show();
    m_window->repaint();
    QVERIFY(anyPixel(picture(), cell, isYellow));
    m_window->resize(ClientWidth + 100, ClientHeight + 100);
    const QImage larger = picture();
    QVERIFY(anyPixel(larger, cell, isYellow));
    QVERIFY(!anyPixel(larger, QRect(ClientWidth, ClientHeight / 2, 100, 100), isNotBlack));
    QCOMPARE(part<QFrame>("barrastato")->geometry().bottom() + 1, ClientHeight + 100);
}

void TestCombinator::waitCursorLastsUntilTheListingEnds()
{
    open();
    QTest::mouseClick(part<QToolButton>("aggiorna"), Qt::LeftButton);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QVERIFY(QTest::qWaitFor([] { return QApplication::overrideCursor() == nullptr; }));
    QVERIFY(!part<QTimer>("Timer1")->isActive());

    QTest::mouseClick(part<QToolButton>("aggiorna"), Qt::LeftButton);
    delete m_window;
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
    const QString file = m_dir.filePath(QStringLiteral("help.hlp"));
    QFile help(file);
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.write(R"(<section id="contents" title="Index"><p>x</p></section>
<section id="groupings" context="701" title="Groupings"><p>y</p></section>)");
    help.close();
    m_host->help().setFile(file, m_host->language);
    Tcombina &window = open();
    if (byKey) {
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
    viewer->close();
}

void TestCombinator::hintsSwitchFromThePopupMenu()
{
    m_host->hints = false;
    open();
    auto *menu = part<QMenu>("PopupMenu1");
    auto *mostra = part<QAction>("mostra");
    QCOMPARE(menu->actions(), QList<QAction *> {mostra});
    QCOMPARE(mostra->text(), QStringLiteral("mostra suggerimenti"));
    QVERIFY(!mostra->isChecked());
    auto *tipo = part<QComboBox>("tipo");
    const auto askForTip = [tipo] {
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), tipo->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(tipo, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(askForTip(), QString());

    auto *bar = part<QWidget>("barrasotto");
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(600, 10), bar->mapToGlobal(QPoint(600, 10)));
    QApplication::sendEvent(bar, &request);
    QVERIFY(menu->isVisible());
    menu->hide();
    mostra->trigger();
    QVERIFY(mostra->isChecked());
    QCOMPARE(askForTip(), QStringLiteral("tipo"));
    QVERIFY(!m_host->hints);
}

void TestCombinator::closingTellsTheFrame()
{
    open();
    QVERIFY(m_window->close());
    QTRY_VERIFY(!m_window);
    QVERIFY(m_host->childClosed[0]);
    QCOMPARE(m_host->showRequests, 1);
}

void TestCombinator::examplesMenuOpensOneWindow()
{
    FrameFixture fixture;
    std::unique_ptr<Tmatematica> frame = fixture.createFrame();
    QVERIFY(frame);
    frame->Esempi1Click();
    frame->Esempi1Click();
    auto *area = frame->findChild<QMdiArea *>();
    QCOMPARE(area->subWindowList().size(), 1);
    QMdiSubWindow *sub = area->subWindowList().first();
    auto *window = qobject_cast<Tcombina *>(sub->widget());
    QVERIFY(window);
    QCOMPARE(sub->geometry(), QRect(0, 0, frame->metrics().ChildWidth, frame->metrics().ChildHeight));
    QVERIFY(!(sub->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(sub->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(window->findChild<QToolButton *>(QStringLiteral("aggiorna"))->cursor().shape(),
             frame->handCursor().shape());
}

QTEST_MAIN(TestCombinator)
#include "tst_combinator.moc"
