#pragma once

#include "scenes/GameScene.h"

namespace skyvale {

// These serve what the other builders have made, so they come after them.

/// The on-screen keyboard, for every field of the scene.
void BuildKeyboard(const GameScene& scene);
/// Tells the translator which texts to turn right to left, and has their rows turn with them.
void ListArabicTexts(const GameScene& scene);
/// Binds the share button of the game-over screen.
void WireSharing(const GameScene& scene);

} // namespace skyvale
