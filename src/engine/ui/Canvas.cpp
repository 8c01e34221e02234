/*
 * Gives UI objects their scale, fading and clipping. Place sets a canvas's rectangle during
 * layout, and the Decorate methods change the drawing state that its children inherit.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/DrawList.h"
#include "engine/ui/Screen.h"

namespace skyvale {

float Canvas::Scale() const
{
    const Vec2 wanted = Screen::IsLandscape() ? Vec2{reference.y, reference.x} : reference;
    // The smaller ratio makes both directions fit. A 1080 by 2400 window with a 720 by 1280
    // reference gives 1.5, and Place then makes the canvas 720 by 1600 units.
    return std::min(float(Screen::Width()) / wanted.x, float(Screen::Height()) / wanted.y);
}

void Canvas::Place()
{
    // The search starts at the parent so that the canvas does not find itself.
    if (Owner().Parent()->FindAbove<Canvas>())
        return;
    RectTransform& rect = Owner().rect;
    rect.scale = Vec2::All(Scale());
    rect.placed.setSize(QSizeF(Screen::Size()) / Scale());
    rect.placed.moveCenter(QRectF({}, Screen::Size()).center());
}

void Canvas::Decorate(DrawState& state)
{
    state.canvasScale = Scale();
}

void CanvasGroup::Decorate(DrawState& state)
{
    // Multiplied, so nested groups add up: 0.5 inside 0.5 leaves 0.25.
    state.opacity *= std::clamp(alpha, 0.f, 1.f);
}

void Clip::Decorate(DrawState& state)
{
    state.ClipToRect();
}

} // namespace skyvale
