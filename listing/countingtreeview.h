#pragma once

#include "common/picture.h"
#include "countingtree.h"
#include "treedrawing.h"

#include <QAbstractScrollArea>

#include <memory>

class QAction;
class QMenu;

// The counting tree beside the listing: drawn from the same source, in
// step with the browser (the page's entries highlighted and scrolled to,
// the marked entry framed), and handled by the mouse, the keyboard and
// screen readers. A click on a leaf or Enter on it asks for its entry to be
// marked; on another node, for the block of positions it covers. The
// arrows move among siblings (up and down) and levels (left and right),
// closing and opening nodes on the way.
class CountingTreeView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit CountingTreeView(QWidget *parent);
    ~CountingTreeView() override;

    // A new list; nothing of the last one is kept.
    void setSource(std::shared_ptr<const ListingSource> source);
    bool hasTree() const { return m_tree != nullptr; }
    const CountingTree *tree() const { return m_tree.get(); }
    const TreeDrawing *drawing() const { return m_drawing.get(); }

    void setPage(std::int64_t first, std::int64_t last);
    void setMarked(std::int64_t position);
    void setZoom(qreal factor);
    void setShapedMarks(bool shaped);
    void setNumbers(const QLocale &numbers);
    void setTreeFont(const QFont &font);

    // The options of the context menu: the stubs of the symbols used, and
    // the combinations among their arrangements.
    bool usedUpStubs() const { return m_look.usedUpStubs; }
    void setUsedUpStubs(bool shown);
    bool risingPaths() const { return m_tree && m_tree->risingPaths(); }
    void setRisingPaths(bool rising);

    // The keyboard's node, the block shown, -1 for none.
    int currentNode() const;
    int blockNode() const;
    void setCurrentNode(int node);
    // Marks the entry of a leaf, or shows the block of another node.
    void activate(int node);
    // A node's label in this view's coordinates.
    QRect nodeFrame(int node) const;

    // The whole tree at 100 %, for a file or a printer.
    Picture picture(const QString &title) const;
    QString text() const;
    // The context menu, to which the window adds its commands.
    QMenu *menu() const { return m_menu; }

signals:
    void entryChosen(std::int64_t position);
    void blockChosen(std::int64_t first, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void createMenu();
    void rebuild();
    void relayOut();
    void updateScrollBars();
    // Down to a node and, with `across`, sideways as far as it needs.
    void scrollToNode(int node, bool across = true);
    void setOpen(int node, bool open);
    void notifyChange();
    int nodeOfPath(const SymbolString &path) const;
    QPointF treePoint(const QPoint &point) const;

    std::shared_ptr<const ListingSource> m_source;
    std::unique_ptr<CountingTree> m_tree;
    std::unique_ptr<TreeDrawing> m_drawing;
    TreeLook m_look;
    qreal m_zoom = 1.0;
    std::int64_t m_pageFirst = 1;
    std::int64_t m_pageLast = 0;
    std::int64_t m_marked = 0;
    // Kept as paths: the nodes are laid out afresh at each change.
    SymbolString m_current;
    bool m_hasCurrent = false;
    SymbolString m_block;
    bool m_hasBlock = false;

    QMenu *m_menu = nullptr;
    QAction *m_openNode = nullptr;
    QAction *m_usedUp = nullptr;
    QAction *m_rising = nullptr;
};
