#pragma once

#include "engine/core/Component.h"

namespace skyvale {

/// Keeps the splash scene up for two seconds.
class LogoHandler : public Component {
private:
    void Start() override;
    void startEffect();
    static void startGamme();
};

} // namespace skyvale
