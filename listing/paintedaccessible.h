#pragma once

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

// For screen readers, a widget that paints its items rather than holding
// them as child widgets: the listing's entries, the counting tree's nodes.
// Each item's interface is made when first asked for and reads the view
// afresh, so a page turn or a new layout leaves it right.

// One painted item, the child `index` (from 0) of its view's interface.
class PaintedItemAccessible : public QAccessibleInterface
{
public:
    PaintedItemAccessible(QWidget *view, int index);

    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    // The item's frame on the screen; empty once the item is gone.
    QRect rect() const override;

    int index() const { return m_index; }

protected:
    // The item's frame in the view's coordinates.
    virtual QRect frame() const = 0;

private:
    QPointer<QWidget> m_view;
    int m_index;
};

// The view itself, whose children are its painted items.
class PaintedItemsAccessible : public QAccessibleWidget
{
public:
    PaintedItemsAccessible(QWidget *view, QAccessible::Role role);
    ~PaintedItemsAccessible() override;

    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

protected:
    // A new interface for the item `index`, from 0 to childCount() - 1.
    virtual PaintedItemAccessible *makeItem(int index) const = 0;

private:
    mutable QHash<int, QAccessible::Id> m_items;
};
