#pragma once

#include "engine/core/RectTransform.h"

namespace skyvale {

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    /// Has no anchors of its own.
    BottomStretch,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll
};

enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

/// The usual anchors and pivots by name.
namespace RectTransformExtensions {

/// Sets the position too, even for a preset without anchors.
void SetAnchor(RectTransform& source, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
/// Anchors that match no preset count as `MiddleCenter`.
AnchorPresets GetAnchorType(const RectTransform& source);
void SetPivot(RectTransform& source, PivotPresets preset);

} // namespace RectTransformExtensions
} // namespace skyvale
