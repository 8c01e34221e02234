#include "game/ui/EntryScreens.h"

#include "engine/ui/Selectable.h"
#include "support/StageTest.h"

namespace skyvale {
namespace {

using ReconnectScreen = StageTest;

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
