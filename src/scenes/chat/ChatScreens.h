#pragma once

#include "scenes/GameScene.h"

namespace skyvale {

/// Marks a text that holds what players wrote, in any script and in reading order. It gets no right-to-left twin.
inline const QString PlayerTextTag = "PlayerText";

/// The room's text chat: its corner button and its panel.
void BuildRoomChat(const GameScene& scene);
/// The voice menu with its toggles and its text screen, and the headset advice.
void BuildVoiceChat(const GameScene& scene);

} // namespace skyvale
