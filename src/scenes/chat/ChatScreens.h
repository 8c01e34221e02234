#pragma once

#include "scenes/GameScene.h"

namespace skyvale {

/// The room's text chat: its corner button and its panel.
void BuildRoomChat(const GameScene& scene);
/// The voice menu with its toggles and its text screen, and the headset advice.
void BuildVoiceChat(const GameScene& scene);

} // namespace skyvale
