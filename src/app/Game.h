#pragma once

#include "app/Options.h"
#include "engine/Engine.h"
#include "net/RoomClient.h"

namespace skyvale {

/// The whole game on one device, opened at its splash screen. The window, the driver and the tests all run this.
class Game {
public:
    Game(const Options& options, net::Dialer& dialer);

private:
    void ReportOrientation();

    // The managers use these two until they are destroyed with the engine.
    net::RoomClient rooms_;
    Services services_;

    /// The scene that last heard the window's shape, and what it heard.
    Ref<Object> toldScene_;
    bool toldLandscape_ = false;

public:
    Engine engine;
};

} // namespace skyvale
