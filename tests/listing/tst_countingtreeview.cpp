// The counting tree in a listing window: shown with F7 beside the listing,
// in step with it through page turns, Go to, a leaf and a node clicked,
// read by screen readers, worked with the keyboard and copied as text.

#include "combinatorics/combinatoricswindow.h"
#include "listing/countingtreeview.h"
#include "listing/listingbrowser.h"
#include "listing/listingview.h"
#include "support/combinatorwindow.h"
#include "common/picturesaver.h"
#include "support/modalanswerer.h"
#include "support/picturefiles.h"
#include "support/testenvironment.h"
#include "support/testhost.h"
#include "support/widgetparts.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

enum KindIndex { SimpleArrangements = 0, ArrangementsWithRepetition = 1 };

} // namespace

class TestCountingTreeView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f7ShowsTheTreeBesideTheListing();
    void treeFollowsThePageTurnsAndGoTo();
    void leafClickMarksItsEntryOnItsPage();
    void leafClickTurnsThePage();
    void nodeClickShowsItsBlock();
    void accessibleTreeReadsEachNode();
    void keysMoveOpenAndChoose();
    void copyGivesTheTreeAsIndentedText();
    void pictureIsTheWholeTreeAtItsZoom();

private:
    // The groupings of a kind (its index in the list), n and k, listed,
    // with the tree shown.
    void listWithTree(int kind, int n, int k);
    CountingTreeView *tree() const { return m_window->window()->countingTree(); }
    ListingBrowser *browser() const { return m_window->window()->browser(); }
    int nodeWithPath(const char *letters) const;
    void click(int node) const;

    TestEnvironment m_environment;
    std::unique_ptr<TestHost> m_host;
    std::unique_ptr<CombinatorWindow> m_window;
};

void TestCountingTreeView::init()
{
    m_host = std::make_unique<TestHost>();
    m_window = std::make_unique<CombinatorWindow>(*m_host);
}

void TestCountingTreeView::cleanup()
{
    m_window.reset();
    m_host.reset();
}

// The window starts at n = 3 and k = 2.
void TestCountingTreeView::listWithTree(int kind, int n, int k)
{
    m_window->pick("tipo", kind);
    m_window->step("pelementi", n - 3);
    m_window->step("pclasse", k - 2);
    QVERIFY(m_window->list());
    if (tree()->isHidden())
        CombinatorWindow::press({QStringLiteral("F7")});
    QVERIFY(tree()->isVisible());
}

int TestCountingTreeView::nodeWithPath(const char *letters) const
{
    SymbolString path;
    for (const char *letter = letters; *letter; ++letter)
        path.symbols[path.length++] = std::uint8_t(*letter - 'A');
    return tree()->tree()->find(path);
}

void TestCountingTreeView::click(int node) const
{
    QVERIFY(node >= 0);
    const QRect frame = tree()->nodeFrame(node);
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {},
                      tree()->viewport()->mapFrom(tree(), QPoint(frame.left() + 4, frame.center().y())));
}

void TestCountingTreeView::f7ShowsTheTreeBesideTheListing()
{
    m_window->pick("tipo", ArrangementsWithRepetition);
    QVERIFY(m_window->list());
    ListingView *view = browser()->view();
    const QRect alone = view->geometry();
    const auto pageAlone = browser()->shownRange();
    QVERIFY(tree()->isHidden());

    CombinatorWindow::press({QStringLiteral("F7")});
    QVERIFY(tree()->isVisible());
    QVERIFY(tree()->hasFocus());
    QVERIFY(!view->geometry().intersects(tree()->geometry()));
    QCOMPARE(view->geometry().left(), alone.left());
    QVERIFY(tree()->geometry().right() <= alone.right());
    QCOMPARE(tree()->tree()->drawn().count(), std::int64_t(9));

    CombinatorWindow::press({QStringLiteral("F7")});
    QVERIFY(tree()->isHidden());
    QCOMPARE(view->geometry(), alone);
    QCOMPARE(browser()->shownRange(), pageAlone);

    // The listing's context menu holds the same command.
    auto *menu = m_window->window()->findChild<QMenu *>(QStringLiteral("listingMenu"));
    QVERIFY(menu);
    QAction *shown = m_window->window()->findChild<QAction *>(QStringLiteral("countingTreeShown"));
    QVERIFY(menu->actions().contains(shown));
    shown->trigger();
    QVERIFY(tree()->isVisible());
}

