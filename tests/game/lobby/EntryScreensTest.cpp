/*
 * Checks the delayed and click-driven changes between the entry screens. Components are placed on
 * a bare stage, their methods are called directly, and frames are run to just before and just
 * after a delay ends. Results are read from which screens are active, whether the old scene still
 * exists, and whether the game asked to quit.
 */
#include "game/ui/EntryScreens.h"

#include "engine/platform/Device.h"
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
    // This reference turns empty once the scene is replaced, which is how the test notices a load.
    const Ref<Object> firstScene = canvas;

    screen.ReconnectBtn();
    player.Run(4.9f);
    // The load is due after five seconds. Disabling at 4.9 must cancel it, so the scene still
    // stands at 5.9.
    screen.SetEnabled(false);
    player.Run(1);
    ASSERT_TRUE(firstScene);

    screen.SetEnabled(true);
    // The second press counts its five seconds from zero and does not resume the cancelled wait.
    screen.ReconnectBtn();
    player.Run(5.1f);
    EXPECT_FALSE(firstScene);
}

using EntryScreens = StageTest;

TEST_F(EntryScreens, LeadFromIdleThroughTheRegistrationToTheQuizAndOut)
{
    const auto shown = [this] {
        QStringList names;
        for (const Object* screen : canvas->Children())
            if (screen->IsActive())
                names << screen->name;
        return names.join(' ');
    };
    auto& idle = canvas->Add<idleScreen>();
    idle.IdleScreenGO = canvas->AddChild("Idle");
    idle.RegistrationGO = canvas->AddChild("Form");
    idle.QuizViewGO = canvas->AddChild("Quiz");
    idle.RegistrationGO->Hide();
    idle.QuizViewGO->Hide();
    canvas->Add<CheckConnectionAndStart>().LoadIdel();
    player.Run(2);
    EXPECT_EQ(shown(), "Idle");
    idle.ScreenClick();
    EXPECT_EQ(shown(), "Form");
    idle.ShowQuizView();
    EXPECT_EQ(shown(), "Quiz");

    auto& hider = idle.QuizViewGO->Add<SetActiveGO>();
    // The delay is two seconds: the quiz is still shown at 1.9 and gone at 2.1.
    hider.Run(hider._HideWithDelay());
    player.Run(1.9f);
    EXPECT_EQ(shown(), "Quiz");
    player.Run(0.2f);
    EXPECT_EQ(shown(), "");

    canvas->Add<ClientNetworkMngr>().CloseAllClientsAndServer();
    EXPECT_TRUE(Device::QuitRequested());
}

} // namespace
} // namespace skyvale
