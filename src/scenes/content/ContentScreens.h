#pragma once

#include "scenes/GameScene.h"

namespace skyvale {

/// The settings button with its sub-menu, the menu they open, and the reset.
void BuildSettings(const GameScene& scene);
/// The terms of use and the privacy policy.
void BuildConsentDocuments(const GameScene& scene);
void BuildStartUpScreen(const GameScene& scene);
/// The progress bar, the status line, and the dialogs in which a download ends.
void BuildDownloadScreens(const GameScene& scene);

/// Draws up the table of UI texts from every wording of the scene, and lists its logos and backgrounds, so that a
/// campaign can replace them. What is built after this is left as it is.
void ListCampaignSlots(const GameScene& scene);

} // namespace skyvale
