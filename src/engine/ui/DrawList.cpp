/*
 * Turns the object tree into a flat list of paint items and finds what differs between two such
 * lists. Collect walks the tree depth first, placing children and handing each a DrawState derived
 * from its parent's. Components answer by calling Add, and the order of those calls is the
 * painting order.
 */
#include "engine/ui/DrawList.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Painting.h"

#include <QPainter>

namespace skyvale {
namespace {

/// More separate patches than this cost more to clip than they save.
constexpr int MostPatches = 12;

} // namespace

DrawState DrawState::Of(Object& stage)
{
    return {.size = stage.rect.placed.size(), .clip = stage.rect.placed};
}

DrawState DrawState::Enter(Object& child) const
{
    DrawState state = *this;
    // Qt applies the left matrix first: from the child's units to the parent's, then on to the
    // window.
    state.transform = LocalTransform(child) * transform;
    state.size = child.rect.placed.size();
    // Runs last because a decorator such as Clip needs the child's own transform and size.
    ForEachUi(child, [&](UiComponent& ui) { ui.Decorate(state); });
    return state;
}

DrawList DrawList::Of(Object& stage)
{
    DrawList list;
    list.items_.reserve(64);
    list.Collect(stage, DrawState::Of(stage));
    return list;
}

void DrawList::Collect(Object& object, const DrawState& state)
{
    // Nothing below can show, so the whole branch is skipped, including the placing of its
    // children.
    if (state.opacity <= 0 || state.clip.isEmpty())
        return;
    ForEachUi(object, [&](UiComponent& ui) { ui.Draw(*this, state); });
    // Children must be placed before Enter reads their rectangles.
    if (!object.OwnedChildren().empty())
        PlaceChildren(object);
    for (const auto& child : object.OwnedChildren())
        if (child->IsActive())
            Collect(*child, state.Enter(*child));
    // Drawn after the children, and so on top of them.
    ForEachUi(object, [&](UiComponent& ui) { ui.DrawOver(*this, state); });
}

void DrawList::Add(const DrawState& state, DrawItem item)
{
    item.transform = state.transform;
    item.clip = state.clip.toAlignedRect();
    // Rounded outwards with one pixel to spare for soft edges, then cut to the clip. A span from
    // 10.2 to 20.7 becomes 10 to 21, then 9 to 22.
    item.bounds = state.transform.mapRect(InkedRect(item)).toAlignedRect().adjusted(-1, -1, 1, 1) & item.clip;
    item.opacity = state.opacity;
    item.canvasScale = state.canvasScale;
    item.muted = state.muted;
    // An item that would leave no mark is dropped, so it cannot cause repainting either. A scale
    // of zero makes the transform impossible to invert.
    if (!item.bounds.isEmpty() && item.color.alpha() > 0 && state.transform.isInvertible())
        items_.push_back(std::move(item));
}

QRegion DrawList::ChangesSince(const DrawList& earlier) const
{
    // Walks both lists in step. What does not turn up in the same order in the other one has changed.
    QRegion changes;
    auto unmatched = earlier.items_.begin();
    for (const DrawItem& item : items_) {
        const auto match = std::find_if(unmatched, earlier.items_.end(),
                                        [&](const DrawItem& old) { return old.bounds == item.bounds && old == item; });
        if (match == earlier.items_.end()) {
            changes += item.bounds;
            continue;
        }
        // Old items passed over on the way to the match are gone or have changed places. With A B
        // C before and A C D now, B is marked here and D above. Matched items keep their relative
        // order, so their overlaps look the same.
        for (; unmatched != match; ++unmatched)
            changes += unmatched->bounds;
        ++unmatched;
    }
    for (; unmatched != earlier.items_.end(); ++unmatched)
        changes += unmatched->bounds;
    return changes.rectCount() > MostPatches ? changes.boundingRect() : changes;
}

void DrawList::Paint(QPainter& painter, const QRegion& region) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The window keeps its earlier pixels, so the region is blanked before translucent items are
    // blended onto it.
    for (const QRect& patch : region)
        painter.fillRect(patch, Qt::black);

    for (const DrawItem& item : items_) {
        if (!region.intersects(item.bounds))
            continue;
        // The clip is in window coordinates, and Qt reads a clip region through the current
        // transform, so the previous item's must go first.
        painter.resetTransform();
        painter.setClipRegion(region & item.clip);
        painter.setWorldTransform(item.transform);
        PaintItem(painter, item);
    }
}

} // namespace skyvale
