/*
 * Draws two stacked arrow buttons that move a clamped whole number and copy it into the buddy
 * edit's text. Arrow clicks, held-down repeats, wheel notches, the up and down keys in the edit
 * and screen-reader actions all end in stepBy(), which alone emits changedByUser. setPosition()
 * and setRange() change the number without that signal, raising only an accessibility event. The
 * accessibility factory maps widgets of class UpDown to an interface that reads and moves the same
 * position.
 */
#include "updown.h"

#include <QAccessibleValueChangeEvent>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Milliseconds: the first repeat waits 400 after the press, later ones come 60 apart.
constexpr int FirstRepeatDelay = 400;
constexpr int RepeatInterval = 60;

// A spin button to screen readers, with the number as its value. Setting the
// value or the increase and decrease actions move it as the user does.
class UpDownInterface : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit UpDownInterface(UpDown *arrows)
        : QAccessibleWidget(arrows, QAccessible::SpinBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return QString::number(arrows()->position());
        return QAccessibleWidget::text(type);
    }

    QVariant currentValue() const override { return arrows()->position(); }
    // Turns the absolute value into a relative step so the change goes through stepBy: position 5
    // and value 8 give stepBy(3), reported to the window and ignored while disabled.
    void setCurrentValue(const QVariant &value) override { arrows()->stepBy(value.toInt() - arrows()->position()); }
    QVariant maximumValue() const override { return arrows()->maximum(); }
    QVariant minimumValue() const override { return arrows()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
    }

    void doAction(const QString &action) override
    {
        if (action == QAccessibleActionInterface::increaseAction())
            arrows()->stepBy(1);
        else if (action == QAccessibleActionInterface::decreaseAction())
            arrows()->stepBy(-1);
    }

private:
    UpDown *arrows() const { return static_cast<UpDown *>(widget()); }
};

QAccessibleInterface *upDownInterface(const QString &className, QObject *object)
{
    // Other classes get nullptr, so Qt asks its other factories.
    if (className == QLatin1String("UpDown"))
        return new UpDownInterface(static_cast<UpDown *>(object));
    return nullptr;
}

} // namespace

UpDown::UpDown(QLineEdit *buddy, QWidget *parent)
    : QWidget(parent)
    , m_buddy(buddy)
{
    QAccessible::installFactory(upDownInterface);
    setFocusPolicy(Qt::NoFocus);
    m_buddy->installEventFilter(this);
    connect(&m_repeat, &QTimer::timeout, this, &UpDown::repeatStep);
    // Writes the initial position into the buddy edit.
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
    const int old = m_position;
    // std::clamp needs the minimum not above the maximum.
    m_position = std::clamp(position, m_minimum, m_maximum);
    m_buddy->setText(QString::number(m_position));
    // Screen readers hear only real changes, while the edit's text is rewritten every time.
    if (m_position != old) {
        QAccessibleValueChangeEvent event(this, m_position);
        QAccessible::updateAccessibility(&event);
    }
}

void UpDown::stepBy(int steps)
{
    if (!isEnabled())
        return;
    const int old = m_position;
    setPosition(m_position + steps);
    if (m_position != old)
        emit changedByUser();
}

QRect UpDown::arrowRect(int direction) const
{
    const int half = height() / 2;
    // The upper arrow takes the upper half, rounded down: with a height of 21 it is 10 pixels high
    // and the lower one 11.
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
    // Any press outside the upper half counts as the lower arrow.
    m_heldDirection = arrowRect(1).contains(event->position().toPoint()) ? 1 : -1;
    update();
    stepBy(m_heldDirection);
    // The press steps once at once; the timer's first tick comes only after the longer delay.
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
    // From the second tick on, the timer runs at the shorter interval; the next press restarts it
    // with the long delay.
    m_repeat.setInterval(RepeatInterval);
    stepBy(m_heldDirection);
}

void UpDown::wheelEvent(QWheelEvent *event)
{
    // Fine-grained wheels send parts of a notch; a step needs a whole one.
    m_wheelDelta += event->angleDelta().y();
    // Integer division truncates toward zero, so the remainder keeps its sign: deltas 40, 40 and
    // 60 add to 140, one step up with 20 kept; -50 alone gives no step.
    const int notches = m_wheelDelta / QWheelEvent::DefaultDeltasPerStep;
    m_wheelDelta -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0)
        stepBy(notches);
    event->accept();
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    // While the arrows are disabled, the edit's keys and wheel pass on unchanged.
    if (watched == m_buddy && isEnabled()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                stepBy(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        } else if (event->type() == QEvent::Wheel) {
            // The edit's wheel steps the number and is consumed, so the edit does not also act on
            // it.
            wheelEvent(static_cast<QWheelEvent *>(event));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
