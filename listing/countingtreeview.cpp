/*
 * Keeps a CountingTree built from the source and a TreeDrawing laid out from it with the current
 * look. Changes to the page, the open branches, the look or the paths' order go through relayOut,
 * which rebuilds the drawing, resets the scroll ranges and tells screen readers the children were
 * reordered. Node indices change at each layout, so the keyboard's node and the block shown are
 * stored as paths and looked up again with find. Scroll values are in zoomed pixels: treePoint and
 * nodeFrame convert between them and the drawing's unzoomed coordinates. Clicks, keys and the menu
 * all end in setCurrentNode, setOpen or activate.
 */
#include "countingtreeview.h"

#include "treeaccessible.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

CountingTreeView::CountingTreeView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // Before anything that tells screen readers of this view.
    TreeAccessible::install();
    setObjectName(QStringLiteral("countingTree"));
    setAccessibleName(tr("Counting tree"));
    // Reached by a click or from the window, never by Tab, as the listing.
    setFocusPolicy(Qt::ClickFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    createMenu();
}

CountingTreeView::~CountingTreeView() = default;

void CountingTreeView::createMenu()
{
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("countingTreeMenu"));
    m_openNode = m_menu->addAction(tr("Open the branch"));
    m_openNode->setObjectName(QStringLiteral("openBranch"));
    // Opens a closed node and closes any other; contextMenuEvent enables the action only for a
    // closed node or an open one other than the root.
    connect(m_openNode, &QAction::triggered, this, [this] {
        const int node = currentNode();
        if (node >= 0)
            setOpen(node, m_tree->nodes()[std::size_t(node)].state == TreeNode::State::Closed);
    });
    m_menu->addSeparator();
    m_usedUp = m_menu->addAction(tr("Show the elements already used"));
    m_usedUp->setObjectName(QStringLiteral("usedUpStubs"));
    m_usedUp->setCheckable(true);
    m_usedUp->setChecked(m_look.usedUpStubs);
    connect(m_usedUp, &QAction::toggled, this, &CountingTreeView::setUsedUpStubs);
    m_rising = m_menu->addAction(tr("Combinations through arrangements"));
    m_rising->setObjectName(QStringLiteral("risingPaths"));
    m_rising->setCheckable(true);
    connect(m_rising, &QAction::toggled, this, &CountingTreeView::setRisingPaths);
}

