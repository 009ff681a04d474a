#include "updown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int FirstRepeatDelay = 400;
constexpr int RepeatInterval = 60;

} // namespace

UpDown::UpDown(QLineEdit *buddy, QWidget *parent)
    : QWidget(parent)
    , m_buddy(buddy)
{
    setFocusPolicy(Qt::NoFocus);
    m_buddy->installEventFilter(this);
    connect(&m_repeat, &QTimer::timeout, this, &UpDown::repeatStep);
    setPosition(m_position);
}

void UpDown::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    setPosition(m_position);
}

void UpDown::setPosition(int position)
{
    m_position = std::clamp(position, m_minimum, m_maximum);
    m_buddy->setText(QString::number(m_position));
}

void UpDown::stepBy(int steps)
{
    const int old = m_position;
    setPosition(m_position + steps);
    if (m_position != old)
        emit changedByUser();
}

QRect UpDown::arrowRect(int direction) const
{
    const int half = height() / 2;
    return direction > 0 ? QRect(0, 0, width(), half) : QRect(0, half, width(), height() - half);
}

void UpDown::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    for (int direction : {1, -1}) {
        QStyleOption option;
        option.initFrom(this);
        option.rect = arrowRect(direction);
        option.state |= m_heldDirection == direction ? QStyle::State_Sunken : QStyle::State_Raised;
        painter.drawPrimitive(QStyle::PE_PanelButtonBevel, option);
        option.rect.adjust(2, 1, -2, -1);
        painter.drawPrimitive(direction > 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, option);
    }
}

void UpDown::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_heldDirection = arrowRect(1).contains(event->position().toPoint()) ? 1 : -1;
    update();
    stepBy(m_heldDirection);
    m_repeat.start(FirstRepeatDelay);
}

void UpDown::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_repeat.stop();
    m_heldDirection = 0;
    update();
}

void UpDown::repeatStep()
{
    m_repeat.setInterval(RepeatInterval);
    stepBy(m_heldDirection);
}

void UpDown::wheelEvent(QWheelEvent *event)
{
    // Fine-grained wheels send parts of a notch; a step needs a whole one.
    m_wheelDelta += event->angleDelta().y();
    const int notches = m_wheelDelta / QWheelEvent::DefaultDeltasPerStep;
    m_wheelDelta -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        stepBy(notches);
    event->accept();
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_buddy && isEnabled()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                stepBy(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        } else if (event->type() == QEvent::Wheel) {
            wheelEvent(static_cast<QWheelEvent *>(event));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
