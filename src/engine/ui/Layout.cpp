/*
 * Works out the box of an object, `rect.placed`, in its parent's units, counted from the parent's
 * top left with y down, while anchors, pivot and `position` count y up. The questions about size
 * and place first call Refresh, which goes from the root down to the object and places the
 * children at each step, because a box depends on the size of the parent's. They then read the
 * box, or multiply the local transforms up to the root.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Screen.h"

#include <QScopedValueRollback>
#include <QtMath>

namespace skyvale {
namespace {

/// While the place of a hidden object is asked for, it and its ancestors are laid out as if they were shown.
const Object* askedFor = nullptr;

bool TakesRoom(const Object& object)
{
    return object.IsActive() || (askedFor && askedFor->IsWithin(object));
}

void PlaceByAnchors(Object& object, QSizeF room)
{
    RectTransform& rect = object.rect;
    const Vec2 parent{float(room.width()), float(room.height())};
    const Vec2 span = (rect.anchorMax - rect.anchorMin) * parent;
    const Vec2 pivot = rect.anchorMin * parent + span * rect.pivot + rect.position;

    // Anchors that lie apart stretch the object, and `size` is added to their span: with anchors
    // at 0 and 1, a `size.x` of -20 leaves it 20 narrower than its parent.
    const float width = rect.fitWidth ? PreferredWidthOf(object) : std::min(span.x + rect.size.x, rect.maxSize.x);
    const float height =
        rect.fitHeight ? PreferredHeightOf(object, width) : std::min(span.y + rect.size.y, rect.maxSize.y);
    // Here y is turned over. In a parent 100 high, a pivot at height 60 in the middle of an object
    // 20 high puts the top at 100 - 60 - 10 = 30.
    rect.placed = QRectF(pivot.x - width * rect.pivot.x, parent.y - pivot.y - height * (1 - rect.pivot.y),
                         std::max(width, 0.f), std::max(height, 0.f));
}

void PlaceWithAncestors(Object& object)
{
    if (Object* parent = object.Parent()) {
        PlaceWithAncestors(*parent);
        PlaceChildren(*parent);
    }
}

void Refresh(Object& object)
{
    // This is put back at the end, so a question asked in the middle of another one's layout does
    // not lose the outer object.
    const QScopedValueRollback<const Object*> asking(askedFor, &object);
    PlaceWithAncestors(object);
}

QTransform PlacedTransform(const Object& object)
{
    return object.Parent() ? LocalTransform(object) * PlacedTransform(*object.Parent()) : QTransform();
}

QPointF PivotOf(const RectTransform& rect)
{
    return {rect.placed.width() * rect.pivot.x, rect.placed.height() * (1 - rect.pivot.y)};
}

} // namespace

Vec2 SizeOf(Object& object)
{
    Refresh(object);
    return {float(object.rect.placed.width()), float(object.rect.placed.height())};
}

QTransform TransformOf(Object& object)
{
    Refresh(object);
    return PlacedTransform(object);
}

QRectF WindowRectOf(Object& object)
{
    const QTransform transform = TransformOf(object);
    return transform.mapRect(QRectF({}, object.rect.placed.size()));
}

Vec2 ScreenPositionOf(Object& object)
{
    const QTransform transform = TransformOf(object);
    return Screen::FromWindow(transform.map(PivotOf(object.rect)));
}

void SetScreenPosition(Object& object, Vec2 point)
{
    Refresh(object);
    RectTransform& rect = object.rect;
    // `position` is in the parent's units, so the object must have a parent. Its `placed` box
    // follows only at the next layout.
    const QPointF wanted = PlacedTransform(*object.Parent()).inverted().map(Screen::ToWindow(point));
    const QPointF move = wanted - rect.placed.topLeft() - PivotOf(rect);
    rect.position += {float(move.x()), float(-move.y())};
}

float PreferredWidthOf(Object& object)
{
    float width = std::max(object.rect.size.x, 0.f);
    if (width == 0)
        ForEachUi(object, [&](UiComponent& ui) { width = std::max(width, ui.PreferredWidth()); });
    return std::min(width, object.rect.maxSize.x);
}

float PreferredHeightOf(Object& object, float width)
{
    float height = std::max(object.rect.size.y, 0.f);
    if (height == 0)
        ForEachUi(object, [&](UiComponent& ui) { height = std::max(height, ui.PreferredHeight(width)); });
    return std::min(height, object.rect.maxSize.y);
}

void PlaceChildren(Object& object)
{
    const QSizeF size = object.rect.placed.size();
    bool arranged = false;
    // The first component that arranges the children ends the search, so a later one cannot
    // overwrite their boxes.
    ForEachUi(object, [&](UiComponent& ui) { arranged = arranged || ui.Arrange(size); });

    for (const auto& child : object.OwnedChildren()) {
        if (!TakesRoom(*child))
            continue;
        // For an arranged child `position` is an offset from the place just given to it, and its
        // anchors do not count.
        if (arranged && !child->rect.floating)
            child->rect.placed.translate(child->rect.position.x, -child->rect.position.y);
        else
            PlaceByAnchors(*child, size);
        ForEachUi(*child, [](UiComponent& ui) { ui.Place(); });
    }
}

QTransform LocalTransform(const Object& object)
{
    const RectTransform& rect = object.rect;
    QTransform transform = QTransform::fromTranslate(rect.placed.x(), rect.placed.y());
    if (rect.scale == Vec2{1, 1} && rect.rotation == Vec3{})
        return transform;

    const QPointF pivot = PivotOf(rect);
    // Qt applies the last of these calls first: the pivot moves to the origin, then come scale and
    // turn, then the way back. Turns about x and y only foreshorten, so 60 degrees about y halves
    // the width and 180 mirrors it.
    return transform.translate(pivot.x(), pivot.y())
        .rotate(-rect.rotation.z)
        .scale(rect.scale.x * std::cos(qDegreesToRadians(rect.rotation.y)),
               rect.scale.y * std::cos(qDegreesToRadians(rect.rotation.x)))
        .translate(-pivot.x(), -pivot.y());
}

std::vector<Object*> Container::Items() const
{
    std::vector<Object*> items;
    items.reserve(Owner().OwnedChildren().size());
    for (const auto& child : Owner().OwnedChildren())
        if (TakesRoom(*child) && !child->rect.floating)
            items.push_back(child.get());
    return items;
}

QRectF Container::Inside(QSizeF size) const
{
    return QRectF({}, size).adjusted(padding.left, padding.top, -padding.right, -padding.bottom);
}

} // namespace skyvale
