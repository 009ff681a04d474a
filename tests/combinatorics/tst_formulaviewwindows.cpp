// The views of why a count divides, in the listing windows: F8 and Shift+F8
// and the listing's context menu, what the listing and its status bar show,
// the bands of the blocks, pages, Go to and Copy in a view, and what screen
// readers hear of a block.

#include "anagrams/anagramwindow.h"
#include "combinatorics/combinatoricswindow.h"
#include "common/picture.h"
#include "listing/countingtreeview.h"
#include "listing/listingbrowser.h"
#include "listing/listingpicture.h"
#include "listing/listingview.h"
#include "support/combinatorwindow.h"
#include "support/modalanswerer.h"
#include "support/shownwindow.h"
#include "support/testenvironment.h"
#include "support/testhost.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

// The first `count` arrangements of the first n letters in class k grouped
// by their letters: the sets in order, each set's orders in order.
QStringList arrangementsBySet(int n, int k, bool repeats, int count)
{
    // Keyed by the word's letters sorted, so the sets come out in alphabetical order of their
    // letters and each set keeps its words in the order they were made; for n 3, k 2 without
    // repeats, AB BA AC CA BC CB.
    std::map<QString, QStringList> blocks;
    // Starts at k copies of A, the first word of the count over all n^k words.
    QString word(k, QLatin1Char('A'));
    while (true) {
        // Each letter must occur just once in the word; this decides whether a word without
        // repeats may be kept.
        const bool distinct = std::all_of(word.begin(), word.end(), [&](QChar c) { return word.count(c) == 1; });
        // With repetition every word is kept; without it, only words whose letters all differ.
        if (repeats || distinct) {
            QString set = word;
            std::sort(set.begin(), set.end());
            blocks[set].append(word);
        }
        // Odometer step: the rightmost places at the last letter, 'A' + n - 1, wrap to A and carry
        // left; for n 3, AC wraps its C and turns its A to B, giving BA.
        int place = k - 1;
        while (place >= 0 && word[place] == QLatin1Char(char('A' + n - 1)))
            word[place--] = QLatin1Char('A');
        // Every place wrapped, so all n^k words have been seen.
        if (place < 0)
            break;
        word[place] = QLatin1Char(char(word[place].toLatin1() + 1));
    }
    QStringList all;
    for (const auto &[set, orders] : blocks)
        all += orders;
    // mid keeps all of them when fewer than count exist.
    return all.mid(0, count);
}

// The view's slots run from 1 to entryCount, so this reads only what the current page shows.
QStringList shownEntries(const ListingView *view)
{
    QStringList entries;
    for (int slot = 1; slot <= view->entryCount(); ++slot)
        entries.append(view->entryText(slot));
    return entries;
}

} // namespace

class TestFormulaViewWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysOpenTheViewsEachListHas_data();
    void keysOpenTheViewsEachListHas();
    void orderForgottenThenFolded();
    void withRepetitionTheViewSaysTheBlocksDiffer();
    void blocksAreBandedAndHeard();
    void aViewIsDrawnOverNothingOfTheList();
    void savedAndPrintedPagesHoldTheBands();
    void pagesAndGoToFollowTheView();
    void copyCarriesTheStarsAndBars();
    void pascalSplitShowsTheTwoParts();
    void aNewListingClosesTheView();
    void contextMenuHoldsTheViews();
    void labelledLettersFoldIntoTheAnagrams();
    void longWordsHaveNoLabelledView();
    void aViewPutsTheCountingTreeAway();

private:
    // Replaces any earlier window, so each call starts a fresh listing on the current host.
    CombinatorWindow &open(Kind kind, int n, int k);
    template <typename T>
    T *part(const char *name) const { return m_window->part<T>(name); }
    CombinatoricsWindow *window() const { return m_window->window(); }
    ListingView *view() const { return part<ListingView>("listingView"); }
    QString kindPanel() const { return part<QLabel>("Panel2")->text(); }
    QString status() const { return part<QLabel>("Panel1")->text(); }
    // A key to the window, and the listing it starts waited for.
    void pressAndWait(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Declared first, so it is built before the host and window and destroyed after them.
    TestEnvironment m_environment;
    // Made anew in init for each test; windows built in open() refer to it.
    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<CombinatorWindow> m_window;
};

