/*
 * Handles presses, the pressed and focused looks, and the choice of the next control for the arrow
 * keys. Pointer down and up only change the look, while a click goes on to Submit, which buttons
 * and toggles override. The InputRouter holds the focus and whether the keyboard set it, and the
 * ring needs both.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"

#include <map>

namespace skyvale {
namespace {

constexpr double PressedScale = 0.96;
constexpr float RingWidth = 4;
constexpr float RingGap = 3;

Vec2 CentreOf(Object& object)
{
    return Screen::FromWindow(WindowRectOf(object).center());
}

} // namespace

bool Selectable::IsUsable() const
{
    if (!interactable || !IsActiveAndEnabled())
        return false;
    // One group switched off is enough, on the object itself or anywhere above it.
    for (const Object* object = &Owner(); object; object = object->Parent())
        if (const auto* group = object->Find<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

bool Selectable::HasFocus() const
{
    return Focus::Current() == this;
}

Selectable* Selectable::FindToward(Vec2 direction) const
{
    // Straying sideways counts double, so the control straight ahead wins over a nearer one beside it.
    const Vec2 here = CentreOf(Owner());
    std::multimap<float, Selectable*> byDistance;
    for (Selectable* other : Scenes::Stage().FindAllBelow<Selectable>()) {
        if (!other->IsUsable() || !other->takesFocus)
            continue;
        const Vec2 way = CentreOf(other->Owner()) - here;
        const float ahead = way.x * direction.x + way.y * direction.y;
        // Going right, a control at (100, 0) scores 100 and one at (40, 40) scores 40 + 2 * 40 =
        // 120, so the first is tried first. Asking for more than 1 ahead leaves out this control
        // itself and those behind it.
        if (ahead > 1)
            byDistance.emplace(ahead + 2 * std::abs(way.x * direction.y - way.y * direction.x), other);
    }
    for (const auto& [distance, other] : byDistance)
        if (ScrollView::CanReach(other->Owner()))
            return other;
    return nullptr;
}

void Selectable::OnPointerDown(const PointerEvent&)
{
    pressed_ = IsUsable();
}

void Selectable::OnPointerUp(const PointerEvent&)
{
    pressed_ = false;
}

void Selectable::OnPointerClick(const PointerEvent&)
{
    if (IsUsable())
        Submit();
}

void Selectable::Decorate(DrawState& state)
{
    state.muted = state.muted || (!interactable && greyWhenNotInteractable);
    if (!pressed_ || !showsPress)
        return;
    const QPointF centre = state.Rect().center();
    // Scales about the centre, so a control 100 wide draws 96 wide, 2 in from each side.
    state.transform.translate(centre.x(), centre.y()).scale(PressedScale, PressedScale);
    state.transform.translate(-centre.x(), -centre.y());
}

void Selectable::DrawOver(DrawList& list, const DrawState& state)
{
    if (HasFocus() && InputRouter::Current().focusCameByKeyboard)
        DrawFocusRing(list, state);
}

void Selectable::DrawFocusRing(DrawList& list, const DrawState& state) const
{
    const Image* face = Owner().Find<Image>();
    const Panel* panel = face ? face->sprite.AsPanel() : nullptr;
    constexpr float reach = RingWidth + RingGap;
    // The radius grows by the same 7 as the rectangle, which keeps the ring's corners parallel to
    // the panel's.
    const Panel ring{.radius = (panel ? panel->radius : 16) + reach, .border = focusColor, .borderWidth = RingWidth};
    list.Add(state, {.rect = state.Rect().adjusted(-reach, -reach, reach, reach), .sprite = ring});
}

void Selectable::OnDisable()
{
    // Otherwise a control disabled while held down would still look pressed once enabled again.
    pressed_ = false;
    if (HasFocus())
        Focus::Set(nullptr);
}

Selectable* Focus::Current()
{
    return InputRouter::Current().focus.Get();
}

void Focus::Set(Selectable* control, bool byKeyboard)
{
    InputRouter& input = InputRouter::Current();
    input.focusCameByKeyboard = byKeyboard;
    // The new control is in place before the old one is told, so Focus::Current() within
    // OnFocusLost already gives the new one.
    const Ref<Selectable> previous = std::exchange(input.focus, control);
    if (previous && previous != control)
        previous->OnFocusLost();
    if (control && byKeyboard)
        ScrollView::Reveal(control->Owner());
}

void Toggle::SetOn(bool on)
{
    // The value is stored before anyone hears of it, so listeners find it in IsOn().
    if (std::exchange(on_, on) == on)
        return;
    if (checkMark)
        checkMark->SetActive(on);
    onValueChanged.Raise(on);
}

} // namespace skyvale
