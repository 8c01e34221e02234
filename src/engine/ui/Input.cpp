/*
 * Answers polls about the current frame from the state that InputRouter fills during Dispatch, and
 * finds the object under a screen point by walking the stage. The router sends presses and wheel
 * turns through the same search, so both agree on what is hit.
 */
#include "engine/ui/Input.h"

#include "engine/core/Scenes.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"

#include <ranges>

namespace skyvale::Input {
namespace {

// Tries later siblings first and children before their parent, so the last child wins where two
// overlap. A single component that refuses the point rules out the whole subtree.
Object* Hit(Object& object, const DrawState& state, Vec2 point)
{
    const QPointF inWindow = Screen::ToWindow(point);
    bool accepts = state.clip.contains(inWindow) && state.transform.isInvertible();
    ForEachUi(object, [&](UiComponent& ui) { accepts = accepts && ui.AcceptsPointer(point); });
    if (!accepts)
        return nullptr;

    PlaceChildren(object);
    for (const auto& child : object.OwnedChildren() | std::views::reverse)
        if (Object* hit = child->IsActive() ? Hit(*child, state.Enter(*child), point) : nullptr)
            return hit;

    // An object on which nothing blocks lets the press through to whatever the search tries next.
    bool blocks = false;
    ForEachUi(object, [&](UiComponent& ui) { blocks = blocks || ui.BlocksPointer(); });
    return blocks && state.Rect().contains(state.transform.inverted().map(inWindow)) ? &object : nullptr;
}

} // namespace

bool KeyWentDown(Qt::Key key)
{
    return InputRouter::Current().frame.keysDown.contains(key);
}

bool PointerWentDown()
{
    return InputRouter::Current().frame.pointerDown;
}

int TouchesBegan()
{
    return InputRouter::Current().frame.touchesBegan;
}

bool PointerWentUp()
{
    return InputRouter::Current().frame.pointerUp;
}

Vec2 PointerPosition()
{
    return InputRouter::Current().pointer;
}

Object* ObjectAt(Vec2 point)
{
    return Hit(Scenes::Stage(), DrawState::Of(Scenes::Stage()), point);
}

// Only the middle is tested, so an object covered there is unreachable even if its edges show.
bool IsReachable(Object& object)
{
    const Object* hit = ObjectAt(Screen::FromWindow(WindowRectOf(object).center()));
    return hit && hit->IsWithin(object);
}

} // namespace skyvale::Input