void TestFormulaViewWindows::init()
{
    m_host = std::make_unique<TestHost>();
}

void TestFormulaViewWindows::cleanup()
{
    // The window goes here, before the next init replaces the host it was built on.
    m_window.reset();
}

CombinatorWindow &TestFormulaViewWindows::open(Kind kind, int n, int k)
{
    m_window = std::make_unique<CombinatorWindow>(*m_host);
    window()->listGroupings(kind, n, k);
    // open() returns a reference and cannot use QVERIFY's early return, so a listing that never
    // ends aborts the whole run.
    if (!CombinatorWindow::listed())
        qFatal("the listing did not end");
    return *m_window;
}

// A failing QVERIFY here returns only from this helper; the failure is recorded and the calling
// test goes on.
void TestFormulaViewWindows::pressAndWait(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), Qt::Key(key), modifiers);
    QVERIFY(CombinatorWindow::listed());
}

void TestFormulaViewWindows::keysOpenTheViewsEachListHas_data()
{
    // Kind is stored as an int and cast back in the test; regrouped says whether F8 has a view,
    // folded whether Shift+F8 has one once regrouped.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("regrouped");
    QTest::addColumn<bool>("folded");
    QTest::newRow("simple arrangements") << int(Kind::SimpleArrangements) << true << true;
    QTest::newRow("arrangements with repetition") << int(Kind::ArrangementsWithRepetition) << true << true;
    QTest::newRow("permutations") << int(Kind::Permutations) << false << false;
    QTest::newRow("permutations with repetition") << int(Kind::PermutationsWithRepetition) << false << false;
    QTest::newRow("simple combinations") << int(Kind::SimpleCombinations) << true << false;
    QTest::newRow("combinations with repetition") << int(Kind::CombinationsWithRepetition) << true << false;
}

// F8 opens a view where the list has one; Shift+F8 folds it where its
// blocks fold. A key without a view changes nothing.
void TestFormulaViewWindows::keysOpenTheViewsEachListHas()
{
    QFETCH(int, kind);
    QFETCH(bool, regrouped);
    QFETCH(bool, folded);
    // Four letters in class 2 give short lists of every kind, so whole pages compare.
    open(Kind(kind), 4, 2);
    // Kept to prove the list comes back unchanged after the views.
    const QString listed = shownEntries(view()).join(QLatin1Char(' '));
    QCOMPARE(part<QAction>("regroupedView")->isEnabled(), regrouped);
    // Folding is never on offer before the regrouped view is shown.
    QVERIFY(!part<QAction>("foldedView")->isEnabled());
    pressAndWait(Qt::Key_F8);
    // Where the list has no view, F8 leaves the step at List.
    QCOMPARE(window()->viewStep(),
             regrouped ? ListingWindow::ViewStep::Regrouped : ListingWindow::ViewStep::List);
    QCOMPARE(part<QAction>("foldedView")->isEnabled(), folded);
    pressAndWait(Qt::Key_F8, Qt::ShiftModifier);
    // Folded where that fold exists; otherwise the step stays where F8 left it, Regrouped or List.
    QCOMPARE(window()->viewStep(), folded ? ListingWindow::ViewStep::Folded
                                          : (regrouped ? ListingWindow::ViewStep::Regrouped
                                                       : ListingWindow::ViewStep::List));
    // F8 again goes back to the list, whatever step is shown.
    if (regrouped)
        pressAndWait(Qt::Key_F8);
    // Lists without a view never left List, so no key is needed to get back.
    QCOMPARE(window()->viewStep(), ListingWindow::ViewStep::List);
    QCOMPARE(shownEntries(view()).join(QLatin1Char(' ')), listed);
}

