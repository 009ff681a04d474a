#pragma once

#include <QFont>
#include <QTransform>

#include <array>

// How large a child window draws its picture, for a projector: a percentage
// from 50 to 400, stepped through a fixed scale, 100 by default. At 100 the
// picture is drawn exactly as without zoom.
//
// The value is kept between runs in the user's preferences (Preferences),
// apart from the settings file in the working folder, whose record has no
// room for it. One value serves every child window: a teacher sets the
// projector once.
class Zoom
{
public:
    static constexpr int Minimum = 50;
    static constexpr int Maximum = 400;
    static constexpr int Default = 100;
    static constexpr std::array<int, 13> Steps {50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

    // A percentage outside the range is brought to its nearer end.
    explicit Zoom(int percent = Default);

    int percent() const { return m_percent; }
    qreal factor() const { return m_percent / 100.0; }
    bool isDefault() const { return m_percent == Default; }

    // The next step up or down; a value between two steps goes to the
    // nearer one in that direction. The ends stay where they are.
    Zoom in() const;
    Zoom out() const;
    bool canZoomIn() const { return m_percent < Maximum; }
    bool canZoomOut() const { return m_percent > Minimum; }

    // A length in pixels at this zoom, and the length that becomes `pixels`.
    int scaled(int pixels) const;
    int unscaled(int pixels) const;
    // Scales about `origin`, which stays where it is: the top-left corner of
    // the area that the window draws in.
    QTransform transform(const QPointF &origin) const;
    // The font at this zoom, measured in whole pixels if it was.
    QFont font(const QFont &font) const;

    friend bool operator==(Zoom, Zoom) = default;

private:
    int m_percent;
};

// Turns the steps of a mouse wheel or the small moves of a touch pad into
// zoom steps: one step for each notch (120 units of angle), however the
// movement comes.
class ZoomWheel
{
public:
    // The zoom steps that this movement completes, up when positive.
    int steps(int angleDelta);

private:
    int m_rest = 0;
};
