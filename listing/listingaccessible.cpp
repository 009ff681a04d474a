/*
 * Gives screen readers an accessible list for each ListingView. A factory registered with
 * QAccessible builds ListingAccessible for widgets whose class name is ListingView. The interface
 * answers from the view itself: its summary as the description, its entry count as the child
 * count, and one ListingEntryAccessible per shown entry.
 */
#include "listingaccessible.h"

#include "listingentryaccessible.h"
#include "listingview.h"

namespace {

QAccessibleInterface *listingFactory(const QString &className, QObject *object)
{
    // The class name is checked before the cast, so only ListingView widgets are cast and get this
    // interface.
    if (className == QLatin1String("ListingView") && object && object->isWidgetType())
        return new ListingAccessible(static_cast<ListingView *>(object));
    return nullptr;
}

} // namespace

ListingAccessible::ListingAccessible(ListingView *view)
    : PaintedItemsAccessible(view, QAccessible::List)
{
}

void ListingAccessible::install()
{
    // installFactory keeps a factory once however often it is given.
    QAccessible::installFactory(listingFactory);
}

ListingView *ListingAccessible::view() const
{
    return static_cast<ListingView *>(widget());
}

QString ListingAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description)
        return view()->summary();
    return QAccessibleWidget::text(t);
}

int ListingAccessible::childCount() const
{
    return view()->entryCount();
}

PaintedItemAccessible *ListingAccessible::makeItem(int index) const
{
    return new ListingEntryAccessible(view(), index);
}

QAccessibleInterface *ListingAccessible::childAt(int x, int y) const
{
    const int slot = view()->slotAt(view()->mapFromGlobal(QPoint(x, y)));
    // View slots start at 1 and children at 0, and slotAt gives 0 where no entry lies, so slot 3
    // becomes child 2.
    return slot > 0 ? child(slot - 1) : nullptr;
}

QAccessibleInterface *ListingAccessible::focusChild() const
{
    return view()->hasFocus() && view()->marked() > 0 ? child(view()->marked() - 1) : nullptr;
}
