/*
 * Connects the player's device with the room for the length of a session. Calls from the room
 * arrive through the handlers that Awake registers, and reports go out through serverNetworkView,
 * to the master alone or to everyone. Before the quiz, the lobby countdown runs on this object and
 * its end makes the master choose between starting and waiting. Leaving always passes through
 * LeaveRoom, except for a long pause, which disconnects directly, and RestratApplication, which
 * only loads the first scene.
 */
#include "game/session/ClientManager.h"

#include "engine/core/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Label.h"
#include "game/Services.h"
#include "game/lobby/LobbyManager2.h"
#include "game/lobby/RXMsg.h"
#include "game/lobby/chat/MatchManager.h"
#include "game/lobby/chat/VoiceServiceManager.h"
#include "game/session/QuizManager.h"
#include "game/session/ServerManager.h"
#include "game/session/Timer.h"
#include "net/RoomClient.h"

namespace skyvale {
namespace {

using net::Target;

/// The title on the screen is in the campaign's language by then.
constexpr float TitleDelay = 1;
constexpr float StarScreenSeconds = 2;
constexpr float RestartDelay = 0.5f;
/// A player who is away for longer gives up the seat, so that the room need not wait.
constexpr float LongestPause = 5;

} // namespace

void ClientManager::Awake()
{
    // Only the component that becomes the instance registers handlers, so a spare one answers no
    // remote calls.
    if (BecomeInstance(Instance))
        AddHandlers();
}

void ClientManager::OnEnable()
{
    RoomBehaviour::OnEnable();
    // The event belongs to the Timer class and not to one timer, so OnDisable has to take this
    // subscription back.
    Timer::timerFinished.Subscribe(*this, &ClientManager::TimerFinish);
}

void ClientManager::OnDisable()
{
    Timer::timerFinished.Unsubscribe(*this);
    RoomBehaviour::OnDisable();
}

void ClientManager::Start()
{
    MessageBroker::Receive<RXMsg>().Subscribe(*this, [this](const RXMsg& message) {
        if (message.msgID == MSG_ID::CC_START_QUIZ)
            SendServerToStartQuiz();
        else if (message.msgID == MSG_ID::CC_ADD_NEW_USER)
            RegisterPlayer(message.data);
    });
    Device::KeepScreenAwake();
    Run(StoreGameName());
}

void ClientManager::RegisterPlayer(const std::any& data)
{
    // The pointer form of any_cast gives null for any other type instead of throwing, so a wrong
    // message leaves m_Player unchanged.
    if (const auto* registered = std::any_cast<QuizPlayer>(&data))
        m_Player = *registered;
}

Sequence ClientManager::HideStarScreen(Ref<Object> starScreen)
{
    co_await Seconds(StarScreenSeconds);
    starScreen->Hide();
}

Sequence ClientManager::StoreGameName()
{
    co_await Seconds(TitleDelay);
    // Covers both a missing text element and an empty one; either way the default title is stored.
    const bool hasTitle = gameNameTextAPI && !gameNameTextAPI->text.isEmpty();
    Prefs::SetString("GameName", hasTitle ? gameNameTextAPI->text : GameName);
}

Timer* ClientManager::LobbyCountdown() const
{
    return Owner().Find<Timer>();
}

void ClientManager::StartTimerOnClient(int time)
{
    if (Timer* countdown = LobbyCountdown())
        countdown->StartTimer(time);
}

void ClientManager::StopTimerOnClient()
{
    if (Timer* countdown = LobbyCountdown())
        countdown->StopTimer();
}

void ClientManager::TimerFinish()
{
    // The countdown can run out on every device, but only the master is asked what to do next.
    if (Services::Rooms().IsMasterClient())
        AskToStartGameOnMasterClient();
}

void ClientManager::AskToStartGameOnMasterClient()
{
    askStartGameGO->Show();
}

void ClientManager::WaitMoreOnContinue(int val)
{
    // Waiting starts the full time again, 90 seconds unless it was changed, and passes the same
    // number on through ServerManager so that the others can follow.
    if (val != 0) {
        StartTimerOnClient(waitTimeInRoom_);
        ServerManager::Instance->ForwardClientRemainingTime(float(waitTimeInRoom_));
    } else {
        LobbyManager2::Instance->StartGamePlay();
    }
    askStartGameGO->Hide();
}

void ClientManager::AskMasterClientTimerStatus()
{
    serverNetworkView.Call("SendClientRemainingTime", Target::All);
}

void ClientManager::AskMasterClientToGiveRoomName()
{
    // The nickname goes along because the reply names the player it is for, and ReceiveRoomName
    // drops it on every other device.
    serverNetworkView.Call("SendClientRoomName", Target::Master, {Services::Rooms().Nickname()});
}

void ClientManager::SendServerToStartQuiz()
{
    serverNetworkView.Call("ReceiveQuizStartFromClient", Target::Master);
}

void ClientManager::TellServerQuestionFinishedShowing()
{
    serverNetworkView.Call("ReceiveClientsFinishedAnswering", Target::All);
}

void ClientManager::SendPlayerScoreToServer()
{
    // The score includes mini-game points, and the cast drops any fraction.
    const LeaderboardData entry{Services::Rooms().Nickname(), int(player.score)};
    serverNetworkView.Call("ReceiveClientScore", Target::All, {ToJson(entry)});
}

void ClientManager::SendFinalPlayerDataToServer(const QString& jsonString)
{
    serverNetworkView.Call("ReceiveFinalScoreFromClient", Target::All, {jsonString});
}

void ClientManager::SendServerBonusGameFinished()
{
    // In this order, so that the master knows at the reveal whether a leaderboard is due.
    serverNetworkView.Call("BonusGameFinishedShowing", Target::All);
    QuizManager::Instance->HideBonusGame();
}

void ClientManager::QuitGame()
{
    LeaveSession();
    Device::Quit();
}

void ClientManager::RestartScene()
{
    Run(Restart());
}

Sequence ClientManager::Restart()
{
    // The room is left before the pause and the reload, while the session's objects still exist.
    LeaveSession();
    co_await Seconds(RestartDelay);
    RestratApplication();
}

void ClientManager::RestratApplication()
{
    Scenes::Load(0);
}

void ClientManager::LeaveSession()
{
    VoiceServiceManager::Instance().RestartScene();
    // Dropped so that the next session does not pick up this one's match.
    MatchManager::Instance = {};
    LeaveRoom();
    Services::Rooms().LeaveLobby();
}

void ClientManager::LeaveRoom()
{
    // Has to come before the room is left, because NetworkView::Call does nothing outside a room.
    ServerManager::Instance->ReportBeforeLeaving();
    Services::Rooms().LeaveRoom();
}

void ClientManager::OnPause(bool paused)
{
    // Stopped on pausing and on resuming alike, so a return cancels the wait and a repeated pause
    // starts it anew. Someone away for 3 seconds keeps the seat; after 5 the connection is closed.
    pause_.Stop();
    if (paused)
        pause_ = Run(DisconnectWhenAway());
}

Sequence ClientManager::DisconnectWhenAway()
{
    co_await Seconds(LongestPause);
    Services::Rooms().Disconnect();
}

} // namespace skyvale
