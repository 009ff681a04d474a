#include "listingentryaccessible.h"

#include "listingview.h"

#include <QAccessible>

ListingEntryAccessible::ListingEntryAccessible(ListingView *view, int slot)
    : m_view(view)
    , m_slot(slot)
{
}

bool ListingEntryAccessible::isValid() const
{
    return m_view && m_slot <= m_view->entryCount();
}

QWindow *ListingEntryAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *ListingEntryAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view.data());
}

QString ListingEntryAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    // The block a regrouped list puts the entry in, after its name.
    if (t == QAccessible::Description)
        return m_view->entryBlock(m_slot);
    return t == QAccessible::Name ? m_view->entryText(m_slot) : QString();
}

QRect ListingEntryAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect frame = m_view->entryFrame(m_slot);
    return QRect(m_view->mapToGlobal(frame.topLeft()), frame.size());
}

QAccessible::State ListingEntryAccessible::state() const
{
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const bool marked = m_view->marked() == m_slot;
    state.selected = marked;
    state.focused = marked && m_view->hasFocus();
    return state;
}
