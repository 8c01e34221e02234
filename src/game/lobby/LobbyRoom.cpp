/*
 * Takes the player from a joined room to the start of the quiz and back out again. Joining swaps
 * the form for the list of players, asks the master for the timer, connects voice and text chat
 * and then closes the room if it is full. Changes in the room pass through UpdateListOfPlayers,
 * which matches the rows to the players and then settles the start buttons. Leaving either returns
 * to the registration form or runs a sequence that ends in a scene reload or in quitting.
 */
#include "game/lobby/LobbyManager2.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/Services.h"
#include "game/lobby/HostJoinRoomManager.h"
#include "game/lobby/RXMsg.h"
#include "game/lobby/RoomNames.h"
#include "game/lobby/chat/ChatManager.h"
#include "game/lobby/chat/MatchManager.h"
#include "game/lobby/chat/VoiceChatManager.h"
#include "game/lobby/chat/VoiceServiceManager.h"
#include "game/session/ClientManager.h"
#include "game/ui/SoundManager.h"
#include "net/RoomClient.h"

namespace skyvale {
namespace {

// The pause before ConnectVoiceChat calls itself again after a failure.
constexpr float VoiceRetrySeconds = 5;

bool IsLoggedInToVoice()
{
    return VoiceServiceManager::Instance().LoginState == net::LoginState::LoggedIn;
}

void SetRowCount(GridLayout& grid, const Object& rowTemplate, int count)
{
    Object& list = grid.Owner();
    // An unchanged count returns early, which also leaves the list's height and scroll position
    // alone.
    if (list.ChildCount() == count)
        return;
    while (list.ChildCount() < count)
        rowTemplate.Clone(list).Show();
    // The loop ends only because a destroyed row drops out of the child count at once. A deferred
    // removal would keep it running forever.
    while (list.ChildCount() > count)
        list.Children().back()->Destroy();

    // Each row takes its cell and one spacing: 4 rows of 50 with a spacing of 10 make a height of
    // 240.
    list.rect.size.y = float(count) * (grid.cellSize.y + grid.spacing.y);
    if (list.IsActiveInHierarchy())
        list.FindAbove<ScrollView>()->SetVerticalPosition(1);
}

void SetPressable(const std::vector<Ref<Object>>& buttons, bool pressable)
{
    for (const Ref<Object>& button : buttons)
        button->Get<Button>().interactable = pressable;
}

} // namespace

void LobbyManager2::OnJoinedRoom()
{
    net::RoomClient& rooms = Services::Rooms();
    // A join can complete after the player has given it up. The exchange clears the flag as it
    // reads it, so this room is left at once and the next join goes through normally.
    if (std::exchange(attemptAbandoned_, false)) {
        rooms.LeaveRoom();
        return;
    }

    m_CreatedRoomName = rooms.CurrentRoom()->name;
    ShowPlayersScreen();
    UpdateListOfPlayers();
    ClientManager::Instance->AskMasterClientTimerStatus();
    // ConnectVoiceChat returns early in the state LoggedIn, so a state left from an earlier room
    // would keep this one without voice.
    VoiceServiceManager::Instance().LoginState = net::LoginState::LoggedOut;
    ConnectVoiceChat();
    ConnectTextChat();
    CheckIsRoomFullAfterJoining();
}

void LobbyManager2::ShowPlayersScreen()
{
    // This call hides the list of players along with the form, so it has to come before the list
    // is shown.
    HideRegistrationView();
    playersListScreen->Show();
    HostJoinRoomManager::instance->HideWaitingScreen();
    SoundManager::Instance->ActivateMusicBtn(true);
}

void LobbyManager2::ConnectTextChat()
{
    if (!ChatManager::Instance)
        return;
    // A chat failure is logged and goes no further, so OnJoinedRoom still reaches its check for a
    // full room.
    try {
        ChatManager::Instance->CanChatWithPlayers(true);
        ChatManager::Instance->GetConnected();
        ClientManager::Instance->AskMasterClientToGiveRoomName();
    } catch (const std::exception& failure) {
        Log::Error("Error in ChatManager.Instance.GetConnected(): ", failure.what());
    }
}

void LobbyManager2::CheckIsRoomFullAfterJoining()
{
    net::RoomClient& rooms = Services::Rooms();
    if (!rooms.CurrentRoom()->isOpen)
        return Log::Info("The room is closed already");

    bool isNumber = false;
    const auto typedLimit =
        std::uint8_t(HostJoinRoomManager::instance->roomMaxPlayersInputfield->text.toInt(&isNumber));
    // Without a number in the field, the room is left open here.
    if (!isNumber)
        return;
    // The field may be left over from a room that this player meant to host; it must not shut someone else's early.
    if (rooms.PlayerCount() >= std::max<int>(typedLimit, rooms.CurrentRoom()->playerLimit))
        rooms.SetRoomOpen(false);
    else
        Log::Info("The room has seats left");
}

void LobbyManager2::OnPlayerEnteredRoom(const net::Player& player)
{
    Log::Info("Player ", player.userId, " entered the room");
    UpdateListOfPlayers();
}

void LobbyManager2::OnPlayerLeftRoom(const net::Player& player)
{
    Log::Info("Player ", player.userId, " left the room");
}

void LobbyManager2::OnMasterClientSwitched(const net::Player& newMaster)
{
    Log::Info("Player ", newMaster.userId, " is the room's master now");
}

void LobbyManager2::OnLeftRoom()
{
    Log::Info("Left the room");
}

// Shows the start buttons to the master alone. Whether they can be pressed is settled at the end
// of UpdateListOfPlayers.
void LobbyManager2::CheckForMasterClient()
{
    for (const Ref<Object>& button : startGameBtn)
        button->SetActive(Services::Rooms().IsMasterClient());
    UpdateListOfPlayers();
}

void LobbyManager2::UpdateListOfPlayers()
{
    const std::vector<net::Player> players = Services::Rooms().Players();
    // The rows are matched first so that each index below has one. The label is the first child of
    // a row, which the row template has to keep to.
    SetRowCount(*playerNamesGridObj, *nameBlockPrefab, int(players.size()));
    for (int index = 0; const net::Player& player : players)
        playerNamesGridObj->Owner().Child(index++).Child(0).Get<UiText>().text = ShownPlayerName(player.nickname);
    CheckForStartBtnActivate();
}

void LobbyManager2::CheckForStartBtnActivate()
{
    // Outside a room the buttons are disabled, and for the master they are enabled. For another
    // player in the room they keep their state, as CheckForMasterClient hides them anyway.
    const net::RoomClient& rooms = Services::Rooms();
    if (!rooms.InRoom())
        SetPressable(startGameBtn, false);
    else if (rooms.IsMasterClient())
        SetPressable(startGameBtn, true);
}

void LobbyManager2::StartGamePlay()
{
    // The room is closed and hidden before the quiz is announced, so that the request to shut out
    // newcomers goes ahead of the start.
    Services::Rooms().SetRoomOpen(false);
    Services::Rooms().SetRoomVisible(false);
    // The empty QString selects the constructor that takes a command. The message therefore
    // carries no payload in `data`, and a receiver must not cast one out of it.
    MessageBroker::Publish(RXMsg::Create(MSG_ID::CC_START_QUIZ, QString()));
    SetPressable(startGameBtn, false);
}

void LobbyManager2::ConnectVoiceChat()
{
    if (!VoiceChatManager::Instance->IsVoiceChatAllowedInCampaign())
        return Log::Error("Voice chat feature not allowed for this campaign!!!");
    if (IsLoggedInToVoice())
        return;

    // A failed attempt replaces the voice instance and tries again after the pause. This repeats
    // until a call no longer throws, the login state is LoggedIn or the campaign does not allow
    // voice chat.
    try {
        VoiceChatManager::Instance->JoinChatBtnClick(m_PlayerName);
    } catch (const std::exception& failure) {
        VoiceServiceManager& voice = VoiceServiceManager::Instance();
        Log::Error("Cannot join the voice chat in login state ", int(voice.LoginState), ": ", failure.what());
        voice.ReassignVoiceInstance();
        CallAfter("ConnectVoiceChat", VoiceRetrySeconds, [this] { ConnectVoiceChat(); });
    }
}

void LobbyManager2::ConnectVoiceProChat()
{
    Log::Info("ConnectVoiceProChat");
}

void LobbyManager2::DisconnectVoiceChat()
{
    if (IsLoggedInToVoice())
        VoiceChatManager::Instance->LogoutOfVoiceService();
    else
        VoiceChatManager::Instance->OnUserLoggedOutLobby();
}

// Ends a voice login that has outlived its room. Inside a room it does nothing, so the players
// there keep talking.
void LobbyManager2::CheckActiveVoiceOnRegistrationForDisabling()
{
    if (IsLoggedInToVoice() && !Services::Rooms().InRoom())
        DisconnectVoiceChat();
}

void LobbyManager2::ShowHideExperiencePopup(bool show)
{
    headsetExperienceNotePopupGO->SetActive(show);
}

void LobbyManager2::LeaveRoomAndLobby()
{
    // Each part is left only if the player is in it, so this may be called from any state.
    net::RoomClient& rooms = Services::Rooms();
    if (rooms.InRoom())
        rooms.LeaveRoom();
    if (rooms.InLobby())
        rooms.LeaveLobby();
}

void LobbyManager2::LeaveRoomAndLobby_RedirectToRegistration()
{
    AbandonRoomAttempt();
    DisconnectVoiceChat();
    LeaveRoomAndLobby();
    ClientManager::Instance->StopTimerOnClient();
    ClientManager::Instance->askStartGameGO->Hide();
    // The chat manager is optional, as in the other places that use it here.
    if (ChatManager::Instance)
        ChatManager::Instance->DisconnectChat();
    ShowRegistrationView();
    SoundManager::Instance->ActivateMusicBtn(false);
}

void LobbyManager2::RestartScene()
{
    // Restarting and quitting share this flag. The first request of either kind clears it, and
    // later ones are ignored, so two sequences cannot tear down the same session.
    if (std::exchange(restartOnce, false))
        Run(DisconnectAndLoad(false));
}

void LobbyManager2::QuitApplication()
{
    if (std::exchange(restartOnce, false))
        Run(DisconnectAndLoad(true));
}

Sequence LobbyManager2::DisconnectAndLoad(bool quitting)
{
    Log::Info(quitting ? "Leaving to quit" : "Leaving to start over");
    VoiceServiceManager::Instance().UninitializeVoiceClient();
    MatchManager::Instance = {};
    LeaveRoomAndLobby();
    // Leaving takes effect some frames later. The chat must wait for it, because
    // ChatManager::OnDisconnected starts a reconnect when it still finds the player in a room.
    while (Services::Rooms().InRoom())
        co_await NextFrame();
    if (ChatManager::Instance)
        ChatManager::Instance->DisconnectChat();

    if (quitting)
        Device::Quit();
    else
        Scenes::LoadAsync(Scenes::ActiveIndex());
}

} // namespace skyvale
