#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class ListingView;

// One entry of the listing area for screen readers: its text ("BDF", or the
// names of its colours), its place on the screen, and whether it is marked.
class ListingEntryAccessible : public QAccessibleInterface
{
public:
    ListingEntryAccessible(ListingView *view, int slot);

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
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

    int slot() const { return m_slot; }

private:
    QPointer<ListingView> m_view;
    int m_slot;
};
