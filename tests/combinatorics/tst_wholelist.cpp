// The whole list of a listing in the combinatorics window: its pages, the
// marked entry with the reason for its place, Go to, and what screen readers
// learn of the listing area.

#include "combinatorics/combinatoricswindow.h"
#include "listing/explanationpanel.h"
#include "listing/listingview.h"
#include "support/combinatorwindow.h"
#include "support/elementsets.h"
#include "support/gotorefusal.h"
#include "support/listingpixels.h"
#include "support/modalanswerer.h"
#include "support/testenvironment.h"
#include "support/testhost.h"
#include "support/widgetparts.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

using namespace ListingPixels;

namespace {

// Class 9 takes cells of 10 units: 126 / 19 = 6 entries a row, 13 rows, 78
// entries a page. Classes 1 to 3 take cells of 4: 18 a row.
constexpr Cells ClassNine {10, 6};
// Used for the combination listings of class 3 and class 1 below.
constexpr Cells ClassThree {4, 18};

// The arrangement with repetition of 6 letters in class 9 at a position:
// position - 1 written in base 6 with A for the digit 0.
QString baseSix(qint64 position)
{
    // Nine places, all starting as A, the digit 0.
    QString letters(9, QLatin1Char('A'));
    qint64 rest = position - 1;
    // Fills from the last place: position 79 leaves 78 = 2·36 + 1·6 + 0, which gives AAAAAACBA,
    // the first entry of the second page.
    for (int i = 8; i >= 0; --i, rest /= 6)
        letters[i] = QLatin1Char(char('A' + rest % 6));
    return letters;
}

} // namespace

// init and cleanup run around every test slot, so each test builds its own host and window.
class TestWholeList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pageKeysTurnThePages_data();
    void pageKeysTurnThePages();
    void pagesAreDrawnAsTheListingIs_data();
    void pagesAreDrawnAsTheListingIs();
    void aListThatFitsHasNoPages();
    void aNewPressGoesBackToTheListing();
    void statusTextGroupsTheCountTheReadersWay_data();
    void statusTextGroupsTheCountTheReadersWay();
    void aClickMarksAndExplains();
    void explanationSpeaksTheReadersLanguage_data();
    void explanationSpeaksTheReadersLanguage();
    void explanationCoversNoneOfTheListing();
    void arrowsMoveTheMarkAcrossPages_data();
    void arrowsMoveTheMarkAcrossPages();
    void escapeHidesTheExplanation();
    void goTo_data();
    void goTo();
    void goToRefusesWhatBreaksARule_data();
    void goToRefusesWhatBreaksARule();
    void goToWithNoRoomExplainsAlone();
    void contextMenuOffersTheCommands();
    void screenReadersReadTheEntries();
    void screenReadersHearColoursByName();

private:
    // Replaces any earlier window with a new one built from m_host, so changes made to m_host must
    // come before it.
    CombinatoricsWindow &open();
    template <typename T>
    T *part(const char *name) const { return m_window->part<T>(name); }
    CombinatoricsWindow *window() const { return m_window->window(); }
    void openLargestList();
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString status() const;
    ListingView *view() const;
    QImage listingPixels() const;

    TestEnvironment m_environment;
    // Made anew in init, so a language or size set by one test is gone in the next.
    std::unique_ptr<TestHost> m_host;
    // Declared after m_host, so it is destroyed first.
    std::unique_ptr<CombinatorWindow> m_window;
};

void TestWholeList::init()
{
    m_host = std::make_unique<TestHost>();
}

void TestWholeList::cleanup()
{
    m_window.reset();
}

CombinatoricsWindow &TestWholeList::open()
{
    m_window = std::make_unique<CombinatorWindow>(*m_host);
    return *m_window->window();
}

// Arrangements with repetition of 6 letters in class 9: 10,077,696 of them,
// 78 a page.
void TestWholeList::openLargestList()
{
    open();
    m_window->pick("tipo", 1);
    m_window->step("pelementi", 3);
    m_window->step("pclasse", 7);
    // list() reports whether the listing was produced.
    QVERIFY(m_window->list());
}

// The keys go to the window, wherever the focus is in it.
void TestWholeList::press(int key, Qt::KeyboardModifiers modifiers)
{
    // A focus widget outside this window is passed over, and the key goes to the window.
    QWidget *target = QApplication::focusWidget();
    // key is a Qt key code, with the modifiers apart.
    QTest::keyClick(target && window()->isAncestorOf(target) ? target : window(), Qt::Key(key), modifiers);
}

QString TestWholeList::status() const
{
    auto *panel = part<QLabel>("Panel1");
    // A hidden panel reads as an empty string, so "no status" compares equal to QString().
    return panel->isHidden() ? QString() : panel->text();
}

