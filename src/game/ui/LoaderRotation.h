#pragma once

#include "engine/core/Object.h"

namespace skyvale {

/// Keeps a spinner turning.
class LoaderRotation : public Component {
public:
    /// Degrees per physics step, anticlockwise.
    float speed = 1;

private:
    void FixedUpdate() override
    {
        float& angle = Owner().rect.rotation.z;
        angle = std::fmod(angle + speed, 360.f);
    }
};

} // namespace skyvale
