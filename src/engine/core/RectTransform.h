#pragma once

#include "engine/core/Vec.h"

#include <QRectF>

#include <limits>

namespace skyvale {

/// Where an object sits in its parent. The two anchors span a part of the parent, from (0, 0) at its bottom left to
/// (1, 1) at its top right; a new object fills its parent.
///
/// Inside a layout container the container picks the place and the anchors do not count: a positive `size` is the
/// wanted size, and `position` is an offset from that place, so a button in a grid can still shake.
struct RectTransform {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    /// The point that `position` places and that scaling and turning keep still.
    Vec2 pivot{0.5f, 0.5f};
    /// The pivot's distance from its place between the anchors.
    Vec2 position;
    /// Added to the span between the anchors; the whole size where they coincide.
    Vec2 size;
    Vec2 maxSize = Vec2::All(Unbounded);
    Vec2 scale{1, 1};
    /// Degrees. Turning about z is anticlockwise; turning about x or y narrows the object like a card being flipped.
    Vec3 rotation;

    /// Takes the width or height of its content instead of the room it is offered.
    bool fitWidth = false;
    bool fitHeight = false;
    /// Its share of the room that is left in a row or column.
    float grow = 0;
    /// Keeps to its anchors even inside a container.
    bool floating = false;

    /// The layout's last result, measured from the parent's top left corner. See ui/Layout.h for fresh figures.
    QRectF placed;

    /// Puts the bottom left and top right corners at these distances from their anchors.
    void SetOffsets(Vec2 bottomLeft, Vec2 topRight)
    {
        size = topRight - bottomLeft;
        position = bottomLeft + size * pivot;
    }
};

} // namespace skyvale