ListingView *TestWholeList::view() const
{
    return part<ListingView>("listingView");
}

// The listing area above the status bar.
QImage TestWholeList::listingPixels() const
{
    // Height is ClientHeight − ListingAreaTop − StatusBarHeight, so the status text stays out of
    // the pixel comparisons.
    return window()
        ->grab(QRect(0, ListingAreaTop, ClientWidth, ClientHeight - ListingAreaTop - m_host->sizes.StatusBarHeight))
        .toImage();
}

void TestWholeList::pageKeysTurnThePages_data()
{
    // Each int is a key code with its modifier bits or-ed in, split apart again by
    // pageKeysTurnThePages.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("status");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<int>("entries");
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("Page Down: the second page") << QList<int> {Qt::Key_PageDown} << "entries 79–156 of 10,077,696"
                                                << qint64(79) << 78;
    // 10,077,696 = 129,201 · 78 + 18: 129,201 full pages end at 10,077,678, and the last page
    // holds 18 entries from 10,077,679.
    QTest::newRow("Ctrl+End: the last page, 18 entries")
        << QList<int> {ctrl | Qt::Key_End} << "entries 10,077,679–10,077,696 of 10,077,696" << qint64(10077679) << 18;
    // The page before the last ends at 10,077,678 and starts 77 earlier, at 10,077,601.
    QTest::newRow("Page Up from the last page")
        << QList<int> {ctrl | Qt::Key_End, Qt::Key_PageUp} << "entries 10,077,601–10,077,678 of 10,077,696"
        << qint64(10077601) << 78;
    QTest::newRow("Ctrl+Home: the first page again")
        << QList<int> {Qt::Key_PageDown, Qt::Key_PageDown, ctrl | Qt::Key_Home} << "entries 1–78 of 10,077,696"
        << qint64(1) << 78;
    QTest::newRow("Page Up on the first page does nothing")
        << QList<int> {Qt::Key_PageUp} << "the first 78 permutations" << qint64(1) << 78;
    QTest::newRow("Page Down on the last page does nothing")
        << QList<int> {ctrl | Qt::Key_End, Qt::Key_PageDown} << "entries 10,077,679–10,077,696 of 10,077,696"
        << qint64(10077679) << 18;
}

