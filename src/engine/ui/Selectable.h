#pragma once

#include "engine/ui/Input.h"

#include <QColor>

namespace skyvale {

/// A control: it can be pressed and can hold the focus, and it shows when it is pressed, focused or unusable. The
/// arrow keys move the focus and Return or Space presses.
///
/// A control that is not `interactable` is greyed out. One that is disabled ignores presses and keeps its look.
class Selectable : public PointerHandler {
public:
    bool interactable = true;
    bool greyWhenNotInteractable = true;
    bool showsPress = true;
    /// Off for a button that serves the field being edited, such as a key of the on-screen keyboard.
    bool takesFocus = true;
    QColor focusColor = Qt::white;

    /// Enabled, shown, interactable, and not switched off by a group above it.
    bool IsUsable() const;
    bool HasFocus() const;
    /// The nearest usable, uncovered control in that direction, or null.
    Selectable* FindToward(Vec2 direction) const;

    /// Return or Space was pressed while it had the focus.
    virtual void Submit() {}
    /// Says whether it used the key.
    virtual bool OnKey(const KeyEvent&) { return false; }
    virtual void OnFocusLost() {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool BlocksPointer() const override { return true; }
    void Decorate(DrawState& state) override;
    void DrawOver(DrawList& list, const DrawState& state) override;

protected:
    void OnDisable() override;
    void DrawFocusRing(DrawList& list, const DrawState& state) const;

    bool pressed_ = false;
};

/// The control that receives the keys.
namespace Focus {

Selectable* Current();
/// The focus ring is drawn only when the player got there `byKeyboard`.
void Set(Selectable* control, bool byKeyboard = false);

} // namespace Focus

class Button : public Selectable {
public:
    Event<> onClick;

    void Submit() override { onClick.Raise(); }
};

class Toggle : public Selectable {
public:
    /// Shown while it is on.
    Ref<Object> checkMark;
    Event<bool> onValueChanged;

    bool IsOn() const { return on_; }
    /// A change is announced, as if the player had made it.
    void SetOn(bool on);

    void Submit() override { SetOn(!on_); }

private:
    bool on_ = false;
};

} // namespace skyvale
