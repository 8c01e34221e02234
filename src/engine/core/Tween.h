#pragma once

#include "engine/core/Object.h"

#include <QColor>
#include <QEasingCurve>

namespace skyvale {

/// Moves a value over time, starting with the next step, and ends with its target. The functions below start one
/// and return it for further settings, which must follow at once:
///
///     TweenScale(button, Vec2::All(1.1f), 0.2f).Loops(5).OnComplete(*this, [this] { Settle(); });
///
/// A new tween on a property that is already moving replaces the old one, without its completion.
class Tween {
public:
    enum class Property { Scale, Position, Rotation, Color };

    /// `apply` receives the eased progress, from 0 to 1.
    static Tween& Start(Tracked& target, Property property, float seconds, std::function<void(float)> apply);
    /// Moves the scale or the position away by `offset` and back. Cut short, it is put back at once.
    static Tween& Excursion(Object& object, Property property, float seconds, const std::function<Vec2(float)>& offset);
    /// Stops every tween of `target` where it is.
    static void StopAll(const Tracked& target);

    /// The default slows down towards the end.
    Tween& Ease(QEasingCurve::Type type);
    /// Plays it that many times, each from the start value.
    Tween& Loops(int count);
    /// `done` is skipped when `owner` is gone by then.
    Tween& OnComplete(const Tracked& owner, std::function<void()> done);

private:
    friend class World;

    void Advance(float delta);
    void Cancel();

    AnyRef target_;
    Property property_ = Property::Scale;
    float seconds_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    QEasingCurve easing_{QEasingCurve::OutQuad};
    std::function<void(float)> apply_;
    AnyRef doneOwner_;
    std::function<void()> done_;
    bool returnsToRest_ = false;
};

Tween& TweenScale(Object& object, Vec2 to, float seconds);
Tween& TweenPosition(Object& object, Vec2 to, float seconds);
/// To an angle about z, in degrees.
Tween& TweenRotation(Object& object, float to, float seconds);
/// `color` is a field of `owner`: `TweenColor(image, image.color, Qt::white, 0.2f)`.
Tween& TweenColor(Tracked& owner, QColor& color, QColor to, float seconds);

/// Springs out by `punch` and settles where it began. `elasticity`, from 0 to 1, is how far it swings back.
Tween& PunchScale(Object& object, Vec2 punch, float seconds, int vibrations, float elasticity);

struct Shake {
    float strength = 1;
    int vibrations = 10;
    /// Degrees by which each swing may stray from the line of the last one.
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
};

Tween& ShakePosition(Object& object, float seconds, Shake shake);
Tween& ShakeScale(Object& object, float seconds, Shake shake);

/// Hops to `to` in `jumps` arcs, each `power` high.
Tween& Jump(Object& object, Vec2 to, float power, int jumps, float seconds, bool snapping);

/// The colour that lies `share` of the way from one to the other, alpha included.
QColor Mix(QColor from, QColor to, float share);

} // namespace skyvale
