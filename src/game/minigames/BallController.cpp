/*
 * Flies a ball out from the centre of the ring and starts it over after a contact that counts.
 * Touching a ring part or the outer bound shrinks the ball, and a delayed step then recentres it,
 * gives it a new colour and heading and lets it grow. The result goes out through two static
 * events, so the scoring code needs no reference to the ball.
 */
#include "game/minigames/BallController.h"

#include "engine/core/Clock.h"
#include "engine/core/Contacts.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"

#include <QtMath>

namespace skyvale {
namespace {

// Ball colours must stay below this count, because a ring part tagged `color_4` would be ignored.
constexpr int MaxColors = 4;
constexpr float FlyingScale = 0.25f;
constexpr float ResizeSeconds = 0.5f;

bool IsRingPart(const Object& object)
{
    for (int number = 0; number < MaxColors; ++number)
        if (object.tag == BallController::TagOf(number))
            return true;
    return false;
}

} // namespace

void BallController::Awake()
{
    Owner().Get<CircleCollider>().onContact.Subscribe(*this, &BallController::OnContact);
}

void BallController::Update()
{
    if (!isMotionTrue)
        return;
    RectTransform& rect = Owner().rect;
    const float heading = qDegreesToRadians(rect.rotation.z);
    rect.position += Vec2{std::cos(heading), std::sin(heading)} * (speed * unitLength * Clock::Delta());
}

void BallController::OnContact(Object& other)
{
    if (!IsRingPart(other) && other.tag != OuterBoundTag)
        return;
    // `colorIndex` still holds the colour that hit, because the next one is picked only after the
    // shrink.
    Respawn();
    (other.tag == TagOf(colorIndex) ? onUpdateScore : onWrongBall).Raise();
}

void BallController::Respawn()
{
    // The ball keeps flying while it shrinks, so a live collider could report a second contact.
    Owner().Get<CircleCollider>().SetEnabled(false);
    TweenScale(Owner(), {}, ResizeSeconds);
    CallAfter("moveToPortal", ResizeSeconds, [this] { moveToPortal(); });
}

void BallController::moveToPortal()
{
    // The move comes before the collider, which could otherwise touch something at the old spot.
    Owner().rect.position = {};
    Owner().Get<CircleCollider>().SetEnabled(true);
    telePortBall();
}

void BallController::telePortBall()
{
    // `symbols` needs an entry for each colour, or `at` throws.
    colorIndex = Random::Range(0, int(color.size()));
    Owner().Get<Image>().color = color.at(colorIndex);
    TweenScale(Owner(), Vec2::All(FlyingScale), ResizeSeconds);
    const float heading = float(Random::Range(1, 359));
    Owner().rect.rotation.z = heading;

    symbolImage->sprite = symbols.at(colorIndex);
    // The symbol stays upright, which makes it quicker to know.
    symbolImage->Owner().rect.rotation.z = -heading;
    CallAfter("startMotion", ResizeSeconds, [this] { isMotionTrue = true; });
}

} // namespace skyvale
