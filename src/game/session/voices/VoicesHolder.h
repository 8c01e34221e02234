#pragma once

#include "engine/core/Component.h"
#include "game/session/voices/VoiceArchive.h"

namespace skyvale {

/// The voice-overs that are loaded. Each load replaces its object; without one the game goes uncommented.
class VoicesHolder : public Component, public VoiceLists {
public:
    static inline Ref<VoicesHolder> Instance;

private:
    void Awake() override { Instance = this; }
};

} // namespace skyvale
