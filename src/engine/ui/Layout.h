#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/UiComponent.h"

#include <QTransform>

namespace skyvale {

// These lay out whatever they need first, so their answers are always fresh, also for a hidden object.

/// In the units of its canvas, before its own scale.
Vec2 SizeOf(Object& object);
/// The screen point of its pivot.
Vec2 ScreenPositionOf(Object& object);
/// Changes its `position` so that the pivot lands on that screen point.
void SetScreenPosition(Object& object, Vec2 point);
/// From its own units, counted from its top left corner, to the window.
QTransform TransformOf(Object& object);
/// The part of the window it covers.
QRectF WindowRectOf(Object& object);

/// What it would like to be, given its `size` and its content.
float PreferredWidthOf(Object& object);
float PreferredHeightOf(Object& object, float width);

/// Sets `rect.placed` of the children that are shown, from the object's own.
void PlaceChildren(Object& object);
/// From an object's units to its parent's, as last placed.
QTransform LocalTransform(const Object& object);

/// What rows, columns and grids share.
class Container : public UiComponent {
public:
    Insets padding;
    /// Where the children gather when they do not fill it.
    Alignment childAlignment = Alignment::UpperCenter;

protected:
    /// The children it is in charge of: shown and not floating.
    std::vector<Object*> Items() const;
    QRectF Inside(QSizeF size) const;
};

/// Puts its children one after the other. Along the line each takes its `size`, else its share by `grow`, else what
/// its content needs; across it each is stretched unless it has a `size` or fits its content.
class LinearLayout : public Container {
public:
    enum class Direction { Column, Row };

    Direction direction = Direction::Column;
    float spacing = 0;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    bool Arrange(QSizeF size) override;

private:
    float Gaps(std::size_t count) const;
    std::vector<float> Widths(const std::vector<Object*>& items, float room) const;
};

/// Puts its children into equal cells. Where the cells would not fit its width they are narrowed.
class GridLayout : public Container {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::FixedColumnCount;
    int constraintCount = 1;

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    bool Arrange(QSizeF size) override;

private:
    /// Columns by rows.
    QSize Shape() const;
};

} // namespace skyvale
