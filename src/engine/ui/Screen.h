#pragma once

#include "engine/core/Vec.h"

#include <QImage>

/// The surface that the game is shown on, measured in the window's pixels. Points on it count from the bottom left.
namespace skyvale::Screen {

QSize Size();
void Resize(QSize size);
inline int Width()
{
    return Size().width();
}
inline int Height()
{
    return Size().height();
}
inline bool IsLandscape()
{
    return Width() > Height();
}

/// Between screen points and the window's own, which count from the top left.
Vec2 FromWindow(QPointF point);
QPointF ToWindow(Vec2 point);

/// Paints the scene as it is now, at `ratio` device pixels a unit, as a phone's or a sharp laptop's screen shows it.
QImage Capture(double ratio = 1);

} // namespace skyvale::Screen