// 360 arrangements of 6 in class 4 in 15 blocks of 4! = 24; folded, the 15
// combinations.
void TestFormulaViewWindows::orderForgottenThenFolded()
{
    open(Kind::SimpleArrangements, 6, 4);
    const QString kindName = kindPanel();
    pressAndWait(Qt::Key_F8);
    QCOMPARE(kindPanel(), QStringLiteral("15 sets of 4 elements, 24 orders each"));
    // Only the entries on the first page are compared, against as many from the regrouping made by
    // hand.
    QCOMPARE(shownEntries(view()), arrangementsBySet(6, 4, false, view()->entryCount()));
    pressAndWait(Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(kindPanel(), QStringLiteral("360 ÷ 4! = 15"));
    // The 15 folded entries are the combinations of 6 in class 4, C(6, 4) = 15, in alphabetical
    // order.
    QCOMPARE(shownEntries(view()).join(QLatin1Char(' ')),
             QStringLiteral("ABCD ABCE ABCF ABDE ABDF ABEF ACDE ACDF ACEF ADEF BCDE BCDF BCEF BDEF CDEF"));
    // Unfolded, and back to the list.
    pressAndWait(Qt::Key_F8, Qt::ShiftModifier);
    // Shift+F8 a second time unfolds to the regrouped view, not to the list.
    QCOMPARE(window()->viewStep(), ListingWindow::ViewStep::Regrouped);
    pressAndWait(Qt::Key_F8);
    // Back in the list, the kind panel shows the name it had before the view.
    QCOMPARE(kindPanel(), kindName);
}

void TestFormulaViewWindows::withRepetitionTheViewSaysTheBlocksDiffer()
{
    // 3^3 = 27 words fall into 10 sets, C(5, 3) = 10: AAA has one order, AAB three, ABC 3! = 6.
    open(Kind::ArrangementsWithRepetition, 3, 3);
    pressAndWait(Qt::Key_F8);
    QCOMPARE(kindPanel(),
             QStringLiteral("10 sets of 3 elements, in blocks of different sizes: AAA has 1 order, ABC has 6 orders"));
    // Asking for all 27 means the first page must hold the whole regrouping.
    QCOMPARE(shownEntries(view()), arrangementsBySet(3, 3, true, 27));
    pressAndWait(Qt::Key_F8, Qt::ShiftModifier);
    // Folded, each of the 10 sets is one entry.
    QCOMPARE(view()->entryCount(), 10);
}

// The second block of A B, A C, ... stands on a band; the first on black.
// Screen readers hear each entry's block.
void TestFormulaViewWindows::blocksAreBandedAndHeard()
{
    // 6 arrangements in 3 blocks of 2, so slots 1–2, 3–4 and 5–6 are the blocks.
    open(Kind::SimpleArrangements, 3, 2);
    pressAndWait(Qt::Key_F8);
    QCOMPARE(shownEntries(view()).join(QLatin1Char(' ')), QStringLiteral("AB BA AC CA BC CB"));
    // One grab of the whole window; each corner point is one pixel inside an entry's frame, mapped
    // from the view to the window.
    const QImage pixels = window()->grab().toImage();
    const auto corner = [&](int slot) {
        return pixels.pixelColor(view()->mapTo(window(), view()->entryFrame(slot).topLeft() + QPoint(1, 1)));
    };
    QCOMPARE(corner(1), QColor(Qt::black));
    // Slots 3 and 4 are the second block, on the band; the third block, slot 5, is on black again,
    // so bands alternate.
    QCOMPARE(corner(3), ListingPicture::BandColour);
    QCOMPARE(corner(4), ListingPicture::BandColour);
    QCOMPARE(corner(5), QColor(Qt::black));

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view());
    // Accessible children count from 0, so child 2 is slot 3, the first entry of block 2.
    QCOMPARE(list->child(2)->text(QAccessible::Name), QStringLiteral("AC"));
    QCOMPARE(list->child(2)->text(QAccessible::Description), QStringLiteral("block 2 of 3: 2 orders of A C"));
    // The list's own description ends with the kind panel's words for the view.
    QVERIFY2(list->text(QAccessible::Description).endsWith(QStringLiteral("3 sets of 2 elements, 2 orders each")),
             qPrintable(list->text(QAccessible::Description)));
    // Back in the list, the entries have no block.
    pressAndWait(Qt::Key_F8);
    QCOMPARE(list->child(2)->text(QAccessible::Description), QString());
}

// The view's first page, drawn entry by entry after the list, is the page
// drawn afresh once the pages have turned: nothing of the list's longer
// entries is left between its own.
void TestFormulaViewWindows::aViewIsDrawnOverNothingOfTheList()
{
    open(Kind::SimpleArrangements, 6, 4);
    pressAndWait(Qt::Key_F8);
    // Above the status bar, which says other words after a page turn.
    const QRect entries = view()->geometry().adjusted(0, 0, 0, -m_host->sizes.StatusBarHeight);
    const QImage drawn = window()->grab(entries).toImage();
    // Turning the page away and back redraws the first page from scratch, the reference for the
    // drawing done just after F8.
    QTest::keyClick(window(), Qt::Key_PageDown);
    QTest::keyClick(window(), Qt::Key_PageUp);
    QCOMPARE(window()->grab(entries).toImage(), drawn);
}

