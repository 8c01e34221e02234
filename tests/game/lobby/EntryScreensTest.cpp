#include "game/ui/EntryScreens.h"

#include "engine/ui/Selectable.h"
#include "support/StageTest.h"
#include "support/game/GameTest.h"

namespace skyvale {
namespace {

using Splash = GameTest;
using ReconnectScreen = StageTest;

TEST_F(Splash, LastsTwoSeconds)
{
    Launch();
    player->Run(1.9f);
    EXPECT_NE(player->Look().scene, "GameScene");
    player->Run(0.25f);
    EXPECT_EQ(player->Look().scene, "GameScene");
}

TEST_F(ReconnectScreen, LeavingItCallsOffTheLoad)
{
    auto& screen = canvas->Add<ReconnectTCPCtrl>();
    screen.reconnectBtnGO = canvas->AddChild("Button").Add<Button>().Owner();
    screen.sceneToLoad = "Stage";
    const Ref<Object> firstScene = canvas;

    screen.ReconnectBtn();
    player.Run(4.9f);
    screen.SetEnabled(false);
    player.Run(1);
    ASSERT_TRUE(firstScene);

    screen.SetEnabled(true);
    screen.ReconnectBtn();
    player.Run(5.1f);
    EXPECT_FALSE(firstScene);
}

} // namespace
} // namespace skyvale
