#pragma once

#include <QTimer>
#include <QWidget>

class QLineEdit;

// A pair of arrows that steps a whole number within a range and shows it in
// a read-only edit beside it. The user moves it with the arrows (held down,
// they repeat), with the wheel over the arrows or the edit, with the up and
// down keys in the edit, and with the window's keys or a screen reader
// through stepBy(); only those moves are reported.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    UpDown(QLineEdit *buddy, QWidget *parent);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int position() const { return m_position; }

    // The position is brought into the new range.
    void setRange(int minimum, int maximum);
    void setPosition(int position);
    // A move by the user: whole steps up (positive) or down, held in the
    // range, reported when the position changes. Disabled arrows do nothing.
    void stepBy(int steps);

signals:
    void changedByUser();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void repeatStep();
    QRect arrowRect(int direction) const;

    QLineEdit *m_buddy;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
    // +1 while the upper arrow is held, -1 for the lower one.
    int m_heldDirection = 0;
    int m_wheelDelta = 0;
    QTimer m_repeat;
};
