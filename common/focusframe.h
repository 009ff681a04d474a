#pragma once

#include <QFocusFrame>
#include <QPointer>

// A dotted frame, two pixels wide, just outside whichever control of a
// window holds the keyboard focus, so that the focus shows on light and dark
// backgrounds alike while every control keeps its own pixels. The style
// shows focus faintly, and on push buttons only after a Tab; the default
// button looks focused all the time. A field that takes typing shows its
// caret instead, so a window that opens with the focus in one looks as it
// always did. Nothing is drawn while the window itself, or no part of it,
// has the focus.
//
// A QFocusFrame, so that screen readers leave it out of the window's parts.
class FocusFrame : public QFocusFrame
{
    Q_OBJECT

public:
    static constexpr int Width = 2;

    // Follows the focus within `window` for as long as the window lives.
    explicit FocusFrame(QWidget *window);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focused);
    void place();
    QRect ringBounds() const;

    QWidget *m_window;
    QPointer<QWidget> m_control;
};
