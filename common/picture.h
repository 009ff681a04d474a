#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// A picture that a window can hand out to be saved or printed: a paint
// function and the size it paints. It is painted afresh for each use, so
// text stays text in vector formats.
struct Picture
{
    // In the window's pixels (1/96 inch), origin at the top-left corner.
    QSize size;
    // Device pixels per window pixel on the screen the window is on: a PNG
    // gets as many pixels as the screen shows.
    qreal pixelRatio = 1.0;
    // The title a PDF or SVG carries.
    QString title;
    std::function<void(QPainter &painter)> paint;
};