// 6^4 = 1,296 arrangements: every page's entries are open leaves of the
// tree, the rest closed, and the tree moves with the pages and Go to.
void TestCountingTreeView::treeFollowsThePageTurnsAndGoTo()
{
    listWithTree(ArrangementsWithRepetition, 6, 4);
    const CountingTree *counting = tree()->tree();
    QVERIFY(!counting->whole());
    // The page's first leaf is scrolled into sight, or the marked one.
    const auto checkPage = [&](std::int64_t inSight = 0) {
        const auto [first, last] = browser()->shownRange();
        QVERIFY(first <= last);
        for (const std::int64_t position : {first, (first + last) / 2, last}) {
            const int node = counting->nodeOf(position);
            QVERIFY(node >= 0);
            QVERIFY(counting->nodes()[std::size_t(node)].isLeaf());
            QVERIFY(counting->nodes()[std::size_t(node)].onPage);
        }
        const int outside = counting->nodeOf(last < 1296 ? last + 1 : first - 1);
        QVERIFY(!counting->nodes()[std::size_t(outside)].onPage);
        const QRect leaf = tree()->nodeFrame(counting->nodeOf(inSight > 0 ? inSight : first)).translated(-tree()->viewport()->pos());
        // The page's rows, down the tree; the marked leaf, across it too.
        const QRect sight = tree()->viewport()->rect();
        QVERIFY(leaf.top() >= sight.top() && leaf.bottom() <= sight.bottom());
        if (inSight > 0)
            QVERIFY(sight.contains(leaf.topLeft()));
    };
    checkPage();
    CombinatorWindow::press({QStringLiteral("PgDown"), QStringLiteral("PgDown")});
    QCOMPARE(browser()->page(), std::int64_t(2));
    checkPage();
    CombinatorWindow::press({QStringLiteral("Ctrl+End")});
    checkPage();

    // Go to 1000, typed as a position.
    ModalAnswerer answerer([](QWidget *modal) {
        WidgetParts::type(modal->findChild<QLineEdit *>(QStringLiteral("goToText")), QStringLiteral("1000"));
        static_cast<QDialog *>(modal)->accept();
    });
    CombinatorWindow::press({QStringLiteral("Ctrl+G")});
    QCOMPARE(browser()->marked(), std::int64_t(1000));
    checkPage(1000);
    const int marked = counting->nodeOf(1000);
    QCOMPARE(tree()->currentNode(), marked);
    QCOMPARE(counting->nodes()[std::size_t(marked)].path, counting->source().entry(1000));
}

void TestCountingTreeView::leafClickMarksItsEntryOnItsPage()
{
    listWithTree(SimpleArrangements, 6, 3);
    // 120 groupings, drawn whole.
    QVERIFY(tree()->tree()->whole());
    // FED, the last of all.
    click(nodeWithPath("FED"));
    QCOMPARE(browser()->marked(), std::int64_t(120));
    const auto [first, last] = browser()->shownRange();
    QCOMPARE(last, std::int64_t(120));
    QCOMPARE(browser()->view()->marked(), int(120 - first + 1));
    // BAC: 20 begin with A, then B A C.
    click(nodeWithPath("BAC"));
    QCOMPARE(browser()->marked(), std::int64_t(21));
}

// A leaf opened by hand far from the page shown turns the listing to it.
void TestCountingTreeView::leafClickTurnsThePage()
{
    listWithTree(ArrangementsWithRepetition, 6, 4);
    CombinatorWindow::press({QStringLiteral("Ctrl+End")});
    QCOMPARE(nodeWithPath("AAAB"), -1);
    tree()->setFocus();
    // Down to A A A B, opening A, A A and A A A on the way.
    CombinatorWindow::press({QStringLiteral("Home"), QStringLiteral("Right*8"), QStringLiteral("Down")});
    QCOMPARE(tree()->currentNode(), nodeWithPath("AAAB"));
    click(nodeWithPath("AAAB"));
    QCOMPARE(browser()->marked(), std::int64_t(2));
    QCOMPARE(browser()->page(), std::int64_t(0));
    QCOMPARE(browser()->view()->marked(), 2);
}

// B's block among the 6^3 arrangements: 36 groupings after A's 36.
void TestCountingTreeView::nodeClickShowsItsBlock()
{
    listWithTree(ArrangementsWithRepetition, 6, 3);
    CombinatorWindow::press({QStringLiteral("Ctrl+End")});
    const int b = nodeWithPath("B");
    QVERIFY(b >= 0);
    click(b);
    const auto [first, last] = browser()->shownRange();
    QVERIFY(first <= 37 && last >= 37);
    QCOMPARE(browser()->marked(), std::int64_t(0));
    QCOMPARE(tree()->blockNode(), nodeWithPath("B"));
    QCOMPARE(tree()->drawing()->blockText(tree()->blockNode()), QStringLiteral("B _ _: positions 37–72"));
    bool shownInPanel = false;
    for (const QLabel *label : m_window->window()->findChildren<QLabel *>())
        shownInPanel |= label->isVisible() && label->text() == QStringLiteral("B _ _: positions 37–72");
    QVERIFY(shownInPanel);
}

