#pragma once

#include "engine/ui/Input.h"

namespace skyvale {

class InputField;

/// Lets a short tap beside the field being edited close a mobile browser's own keyboard. The bridge that lays the
/// page's inputs over the fields calls it; a window needs no such bridge.
class WebGLInputCtrl : public Component {
public:
    static inline Ref<WebGLInputCtrl> Instance;
    static inline Event<> OnCloseKeyboard;

    /// Carries a `CloseKeyboardButton`.
    Ref<Object> closeKeyboardBtnPrefab;
    /// Covers the field's canvas while the field is edited.
    Ref<Object> closeKeyboardBtnGO;
    /// Lies between the field and the close button, so that no tap on the field gets through to that.
    Ref<Object> fuseImgForUnfocusBgBtn_GO;
    /// When the close button was pressed; 0 while no press is pending.
    double startTime = 0;
    Ref<InputField> curInputField;

    void SetIsMobileDevice(const QString& value);
    bool Is_MobileDevice() const { return isMobileDevice; }

    /// Raises the field above its siblings, so a field in a row or column needs a parent of its own.
    void FocusInput(InputField* field);
    void SetActiveCloseKeyboardBtn(bool isActive);
    static void MatchOther(Object& rt, Object& other);

    void StartCountTouchTime();
    /// Ends the editing unless the press was long, as the start of a scroll is.
    void CloseKeyboardBtn();

private:
    void Awake() override;

    bool isMobileDevice = false;
};

class CloseKeyboardButton : public PointerHandler {
public:
    void StartCountTouchTime() { WebGLInputCtrl::Instance->StartCountTouchTime(); }
    void CloseKeyboardBtn() { WebGLInputCtrl::Instance->CloseKeyboardBtn(); }

    bool BlocksPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { StartCountTouchTime(); }
    void OnPointerUp(const PointerEvent&) override { CloseKeyboardBtn(); }
};

} // namespace skyvale
