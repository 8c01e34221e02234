/*
 * Launches the game and expects the splash at 1.9 seconds and the game scene at 2.1.
 */
#include "support/game/GameTest.h"

namespace skyvale {
namespace {

using Start = GameTest;

TEST_F(Start, TheSplashGivesWayToTheGameAfterTwoSeconds)
{
    Launch();
    player->Run(1.9f);
    EXPECT_EQ(player->Look().scene, "Splash");
    player->Run(0.2f);
    EXPECT_EQ(player->Look().scene, "GameScene");
}

} // namespace
} // namespace skyvale
