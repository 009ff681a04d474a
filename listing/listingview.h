#pragma once

#include "listinglayout.h"
#include "listingpages.h"

#include <QStringList>
#include <QWidget>

// The black listing area as the user handles it: it lies over the area the
// window paints, draws nothing but the frame of the marked entry, and turns
// clicks, the context menu and the arrow keys into requests. It also holds
// the texts of the entries shown, which its accessible interface gives to
// screen readers and Copy puts on the clipboard. The entries are laid out at
// 100 % and shown zoomed about the view's top-left corner.
class ListingView : public QWidget
{
    Q_OBJECT

public:
    explicit ListingView(QWidget *window);

    // The entries shown, each `width` character units wide (its number of
    // symbols, or more for letters wider than "Q"), laid out by `geometry`
    // in window coordinates, and a line that says which they are; in a
    // regrouped list, the block of each entry ("block 3 of 15: 24 orders of
    // A B C F").
    void setEntries(const ListingGeometry &geometry, int width, const QStringList &texts, const QString &summary,
                    const QStringList &blocks = {});
    void clearEntries();
    // The slot of the marked entry, 0 for none.
    void setMarked(int slot);
    // The zoom the entries are shown at, 1 for 100 %.
    void setZoom(qreal factor);

    int marked() const { return m_marked; }
    int entryCount() const { return int(m_texts.size()); }
    QString entryText(int slot) const;
    // The block of the entry in a slot, empty in a plain list.
    QString entryBlock(int slot) const;
    QString summary() const { return m_summary; }
    // The entries shown, a row of the screen a line, the entries of a row
    // apart by a tab, so that a spreadsheet or a table keeps the columns.
    QString rowsText() const;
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
    QStringList m_blocks;
    QString m_summary;
    int m_marked = 0;
    qreal m_zoom = 1.0;
};
