#pragma once

#include "support/Player.h"

namespace skyvale {

/// From the idle screen, through the card game's form, to a dealt board. The mobile number is 01234567890.
void StartCardsAlone(Player& player, const QString& name, const QString& email);

/// Finds that many pairs among twelve covered cards by trial and error.
void FindPairs(Player& player, int count);

/// The number on the screen in the text of that name.
int NumberIn(Player& player, const QString& name);

} // namespace skyvale
