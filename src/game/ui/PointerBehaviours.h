#pragma once

#include "engine/ui/Input.h"

#include <utility>

// Small behaviours that answer to the pointer.

namespace skyvale {

/// The knob of a drag pad in the lower left quarter of the screen.
class DragInScreen : public PointerHandler {
public:
    /// The direction it is pulled in, on the ground plane and `speed` long; zero when it is let go.
    static inline Vec3 move;
    Vec2 initialpos;
    Vec2 distance;
    float speed = 0.2f;

    bool Drags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Start() override { move = {}; }
};

/// Its object follows a drag for as long as the pointer stays on the screen.
class DragnMove : public PointerHandler {
public:
    bool Drags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
};

/// Keeps a press for code that polls. `isDown` and `isUp` tell of each edge once.
class ButtonState : public PointerHandler {
public:
    bool isPressed() const { return _isPressed; }
    bool isDown() { return std::exchange(_isDown, false); }
    bool isUp() { return std::exchange(_isUp, false); }

    void OnPointerDown(const PointerEvent&) override { Latch(true); }
    void OnPointerUp(const PointerEvent&) override { Latch(false); }

private:
    void Latch(bool pressed)
    {
        _isPressed = _isDown = pressed;
        _isUp = !pressed;
    }

    bool _isPressed = false;
    bool _isDown = false;
    bool _isUp = false;
};

class IgnoreUiRaycastWhenInactive : public UiComponent {
public:
    bool AcceptsPointer(Vec2) const override { return Owner().IsActiveInHierarchy(); }
};

} // namespace skyvale
