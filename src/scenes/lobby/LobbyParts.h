#pragma once

#include "scenes/Widgets.h"

#include <functional>

// Recipes that the lobby's screens share.

namespace skyvale {

/// Calls `refresh` in every frame that `owner` is shown, for decoration that follows the state of the game. It may
/// hold on to anything that lives as long as `owner`.
void KeepFresh(Node owner, std::function<void()> refresh);

/// Two columns that fill a view below the top bar: one above the other in an upright window, side by side in a wide
/// one, where there is too little height for both.
struct SpreadParts {
    Node first;
    Node second;
};
SpreadParts Spread(Node view);

/// A white icon on a round badge.
Node Badge(Node parent, const QString& icon, QColor color, float size);
/// A spinner, and beside it what it is waiting for.
Node BusyLine(Node parent, const QString& name, const Wording& wording);

} // namespace skyvale
