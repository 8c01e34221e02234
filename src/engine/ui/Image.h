#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/UiComponent.h"

namespace skyvale {

/// A component that draws something into its object's rectangle while it is enabled.
class Graphic : public UiComponent {
public:
    /// A text's ink; a picture is multiplied by it.
    QColor color = Qt::white;
    /// A control is pressed through the graphics on it or below it that have this set.
    bool blocksPointer = false;

    bool BlocksPointer() const override { return blocksPointer; }
};

/// Shows a sprite. Without one it draws nothing, but can still block the pointer.
class Image : public Graphic {
public:
    enum class Fill {
        /// From the left, like a progress bar.
        Horizontal,
        /// A panel's border as a ring, clockwise from the top.
        Ring
    };

    Sprite sprite;
    Fit fit = Fit::Contain;
    /// Rounds the corners of a picture.
    float cornerRadius = 0;
    /// How much of it is drawn, from 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Horizontal;
    /// Promises that it fills the window and is opaque, so that nothing beneath it has to be drawn.
    bool hidesBeneath = false;

    /// Gives the rectangle the size of the picture.
    void SetNativeSize();

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(DrawList& list, const DrawState& state) override;
};

} // namespace skyvale
