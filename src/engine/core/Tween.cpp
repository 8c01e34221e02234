/*
 * Animates values over time through functions that take a progress and write the value. Start
 * registers a tween with the world and cancels the one that held the same property of the same
 * target; Advance then feeds it eased progress until its time is up. Plain tweens run from the
 * present value to a new one, while punches and shakes are excursions that follow a path of
 * offsets and end where they began. The tweens write through references, so a tween whose target
 * is gone no longer applies anything.
 */
#include "engine/core/Tween.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <QtMath>

#include <numbers>

namespace skyvale {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

Vec2 Between(Vec2 from, Vec2 to, float share)
{
    return from + (to - from) * share;
}

Vec2 Snapped(Vec2 point, bool snapping)
{
    return snapping ? Vec2{std::round(point.x), std::round(point.y)} : point;
}

Tween& TweenVector(Object& object, Tween::Property property, Vec2& value, Vec2 to, float seconds)
{
    return Tween::Start(object, property, seconds,
                        [&value, from = value, to](float progress) { value = Between(from, to, progress); });
}

/// A path from rest, through the given points, back to rest.
std::function<Vec2(float)> Through(std::vector<Vec2> points, bool snapping)
{
    points.insert(points.begin(), Vec2{});
    points.emplace_back();
    return [points = std::move(points), snapping](float progress) {
        // Two given points make four with the rests, hence three legs. Progress 0.5 gives place
        // 1.5, which is leg 1, and sin(45°) puts the result about 0.71 of the way along it. At
        // progress 1 the limit keeps to the last leg instead of reading past the end.
        const float place = progress * float(points.size() - 1);
        const auto leg = std::min(std::size_t(place), points.size() - 2);
        return Snapped(Between(points[leg], points[leg + 1], std::sin((place - float(leg)) * Pi / 2)), snapping);
    };
}

std::function<Vec2(float)> ShakePath(Shake shake, float seconds)
{
    const int swings = std::max(2, int(float(shake.vibrations) * seconds));
    std::vector<Vec2> points;
    float degrees = 0;
    for (int i = 0; i < swings; ++i) {
        // With fading, strength 10 and four swings reach 10, 7.5, 5 and 2.5.
        const float reach = shake.strength * (shake.fadeOut ? 1 - float(i) / float(swings) : 1);
        points.push_back(Vec2{std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees))} * reach);
        // Each swing goes to the opposite side, give or take up to `randomness` degrees.
        degrees += 180 + shake.randomness * (2 * Random::Value() - 1);
    }
    return Through(std::move(points), shake.snapping);
}

} // namespace

Tween& Tween::Start(Tracked& target, Property property, float seconds, std::function<void(float)> apply)
{
    std::list<Tween>& tweens = World::Current().tweens_;
    for (Tween& other : tweens)
        if (other.target_.Target() == &target && other.property_ == property)
            other.Cancel();

    // A list keeps its elements in place, so the returned reference stays good when further tweens
    // are added.
    Tween& tween = tweens.emplace_back();
    tween.target_ = AnyRef(&target);
    tween.property_ = property;
    tween.seconds_ = seconds;
    tween.apply_ = std::move(apply);
    return tween;
}

Tween& Tween::Excursion(Object& object, Property property, float seconds, const std::function<Vec2(float)>& offset)
{
    // The rest is read only once an excursion that is still under way has been put back.
    Tween& tween = Start(object, property, seconds, {}).Ease(QEasingCurve::Linear);
    Vec2& value = property == Property::Scale ? object.rect.scale : object.rect.position;
    tween.apply_ = [&value, rest = value, offset](float progress) {
        // The end writes the rest value itself, so that no rounding error builds up over repeated
        // excursions.
        value = progress < 1 ? rest + offset(progress) : rest;
    };
    tween.returnsToRest_ = true;
    return tween;
}

void Tween::StopAll(const Tracked& target)
{
    for (Tween& tween : World::Current().tweens_)
        if (tween.target_.Target() == &target)
            tween.Cancel();
}

Tween& Tween::Ease(QEasingCurve::Type type)
{
    easing_ = type;
    return *this;
}

Tween& Tween::Loops(int count)
{
    loops_ = count;
    return *this;
}

