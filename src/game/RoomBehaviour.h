#pragma once

#include "engine/core/Component.h"
#include "net/RoomTypes.h"

namespace skyvale {

/// A component that hears the room service while it is enabled. One that overrides `OnEnable` or `OnDisable` calls
/// these too.
class RoomBehaviour : public Component, public net::RoomListener {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace skyvale