// Each page lists its entries from its first position on, in the listing's
// order: the entry in slot s of a page is the grouping at first + s - 1.
void TestWholeList::pageKeysTurnThePages()
{
    QFETCH(QList<int>, keys);
    QFETCH(qint64, first);
    QFETCH(int, entries);
    openLargestList();
    for (const int key : keys)
        press(key & ~int(Qt::KeyboardModifierMask), Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
    QTEST(status(), "status");
    QCOMPARE(view()->entryCount(), entries);
    // Slots 1, the middle and the last: 1, 39 and 78 on a full page, 1, 9 and 18 on the last.
    for (int slot : {1, entries / 2, entries})
        QCOMPARE(view()->entryText(slot), baseSix(first + slot - 1));

    const QImage shot = window()->grab().toImage();
    // The last entry of the page has yellow pixels.
    QVERIFY(anyPixel(shot, QRect(entryTopLeft(entries, ClassNine), QSize(9 * ListingQ, ListingTextHeight)), isYellow));
    if (entries < 78) {
        // On a short page, the slot after the last entry holds no yellow, so nothing past the
        // page's entries is drawn.
        const QRect after(entryTopLeft(entries + 1, ClassNine), QSize(9 * ListingQ, ListingTextHeight));
        QVERIFY(!anyPixel(shot, after, isYellow));
    }
}

void TestWholeList::pagesAreDrawnAsTheListingIs_data()
{
    // addElementSetRows gives the rows and the elements column fetched below.
    addElementSetRows();
}

// A page is laid out and drawn as the listing is: the first page drawn
// again from its positions is the listing, pixel for pixel. Arrangements
// with repetition of 6 in class 3: 216, of which the listing shows 190.
void TestWholeList::pagesAreDrawnAsTheListingIs()
{
    QFETCH(int, elements);
    open();
    m_window->pick("tipo", 1);
    m_window->pick("telementi", elements);
    m_window->step("pelementi", 3);
    m_window->step("pclasse", 1);
    QVERIFY(m_window->list());
    // 190 of the 216 entries fit, so the second page holds 26, from 191 to 216.
    QCOMPARE(view()->entryCount(), 190);
    const QImage listing = listingPixels();
    press(Qt::Key_PageDown);
    QCOMPARE(status(), QStringLiteral("entries 191–216 of 216"));
    // Page two has to look different, or the comparison after Page Up would prove nothing.
    QVERIFY(listingPixels() != listing);
    press(Qt::Key_PageUp);
    // After Page Up the status takes the "entries" form, unlike the first listing's text;
    // listingPixels leaves the status bar out, so only the entries are compared.
    QCOMPARE(status(), QStringLiteral("entries 1–190 of 216"));
    QCOMPARE(listingPixels(), listing);
}

// Six combinations fit the first page: the page keys leave it alone.
void TestWholeList::aListThatFitsHasNoPages()
{
    open();
    m_window->pick("tipo", 4);
    m_window->step("pelementi", 1);
    QVERIFY(m_window->list());
    const QImage listing = listingPixels();
    // A page command triggered by its action and one by a key, both on a list with no second page.
    part<QAction>("nextPage")->trigger();
    press(Qt::Key_End, Qt::ControlModifier);
    QVERIFY(!part<QAction>("nextPage")->isEnabled());
    QVERIFY(!part<QAction>("lastPage")->isEnabled());
    // The status is empty: the panel is hidden or its text is blank.
    QCOMPARE(status(), QString());
    QCOMPARE(view()->entryCount(), 6);
    QCOMPARE(listingPixels(), listing);
}

void TestWholeList::aNewPressGoesBackToTheListing()
{
    openLargestList();
    const QImage listing = listingPixels();
    press(Qt::Key_PageDown);
    // Clicking entry 4 on page two shows the explanation, so that the new list() below has
    // something to clear.
    QTest::mouseClick(view(), Qt::LeftButton, {}, entryMiddle(4, ClassNine, 9) - view()->pos());
    QVERIFY(part<ExplanationPanel>("explanationPanel")->isVisible());
    // Listing again takes the list back to its first page, with no mark and no explanation.
    QVERIFY(m_window->list());
    QCOMPARE(status(), QStringLiteral("the first 78 permutations"));
    QVERIFY(!part<ExplanationPanel>("explanationPanel")->isVisible());
    // 0 means that no entry is marked.
    QCOMPARE(view()->marked(), 0);
    QCOMPARE(view()->entryText(1), QStringLiteral("AAAAAAAAA"));
    QCOMPARE(listingPixels(), listing);
    // And the pages start again from the first.
    press(Qt::Key_PageDown);
    QCOMPARE(status(), QStringLiteral("entries 79–156 of 10,077,696"));
}

void TestWholeList::statusTextGroupsTheCountTheReadersWay_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("status");
    // Each language groups the count its own way: commas, points, or narrow no-break spaces in
    // French, which also writes "à" and "sur".
    QTest::newRow("English") << int(Language::English) << "entries 79–156 of 10,077,696";
    QTest::newRow("Italian") << int(Language::Italian) << "raggruppamenti 79–156 di 10.077.696";
    QTest::newRow("French") << int(Language::French) << QStringLiteral("groupements 79 à 156 sur 10\u202F077\u202F696");
    QTest::newRow("a loaded language reads English") << int(Language::Loaded) << "entries 79–156 of 10,077,696";
}

void TestWholeList::statusTextGroupsTheCountTheReadersWay()
{
    QFETCH(int, language);
    // Set before the window is built from the host.
    m_host->language = std::uint8_t(language);
    openLargestList();
    press(Qt::Key_PageDown);
    QTEST(status(), "status");
}

// Combinations of 6 letters in class 3: BDF is the 15th of 20, in slot 15.
void TestWholeList::aClickMarksAndExplains()
{
    open();
    m_window->pick("tipo", 4);
    m_window->step("pelementi", 3);
    m_window->step("pclasse", 1);
    QVERIFY(m_window->list());
    // The click point is shifted by the view's position into the view's own coordinates, as in
    // every click below.
    const QPoint bdf = entryMiddle(15, ClassThree, 3);
    QTest::mouseClick(view(), Qt::LeftButton, {}, bdf - view()->pos());
    QCOMPARE(view()->marked(), 15);
    auto *panel = part<ExplanationPanel>("explanationPanel");
    QVERIFY(panel->isVisible());
    QStringList lines;
    // simplified() makes the comparison ignore how the panel spaces and pads its lines.
    for (const QString &line : panel->toPlainText().split(QLatin1Char('\n')))
        lines.append(line.simplified());
    // C(5,2) = 10 combinations start with A, 3 start with BC (BCD, BCE, BCF), then BDE: 14 before
    // BDF, which is number 15 of C(6,3) = 20.
    const QStringList expected {
        "A _ _: 10 before it",
        "B C _: 3 before it",
        "B D E: 1 before it",
        "so BDF is number 15 of 20",
        "",
        "BDF stands for 3! = 6 arrangements, one for each order of its elements:",
        "BDF BFD DBF DFB FBD FDB",
        "so there are 6 times as many arrangements as combinations",
    };
    QCOMPARE(lines, expected);

    // A white frame 3 pixels left of the entry's text, none around the others.
    const QImage shot = window()->grab().toImage();
    const QPoint corner = entryTopLeft(15, ClassThree);
    // 3 pixels left of slot 15 and 8 down from its top lies the white frame; the same point beside
    // slot 14 stays black.
    QCOMPARE(QColor(shot.pixel(corner + QPoint(-3, 8))), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(entryTopLeft(14, ClassThree) + QPoint(-3, 8))), QColor(Qt::black));
}

