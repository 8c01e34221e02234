#pragma once

#include "engine/ui/DrawList.h"

namespace skyvale {

/// All that painting the item may touch, in its object's units.
QRectF InkedRect(const DrawItem& item);

/// The painter is already transformed and clipped for the item.
void PaintItem(QPainter& painter, const DrawItem& item);

} // namespace skyvale
