#pragma once

#include "scenes/GameScene.h"

namespace skyvale {

/// The stage for the card game and the ring game, with the ways to it from the idle screen and the quiz.
void BuildMinigames(const GameScene& scene);
/// The walkthrough, the video tutorial and the popup panel.
void BuildTutorials(const GameScene& scene);

// These two return hidden templates, for `MinigameHost` to copy.
Node BuildCardGame(Node parent);
Node BuildRingGame(Node parent, const GameScene& scene);

} // namespace skyvale