void TestWholeList::explanationSpeaksTheReadersLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("classSteps");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("Italian, BDF") << int(Language::Italian) << 1 << 15
                                  << QStringList {"A _ _: 10 prima di esso", "B C _: 3 prima di esso",
                                                  "B D E: 1 prima di esso", "quindi BDF è il numero 15 di 20", "",
                                                  "BDF rappresenta 3! = 6 disposizioni, una per ogni ordine dei suoi elementi:",
                                                  "BDF BFD DBF DFB FBD FDB",
                                                  "quindi le disposizioni sono 6 volte le combinazioni"};
    // DEF is last: 10 start with A, 6 with B and 3 with C, 19 in all, so it is number 20.
    QTest::newRow("French, DEF") << int(Language::French) << 1 << 20
                                 << QStringList {"de A _ _ à C _ _ : 10 + 6 + 3 = 19 avant lui",
                                                 "donc DEF est le numéro 20 sur 20", "",
                                                 "DEF représente 3! = 6 arrangements, un pour chaque ordre de ses éléments :",
                                                 "DEF DFE EDF EFD FDE FED",
                                                 "donc il y a 6 fois plus d'arrangements que de combinaisons"};
    // One element stands for one arrangement, and there is nothing to divide.
    QTest::newRow("English, class 1") << int(Language::English) << -1 << 1
                                      << QStringList {"nothing comes before A: it is number 1 of 6", "",
                                                      "A stands for 1! = 1 arrangement, one for each order of its elements:",
                                                      "A"};
}

// Combinations of 6 letters, in class 3 or 1.
void TestWholeList::explanationSpeaksTheReadersLanguage()
{
    QFETCH(int, language);
    QFETCH(int, classSteps);
    QFETCH(int, slot);
    m_host->language = std::uint8_t(language);
    open();
    m_window->pick("tipo", 4);
    m_window->step("pelementi", 3);
    // A negative count steps the class control back; the class 1 row uses -1.
    m_window->step("pclasse", classSteps);
    QVERIFY(m_window->list());
    QTest::mouseClick(view(), Qt::LeftButton, {}, entryMiddle(slot, ClassThree, 1) - view()->pos());
    QStringList lines;
    for (const QString &line : part<ExplanationPanel>("explanationPanel")->toPlainText().split(QLatin1Char('\n')))
        lines.append(line.simplified());
    QTEST(lines, "lines");
}

void TestWholeList::explanationCoversNoneOfTheListing()
{
    openLargestList();
    press(Qt::Key_End, Qt::ControlModifier);
    // Slot 18 of the last page is the last entry, FFFFFFFFF.
    QTest::mouseClick(view(), Qt::LeftButton, {}, entryMiddle(18, ClassNine, 9) - view()->pos());
    auto *panel = part<ExplanationPanel>("explanationPanel");
    QVERIFY(panel->isVisible());
    QVERIFY(panel->toPlainText().contains(QLatin1String("so FFFFFFFFF is number 10,077,696 of 10,077,696")));
    // The panel lies between barrasotto and the listing area, clear of the three labels and inside
    // the client width.
    QVERIFY(panel->geometry().bottom() < ListingAreaTop);
    QVERIFY(panel->geometry().top() >= part<QWidget>("barrasotto")->geometry().bottom());
    for (const char *label : {"Label1", "Label2", "Label3"})
        QVERIFY(!panel->geometry().intersects(part<QLabel>(label)->geometry()));
    QVERIFY(panel->geometry().right() < ClientWidth);
}

