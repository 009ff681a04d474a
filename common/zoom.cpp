/*
 * Implements Zoom's stepping, scaling and font sizing, and ZoomWheel's notch counting. in and out
 * search the sorted Steps table, and each result passes through the constructor's clamp. ZoomWheel
 * carries leftover angle from one call to the next.
 */
#include "zoom.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int WheelNotch = 120;

} // namespace

Zoom::Zoom(int percent)
    : m_percent(std::clamp(percent, Minimum, Maximum))
{
}

Zoom Zoom::in() const
{
    // upper_bound finds the first step strictly above, so 80 goes to 90 and 100 goes to 110.
    const auto next = std::upper_bound(Steps.begin(), Steps.end(), m_percent);
    return Zoom(next == Steps.end() ? Maximum : *next);
}

Zoom Zoom::out() const
{
    // lower_bound finds the first step not below, so the one before it is strictly below: 80 goes
    // to 75, 100 to 90.
    const auto next = std::lower_bound(Steps.begin(), Steps.end(), m_percent);
    return Zoom(next == Steps.begin() ? Minimum : *(next - 1));
}

int Zoom::scaled(int pixels) const
{
    return int(std::lround(pixels * factor()));
}

int Zoom::unscaled(int pixels) const
{
    return int(std::lround(pixels / factor()));
}

QTransform Zoom::transform(const QPointF &origin) const
{
    if (isDefault())
        return {};
    return QTransform::fromTranslate(origin.x(), origin.y())
        .scale(factor(), factor())
        .translate(-origin.x(), -origin.y());
}

QFont Zoom::font(const QFont &font) const
{
    QFont zoomed = font;
    if (isDefault())
        return zoomed;
    if (font.pixelSize() > 0)
        zoomed.setPixelSize(std::max(1, scaled(font.pixelSize())));
    else
        zoomed.setPointSizeF(font.pointSizeF() * factor());
    return zoomed;
}

int ZoomWheel::steps(int angleDelta)
{
    // A change of direction starts afresh, so that a half notch back does
    // not cancel a half notch forth.
    if ((m_rest > 0 && angleDelta < 0) || (m_rest < 0 && angleDelta > 0))
        m_rest = 0;
    m_rest += angleDelta;
    // Division truncates toward zero, so a rest of -200 gives -1 step and keeps -80.
    const int steps = m_rest / WheelNotch;
    m_rest -= steps * WheelNotch;
    return steps;
}
