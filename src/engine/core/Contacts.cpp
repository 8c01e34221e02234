/*
 * Finds the edges that a moving circle runs into. At each physics step the way since the last one
 * is swept against every segment of the enabled edges below the parent, using Box2D's time of
 * impact. Everything is measured in the parent's space and converted to metres. New contacts are
 * raised in the order in which the circle reached them.
 */
#include "engine/core/Contacts.h"

#include <QtMath>

#include <box2d/b2_time_of_impact.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

namespace skyvale {
namespace {

/// Box2D's tolerances suit things of about a metre.
constexpr float UnitsPerMetre = 100;

struct Passage {
    Vec2 from;
    Vec2 to;
    float radius = 0;
};

b2Vec2 InMetres(Vec2 point)
{
    return {point.x / UnitsPerMetre, point.y / UnitsPerMetre};
}

/// A point of `object` as `space`, which is one of its ancestors, sees it.
b2Vec2 SeenFrom(const Object& space, const Object& object, Vec2 point)
{
    b2Vec2 seen = InMetres(point);
    for (const Object* each = &object; each != &space; each = each->Parent()) {
        const RectTransform& rect = each->rect;
        const b2Transform pose(InMetres(rect.position), b2Rot(qDegreesToRadians(rect.rotation.z)));
        // Scale, then turn, then position: (100, 0) at scale 2, turned by 90 degrees and placed at
        // (50, 0), goes from (1, 0) to (2, 0), (0, 2) and (0.5, 2) metres.
        seen = b2Mul(pose, b2Vec2(seen.x * rect.scale.x, seen.y * rect.scale.y));
    }
    return seen;
}

b2Sweep SweepOf(Vec2 from, Vec2 to)
{
    return {.localCenter = b2Vec2_zero, .c0 = InMetres(from), .c = InMetres(to), .a0 = 0, .a = 0, .alpha0 = 0};
}

/// How far along the passage, from 0 to 1, the circle first touches the edge.
std::optional<float> FirstTouch(const Passage& passage, const EdgeCollider& edge, const Object& space)
{
    b2TOIInput input;
    // A circle is a single point with a radius, so its sweep needs no turn.
    input.proxyA.Set(&b2Vec2_zero, 1, passage.radius / UnitsPerMetre);
    input.sweepA = SweepOf(passage.from, passage.to);
    input.sweepB = SweepOf({}, {});
    input.tMax = 1;

    std::optional<float> first;
    // A line of fewer than two points has no segment to touch.
    for (std::size_t i = 1; i < edge.points.size(); ++i) {
        const std::array ends{SeenFrom(space, edge.Owner(), edge.points[i - 1]),
                              SeenFrom(space, edge.Owner(), edge.points[i])};
        // The proxy keeps only a pointer to `ends`, which must live until the impact is computed.
        input.proxyB.Set(ends.data(), int(ends.size()), b2_polygonRadius);
        b2TOIOutput impact;
        b2TimeOfImpact(&impact, &input);
        // An overlap at the start counts too, at moment 0.
        if (impact.state != b2TOIOutput::e_separated)
            first = std::min(first.value_or(1), impact.t);
    }
    return first;
}

} // namespace

void CircleCollider::OnEnable()
{
    // Starting from here leaves out any way covered while the circle was off.
    lastPosition_ = Owner().rect.position;
    touching_.clear();
}

void CircleCollider::FixedUpdate()
{
    const RectTransform& rect = Owner().rect;
    const Passage passage{std::exchange(lastPosition_, rect.position), rect.position,
                          radius * std::max(rect.scale.x, rect.scale.y)};
    // The circle's object must have a parent.
    Object& space = *Owner().Parent();

    const auto touchedBefore = std::exchange(touching_, {});
    // Sorted by moment, so an edge met at 0.2 comes before one at 0.7; edges met together are both
    // kept.
    std::multimap<float, Ref<Object>> contacts;
    for (EdgeCollider* edge : space.FindAllBelow<EdgeCollider>()) {
        const auto moment = edge->IsActiveAndEnabled() ? FirstTouch(passage, *edge, space) : std::nullopt;
        if (!moment)
            continue;
        // Known edges are noted again, or they would be reported anew at the next step. An edge
        // that is switched off counts as left.
        touching_.emplace_back(edge);
        if (std::ranges::count(touchedBefore, Ref<EdgeCollider>(edge)) == 0)
            contacts.emplace(*moment, edge->Owner());
    }

    // A listener that switches the circle off at the first contact spares it those further along.
    for (const auto& [moment, other] : contacts)
        if (IsActiveAndEnabled())
            onContact.Raise(*other);
}

} // namespace skyvale
