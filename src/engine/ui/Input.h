#pragma once

#include "engine/ui/UiComponent.h"

#include <optional>

namespace skyvale {

struct PointerEvent {
    /// A screen point.
    Vec2 position;
    /// Since the last event.
    Vec2 delta;
};

struct KeyEvent {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    /// What the key types, or what an input method committed.
    QString text;
    /// What an input method is still composing.
    std::optional<QString> composing;
};

/// Hears the mouse and fingers. A press goes to the handlers of the nearest object that has any, from the graphic
/// that was hit upwards; a drag likewise to the nearest that `Drags`.
class PointerHandler : public UiComponent {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the object it went down on, with no drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual bool Drags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// What the player did in this frame, for components that poll. One tap counts once: as a pointer press when it
/// came from a mouse, as a touch when it came from a finger.
namespace Input {

bool KeyWentDown(Qt::Key key);
bool PointerWentDown();
int TouchesBegan();
/// A mouse button or the leading finger was lifted.
bool PointerWentUp();
/// A screen point.
Vec2 PointerPosition();

/// The object that a press at that screen point would land on, or null.
Object* ObjectAt(Vec2 point);
/// Whether a press in the middle of `object` would land on it or inside it.
bool IsReachable(Object& object);

} // namespace Input
} // namespace skyvale
