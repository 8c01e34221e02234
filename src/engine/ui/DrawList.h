#pragma once

#include "engine/ui/Sprite.h"

#include <QRegion>
#include <QTransform>

#include <vector>

class QPainter;

namespace skyvale {

class Object;
class TextBlock;

/// What an object inherits for drawing from those above it.
struct DrawState {
    /// From the object's units, counted from its top left corner, to the window.
    QTransform transform;
    QSizeF size;
    /// In the window.
    QRectF clip;
    float opacity = 1;
    /// Window pixels per unit of the canvas, whatever the objects' own scales.
    float canvasScale = 1;
    /// Part of a control that cannot be used now.
    bool muted = false;

    QRectF Rect() const { return {{}, size}; }
    void ClipToRect() { clip &= transform.mapRect(Rect()); }

    /// The state of the stage, which is the whole window.
    static DrawState Of(Object& stage);
    /// The state of a child that has been placed.
    DrawState Enter(Object& child) const;
};

/// One thing to paint: a sprite or a text.
struct DrawItem {
    QRectF rect;
    QColor color = Qt::white;
    Sprite sprite;
    Fit fit = Fit::Contain;
    float cornerRadius = 0;
    /// When set, a panel is drawn as that much of a ring.
    std::optional<float> ring;
    std::shared_ptr<const TextBlock> text;

    // `DrawList::Add` fills these in.
    QTransform transform;
    QRect clip;
    QRect bounds;
    float opacity = 1;
    float canvasScale = 1;
    bool muted = false;

    bool operator==(const DrawItem&) const = default;
};

/// Everything that one frame shows, back to front. Comparing two lists tells which part of the window needs paint,
/// and on a still screen that is none.
class DrawList {
public:
    /// Lays out and collects all that is shown below `stage`.
    static DrawList Of(Object& stage);

    void Add(const DrawState& state, DrawItem item);
    void Clear() { items_.clear(); }

    QRegion ChangesSince(const DrawList& earlier) const;
    /// Paints the part of the window in `region`.
    void Paint(QPainter& painter, const QRegion& region) const;

private:
    void Collect(Object& object, const DrawState& state);

    std::vector<DrawItem> items_;
};

} // namespace skyvale
