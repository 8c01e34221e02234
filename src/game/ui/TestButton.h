#pragma once

#include "engine/core/Object.h"

namespace skyvale {

/// Flashes the button lights of an outside desktop program once when its scene starts.
class TestButton : public Component {
private:
    void Start() override { Run(Pulse()); }

    static Sequence Pulse();
};

} // namespace skyvale
