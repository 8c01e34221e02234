#pragma once

#include "engine/core/Object.h"

namespace skyvale {

enum class AnimationStyle { Popup, PunchAnim, JumpAnim };

/// Animates its object each time it is shown.
class UIAnimController : public Component {
public:
    AnimationStyle thisAnimStyle = AnimationStyle::Popup;

    /// A popup grows from the one scale to the other.
    float chatBoxMinimizeValue = 0.35f;
    float chatBoxMaximizeValue = 1;
    float timeDuration = 0.35f;
    float popupDelay = 0;

    float jumpOffset = 50;
    float jumpForce = 50;
    int numOfJumps = 3;
    float jumpDuration = 2;
    bool snapping = true;

    /// Shrinks the object to nothing when it is hidden, so that a delayed popup is not seen before its time.
    bool resetScale = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Sequence Popup();
};

} // namespace skyvale
