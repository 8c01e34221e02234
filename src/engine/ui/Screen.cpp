/*
 * Stores the surface's size as the box of the stage, turns y over against its height to convert
 * points, and paints the stage into an image.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Scenes.h"
#include "engine/ui/DrawList.h"

#include <QPainter>

namespace skyvale::Screen {

QSize Size()
{
    return Scenes::Stage().rect.placed.size().toSize();
}

void Resize(QSize size)
{
    // Neither side goes below 1, so 0 by 50 becomes 1 by 50.
    Scenes::Stage().rect.placed = QRectF({}, size.expandedTo({1, 1}));
}

Vec2 FromWindow(QPointF point)
{
    return {float(point.x()), float(Height() - point.y())};
}

QPointF ToWindow(Vec2 point)
{
    return {point.x, float(Height()) - point.y};
}

QImage Capture(double ratio)
{
    QImage image(Size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    DrawList::Of(Scenes::Stage()).Paint(painter, QRect({}, Size()));
    painter.end();
    return image;
}

} // namespace skyvale::Screen
