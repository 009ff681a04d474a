#pragma once

#include "listinglayout.h"
#include "listingpages.h"

#include <QStringList>
#include <QWidget>

// The black listing area as the user handles it: it lies over the area the
// window paints, draws nothing but the frame of the marked entry, and turns
// clicks, the context menu and the arrow keys into requests. It also holds
// the texts of the entries shown, which its accessible interface gives to
// screen readers.
class ListingView : public QWidget
{
    Q_OBJECT

public:
    explicit ListingView(QWidget *window);

    // The entries shown, each `width` character units wide (its number of
    // symbols, or more for letters wider than "Q"), laid out by `geometry`
    // in window coordinates, and a line that says which they are.
    void setEntries(const ListingGeometry &geometry, int width, const QStringList &texts, const QString &summary);
    void clearEntries();
    // The slot of the marked entry, 0 for none.
    void setMarked(int slot);

    int marked() const { return m_marked; }
    int entryCount() const { return int(m_texts.size()); }
    QString entryText(int slot) const;
    QString summary() const { return m_summary; }
    // An entry's frame in this view's coordinates.
    QRect entryFrame(int slot) const;
    int slotAt(const QPoint &point) const;

signals:
    void entryClicked(int slot);
    void contextMenuWanted(int slot, const QPoint &globalPosition);
    void markMoveWanted(MarkMove move);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void notifyFocus();
    void openMenuFromKeyboard();

    ListingGeometry m_geometry;
    int m_width = 0;
    QStringList m_texts;
    QString m_summary;
    int m_marked = 0;
};
