#pragma once

#include "paintedaccessible.h"

class ListingView;

// One entry of the listing area for screen readers: its text ("BDF", or the
// names of its colours), its place on the screen, and whether it is marked.
class ListingEntryAccessible : public PaintedItemAccessible
{
public:
    // The entry in the view's slot `index` + 1.
    ListingEntryAccessible(ListingView *view, int index);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

protected:
    QRect frame() const override;

private:
    int slot() const { return index() + 1; }

    QPointer<ListingView> m_view;
};
