/*
 * Turns drags into positions: one handler pulls a knob within a limited radius and publishes the
 * direction, the other puts its object under the pointer. The knob's callbacks share `initialpos`,
 * which is taken when the drag begins and serves as the centre of the pull and the place to return
 * to.
 */
#include "game/ui/PointerBehaviours.h"

#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"

namespace skyvale {
namespace {

/// The knob travels this many pixels on a screen of that width.
constexpr int KnobTravel = 45;
constexpr int KnobTravelScreenWidth = 708;

} // namespace

void DragInScreen::OnBeginDrag(const PointerEvent&)
{
    initialpos = Owner().rect.position;
    move = {};
}

void DragInScreen::OnDrag(const PointerEvent& event)
{
    const QSize quarter(Screen::Width() / 2, Screen::Height() / 2);
    // Beyond the quarter the knob and `move` keep their last values until the drag returns or
    // ends.
    if (event.position.x >= float(quarter.width()) || event.position.y >= float(quarter.height()))
        return;
    // Multiplied before the integer division, which would otherwise give 0 on narrow screens: a
    // width of 1416 gives 1416 * 45 / 708 = 90 pixels.
    const int reach = Screen::Width() * KnobTravel / KnobTravelScreenWidth;
    const Vec2 pull = event.position - initialpos;
    const Vec2 direction = pull.Normalized();
    distance = direction * std::min(pull.Length(), float(reach));
    Owner().rect.position = initialpos + distance;
    move = {direction.x * speed, move.y, direction.y * speed};
}

void DragInScreen::OnEndDrag(const PointerEvent&)
{
    Owner().rect.position = initialpos;
    move = {};
}

void DragnMove::OnDrag(const PointerEvent& event)
{
    const auto [x, y] = event.position;
    if (x <= 0 || x >= float(Screen::Width()) || y <= 0 || y >= float(Screen::Height()))
        return;
    SetScreenPosition(Owner(), event.position);
    Log::Error("OnDrag (", event.delta.x, ", ", event.delta.y, ")");
}

} // namespace skyvale
