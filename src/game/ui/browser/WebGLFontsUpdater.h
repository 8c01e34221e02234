#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace skyvale {

class UiText;

/// Lays out every visible text again every few seconds, for a browser in which fonts arrive late.
class WebGLFontsUpdater : public Component {
public:
    std::vector<Ref<UiText>> allTexts;
    float delay = 2;
    /// On the physics clock.
    double nextIterTime = 5;
    int numOfChangedTexts = 0;

private:
    void Start() override;
    void FixedUpdate() override;
};

} // namespace skyvale
