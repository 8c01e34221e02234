/*
 * Places two layers behind the field being edited: a button over its whole canvas and a nearly
 * transparent image that catches taps on the field itself. FocusInput moves the layers and the
 * field under one parent, and SetActiveCloseKeyboardBtn shows or hides the layers and fits them to
 * their targets. A press on the button stores its time, and the release compares it with the
 * limit, hides the layers and raises OnCloseKeyboard.
 */
#include "game/ui/browser/WebGLInputCtrl.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/PageMessages.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "game/ui/browser/PageFlag.h"

namespace skyvale {
namespace {

constexpr double LongPress = 0.5;
constexpr float CatcherAlpha = 0.001f;

void Cover(Object& cover, Object& other)
{
    // MatchOther leaves the scale alone when the target is a canvas, so a scale kept from before
    // would distort the cover without this reset.
    cover.rect.scale = Vec2::All(1);
    WebGLInputCtrl::MatchOther(cover, other);
}

} // namespace

void WebGLInputCtrl::Awake()
{
    Instance = this;
    PageMessages::Listen(*this, "SetIsMobileDevice", [this](const QString& text) { SetIsMobileDevice(text); });

    fuseImgForUnfocusBgBtn_GO = Owner().AddChild("FuseImgForUnfocusBg");
    fuseImgForUnfocusBgBtn_GO->Hide();
    Image& catcher = fuseImgForUnfocusBgBtn_GO->Add<Image>();
    catcher.blocksPointer = true;
    catcher.color.setAlphaF(CatcherAlpha);

    if (closeKeyboardBtnPrefab) {
        closeKeyboardBtnGO = closeKeyboardBtnPrefab->Clone(Owner());
        closeKeyboardBtnGO->Hide();
    }
}

void WebGLInputCtrl::SetIsMobileDevice(const QString& value)
{
    isMobileDevice = ReadPageFlag(value, isMobileDevice);
    if (!value.isEmpty())
        Log::Info("SetIsMobileDevice: ", isMobileDevice ? "True" : "False");
}

void WebGLInputCtrl::FocusInput(InputField* field)
{
    if (!field)
        return;
    Log::Info("FocusInput: ", field->Owner().name);
    curInputField = field;
    Object& parent = *field->Owner().Parent();
    // The order of the moves is the stacking order: the button lowest, the catcher above it and
    // the field, moved after the loop, on top.
    for (const Ref<Object>& layer : {closeKeyboardBtnGO, fuseImgForUnfocusBgBtn_GO}) {
        if (layer) {
            layer->rect.floating = true;
            layer->SetParent(parent);
        }
    }
    field->Owner().SetParent(parent);
    // Has to follow the moves, because MatchOther works out each layer's size from its current
    // parent.
    SetActiveCloseKeyboardBtn(true);
}

void WebGLInputCtrl::SetActiveCloseKeyboardBtn(bool isActive)
{
    if (closeKeyboardBtnGO)
        closeKeyboardBtnGO->SetActive(isActive);
    if (curInputField) {
        Object& field = curInputField->Owner();
        if (const Canvas* canvas = field.FindAbove<Canvas>(); canvas && closeKeyboardBtnGO)
            Cover(*closeKeyboardBtnGO, canvas->Owner());
        if (fuseImgForUnfocusBgBtn_GO) {
            fuseImgForUnfocusBgBtn_GO->SetActive(isActive);
            Cover(*fuseImgForUnfocusBgBtn_GO, field);
        }
    }
    Log::Info("SetActiveCloseKeyboardBtn");
}

void WebGLInputCtrl::MatchOther(Object& rt, Object& other)
{
    RectTransform& rect = rt.rect;
    // A canvas's scale is the window's, which `rt` inherits already.
    if (!other.Find<Canvas>())
        rect.scale = other.rect.scale;
    // The size is what the rectangle adds to the span of its anchors. For a target 300 wide in a
    // parent 800 wide, anchors from 0 to 1 give -500, and anchors that coincide give 300.
    rect.size = SizeOf(other) - SizeOf(*rt.Parent()) * (rect.anchorMax - rect.anchorMin);
    rect.pivot = other.rect.pivot;
    SetScreenPosition(rt, ScreenPositionOf(other));
    Log::Info("MatchOther");
}

void WebGLInputCtrl::StartCountTouchTime()
{
    startTime = Clock::Time();
}

void WebGLInputCtrl::CloseKeyboardBtn()
{
    // A start time of 0 means that no press is pending, so a release without a recorded press does
    // nothing.
    const bool isPending = closeKeyboardBtnGO && closeKeyboardBtnGO->IsActive() && startTime != 0;
    // A press at 10.0 released at 10.3 closes the keyboard; released at 10.5 it already counts as
    // long and the layers stay.
    if (!isPending || Clock::Time() - startTime >= LongPress)
        return;
    SetActiveCloseKeyboardBtn(false);
    OnCloseKeyboard.Raise();
    startTime = 0;
}

} // namespace skyvale
