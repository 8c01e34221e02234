#pragma once

#include "engine/core/Object.h"

#include <QSizeF>

namespace skyvale {

class DrawList;
struct DrawState;

/// A component that takes part in layout, drawing or hit-testing. The screen is worked out afresh from the
/// components' fields every frame and compared with the last one, so changing a field is all it takes to show it.
class UiComponent : public Component {
public:
    UiComponent* AsUi() final { return this; }

    /// The room its content would like; 0 when it has no wish.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }
    /// A container places the children that do not float, and says so.
    virtual bool Arrange(QSizeF /*size*/) { return false; }
    /// Has the last word on its own object's place.
    virtual void Place() {}

    /// Changes how its object and everything below it is drawn.
    virtual void Decorate(DrawState&) {}
    virtual void Draw(DrawList&, const DrawState&) {}
    /// Draws on top of the object's children.
    virtual void DrawOver(DrawList&, const DrawState&) {}

    /// Whether a press inside its rectangle stops here.
    virtual bool BlocksPointer() const { return false; }
    /// When false, a press at that point of the screen passes through its object and everything below it.
    virtual bool AcceptsPointer(Vec2 /*screenPoint*/) const { return true; }
};

/// Calls `visit` for the enabled UI components of `object`.
template <class Visit>
void ForEachUi(const Object& object, Visit visit)
{
    for (const auto& component : object.Components())
        if (UiComponent* ui = component->AsUi(); ui && ui->IsEnabled())
            visit(*ui);
}

} // namespace skyvale