void TestWholeList::arrowsMoveTheMarkAcrossPages_data()
{
    QTest::addColumn<bool>("lastPage");
    QTest::addColumn<int>("clickedSlot");
    QTest::addColumn<QList<int>>("arrows");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("markedSlot");
    QTest::addColumn<QString>("marked");
    const QString firstPage = QStringLiteral("the first 78 permutations");
    QTest::newRow("right along a row") << false << 1 << QList<int> {Qt::Key_Right} << firstPage << 2 << "AAAAAAAAB";
    // With 6 entries a row, two steps down from slot 2 reach slot 14, position 14, whose remainder
    // 13 = 2·6 + 1 reads AAAAAAACB.
    QTest::newRow("down a row") << false << 2 << QList<int> {Qt::Key_Down, Qt::Key_Down} << firstPage << 14
                                << "AAAAAAACB";
    // Slot 78 is the page's last entry; one step right lands on position 79, slot 1 of the next
    // page.
    QTest::newRow("right from the page's last entry to the next page")
        << false << 78 << QList<int> {Qt::Key_Right} << "entries 79–156 of 10,077,696" << 1 << "AAAAAACBA";
    // Slot 75 lies in the last row (73–78), third column; Down goes to the third slot of the next
    // page, position 81 = AAAAAACBC.
    QTest::newRow("down from the last row to the next page's first")
        << false << 75 << QList<int> {Qt::Key_Down} << "entries 79–156 of 10,077,696" << 3 << "AAAAAACBC";
    QTest::newRow("left stays on the first entry") << false << 1 << QList<int> {Qt::Key_Left} << firstPage << 1
                                                   << "AAAAAAAAA";
    // Up from slot 1 of the last page lands in the last row of the page before, slot 73, position
    // 10,077,673 = FFFFFFFCA.
    QTest::newRow("up from the last page to the one before")
        << true << 1 << QList<int> {Qt::Key_Up} << "entries 10,077,601–10,077,678 of 10,077,696" << 73
        << "FFFFFFFCA";
    // Left goes back one page and Right returns to position 10,077,679, FFFFFFFDA.
    QTest::newRow("left and right across the pages and back")
        << true << 1 << QList<int> {Qt::Key_Left, Qt::Key_Right} << "entries 10,077,679–10,077,696 of 10,077,696" << 1
        << "FFFFFFFDA";
}

void TestWholeList::arrowsMoveTheMarkAcrossPages()
{
    QFETCH(bool, lastPage);
    QFETCH(int, clickedSlot);
    QFETCH(QList<int>, arrows);
    QFETCH(int, markedSlot);
    QFETCH(QString, marked);
    openLargestList();
    if (lastPage)
        press(Qt::Key_End, Qt::ControlModifier);
    QTest::mouseClick(view(), Qt::LeftButton, {}, entryMiddle(clickedSlot, ClassNine, 9) - view()->pos());
    // The click gives the view focus, so the arrows are sent straight to it.
    QVERIFY(view()->hasFocus());
    for (const int arrow : arrows)
        QTest::keyClick(view(), Qt::Key(arrow));
    QTEST(status(), "status");
    QCOMPARE(view()->marked(), markedSlot);
    QCOMPARE(view()->entryText(markedSlot), marked);
    const QString explanation = part<ExplanationPanel>("explanationPanel")->toPlainText();
    // The explanation follows the mark to its new entry.
    QVERIFY2(explanation.contains(marked), qPrintable(explanation));
}

void TestWholeList::escapeHidesTheExplanation()
{
    openLargestList();
    QTest::mouseClick(view(), Qt::LeftButton, {}, entryMiddle(5, ClassNine, 9) - view()->pos());
    QVERIFY(part<ExplanationPanel>("explanationPanel")->isVisible());
    QTest::keyClick(view(), Qt::Key_Escape);
    QVERIFY(!part<ExplanationPanel>("explanationPanel")->isVisible());
    QCOMPARE(view()->marked(), 0);
    // The arrows start again from the page's first entry.
    QTest::keyClick(view(), Qt::Key_Right);
    // With no mark, Right starts from the page's first entry.
    QCOMPARE(view()->marked(), 1);
}

