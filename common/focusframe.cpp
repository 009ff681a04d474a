#include "focusframe.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegion>

namespace {

bool showsItsCaret(const QWidget *control)
{
    const auto *field = qobject_cast<const QLineEdit *>(control);
    return field && !field->isReadOnly();
}

} // namespace

FocusFrame::FocusFrame(QWidget *window)
    : QFocusFrame(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("focusFrame"));
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusFrame::follow(QWidget *focused)
{
    if (m_control)
        m_control->removeEventFilter(this);
    const bool inside = focused && focused != m_window && m_window->isAncestorOf(focused);
    m_control = inside && !showsItsCaret(focused) ? focused : nullptr;
    if (!m_control) {
        hide();
        return;
    }
    m_control->installEventFilter(this);
    place();
}

// Controls sit at fixed places in their windows; the frame follows a
// control that moves, changes size or is hidden, not one whose parent moves.
bool FocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QFocusFrame::eventFilter(watched, event);
}

void FocusFrame::place()
{
    setGeometry(ringBounds());
    setMask(QRegion(rect()) - QRegion(rect().adjusted(Width, Width, -Width, -Width)));
    raise();
    setVisible(m_control->isVisible());
}

// Just outside the control where there is room. A control that reaches the
// window's edge, or runs under a sibling laid across it (a status bar over a
// listing), has the ring along the inside of that edge instead, where it
// can be seen.
QRect FocusFrame::ringBounds() const
{
    const QRect control(m_control->mapTo(m_window, QPoint(0, 0)), m_control->size());
    QRect bounds = control.adjusted(-Width, -Width, Width, Width) & m_window->rect();
    const QObjectList &siblings = m_control->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(m_control) + 1; i < siblings.size(); ++i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
        if (!sibling || sibling == this || sibling->isHidden())
            continue;
        const QRect over(sibling->mapTo(m_window, QPoint(0, 0)), sibling->size());
        if (over.left() > bounds.left() || over.right() < bounds.right() || !over.intersects(bounds))
            continue;
        if (over.top() > bounds.top())
            bounds.setBottom(over.top() - 1);
        else if (over.bottom() < bounds.bottom())
            bounds.setTop(over.bottom() + 1);
    }
    return bounds;
}

// Black and white pixels in turn, as a dotted focus rectangle is drawn.
void FocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
}
