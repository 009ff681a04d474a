#pragma once

#include <QAccessibleWidget>
#include <QHash>

class ListingView;

// What screen readers learn of the listing area: a list whose items are the
// entries shown, in order, the marked one selected and focused; the list's
// description says which entries of the whole list these are.
class ListingAccessible : public QAccessibleWidget
{
public:
    explicit ListingAccessible(ListingView *view);
    ~ListingAccessible() override;

    // Registers the factory that gives each listing view this interface.
    static void install();

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    ListingView *view() const;

    // The entries' interfaces, made when first asked for; each reads the
    // view afresh, so a page turn leaves them right.
    mutable QHash<int, QAccessible::Id> m_entries;
};