Tween& Tween::OnComplete(const Tracked& owner, std::function<void()> done)
{
    doneOwner_ = AnyRef(&owner);
    done_ = std::move(done);
    return *this;
}

void Tween::Advance(float delta)
{
    if (!target_)
        return;
    elapsed_ += delta;
    // With 2 seconds and 3 loops, 4.5 seconds elapsed leave 0.5 of the third round, a progress of
    // 0.25. A duration of zero fails this test and goes straight to the end, so nothing is divided
    // by zero.
    if (elapsed_ < seconds_ * float(loops_)) {
        apply_(float(easing_.valueForProgress(std::fmod(elapsed_, seconds_) / seconds_)));
        return;
    }
    // Cleared first, so that a tween started by the callback for the same property does not find
    // and cancel this one.
    target_ = {};
    apply_(1);
    // The callback is skipped when its owner is gone or none was set.
    if (doneOwner_)
        done_();
}

void Tween::Cancel()
{
    // A cancelled tween never calls its completion callback. A plain one leaves the value where it
    // stands; an excursion puts it back.
    target_ = {};
    if (returnsToRest_)
        apply_(1);
}

Tween& TweenScale(Object& object, Vec2 to, float seconds)
{
    return TweenVector(object, Tween::Property::Scale, object.rect.scale, to, seconds);
}

Tween& TweenPosition(Object& object, Vec2 to, float seconds)
{
    return TweenVector(object, Tween::Property::Position, object.rect.position, to, seconds);
}

Tween& TweenRotation(Object& object, float to, float seconds)
{
    // The angle is blended as a plain number: from 350 to 10 it turns back through 340 degrees,
    // not on through 20.
    float& angle = object.rect.rotation.z;
    return Tween::Start(object, Tween::Property::Rotation, seconds,
                        [&angle, from = angle, to](float progress) { angle = std::lerp(from, to, progress); });
}

// `color` must live as long as `owner`, since only the owner's end stops the writes to it.
Tween& TweenColor(Tracked& owner, QColor& color, QColor to, float seconds)
{
    return Tween::Start(owner, Tween::Property::Color, seconds,
                        [&color, from = color, to](float progress) { color = Mix(from, to, progress); });
}

Tween& PunchScale(Object& object, Vec2 punch, float seconds, int vibrations, float elasticity)
{
    const int swings = std::max(2, int(float(vibrations) * seconds));
    std::vector<Vec2> points;
    // Even swings go out and odd ones back, scaled by the elasticity. With a punch of 1, four
    // swings and elasticity 0.5 the offsets are 1, -0.375, 0.5 and -0.125.
    for (int i = 0; i < swings; ++i)
        points.push_back(punch * (1 - float(i) / float(swings)) * (i % 2 == 0 ? 1 : -elasticity));
    return Tween::Excursion(object, Tween::Property::Scale, seconds, Through(std::move(points), false));
}

Tween& ShakePosition(Object& object, float seconds, Shake shake)
{
    return Tween::Excursion(object, Tween::Property::Position, seconds, ShakePath(shake, seconds));
}

Tween& ShakeScale(Object& object, float seconds, Shake shake)
{
    return Tween::Excursion(object, Tween::Property::Scale, seconds, ShakePath(shake, seconds));
}

Tween& Jump(Object& object, Vec2 to, float power, int jumps, float seconds, bool snapping)
{
    Vec2& position = object.rect.position;
    const auto hop = [=, &position, from = position](float progress) {
        // Each jump is one half wave: with two jumps, progress 0.25 is at full power and 0.5 is
        // back on the line. The end uses zero outright, as the sine of a rounded multiple of pi is
        // not quite zero.
        const float height = progress < 1 ? power * std::abs(std::sin(progress * float(jumps) * Pi)) : 0;
        position = Snapped(Between(from, to, progress) + Vec2{0, height}, snapping);
    };
    return Tween::Start(object, Tween::Property::Position, seconds, hop).Ease(QEasingCurve::Linear);
}

QColor Mix(QColor from, QColor to, float share)
{
    // Some easing curves overshoot: a share of 1.1 from 0.5 to 1 gives 1.05, which is held to 1.
    const auto mix = [share](float a, float b) { return std::clamp(std::lerp(a, b, share), 0.f, 1.f); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
                            mix(from.alphaF(), to.alphaF()));
}

} // namespace skyvale