// An empty page (first 1, last 0), no marked entry, and no keyboard node or block until they are
// set again.
void CountingTreeView::setSource(std::shared_ptr<const ListingSource> source)
{
    m_source = std::move(source);
    m_pageFirst = 1;
    m_pageLast = 0;
    m_marked = 0;
    m_hasCurrent = false;
    m_hasBlock = false;
    // The checked option outlives a source, but it is applied only when the new source has an
    // ordered list.
    const bool rising = m_rising->isChecked() && m_source && m_source->orderedList();
    // With no source there is no tree, and relayOut then clears the drawing.
    m_tree = m_source ? std::make_unique<CountingTree>(m_source, rising) : nullptr;
    m_rising->setEnabled(m_source && m_source->orderedList());
    relayOut();
    // After relayOut, because setValue is clamped to the ranges updateScrollBars has just set.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void CountingTreeView::setPage(std::int64_t first, std::int64_t last)
{
    // Kept even without a tree, so that setRisingPaths can give the page to a tree it builds; a
    // new page drops the block shown.
    m_pageFirst = first;
    m_pageLast = last;
    m_hasBlock = false;
    if (!m_tree)
        return;
    m_tree->setPage(first, last);
    relayOut();
    // Down only, to the page's first entry; an empty page (first > last) scrolls nowhere.
    if (first <= last)
        scrollToNode(m_tree->nodeOf(first), false);
}

void CountingTreeView::setMarked(std::int64_t position)
{
    // A position of 0 or less clears the frame but keeps the keyboard's node where it was.
    m_marked = position;
    if (m_tree && position > 0) {
        const int leaf = m_tree->nodeOf(position);
        if (leaf >= 0) {
            m_current = m_tree->nodes()[std::size_t(leaf)].path;
            m_hasCurrent = true;
            scrollToNode(leaf);
            notifyChange();
        }
    }
    viewport()->update();
}

void CountingTreeView::setZoom(qreal factor)
{
    // No new layout: the drawing stays unzoomed and is scaled when painted, so only the scroll
    // ranges change.
    m_zoom = factor;
    updateScrollBars();
    viewport()->update();
}

void CountingTreeView::setShapedMarks(bool shaped)
{
    m_look.shapedMarks = shaped;
    relayOut();
}

void CountingTreeView::setNumbers(const QLocale &numbers)
{
    m_look.numbers = numbers;
    relayOut();
}

void CountingTreeView::setTreeFont(const QFont &font)
{
    m_look.font = font;
    relayOut();
}

void CountingTreeView::setUsedUpStubs(bool shown)
{
    m_look.usedUpStubs = shown;
    m_usedUp->setChecked(shown);
    relayOut();
}

void CountingTreeView::setRisingPaths(bool rising)
{
    // When called directly, setChecked emits toggled, which calls this again with the same value
    // and rebuilds; back here the next test then finds the tree already matching and returns, so
    // it is built once.
    m_rising->setChecked(rising);
    if (!m_source || rising == risingPaths())
        return;
    // A fresh tree: branches opened or closed by hand in the old one are not carried over.
    m_tree = std::make_unique<CountingTree>(m_source, rising);
    m_tree->setPage(m_pageFirst, m_pageLast);
    // The stored paths were those of the other tree's list, so they are dropped.
    m_hasCurrent = false;
    m_hasBlock = false;
    relayOut();
}

void CountingTreeView::relayOut()
{
    m_drawing = m_tree ? std::make_unique<TreeDrawing>(*m_tree, m_look) : nullptr;
    updateScrollBars();
    viewport()->update();
    // The accessible children are the node indices, which the new layout may have shifted.
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void CountingTreeView::updateScrollBars()
{
    // Ranges are zero when the zoomed drawing fits in the viewport.
    const QSize size = m_drawing ? m_drawing->size() * m_zoom : QSize();
    horizontalScrollBar()->setRange(0, std::max(0, size.width() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, size.height() - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

int CountingTreeView::nodeOfPath(const SymbolString &path) const
{
    return m_tree ? m_tree->find(path) : -1;
}

int CountingTreeView::currentNode() const
{
    // -1 also while the stored path is not shown, for example under a branch a new page has
    // closed.
    return m_hasCurrent ? nodeOfPath(m_current) : -1;
}

int CountingTreeView::blockNode() const
{
    return m_hasBlock ? nodeOfPath(m_block) : -1;
}

void CountingTreeView::setCurrentNode(int node)
{
    if (!m_tree || node < 0 || node >= int(m_tree->nodes().size()))
        return;
    m_current = m_tree->nodes()[std::size_t(node)].path;
    m_hasCurrent = true;
    scrollToNode(node);
    viewport()->update();
    notifyChange();
}

QRect CountingTreeView::nodeFrame(int node) const
{
    if (!m_drawing || node < 0 || node >= int(m_tree->nodes().size()))
        return {};
    const QRectF rect = m_drawing->nodeRect(node);
    // Tree coordinates times the zoom, less the scroll, then moved by the viewport's offset in
    // this widget (its frame).
    return QRectF(rect.topLeft() * m_zoom - QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                  rect.size() * m_zoom)
        .toAlignedRect()
        .translated(viewport()->pos());
}

// Across only as far as it needs: the root and the first levels stay in
// sight while they can.
void CountingTreeView::scrollToNode(int node, bool across)
{
    if (!m_drawing || node < 0)
        return;
    const QRectF rect = m_drawing->nodeRect(node);
    const QRectF zoomed(rect.topLeft() * m_zoom, rect.size() * m_zoom);
    QScrollBar *vertical = verticalScrollBar();
    // Only when the label is not wholly in sight; it is then put a third of the way down: top 900,
    // viewport 300 high gives value 800.
    if (zoomed.top() < vertical->value() || zoomed.bottom() > vertical->value() + viewport()->height())
        vertical->setValue(int(zoomed.top() - viewport()->height() / 3));
    if (!across)
        return;
    QScrollBar *horizontal = horizontalScrollBar();
    // The label's height stands for the width of its symbol; a node left of the view is brought in
    // with one symbol of margin: left 40, height 20 gives value 20.
    const double symbolRight = zoomed.left() + zoomed.height();
    if (zoomed.left() < horizontal->value())
        horizontal->setValue(int(zoomed.left() - zoomed.height()));
    else if (symbolRight > horizontal->value() + viewport()->width())
        horizontal->setValue(int(symbolRight - viewport()->width() + zoomed.height()));
}

void CountingTreeView::setOpen(int node, bool open)
{
    if (!m_tree || node < 0)
        return;
    // A copy, since setOpen rebuilds the nodes and a reference into them would dangle; the node's
    // new index is found again by this path.
    const SymbolString path = m_tree->nodes()[std::size_t(node)].path;
    m_tree->setOpen(path, open);
    relayOut();
    setCurrentNode(nodeOfPath(path));
}

void CountingTreeView::activate(int node)
{
    if (!m_tree || node < 0 || node >= int(m_tree->nodes().size()))
        return;
    const TreeNode &chosen = m_tree->nodes()[std::size_t(node)];
    m_current = chosen.path;
    m_hasCurrent = true;
    const auto [first, last] = m_tree->sourceRange(node);
    // A leaf, or a node that stands for one source position, is taken as an entry rather than a
    // block.
    if (chosen.isLeaf() || (first == last && first > 0)) {
        m_hasBlock = false;
        // An empty range (first > last) emits nothing but still makes the node current.
        if (first <= last)
            emit entryChosen(first);
        viewport()->update();
        return;
    }
    // Text and path are taken before the signal, since its handler can lay the tree out afresh and
    // replace both the drawing and the node `chosen` refers to.
    const QString text = m_drawing->blockText(node);
    const SymbolString path = chosen.path;
    if (first <= last)
        emit blockChosen(first, text);
    // The page turned to the block's first entry has laid the tree out
    // afresh.
    m_block = path;
    m_hasBlock = true;
    m_current = path;
    viewport()->update();
    notifyChange();
}

Picture CountingTreeView::picture(const QString &title) const
{
    if (!m_drawing)
        return {};
    // The tree is copied, so that the picture outlives a new listing.
    auto tree = std::make_shared<CountingTree>(*m_tree);
    const TreeLook look = m_look;
    // No keyboard frame in the picture; the block and the marked entry are drawn as on screen.
    const TreeHighlight highlight {-1, blockNode(), m_marked};
    return {m_drawing->size(), devicePixelRatioF(), title, [tree, look, highlight](QPainter &painter) {
                // Laid out again at paint time from the copied tree and look, at the drawing's
                // unzoomed size.
                const TreeDrawing drawing(*tree, look);
                painter.fillRect(QRect(QPoint(0, 0), drawing.size()), Qt::black);
                drawing.paint(painter, highlight);
            }};
}

QString CountingTreeView::text() const
{
    return m_drawing ? m_drawing->indentedText() : QString();
}

QPointF CountingTreeView::treePoint(const QPoint &point) const
{
    // From viewport pixels to the drawing's: point x 50, scroll 100, zoom 2 gives 75.
    return (QPointF(point) + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value())) / m_zoom;
}

void CountingTreeView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::black);
    painter.setClipRect(event->rect());
    if (!m_drawing)
        return;
    // Translated before scaling, so the scroll values count zoomed pixels.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    painter.scale(m_zoom, m_zoom);
    // The keyboard's node is framed only while the view has focus.
    m_drawing->paint(painter, {hasFocus() ? currentNode() : -1, blockNode(), m_marked});
}

void CountingTreeView::mousePressEvent(QMouseEvent *event)
{
    if (!m_drawing || event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    // activate returns at once for a negative index.
    activate(m_drawing->nodeAt(treePoint(event->position().toPoint())));
}

void CountingTreeView::keyPressEvent(QKeyEvent *event)
{
    // Any modifier but the keypad's goes to the base class, so keypad arrows and Enter still work
    // here.
    if (!m_tree || event->modifiers() & ~Qt::KeypadModifier)
        return QAbstractScrollArea::keyPressEvent(event);
    // With no keyboard node the keys start from the root, node 0.
    const int node = currentNode() >= 0 ? currentNode() : 0;
    const TreeNode &from = m_tree->nodes()[std::size_t(node)];
    switch (event->key()) {
    case Qt::Key_Up:
        return setCurrentNode(m_tree->moved(node, TreeMove::PreviousSibling));
    case Qt::Key_Down:
        return setCurrentNode(m_tree->moved(node, TreeMove::NextSibling));
    case Qt::Key_Home:
        return setCurrentNode(m_tree->moved(node, TreeMove::First));
    case Qt::Key_End:
        return setCurrentNode(m_tree->moved(node, TreeMove::Last));
    case Qt::Key_Left:
        // An open node closes first; a closed one or a leaf goes up.
        if (from.state == TreeNode::State::Open && node > 0)
            return setOpen(node, false);
        return setCurrentNode(m_tree->moved(node, TreeMove::Parent));
    case Qt::Key_Right:
        if (from.state == TreeNode::State::Closed)
            return setOpen(node, true);
        // On a leaf, moved gives the node itself, so the keyboard stays put.
        return setCurrentNode(m_tree->moved(node, TreeMove::FirstChild));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return activate(node);
    default:
        return QAbstractScrollArea::keyPressEvent(event);
    }
}

void CountingTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    setFocus(Qt::OtherFocusReason);
    if (m_drawing && event->reason() == QContextMenuEvent::Mouse) {
        // A right click on a node makes it the keyboard's node first; a menu from the keyboard
        // uses the node already current.
        const int node = m_drawing->nodeAt(treePoint(viewport()->mapFrom(this, event->pos())));
        if (node >= 0)
            setCurrentNode(node);
    }
    const int node = currentNode();
    // The root is not closable, as with the Left key.
    const bool closable = node > 0 && m_tree->nodes()[std::size_t(node)].state == TreeNode::State::Open;
    const bool openable = node >= 0 && m_tree->nodes()[std::size_t(node)].state == TreeNode::State::Closed;
    m_openNode->setText(closable ? tr("Close the branch") : tr("Open the branch"));
    m_openNode->setEnabled(closable || openable);
    m_menu->popup(event->globalPos());
}

void CountingTreeView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The ranges and page steps depend on the viewport's size.
    updateScrollBars();
}

void CountingTreeView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The keyboard starts where the tree is scrolled to: at the page's
    // first entry.
    if (!m_hasCurrent && m_tree) {
        // An empty page starts at the root.
        const int node = m_pageFirst <= m_pageLast ? m_tree->nodeOf(m_pageFirst) : 0;
        m_current = m_tree->nodes()[std::size_t(node)].path;
        m_hasCurrent = true;
        notifyChange();
    }
    viewport()->update();
}

// Screen readers follow the keyboard's node as a focused item.
void CountingTreeView::notifyChange()
{
    viewport()->update();
    const int node = currentNode();
    // A change made while focus is elsewhere repaints but is not announced.
    if (!hasFocus() || node < 0)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The accessible child index is the node's index.
    focus.setChild(node);
    QAccessible::updateAccessibility(&focus);
}
