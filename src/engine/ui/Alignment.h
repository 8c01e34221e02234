#pragma once

#include "engine/core/Vec.h"

namespace skyvale {

/// Nine places in a rectangle, numbered row by row.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// 0 at the left, 0.5 in the centre, 1 at the right.
constexpr float ShareFromLeft(Alignment alignment)
{
    return float(int(alignment) % 3) / 2;
}

constexpr float ShareFromTop(Alignment alignment)
{
    const int row = int(alignment) / 3;
    return float(row) / 2;
}

struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

} // namespace skyvale
