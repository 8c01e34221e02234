/*
 * Translates between named presets and the numbers of a rectangle's anchors and pivot, where y
 * grows upwards. One table serves both directions for anchors: `SetAnchor` looks up the preset and
 * `GetAnchorType` searches for the numbers. Pivots need no table, as they are worked out from an
 * alignment.
 */
#include "game/ui/RectTransformExtensions.h"

#include "engine/ui/Alignment.h"

#include <algorithm>
#include <array>

namespace skyvale::RectTransformExtensions {
namespace {

using enum AnchorPresets;

// Where `min` and `max` are equal on an axis, the rectangle is pinned to a point; where they run
// from 0 to 1, it stretches along that axis.
struct Anchors {
    AnchorPresets preset;
    Vec2 min;
    Vec2 max;
};

constexpr auto Presets = std::to_array<Anchors>({
    {TopLeft, {0, 1}, {0, 1}},
    {TopCenter, {0.5f, 1}, {0.5f, 1}},
    {TopRight, {1, 1}, {1, 1}},
    {MiddleLeft, {0, 0.5f}, {0, 0.5f}},
    {MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {MiddleRight, {1, 0.5f}, {1, 0.5f}},
    {BottomLeft, {0, 0}, {0, 0}},
    {BottonCenter, {0.5f, 0}, {0.5f, 0}},
    {BottomRight, {1, 0}, {1, 0}},
    {VertStretchLeft, {0, 0}, {0, 1}},
    {VertStretchRight, {1, 0}, {1, 1}},
    {VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
    {HorStretchTop, {0, 1}, {1, 1}},
    {HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
    {HorStretchBottom, {0, 0}, {1, 0}},
    {StretchAll, {0, 0}, {1, 1}},
});

// Lets anchors that are slightly off after float arithmetic still match their preset.
constexpr float RoundingError = 1e-5f;

bool Coincide(Vec2 one, Vec2 other)
{
    return (one - other).Length() < RoundingError;
}

} // namespace

void SetAnchor(RectTransform& source, AnchorPresets allign, int offsetX, int offsetY)
{
    source.position = {float(offsetX), float(offsetY)};
    // `BottomStretch` isn't in the table, so for it the anchors stay as they were.
    if (const auto anchors = std::ranges::find(Presets, allign, &Anchors::preset); anchors != Presets.end()) {
        source.anchorMin = anchors->min;
        source.anchorMax = anchors->max;
    }
}

AnchorPresets GetAnchorType(const RectTransform& source)
{
    // No two presets share both corners, so the order of the table doesn't affect the result.
    for (const auto& [preset, min, max] : Presets)
        if (Coincide(source.anchorMin, min) && Coincide(source.anchorMax, max))
            return preset;
    return MiddleCenter;
}

void SetPivot(RectTransform& source, PivotPresets preset)
{
    // Guards the cast below, which is meaningful for the nine named places only; for other values
    // the pivot stays unchanged.
    if (preset < PivotPresets::TopLeft || preset > PivotPresets::BottomRight)
        return;
    // Both count the same nine places row by row.
    const auto place = Alignment(preset);
    // The share is measured from the top but the pivot from the bottom, so the top row, with a
    // share of 0, gets y = 1.
    source.pivot = {ShareFromLeft(place), 1 - ShareFromTop(place)};
}

} // namespace skyvale::RectTransformExtensions
