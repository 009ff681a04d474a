#include "listingaccessible.h"

#include "listingentryaccessible.h"
#include "listingview.h"

namespace {

QAccessibleInterface *listingFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("ListingView") && object && object->isWidgetType())
        return new ListingAccessible(static_cast<ListingView *>(object));
    return nullptr;
}

} // namespace

ListingAccessible::ListingAccessible(ListingView *view)
    : QAccessibleWidget(view, QAccessible::List)
{
}

ListingAccessible::~ListingAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_entries))
        QAccessible::deleteAccessibleInterface(id);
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

QAccessibleInterface *ListingAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto known = m_entries.constFind(index);
    if (known != m_entries.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto *entry = new ListingEntryAccessible(view(), index + 1);
    m_entries.insert(index, QAccessible::registerAccessibleInterface(entry));
    return entry;
}

int ListingAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *entry = dynamic_cast<const ListingEntryAccessible *>(child);
    return entry && entry->slot() <= childCount() ? entry->slot() - 1 : -1;
}

QAccessibleInterface *ListingAccessible::childAt(int x, int y) const
{
    const int slot = view()->slotAt(view()->mapFromGlobal(QPoint(x, y)));
    return slot > 0 ? child(slot - 1) : nullptr;
}

QAccessibleInterface *ListingAccessible::focusChild() const
{
    return view()->hasFocus() && view()->marked() > 0 ? child(view()->marked() - 1) : nullptr;
}