void TestWholeList::goTo_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("nSteps");
    QTest::addColumn<int>("classSteps");
    QTest::addColumn<QString>("typed");
    // Which reading to choose before typing; none to leave it to the text.
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("markedSlot");
    QTest::addColumn<QString>("conclusion");
    const QString lastButOne = QStringLiteral("entries 10,077,601–10,077,678 of 10,077,696");
    const QString largest = QStringLiteral("so FFFFFFEEC is number 10,077,651 of 10,077,696");
    // Position 10,077,651 lies on the page starting at 10,077,601, in slot 51; its remainder is 45
    // less than FFFFFFFFF's, which gives FFFFFFEEC.
    QTest::newRow("a position") << 1 << 0 << 3 << 7 << "10077651" << "" << lastButOne << 51 << largest;
    QTest::newRow("a position grouped the reader's way") << 1 << 0 << 3 << 7 << "10,077,651" << "" << lastButOne
                                                         << 51 << largest;
    QTest::newRow("a grouping") << 1 << 0 << 3 << 7 << "FFFFFFEEC" << "" << lastButOne << 51 << largest;
    QTest::newRow("a grouping in small letters") << 1 << 0 << 3 << 7 << "ffffffeec" << "" << lastButOne << 51
                                                 << largest;
    // Position 7 is on the first page, so the page and its status stay and only slot 7 is marked.
    QTest::newRow("a grouping on the page shown keeps the listing")
        << 1 << 0 << 3 << 7 << "AAAAAAABA" << "" << "the first 78 permutations" << 7
        << "so AAAAAAABA is number 7 of 10,077,696";
    // Among numbers, "246" fits either reading, so the radio button named here picks one; read as
    // a grouping it is number 15, like BDF.
    QTest::newRow("digits read as a grouping") << 4 << 1 << 3 << 1 << "246" << "byGrouping" << "" << 15
                                               << "so 246 is number 15 of 20";
    // Position 15 is the same entry; the status is empty, as for a list that fits one page.
    QTest::newRow("digits read as a position") << 4 << 1 << 3 << 1 << "15" << "byPosition" << "" << 15
                                               << "so 246 is number 15 of 20";
    // Y, G and R are colours 2, 4 and 6, the same entry 15.
    QTest::newRow("colours by their initials") << 4 << 2 << 3 << 1 << "YGR" << "" << "" << 15
                                               << "so yellow green red is number 15 of 20";
    QTest::newRow("colours by their numbers") << 4 << 2 << 3 << 1 << "2 4 6" << "byGrouping" << "" << 15
                                              << "so yellow green red is number 15 of 20";
    // 9! / (2! 2! 2!) orders, of which the first 24 are written out.
    QTest::newRow("a combination with repetition and its many orders")
        << 5 << 0 << 3 << 7 << "AABBCCDEF" << "" << "entries 547–624 of 2,002" << 1
        << "AABBCCDEF stands for 45,360 arrangements with repetition, one for each distinct order of its elements:\n"
           "AABBCCDEF  AABBCCDFE  AABBCCEDF";
    // 24 orders are written out, ending with AABBCFEDC, and 45,360 − 24 = 45,336 are left.
    QTest::newRow("and the count of the orders not written out")
        << 5 << 0 << 3 << 7 << "AABBCCDEF" << "" << "entries 547–624 of 2,002" << 1 << "AABBCFEDC and 45,336 more";
}

// Ctrl+G asks for the entry; the list pages to it, marks it and explains it.
void TestWholeList::goTo()
{
    QFETCH(int, kind);
    QFETCH(int, elements);
    QFETCH(int, nSteps);
    QFETCH(int, classSteps);
    QFETCH(QString, typed);
    QFETCH(QString, reading);
    QFETCH(QString, conclusion);
    open();
    m_window->pick("tipo", kind);
    m_window->pick("telementi", elements);
    m_window->step("pelementi", nSteps);
    m_window->step("pclasse", classSteps);
    QVERIFY(m_window->list());

    QString title;
    // Answers the modal dialog opened by Ctrl+G: records its title, picks the reading if the row
    // names one, types the text and accepts.
    ModalAnswerer answerer([&](QWidget *modal) {
        title = modal->windowTitle();
        if (!reading.isEmpty())
            modal->findChild<QRadioButton *>(reading)->setChecked(true);
        QTest::keyClicks(modal->findChild<QLineEdit *>(QStringLiteral("goToText")), typed);
        static_cast<QDialog *>(modal)->accept();
    });
    press(Qt::Key_G, Qt::ControlModifier);
    // classes names each modal that came up: exactly one, the Go to dialog.
    QCOMPARE(answerer.classes, QStringList {QStringLiteral("GoToDialog")});
    QCOMPARE(title, QStringLiteral("Go to"));
    QTEST(status(), "status");
    QTEST(view()->marked(), "markedSlot");
    // The arrows go on from the entry found once the window is active again.
    QCOMPARE(window()->focusWidget(), view());
    // Screen readers hear colours by their names.
    const QString explanation = part<ExplanationPanel>("explanationPanel")->accessibleDescription();
    QVERIFY2(explanation.contains(conclusion), qPrintable(explanation));
}

void TestWholeList::goToRefusesWhatBreaksARule_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("nSteps");
    QTest::addColumn<int>("classSteps");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("position 0") << 1 << 3 << 7 << "0" << "The positions run from 1 to 10,077,696.";
    QTest::newRow("a position past the count") << 1 << 3 << 7 << "10077697"
                                               << "The positions run from 1 to 10,077,696.";
    QTest::newRow("nothing typed") << 1 << 3 << 7 << "" << "Type a position or a grouping.";
    QTest::newRow("a symbol not of the set") << 1 << 3 << 7 << "ABCDEFABG"
                                             << "“G” is not one of the symbols: use the letters A to F.";
    QTest::newRow("a wrong length") << 1 << 3 << 7 << "ABC" << "A grouping of this kind holds 9 elements, not 3.";
    QTest::newRow("a symbol beyond n") << 4 << 1 << 1 << "ABE"
                                       << "“E” lies beyond the 4 elements: use the letters A to D.";
    QTest::newRow("a repeat where none is allowed") << 4 << 3 << 1 << "BBD"
                                                    << "“B” comes twice, and this kind takes each element at most once.";
    QTest::newRow("a combination out of order") << 4 << 3 << 1 << "DBF"
                                                << "A combination is written with its elements in order: BDF.";
}