// The simple arrangements of 6 in class 4: A C, the second branch of A,
// holds AC B to AC F, positions 13 to 24.
void TestCountingTreeView::accessibleTreeReadsEachNode()
{
    listWithTree(SimpleArrangements, 6, 4);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(tree());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Tree);
    QCOMPARE(accessible->childCount(), int(tree()->tree()->nodes().size()));
    QAccessibleInterface *ac = accessible->child(nodeWithPath("AC"));
    QVERIFY(ac);
    QCOMPARE(ac->role(), QAccessible::TreeItem);
    QCOMPARE(ac->text(QAccessible::Name), QStringLiteral("level 2 of 4, C; path A C; 4 choices; 12 groupings, positions 13–24"));
    QCOMPARE(ac->text(QAccessible::Description), QStringLiteral("already used: A C"));
    QVERIFY(ac->state().expanded);
    QAccessibleInterface *root = accessible->child(0);
    QCOMPARE(root->text(QAccessible::Name), QStringLiteral("the whole list; 6 choices; 360 groupings, positions 1–360"));
    QAccessibleInterface *closed = accessible->child(nodeWithPath("F"));
    QCOMPARE(closed->text(QAccessible::Name), QStringLiteral("level 1 of 4, F; path F; 5 choices; 60 groupings, positions 301–360"));
    QVERIFY(closed->state().collapsed);
    QAccessibleInterface *leaf = accessible->child(nodeWithPath("ABCD"));
    QCOMPARE(leaf->text(QAccessible::Name), QStringLiteral("level 4 of 4, D; path A B C D; 1 grouping, position 1"));
    QVERIFY(!leaf->state().expandable);
    QCOMPARE(accessible->indexOfChild(ac), nodeWithPath("AC"));
}

// A B C D in class 2, twelve leaves.
void TestCountingTreeView::keysMoveOpenAndChoose()
{
    listWithTree(SimpleArrangements, 4, 2);
    tree()->setFocus();
    const auto press = [](const char *key) { CombinatorWindow::press({QString::fromLatin1(key)}); };
    press("Home");
    QCOMPARE(tree()->currentNode(), 0);
    press("Right");
    QCOMPARE(tree()->currentNode(), nodeWithPath("A"));
    press("Down");
    QCOMPARE(tree()->currentNode(), nodeWithPath("B"));
    press("Right");
    QCOMPARE(tree()->currentNode(), nodeWithPath("BA"));
    press("Down");
    QCOMPARE(tree()->currentNode(), nodeWithPath("BC"));
    press("Return");
    // AB AC AD BA BC
    QCOMPARE(browser()->marked(), std::int64_t(5));
    press("Left");
    QCOMPARE(tree()->currentNode(), nodeWithPath("B"));
    press("Left");
    QCOMPARE(tree()->tree()->nodes()[std::size_t(nodeWithPath("B"))].state, TreeNode::State::Closed);
    QCOMPARE(nodeWithPath("BC"), -1);
    press("Right");
    QCOMPARE(tree()->tree()->nodes()[std::size_t(nodeWithPath("B"))].state, TreeNode::State::Open);
    press("Up");
    QCOMPARE(tree()->currentNode(), nodeWithPath("A"));
    press("Return");
    QCOMPARE(tree()->blockNode(), nodeWithPath("A"));
}

void TestCountingTreeView::copyGivesTheTreeAsIndentedText()
{
    listWithTree(SimpleArrangements, 3, 2);
    tree()->setFocus();
    CombinatorWindow::press({QStringLiteral("Ctrl+C")});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("6 groupings\n"
                                                                  "  A: positions 1–2\n"
                                                                  "    B: position 1\n"
                                                                  "    C: position 2\n"
                                                                  "  B: positions 3–4\n"
                                                                  "    A: position 3\n"
                                                                  "    C: position 4\n"
                                                                  "  C: positions 5–6\n"
                                                                  "    A: position 5\n"
                                                                  "    B: position 6\n"));
    // With the focus in the listing, Copy takes the listing's page again.
    browser()->view()->setFocus();
    CombinatorWindow::press({QStringLiteral("Ctrl+C")});
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("AB")));
}

// The picture saved or printed holds the whole tree, its headings and
// symbols as text; the zoom enlarges the tree on the screen as it does the
// listing.
void TestCountingTreeView::pictureIsTheWholeTreeAtItsZoom()
{
    listWithTree(SimpleArrangements, 3, 2);
    const QStringList texts =
        PictureFiles::svgTexts(PictureSaver::encode(tree()->picture(QStringLiteral("tree")), PictureSaver::Format::Svg));
    for (const char *text : {"6 groupings", "3 choices", "2 choices", "→ 6", "already used"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    // A B C, their two branches each, the stub of each of A B C used, and
    // the legend's.
    QCOMPARE(texts.count(QStringLiteral("A")) + texts.count(QStringLiteral("B")) + texts.count(QStringLiteral("C")),
             3 + 6 + 3 + 1);

    const QRect atActualSize = tree()->nodeFrame(nodeWithPath("CB"));
    tree()->setFocus();
    CombinatorWindow::press({QStringLiteral("Ctrl+=")});
    const QRect zoomed = tree()->nodeFrame(nodeWithPath("CB"));
    QVERIFY(zoomed.height() > atActualSize.height());
    QVERIFY(zoomed.left() > atActualSize.left());
}

QTEST_MAIN(TestCountingTreeView)
#include "tst_countingtreeview.moc"
