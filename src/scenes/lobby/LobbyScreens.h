#pragma once

#include "scenes/GameScene.h"

namespace skyvale {

void BuildIdleScreen(const GameScene& scene);
void BuildRegistration(const GameScene& scene);
void BuildHostingScreens(const GameScene& scene);
void BuildRoomScreen(const GameScene& scene);
/// The messages about a refused room, which lie over the screens above, and the popups of a lost connection.
void BuildLobbyAlerts(const GameScene& scene);

} // namespace skyvale
