/*
 * Gives a screen reader one interface for each painted item of a view. The view's interface makes
 * an item's interface when it is first asked for it. It registers that interface with Qt and keeps
 * its id in a hash by index. It deletes the interfaces it registered when it is itself destroyed.
 * An item reaches its view through a QPointer, so it reports no window once the view is gone.
 */
#include "paintedaccessible.h"

#include <QAccessible>
#include <QWidget>

PaintedItemAccessible::PaintedItemAccessible(QWidget *view, int index)
    : m_view(view)
    , m_index(index)
{
}

QWindow *PaintedItemAccessible::window() const
{
    // The QPointer becomes null when the view is destroyed.
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *PaintedItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view.data());
}

QRect PaintedItemAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect place = frame();
    return QRect(m_view->mapToGlobal(place.topLeft()), place.size());
}

PaintedItemsAccessible::PaintedItemsAccessible(QWidget *view, QAccessible::Role role)
    : QAccessibleWidget(view, role)
{
}

PaintedItemsAccessible::~PaintedItemsAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_items))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *PaintedItemsAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // An interface is reused for as long as its index is asked for again; Qt's registry holds it
    // by id.
    const auto known = m_items.constFind(index);
    if (known != m_items.constEnd())
        return QAccessible::accessibleInterface(*known);
    PaintedItemAccessible *item = makeItem(index);
    m_items.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int PaintedItemsAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = dynamic_cast<const PaintedItemAccessible *>(child);
    // An item whose index is past the current count, as after a shorter page, is reported as not a
    // child.
    return item && item->index() < childCount() ? item->index() : -1;
}
