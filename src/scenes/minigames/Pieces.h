#pragma once

#include "engine/core/Animator.h"
#include "scenes/Widgets.h"

// The recipes that the mini-games and the walkthrough share.

namespace skyvale {

/// The seconds left and the score, in the middle of the top bar.
struct ScoreBoardParts {
    Node root;
    Widget<UiText> seconds;
    Widget<UiText> score;
};
ScoreBoardParts ScoreBoard(Node parent, int seconds);

/// A play area in the middle of what the top bar leaves. It shrinks where the window has no room for it.
Node PlayArea(Node parent, const QString& name);

/// The front of a card. Its first child is the picture, whose matched animation is off.
Node CardTile(Node parent, const QString& name, const Sprite& picture = {});
/// Built-in card picture `number`, named by it.
Sprite CardPicture(int number);
Sprite CardBack();
/// Three cards held in a fan, the middle one face up.
Node CardFan(Node parent);
/// "Bonus game!" across the screen; it starts hidden.
Node BonusBanner(Node parent);

/// A tapping finger whose tip is at the middle of `target`.
Node Finger(Node target);

} // namespace skyvale