// The picture that Save picture and Print take is the view's page, its
// bands with it, at the place the screen shows them.
void TestFormulaViewWindows::savedAndPrintedPagesHoldTheBands()
{
    open(Kind::SimpleArrangements, 3, 2);
    pressAndWait(Qt::Key_F8);
    const Picture page = window()->browser()->pagePicture();
    // Painted at the picture's own size, so its coordinates are the view's own and need no
    // mapping.
    QImage painted(page.size, QImage::Format_RGB32);
    QPainter painter(&painted);
    page.paint(painter);
    // Painting ends before the pixels are read.
    painter.end();
    // Entry frames are used unmapped: the page must put each entry where the view draws it.
    const auto corner = [&](int slot) { return painted.pixelColor(view()->entryFrame(slot).topLeft() + QPoint(1, 1)); };
    QCOMPARE(corner(1), QColor(Qt::black));
    QCOMPARE(corner(3), ListingPicture::BandColour);
}

// 1,296 arrangements with repetition of 6 in class 4: the pages turn
// through the view, and Go to finds an arrangement at its place in it.
void TestFormulaViewWindows::pagesAndGoToFollowTheView()
{
    // 6^4 = 1,296 words in 126 sets of letters, C(9, 4) = 126.
    open(Kind::ArrangementsWithRepetition, 6, 4);
    pressAndWait(Qt::Key_F8);
    // The size of one page, taken from the first page shown.
    const int perPage = view()->entryCount();
    const QStringList expected = arrangementsBySet(6, 4, true, 1296);
    QTest::keyClick(window(), Qt::Key_PageDown);
    // After one PageDown the page shows entries perPage to 2 · perPage − 1 of the regrouped order.
    QCOMPARE(shownEntries(view()), expected.mid(perPage, perPage));

    // The lambda types FDAD into the goToText field of the dialog Ctrl+G opens and accepts it.
    ModalAnswerer answerer([](QWidget *modal) {
        QTest::keyClicks(modal->findChild<QLineEdit *>(QStringLiteral("goToText")), QStringLiteral("FDAD"));
        static_cast<QDialog *>(modal)->accept();
    });
    QTest::keyClick(window(), Qt::Key_G, Qt::ControlModifier);
    // 1-based number of FDAD in the regrouped order.
    const int position = int(expected.indexOf(QStringLiteral("FDAD"))) + 1;
    // The status bar names the first number of the page holding FDAD, with English grouping; with
    // 100 a page and FDAD at 250, that is 201.
    QVERIFY2(status().contains(QLocale(QLocale::English).toString(position / perPage * perPage + 1)),
             qPrintable(status()));
    QCOMPARE(view()->entryText(view()->marked()), QStringLiteral("FDAD"));
    // FDAD's slot on its page; with 100 a page and FDAD at 250, slot 50.
    QCOMPARE(view()->marked(), (position - 1) % perPage + 1);

    // The explanation says where FDAD stands in the view: among the orders
    // of A D D F, counted here from the list regrouped by hand.
    const auto setOf = [](QString word) {
        std::sort(word.begin(), word.end());
        return word;
    };
    const QString set = setOf(QStringLiteral("FDAD"));
    // Blocks are contiguous in expected, so walking back while the set matches finds the 0-based
    // start of FDAD's block.
    qsizetype first = expected.indexOf(QStringLiteral("FDAD"));
    while (first > 0 && setOf(expected.at(first - 1)) == set)
        --first;
    QStringList setsBefore;
    // Distinct sets before that start; their count plus one is FDAD's block number.
    for (qsizetype i = 0; i < first; ++i) {
        if (!setsBefore.contains(setOf(expected.at(i))))
            setsBefore.append(setOf(expected.at(i)));
    }
    // ADDF has a doubled D, so its block holds 4!/2! = 12 orders.
    const auto inSet = std::count_if(expected.begin(), expected.end(),
                                     [&](const QString &word) { return setOf(word) == set; });
    // first is 0-based and position 1-based, so their difference is FDAD's 1-based order within
    // its block; block at index 100, FDAD at index 111, order 12.
    const QString said = QStringLiteral("FDAD is order %1 of the %2 orders of A D D F, in block %3 of 126, "
                                        "number %4 of 1,296.")
                             .arg(position - first)
                             .arg(inSet)
                             .arg(setsBefore.size() + 1)
                             .arg(QLocale(QLocale::English).toString(position));
    const QString explanation = part<QWidget>("explanationPanel")->accessibleDescription();
    QVERIFY2(explanation.contains(said), qPrintable(explanation + QStringLiteral("\n") + said));
}

