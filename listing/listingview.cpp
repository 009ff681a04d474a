#include "listingview.h"

#include "listingaccessible.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

const QColor MarkColour(255, 255, 255);

} // namespace

ListingView::ListingView(QWidget *window)
    : QWidget(window)
{
    // Before anything that tells screen readers of this view: the interface
    // made for it then is the one they keep.
    ListingAccessible::install();
    setObjectName(QStringLiteral("listingView"));
    // Reached by a click or from the window, never by Tab: the window's tab
    // stops stay as they are.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(tr("Groupings listed"));
}

void ListingView::setEntries(const ListingGeometry &geometry, int width, const QStringList &texts,
                             const QString &summary, const QStringList &blocks)
{
    m_geometry = geometry;
    m_width = width;
    m_texts = texts;
    m_blocks = blocks;
    m_summary = summary;
    m_marked = 0;
    update();
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void ListingView::clearEntries()
{
    setEntries({}, 0, {}, {});
}

void ListingView::setMarked(int slot)
{
    if (slot == m_marked)
        return;
    if (m_marked > 0)
        update(entryFrame(m_marked));
    m_marked = slot;
    if (m_marked > 0) {
        update(entryFrame(m_marked));
        notifyFocus();
    }
}

// Screen readers follow the marked entry as they follow a focused item.
void ListingView::notifyFocus()
{
    if (!hasFocus())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(m_marked - 1);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(m_marked - 1);
    QAccessible::updateAccessibility(&selection);
}

void ListingView::setZoom(qreal factor)
{
    m_zoom = factor;
    update();
}

QString ListingView::rowsText() const
{
    const int perRow = std::max(1, m_geometry.entriesPerRow);
    QStringList rows;
    for (qsizetype first = 0; first < m_texts.size(); first += perRow)
        rows.append(m_texts.mid(first, perRow).join(QLatin1Char('\t')));
    return rows.join(QLatin1Char('\n'));
}

QString ListingView::entryText(int slot) const
{
    return slot >= 1 && slot <= entryCount() ? m_texts.at(slot - 1) : QString();
}

QString ListingView::entryBlock(int slot) const
{
    return slot >= 1 && slot <= m_blocks.size() ? m_blocks.at(slot - 1) : QString();
}

QRect ListingView::entryFrame(int slot) const
{
    const Rect frame = m_geometry.markFrame(slot, m_width);
    const QPointF fromTop = QPointF(frame.x - x(), frame.y - y()) * m_zoom;
    return QRectF(fromTop, QSizeF(frame.width, frame.height) * m_zoom).toRect();
}

int ListingView::slotAt(const QPoint &point) const
{
    const QPointF inWindow = QPointF(point) / m_zoom + pos();
    return m_geometry.slotAt({qFloor(inWindow.x()), qFloor(inWindow.y())}, entryCount());
}

void ListingView::paintEvent(QPaintEvent *)
{
    if (m_marked == 0)
        return;
    QPainter painter(this);
    // As thick as the zoom makes the entries, inside the frame.
    const int thickness = std::max(1, qRound(m_zoom));
    const QRect frame = entryFrame(m_marked);
    painter.setPen(QPen(MarkColour, 1));
    painter.setBrush(Qt::NoBrush);
    for (int line = 0; line < thickness; ++line)
        painter.drawRect(frame.adjusted(line, line, -1 - line, -1 - line));
}

void ListingView::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (const int slot = slotAt(event->position().toPoint()))
        emit entryClicked(slot);
}

void ListingView::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Mouse)
        emit contextMenuWanted(slotAt(event->pos()), event->globalPos());
    else
        openMenuFromKeyboard();
}

// From the keyboard the menu opens at the marked entry, or at the top of the
// listing, wherever the mouse pointer happens to be.
void ListingView::openMenuFromKeyboard()
{
    const QPoint place = m_marked > 0 ? entryFrame(m_marked).bottomLeft() : QPoint(0, 0);
    emit contextMenuWanted(m_marked, mapToGlobal(place));
}

void ListingView::keyPressEvent(QKeyEvent *event)
{
    // The menu key of keyboards that lack one.
    if (event->keyCombination() == QKeyCombination(Qt::SHIFT, Qt::Key_F10)) {
        openMenuFromKeyboard();
        return;
    }
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        emit markMoveWanted(MarkMove::Left);
        break;
    case Qt::Key_Right:
        emit markMoveWanted(MarkMove::Right);
        break;
    case Qt::Key_Up:
        emit markMoveWanted(MarkMove::Up);
        break;
    case Qt::Key_Down:
        emit markMoveWanted(MarkMove::Down);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}
