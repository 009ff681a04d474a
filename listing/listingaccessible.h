#pragma once

#include "paintedaccessible.h"

class ListingView;

// What screen readers learn of the listing area: a list whose items are the
// entries shown, in order, the marked one selected and focused; the list's
// description says which entries of the whole list these are.
class ListingAccessible : public PaintedItemsAccessible
{
public:
    explicit ListingAccessible(ListingView *view);

    // Registers the factory that gives each listing view this interface.
    static void install();

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

protected:
    PaintedItemAccessible *makeItem(int index) const override;

private:
    ListingView *view() const;
};
