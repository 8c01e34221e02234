#pragma once

#include "engine/core/Tween.h"

namespace skyvale {

/// Slides one button of the settings sub-menu into view and away again.
class SubMenuButtonMover : public Component {
public:
    /// Its own object unless the scene names another.
    Ref<Object> objToMove;
    Vec2 SubMenuHideUIPos;
    Vec2 SubMenuViewUIPos;
    float duration = 0.4f;

    void ShowHideSubMenu(bool activeStatus)
    {
        TweenPosition(objToMove ? *objToMove : Owner(), activeStatus ? SubMenuViewUIPos : SubMenuHideUIPos, duration);
    }
    void ResetSubButtonSelectionStatus(bool /*isPressed*/) {}
};

} // namespace skyvale
