#pragma once

#include "engine/core/Vec.h"

namespace skyvale {

class Object;

/// Draws the eye to a chat button for a second: it throbs to `peak` and blushes, then comes to rest at `rest`.
void PulseChatButton(Object& button, float peak, Vec2 rest);

} // namespace skyvale
