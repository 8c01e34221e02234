/*
 * Shrinks the ball to nothing at the portal's position on start, and on opening grows it to
 * `scaleTo` over half a second while its BallController takes over.
 */
#include "game/minigames/PortalController.h"

#include "engine/core/Tween.h"
#include "game/minigames/BallController.h"

namespace skyvale {

void PortalController::Start()
{
    ballClone->rect.scale = {};
    ballClone->rect.position = Owner().rect.position;
}

void PortalController::initializePortal()
{
    constexpr float OpeningSeconds = 0.5f;
    TweenScale(*ballClone, scaleTo, OpeningSeconds);
    ballClone->Show();
    ballClone->Get<BallController>().telePortBall();
}

void PortalController::increaseSpeed(float amount)
{
    ballClone->Get<BallController>().increamentSpeed(amount);
}

} // namespace skyvale