void TestFormulaViewWindows::copyCarriesTheStarsAndBars()
{
    // C(3 + 2 − 1, 2) = C(4, 2) = 6 combinations with repetition.
    open(Kind::CombinationsWithRepetition, 3, 2);
    pressAndWait(Qt::Key_F8);
    QCOMPARE(kindPanel(), QStringLiteral("C(3 + 2 − 1, 2) = C(4, 2) = 6: 2 stars among 4 places"));
    QTest::keyClick(window(), Qt::Key_C, Qt::ControlModifier);
    // The copy may separate entries by tabs or newlines, so both split it; each entry's stars
    // count each letter, bars part A from B from C: AB is ★|★|, AC ★||★.
    QCOMPARE(QGuiApplication::clipboard()->text().split(QRegularExpression(QStringLiteral("[\t\n]"))),
             QStringList({QStringLiteral("AA ★★||"), QStringLiteral("AB ★|★|"), QStringLiteral("AC ★||★"),
                          QStringLiteral("BB |★★|"), QStringLiteral("BC |★|★"), QStringLiteral("CC ||★★")}));
}

void TestFormulaViewWindows::pascalSplitShowsTheTwoParts()
{
    open(Kind::SimpleCombinations, 4, 2);
    pressAndWait(Qt::Key_F8);
    // Pascal's rule: first the 3 that hold D (C(3, 1)), then the 3 without it (C(3, 2)).
    QCOMPARE(shownEntries(view()).join(QLatin1Char(' ')), QStringLiteral("AD BD CD AB AC BC"));
    QCOMPARE(kindPanel(), QStringLiteral("C(4, 2) = C(3, 1) + C(3, 2) = 3 + 3 = 6; row 4 adds up to 2^4 = 16 subsets"));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view());
    // Child 3 is slot 4, AB, the first entry of the second block.
    QCOMPARE(list->child(3)->text(QAccessible::Description), QStringLiteral("block 2 of 2: 3 that leave D out"));
}

void TestFormulaViewWindows::aNewListingClosesTheView()
{
    open(Kind::SimpleArrangements, 3, 2);
    const QString kindName = kindPanel();
    pressAndWait(Qt::Key_F8);
    // A new listing with another n, made without a key, while the view is shown.
    window()->listGroupings(Kind::SimpleArrangements, 4, 2);
    QVERIFY(CombinatorWindow::listed());
    QCOMPARE(window()->viewStep(), ListingWindow::ViewStep::List);
    QCOMPARE(kindPanel(), kindName);
    // The regrouped action is checkable and must be unchecked with the view closed.
    QVERIFY(!part<QAction>("regroupedView")->isChecked());
}

void TestFormulaViewWindows::contextMenuHoldsTheViews()
{
    open(Kind::SimpleArrangements, 3, 2);
    // Both views must be reachable from the listing's context menu with the same keys as the
    // window.
    const QList<QAction *> actions = part<QMenu>("listingMenu")->actions();
    QVERIFY(actions.contains(part<QAction>("regroupedView")));
    QVERIFY(actions.contains(part<QAction>("foldedView")));
    QCOMPARE(part<QAction>("regroupedView")->shortcut(), QKeySequence(Qt::Key_F8));
    QCOMPARE(part<QAction>("foldedView")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F8));
    // Triggering the action does what F8 does.
    part<QAction>("regroupedView")->trigger();
    QVERIFY(CombinatorWindow::listed());
    QCOMPARE(window()->viewStep(), ListingWindow::ViewStep::Regrouped);
}

