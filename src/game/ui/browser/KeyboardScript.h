#pragma once

#include "engine/ui/Input.h"

namespace skyvale {

class EditBox;

/// The game's own keyboard, with small letters, capitals and symbols. It opens only on a device that the page has
/// flagged as mobile.
class KeyboardScript : public Component {
public:
    static inline Ref<KeyboardScript> Instance;

    Ref<Object> keyboardCanvas;
    bool isMobileDevice = false;
    /// Receives the keys.
    Ref<EditBox> TextField;
    Ref<Object> EngLayoutSml;
    Ref<Object> EngLayoutBig;
    Ref<Object> SymbLayout;

    void IsMobileDevice(const QString& value);

    void FocusInput(EditBox& field);
    void ShowLayout(const Ref<Object>& layout);
    void CloseAllLayouts();
    void CloseInputKeyboard();

    void alphabetFunction(const QString& alphabet);
    void BackSpace();

private:
    void Awake() override;
    void Start() override;
};

/// Hands the field on its object to the keyboard when it is tapped.
class DetectInputFocus : public PointerHandler {
public:
    Ref<EditBox> nativeInput;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Awake() override;
};

/// Its object follows a drag.
class KeyboardDragHandler : public PointerHandler {
public:
    bool Drags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
};

} // namespace skyvale
