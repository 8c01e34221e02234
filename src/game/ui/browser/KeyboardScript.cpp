/*
 * Types into a text field from an on-screen keyboard. A tap handled by DetectInputFocus passes its
 * field to the shared KeyboardScript instance, which keeps it as the target for added and deleted
 * characters. The page's "IsMobileDevice" message sets the flag that lets the keyboard canvas and
 * its layouts appear, while the target field is stored whatever the flag says.
 */
#include "game/ui/browser/KeyboardScript.h"

#include "engine/core/Log.h"
#include "engine/media/Clusters.h"
#include "engine/platform/PageMessages.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "game/ui/browser/PageFlag.h"

namespace skyvale {
namespace {

void SetShown(const Ref<Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

} // namespace

void KeyboardScript::Awake()
{
    Instance = this;
    PageMessages::Listen(*this, "IsMobileDevice", [this](const QString& text) { IsMobileDevice(text); });
}

void KeyboardScript::Start()
{
    Log::Info(isMobileDevice ? "DeviceType - mobile" : "DeviceType - not mobile");
}

void KeyboardScript::IsMobileDevice(const QString& value)
{
    // An empty text hands the present flag back and so changes nothing; any other text except
    // "true" clears it.
    isMobileDevice = ReadPageFlag(value, isMobileDevice);
}

void KeyboardScript::FocusInput(EditBox& field)
{
    TextField = field;
    if (isMobileDevice)
        SetShown(keyboardCanvas, true);
}

void KeyboardScript::ShowLayout(const Ref<Object>& layout)
{
    if (!isMobileDevice)
        return;
    SetShown(keyboardCanvas, true);
    // Hiding all three before showing one leaves a single layout visible. In the opposite order
    // the requested one would be hidden again.
    CloseAllLayouts();
    SetShown(layout, true);
}

void KeyboardScript::CloseAllLayouts()
{
    for (const Ref<Object>& layout : {EngLayoutSml, EngLayoutBig, SymbLayout})
        SetShown(layout, false);
}

void KeyboardScript::CloseInputKeyboard()
{
    SetShown(keyboardCanvas, false);
}

void KeyboardScript::alphabetFunction(const QString& alphabet)
{
    if (TextField)
        TextField->text += alphabet;
}

/// A family, a flag or a letter with its vowel marks goes whole, as the player typed it with one key.
void KeyboardScript::BackSpace()
{
    if (!TextField)
        return;
    QString& text = TextField->text;
    // The size counts UTF-16 units, so cutting off just one could split a character. For "ab" the
    // last cluster starts at 1, which leaves "a".
    text.truncate(Clusters::Before(text, text.size()));
}

void DetectInputFocus::Awake()
{
    nativeInput = Owner().Find<EditBox>();
}

void DetectInputFocus::OnPointerClick(const PointerEvent&)
{
    if (nativeInput && KeyboardScript::Instance)
        KeyboardScript::Instance->FocusInput(*nativeInput);
}

void KeyboardDragHandler::OnDrag(const PointerEvent& event)
{
    SetScreenPosition(Owner(), event.position);
}

} // namespace skyvale
