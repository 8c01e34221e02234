/*
 * Starts the animation chosen by thisAnimStyle each time the component is enabled, and stops its
 * own sequences when it is disabled. The popup runs as a sequence because it may have to wait
 * first, while the punch and the jump go straight to the tween calls.
 */
#include "game/ui/UIAnimController.h"

#include "engine/core/Tween.h"

namespace skyvale {
namespace {

constexpr float Punch = 0.5f;
constexpr float PunchSeconds = 0.25f;
constexpr int PunchVibrations = 10;
constexpr float PunchElasticity = 1;
constexpr float JumpSeconds = 2;

} // namespace

void UIAnimController::OnEnable()
{
    switch (thisAnimStyle) {
    case AnimationStyle::Popup: Run(Popup()); break;
    case AnimationStyle::PunchAnim:
        PunchScale(Owner(), Vec2::All(Punch), PunchSeconds, PunchVibrations, PunchElasticity);
        break;
    case AnimationStyle::JumpAnim:
        Jump(Owner(), Owner().rect.position + Vec2{0, jumpOffset}, jumpForce, numOfJumps, JumpSeconds, snapping);
        break;
    }
}

void UIAnimController::OnDisable()
{
    StopAllSequences();
    if (!resetScale)
        return;
    // Comes before the reset, since a tween still under way could write the scale again.
    Tween::StopAll(Owner());
    Owner().rect.scale = {};
}

Sequence UIAnimController::Popup()
{
    // Even a wait of no time would show it at full size for a frame.
    if (popupDelay > 0)
        co_await Seconds(popupDelay);
    Owner().rect.scale = Vec2::All(chatBoxMinimizeValue);
    TweenScale(Owner(), Vec2::All(chatBoxMaximizeValue), timeDuration);
}

} // namespace skyvale
