#pragma once

#include "scenes/GameScene.h"

namespace skyvale {

/// Everything from the how-to picture to game over. The idle screen must have been built.
void BuildQuizScreens(const GameScene& scene);

/// The music and the effects, with the buttons that switch them.
void BuildSounds(const GameScene& scene);

} // namespace skyvale