// The dialog says which rule the text breaks and stays open; once it is
// cancelled nothing has changed.
void TestWholeList::goToRefusesWhatBreaksARule()
{
    QFETCH(int, kind);
    QFETCH(int, nSteps);
    QFETCH(int, classSteps);
    QFETCH(QString, typed);
    open();
    m_window->pick("tipo", kind);
    m_window->step("pelementi", nSteps);
    m_window->step("pclasse", classSteps);
    QVERIFY(m_window->list());
    const QString before = status();
    // The status and the pixels are taken before the dialog opens, so that anything it changed
    // would show.
    const QImage listing = listingPixels();

    GoToRefusal refusal(typed);
    part<QAction>("goTo")->trigger();
    // stayedOpen and message report what the dialog did with the typed text.
    QVERIFY(refusal.stayedOpen);
    QTEST(refusal.message, "message");
    QCOMPARE(status(), before);
    QCOMPARE(view()->marked(), 0);
    QVERIFY(!part<ExplanationPanel>("explanationPanel")->isVisible());
    QCOMPARE(listingPixels(), listing);
}

// A window 150 pixels wide has no room for an entry of class 9: there are
// no pages, but Go to still explains where the grouping stands, in the
// bevel below the labels.
void TestWholeList::goToWithNoRoomExplainsAlone()
{
    // Set on the host before the window is built from it.
    m_host->sizes.ChildWidth = 150;
    openLargestList();
    // No entry of class 9 fits, so the first page lists none and there is no next page.
    QCOMPARE(status(), QStringLiteral("the first 0 permutations"));
    QVERIFY(!part<QAction>("nextPage")->isEnabled());
    ModalAnswerer answerer([](QWidget *modal) {
        QTest::keyClicks(modal->findChild<QLineEdit *>(QStringLiteral("goToText")), QStringLiteral("FFFFFFFFF"));
        static_cast<QDialog *>(modal)->accept();
    });
    press(Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(answerer.classes.size(), 1);
    QCOMPARE(status(), QStringLiteral("the first 0 permutations"));
    QCOMPARE(view()->marked(), 0);
    auto *panel = part<ExplanationPanel>("explanationPanel");
    QVERIFY(panel->isVisible());
    QVERIFY(panel->toPlainText().contains(QLatin1String("so FFFFFFFFF is number 10,077,696 of 10,077,696")));
    // The panel sits below Label3, above the listing area, within the 150 pixels and more than 100
    // wide.
    QVERIFY(panel->geometry().top() > part<QLabel>("Label3")->geometry().bottom());
    QVERIFY(panel->geometry().bottom() < ListingAreaTop);
    QVERIFY(panel->geometry().right() < 150);
    QVERIFY(panel->width() > 100);
}

// The listing area's own menu, beside the tool bar's hints menu.
void TestWholeList::contextMenuOffersTheCommands()
{
    openLargestList();
    const QPoint third = entryMiddle(3, ClassNine, 9) - view()->pos();
    // A mouse context event sent to slot 3, with its global point mapped from the view.
    QContextMenuEvent request(QContextMenuEvent::Mouse, third, view()->mapToGlobal(third));
    QApplication::sendEvent(view(), &request);
    auto *menu = part<QMenu>("listingMenu");
    QVERIFY(menu->isVisible());
    QStringList items;
    for (const QAction *action : menu->actions())
        items.append(action->isSeparator() ? QStringLiteral("-")
                                           : action->text() + QLatin1Char('\t') + action->shortcut().toString());
    QCOMPARE(items, (QStringList {"Where is it?\t", "Go to…\tCtrl+G", "-", "Next page\tPgDown", "Previous page\tPgUp",
                                  "First page\tCtrl+Home", "Last page\tCtrl+End", "-", "Hide the explanation\tEsc", "-",
                                  "Counting tree\tF7", "-", "&Copy\tCtrl+C", "&Export the whole list...\tCtrl+Shift+S",
                                  "&Save picture...\tCtrl+S", "&Print...\tCtrl+P", "-", "Zoom &in\tCtrl++",
                                  "Zoom &out\tCtrl+-", "&Actual size\tCtrl+0", "-", "Why the formula divides\tF8",
                                  "Forget the order\tShift+F8", "-", "Shapes in the colour marks\t"}));
    QVERIFY(part<QAction>("whereIsIt")->isEnabled());
    // On the first page there is no previous page, and with nothing explained there is nothing to
    // hide.
    QVERIFY(!part<QAction>("previousPage")->isEnabled());
    QVERIFY(!part<QAction>("hideExplanation")->isEnabled());
    menu->hide();

    // "Where is it?" marks the entry under the menu's point: slot 3, AAAAAAAAC, position 3.
    part<QAction>("whereIsIt")->trigger();
    QCOMPARE(view()->marked(), 3);
    QVERIFY(part<ExplanationPanel>("explanationPanel")->toPlainText().contains(
        QLatin1String("so AAAAAAAAC is number 3 of 10,077,696")));
    part<QAction>("nextPage")->trigger();
    QCOMPARE(status(), QStringLiteral("entries 79–156 of 10,077,696"));
    // The mark keeps its slot.
    QCOMPARE(view()->marked(), 3);
    // The hints menu keeps its single action apart from this menu.
    QCOMPARE(part<QMenu>("PopupMenu1")->actions().size(), 1);
}

void TestWholeList::screenReadersReadTheEntries()
{
    openLargestList();
    press(Qt::Key_PageDown);
    QAccessibleInterface *listing = QAccessible::queryAccessibleInterface(view());
    QVERIFY(listing);
    QCOMPARE(listing->role(), QAccessible::List);
    QCOMPARE(listing->text(QAccessible::Name), QStringLiteral("Groupings listed"));
    QCOMPARE(listing->text(QAccessible::Description), QStringLiteral("entries 79–156 of 10,077,696"));
    // Children count from 0: child 0 is slot 1, position 79, and child 77 is position 156; child
    // 78 does not exist.
    QCOMPARE(listing->childCount(), 78);
    QCOMPARE(listing->child(0)->text(QAccessible::Name), QStringLiteral("AAAAAACBA"));
    QCOMPARE(listing->child(77)->role(), QAccessible::ListItem);
    QCOMPARE(listing->child(77)->text(QAccessible::Name), baseSix(156));
    QCOMPARE(listing->indexOfChild(listing->child(5)), 5);
    QVERIFY(!listing->child(78));

    QTest::mouseClick(view(), Qt::LeftButton, {}, entryMiddle(3, ClassNine, 9) - view()->pos());
    // The click on slot 3 selects and focuses child 2.
    QAccessibleInterface *marked = listing->child(2);
    QVERIFY(marked->state().selected);
    QVERIFY(marked->state().focused);
    QVERIFY(!listing->child(1)->state().selected);
    QCOMPARE(listing->focusChild(), marked);
    const QPoint fifth = view()->mapToGlobal(entryMiddle(5, ClassNine, 9) - view()->pos());
    // childAt takes global coordinates: slot 5's middle gives child 4.
    QCOMPARE(listing->childAt(fifth.x(), fifth.y()), listing->child(4));
    QVERIFY(marked->rect().contains(view()->mapToGlobal(entryMiddle(3, ClassNine, 9) - view()->pos())));

    // The entries' interfaces read the page shown.
    press(Qt::Key_PageDown);
    // The interface fetched before the page turned now reads the new page: child 0 is position
    // 157.
    QCOMPARE(listing->child(0)->text(QAccessible::Name), baseSix(157));
}

// Combinations of 6 colours in class 3: the dots on the screen, the names
// for screen readers.
void TestWholeList::screenReadersHearColoursByName()
{
    open();
    m_window->pick("tipo", 4);
    m_window->pick("telementi", 2);
    m_window->step("pelementi", 3);
    m_window->step("pclasse", 1);
    QVERIFY(m_window->list());
    QAccessibleInterface *listing = QAccessible::queryAccessibleInterface(view());
    // The first combination, ABC, named by the colour order white, yellow, fuchsia, …; child 19 is
    // DEF.
    QCOMPARE(listing->child(0)->text(QAccessible::Name), QStringLiteral("white yellow fuchsia"));
    QCOMPARE(listing->child(19)->text(QAccessible::Name), QStringLiteral("green aqua red"));
    QTest::mouseClick(view(), Qt::LeftButton, {}, entryMiddle(20, ClassThree, 3) - view()->pos());
    auto *panel = part<ExplanationPanel>("explanationPanel");
    QVERIFY(panel->accessibleDescription().contains(QLatin1String("so green aqua red is number 20 of 20")));
    // On the screen each colour shows as a dot, U+25CF, while the description names it.
    QVERIFY(panel->toPlainText().contains(QStringLiteral("so \u25CF\u25CF\u25CF is number 20 of 20")));
}

// Builds the QApplication that the widgets, grabs and accessibility calls need.
QTEST_MAIN(TestWholeList)
#include "tst_wholelist.moc"
