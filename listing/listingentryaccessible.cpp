/*
 * Answers a screen reader's questions about one entry of a ListingView. Each call turns its
 * accessible index into the view's slot (index + 1) and asks the view for that entry's text,
 * block, frame and mark. An entry whose slot is past the view's entry count reports itself
 * invalid.
 */
#include "listingentryaccessible.h"

#include "listingview.h"

ListingEntryAccessible::ListingEntryAccessible(ListingView *view, int index)
    : PaintedItemAccessible(view, index)
    , m_view(view)
{
}

bool ListingEntryAccessible::isValid() const
{
    // Slots from 1 up to the view's entry count are valid. A deleted view leaves the QPointer
    // null, which also makes the entry invalid.
    return m_view && slot() <= m_view->entryCount();
}

QString ListingEntryAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    // The block a regrouped list puts the entry in, after its name.
    if (t == QAccessible::Description)
        return m_view->entryBlock(slot());
    return t == QAccessible::Name ? m_view->entryText(slot()) : QString();
}

QRect ListingEntryAccessible::frame() const
{
    return m_view->entryFrame(slot());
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
    const bool marked = m_view->marked() == slot();
    state.selected = marked;
    state.focused = marked && m_view->hasFocus();
    return state;
}
