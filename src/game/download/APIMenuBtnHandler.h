#pragma once

#include "engine/ui/Input.h"

namespace skyvale {

/// A hidden way into the menu: several quick taps on its object.
class APIMenuBtnHandler : public PointerHandler {
public:
    int targetClicks = 5;
    /// The longest pause between two taps of a run, in seconds.
    float tapSpeed = 0.2f;
    double lastTapTime = -10;
    int clickCount = 0;
    bool pressed = false;
    Event<> onTapClick;

    void OnPointerClick(const PointerEvent&) override { pressed = true; }

private:
    void Update() override;
};

} // namespace skyvale
