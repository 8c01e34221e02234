/*
 * Switches between the idle, registration and quiz screens, opens the lobby, offers to load
 * another scene and quits the application. The timed steps run as sequences, so a handler that
 * starts one returns before it has finished. The reconnect screen runs two: one reveals the
 * button, the other loads the scene after a click.
 */
#include "game/ui/EntryScreens.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/ui/Selectable.h"
#include "game/lobby/LobbyManager2.h"

namespace skyvale {
namespace {

constexpr float IdleStartSeconds = 1;
constexpr float PressSeconds = 0.1f;
constexpr float HideDelay = 2;
constexpr float ReconnectOfferDelay = 7;

const QString PendingLoad = "_ReconnectBtn";

} // namespace

Sequence idleScreen::ConnectToServer()
{
    co_await Seconds(IdleStartSeconds);
}

void idleScreen::ScreenClick()
{
    RegistrationGO->Show();
    IdleScreenGO->Hide();
}

void idleScreen::ShowQuizView()
{
    RegistrationGO->Hide();
    IdleScreenGO->Hide();
    QuizViewGO->Show();
}

void idleScreen::ShowIdleScreen()
{
    RegistrationGO->Hide();
    IdleScreenGO->Show();
}

Sequence SetActiveGO::_SetTargetActive()
{
    co_await Seconds(PressSeconds);
    Log::Error("SetTargetActive");
    target->SetActive(setOn);
    lobbyObject->Show();
    LobbyManager2::Instance->CheckIfCanLoadUserRegData();
}

Sequence SetActiveGO::_HideWithDelay()
{
    co_await Seconds(HideDelay);
    Owner().Hide();
}

Sequence ReconnectTCPCtrl::ShowReconnectBtn()
{
    co_await Seconds(ReconnectOfferDelay);
    reconnectBtnGO->Show();
    reconnectBtnGO->Get<Button>().interactable = true;
}

void ReconnectTCPCtrl::ReconnectBtn()
{
    // The name lets `OnDisable` stop this one sequence.
    Run(_ReconnectBtn(), PendingLoad);
}

Sequence ReconnectTCPCtrl::_ReconnectBtn()
{
    // Comes before the wait, so that more clicks during `delayToLoadScene` can't ask for a second
    // load.
    reconnectBtnGO->Get<Button>().interactable = false;
    co_await Seconds(delayToLoadScene);
    Scenes::Load(sceneToLoad);
}

void ReconnectTCPCtrl::OnDisable()
{
    // Drops a load that is still waiting, so the scene doesn't change after this screen has been
    // disabled.
    StopSequence(PendingLoad);
}

void ClientNetworkMngr::CloseAllClientsAndServer()
{
    Device::Quit();
}

} // namespace skyvale
