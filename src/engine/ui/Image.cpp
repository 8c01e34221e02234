/*
 * Sizes a sprite for layout and adds it to the draw list, whole or partly filled.
 */
#include "engine/ui/Image.h"

#include "engine/ui/DrawList.h"

namespace skyvale {

void Image::SetNativeSize()
{
    if (!sprite.AsPicture())
        return;
    RectTransform& rect = Owner().rect;
    // Both anchors move to their midpoint: 0 and 1 become 0.5 and 0.5.
    rect.anchorMin = rect.anchorMax = (rect.anchorMin + rect.anchorMax) / 2;
    rect.size = sprite.NativeSize();
}

float Image::PreferredWidth()
{
    return fit == Fit::Contain ? sprite.NativeSize().x : 0;
}

float Image::PreferredHeight(float width)
{
    const Vec2 native = sprite.NativeSize();
    // Keeps the sprite's proportions: 200 by 100 at a width of 300 gives 150. The check on
    // native.x avoids dividing by zero.
    return fit == Fit::Contain && native.x > 0 ? width * native.y / native.x : 0;
}

void Image::Draw(DrawList& list, const DrawState& state)
{
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    if (!sprite || amount == 0)
        return;
    // Drops everything collected so far, wherever it lies, so the flag belongs on an image that
    // covers the window. During a fade the things beneath still show and are kept.
    if (hidesBeneath && state.opacity == 1)
        list.Clear();

    DrawItem item{.rect = state.Rect(), .color = color, .sprite = sprite, .fit = fit, .cornerRadius = cornerRadius};
    const QRectF filled(0, 0, state.size.width() * amount, state.size.height());
    DrawState cut = state;
    if (fill == Fill::Ring)
        item.ring = amount;
    else if (sprite.AsPanel())
        item.rect = filled;
    else if (amount < 1)
        cut.clip &= state.transform.mapRect(filled);
    list.Add(cut, std::move(item));
}

} // namespace skyvale
