#pragma once

#include "paintedaccessible.h"

class CountingTreeView;

// What screen readers learn of the counting tree: a tree whose items are
// its nodes as shown, in the listing's order, each read as "level 2 of 3,
// C; path A C; 4 choices; 12 groupings, positions 13–24", open or closed,
// the keyboard's node focused.
class TreeAccessible : public PaintedItemsAccessible
{
public:
    explicit TreeAccessible(CountingTreeView *view);

    // Registers the factory that gives each counting tree this interface.
    static void install();

    int childCount() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

protected:
    PaintedItemAccessible *makeItem(int index) const override;

private:
    CountingTreeView *view() const;
};

// One node of the counting tree, the tree's child `node`.
class TreeNodeAccessible : public PaintedItemAccessible
{
public:
    TreeNodeAccessible(CountingTreeView *view, int node);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override;

protected:
    QRect frame() const override;

private:
    QPointer<CountingTreeView> m_view;
};
