#pragma once

#include "engine/core/Object.h"

namespace skyvale {

/// The point in the middle of the ring where the ball appears.
class PortalController : public Component {
public:
    /// The ball's scale when the portal opens.
    Vec2 scaleTo;
    Ref<Object> ballClone;

    void initializePortal();
    void disableAllBalls() { ballClone->Hide(); }
    void increaseSpeed(float amount);

private:
    void Start() override;
};

} // namespace skyvale
