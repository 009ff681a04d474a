#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class CountingTreeView;

// What screen readers learn of the counting tree: a tree whose items are
// its nodes as shown, in the listing's order, each read as "level 2 of 3,
// C; path A C; 4 choices; 12 groupings, positions 13–24", open or closed,
// the keyboard's node focused.
class TreeAccessible : public QAccessibleWidget
{
public:
    explicit TreeAccessible(CountingTreeView *view);
    ~TreeAccessible() override;

    // Registers the factory that gives each counting tree this interface.
    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    CountingTreeView *view() const;

    // The nodes' interfaces, made when first asked for; each reads the
    // view afresh, so a new layout leaves them right.
    mutable QHash<int, QAccessible::Id> m_nodes;
};

// One node of the counting tree.
class TreeNodeAccessible : public QAccessibleInterface
{
public:
    TreeNodeAccessible(CountingTreeView *view, int node);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override;

    int node() const { return m_node; }

private:
    QPointer<CountingTreeView> m_view;
    int m_node;
};
