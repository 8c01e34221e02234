#pragma once

#include "engine/ui/UiComponent.h"

namespace skyvale {

/// Fills the window and scales what is on it, so that screens are laid out in the same units on any display. The
/// reference size always fits, turned on its side in a landscape window; the longer direction gets the extra room.
/// A canvas inside another one is an ordinary rectangle.
class Canvas : public UiComponent {
public:
    Vec2 reference{720, 1280};

    /// Window pixels per unit.
    float Scale() const;

    void Place() override;
    void Decorate(DrawState& state) override;
};

/// Fades its object with everything below it, and can switch their controls off together.
class CanvasGroup : public UiComponent {
public:
    float alpha = 1;
    bool interactable = true;

    void Decorate(DrawState& state) override;
};

/// Cuts off whatever reaches outside its object's rectangle.
class Clip : public UiComponent {
public:
    void Decorate(DrawState& state) override;
};

} // namespace skyvale
