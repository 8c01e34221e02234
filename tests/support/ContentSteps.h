#pragma once

#include "support/Player.h"

namespace skyvale {

/// Waits for the start-up check to let the player through.
void WaitForIdleScreen(Player& player);

/// From a first start to the idle screen, by downloading the service's campaigns.
void DownloadContent(Player& player);

/// From the idle screen, through the settings and the reload that follows, back to the idle screen. An empty name
/// leaves that choice as it is.
void ChooseContent(Player& player, const QString& campaign, const QString& language = {});

} // namespace skyvale