void TestFormulaViewWindows::labelledLettersFoldIntoTheAnagrams()
{
    // BANANA has 6 letters, three A and two N: 6! = 720 labelled orders, 720/(3! · 2!) = 60
    // anagrams.
    ShownWindow<AnagramWindow> anagrams(m_host->language, *m_host);
    anagrams.window()->listWord(QStringLiteral("BANANA"));
    QVERIFY(listingEnded());
    auto *listing = anagrams.part<ListingView>("listingView");
    QTest::keyClick(anagrams.window(), Qt::Key_F8);
    QVERIFY(listingEnded());
    QCOMPARE(anagrams.part<QLabel>("kindPanel")->text(),
             QStringLiteral("6! = 720 labelled orders in 60 blocks of 3! · 2! = 12"));
    // Entries 1 to 12 are the 3! · 2! labellings of AAABNN; the second swaps only the N labels.
    QCOMPARE(listing->entryText(1), QStringLiteral("A₁A₂A₃BN₁N₂"));
    QCOMPARE(anagrams.part<QLabel>("shownPanel")->text(),
             QStringLiteral("the first %1 labelled orders").arg(listing->entryCount()));
    QCOMPARE(listing->entryText(2), QStringLiteral("A₁A₂A₃BN₂N₁"));
    // The second block, AAANBN.
    QCOMPARE(listing->entryText(13), QStringLiteral("A₁A₂A₃N₁BN₂"));
    // Child 12 is entry 13, the first of block 2.
    QCOMPARE(QAccessible::queryAccessibleInterface(listing)->child(12)->text(QAccessible::Description),
             QStringLiteral("block 2 of 60: 12 labelled orders of A A A N B N"));
    QCOMPARE(anagrams.part<QAction>("foldedView")->text(), QStringLiteral("Rub out the labels"));
    QTest::keyClick(anagrams.window(), Qt::Key_F8, Qt::ShiftModifier);
    QVERIFY(listingEnded());
    QCOMPARE(anagrams.part<QLabel>("kindPanel")->text(), QStringLiteral("720 ÷ (3! · 2!) = 60"));
    // Folded, entry 2 is the second anagram, the one block 2 was made of.
    QCOMPARE(listing->entryText(2), QStringLiteral("AAANBN"));
}

// A regrouped view is no tree's order: F8 takes the tree away and F7
// does nothing until the list is back, when the listing has its whole
// width again.
void TestFormulaViewWindows::aViewPutsTheCountingTreeAway()
{
    // F7 shows the counting tree and narrows the listing; it starts no listing, so a plain key
    // click is enough.
    open(Kind::SimpleArrangements, 4, 3);
    auto *treeShown = window()->findChild<QAction *>(QStringLiteral("countingTreeShown"));
    QVERIFY(treeShown);
    const int wholeWidth = view()->width();
    QTest::keyClick(window(), Qt::Key_F7);
    QVERIFY(window()->countingTree()->isVisible());
    QVERIFY(view()->width() < wholeWidth);

    pressAndWait(Qt::Key_F8);
    // The regrouped view hides the tree, disables its action and gives the listing its whole width
    // back.
    QVERIFY(!window()->countingTree()->isVisible());
    QVERIFY(!treeShown->isEnabled());
    QCOMPARE(view()->width(), wholeWidth);
    QTest::keyClick(window(), Qt::Key_F7);
    // F7 is ignored while the view is shown.
    QVERIFY(!window()->countingTree()->isVisible());

    pressAndWait(Qt::Key_F8);
    // Back at the list, the tree can be shown again.
    QVERIFY(treeShown->isEnabled());
    QTest::keyClick(window(), Qt::Key_F7);
    QVERIFY(window()->countingTree()->isVisible());
}

void TestFormulaViewWindows::longWordsHaveNoLabelledView()
{
    ShownWindow<AnagramWindow> anagrams(m_host->language, *m_host);
    // Eleven letters, with doubled and fourfold letters.
    anagrams.window()->listWord(QStringLiteral("MISSISSIPPI"));
    QVERIFY(listingEnded());
    QVERIFY(!anagrams.part<QAction>("regroupedView")->isEnabled());
}

// QTEST_MAIN makes the application the widgets need; the moc file is included because the Q_OBJECT
// class lives in this file.
QTEST_MAIN(TestFormulaViewWindows)
#include "tst_formulaviewwindows.moc"
