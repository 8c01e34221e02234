/*
 * Moves the player between the hosting screens and carries the host's form to the lobby manager. A
 * change of screen hides all four and then shows the next one, while `ShowWaitingScreen` leaves
 * the hiding to its callers. The ways back meet in `BackToMainScreen`, which calls off a running
 * attempt before it leaves the room. The hosting sequence and the failure message each have a
 * handle that is stopped before a new run replaces it.
 */
#include "game/lobby/HostJoinRoomManager.h"

#include "engine/ui/InputField.h"
#include "game/Services.h"
#include "game/content/UITextHolder.h"
#include "game/lobby/LobbyManager2.h"
#include "net/RoomClient.h"

namespace skyvale {
namespace {

constexpr float LobbyDelay = 1;
constexpr float InputErrorSeconds = 4;
constexpr float FailureSeconds = 5;

QString WaitingText(const QString& purpose)
{
    QString plain = "Waiting..";
    // The purpose is compared letter by letter: "join" would get the plain text, just as an
    // unknown purpose does.
    if (purpose == "Join")
        return UiTextOr("pleaseWaitRoomJoiningTxt", plain);
    if (purpose == "Create")
        return UiTextOr("pleaseWaitRoomCreatingTxt", plain);
    return plain;
}

} // namespace

void HostJoinRoomManager::HideAllHostingScreens()
{
    // The canvas around the screens is not in this list. `ShowHideHostOrJoinRoomCanvas` switches
    // it.
    for (const Ref<Object>& screen :
         {waitingScreen, mainHostJoinScreen, hostRoomNameInputScreen, availableRoomsListScreen})
        screen->Hide();
}

void HostJoinRoomManager::ShowHideHostOrJoinRoomCanvas(bool show)
{
    HideAllHostingScreens();
    hostOrJoinRoomCanvas->SetActive(show);
    mainHostJoinScreen->SetActive(show);
}

void HostJoinRoomManager::ShowMainHostJoinScreen()
{
    ShowHideHostOrJoinRoomCanvas(true);
    CallAfter("AddDelayForLobby", LobbyDelay, [this] { AddDelayForLobby(); });
}

void HostJoinRoomManager::AddDelayForLobby()
{
    // A quick player has picked a room by now, and has left the lobby on purpose.
    if (!Services::Rooms().InLobby() && !LobbyManager2::Instance->IsPreparingRoomAttempt())
        Services::Rooms().JoinLobby();
}

void HostJoinRoomManager::HideMainHostJoinScreen()
{
    HideAllHostingScreens();
}

void HostJoinRoomManager::BackToMainScreen()
{
    // Goes before leaving, because it reads the client's state to learn whether a request is
    // already out, and leaving can change that state.
    LobbyManager2::Instance->AbandonRoomAttempt();
    Run(LobbyManager2::Instance->LeaveRoomToJoinNew());
    ShowMainHostJoinScreen();
}

void HostJoinRoomManager::ShowHostRoomNameInputScreen()
{
    HideAllHostingScreens();
    hostRoomNameInputScreen->Show();
}

void HostJoinRoomManager::HideHostRoomNameInputScreen()
{
    BackToMainScreen();
}

void HostJoinRoomManager::HostRoom()
{
    // A second press starts again with the form as it is now, instead of letting two sequences ask
    // for a room.
    hosting_.Stop();
    hosting_ = Run(_HostRoom());
}

Sequence HostJoinRoomManager::_HostRoom()
{
    // Copied before the first wait, so edits made while the sequence runs do not change the room.
    const QString roomName = roomCreateInputfield->text;
    // `toInt` gives 0 for text that is not a number. "abc" therefore ends at the range check
    // below, while an empty field gets the message about required fields.
    const int limit = roomMaxPlayersInputfield->text.toInt();
    if (roomName.isEmpty() || roomMaxPlayersInputfield->text.isEmpty()) {
        DisplayFailure(UiTextOr("fillAllRequiredFieldsTxt", "Please fill all the required fields"), InputErrorSeconds);
        co_return;
    }
    // Accepts 1 to 4. This also guarantees that the later conversion to `std::uint8_t` loses
    // nothing.
    if (limit < 1 || limit > MostPlayers) {
        DisplayFailure(UiTextOr("enterValidPlayersRoomLimitTxt", "Players should be less then or equal to 4"),
                       InputErrorSeconds);
        co_return;
    }

    net::RoomClient& rooms = Services::Rooms();
    LobbyManager2& lobby = *LobbyManager2::Instance;
    // The check that follows waits without connecting by itself, so without this call a lost
    // connection could hold the sequence there for good.
    if (!rooms.IsConnected())
        lobby.ConnectToMasterServer();
    co_await lobby.PreCheckNetworkStatesBeforeJoining();
    HideAllHostingScreens();
    ShowWaitingScreen("Create");

    // Entering the lobby anew brings a fresh list to test the name against.
    co_await lobby.LeaveRoomToJoinNew();
    rooms.JoinLobby();
    // There is no time limit. If the lobby is not reached, the sequence stays here until
    // `hosting_` is stopped.
    while (!rooms.InLobby())
        co_await NextFrame();
    // From here on the lobby manager's own attempt carries the work, and stopping `hosting_` no
    // longer calls it off.
    lobby.SetupNewRoomInfo({.roomName = roomName, .playersLimit = std::uint8_t(limit)});
}

void HostJoinRoomManager::ShowAvailableRoomsScreen()
{
    HideAllHostingScreens();
    availableRoomsListScreen->Show();
    Run(ShowAvailableRooms());
}

Sequence HostJoinRoomManager::ShowAvailableRooms()
{
    net::RoomClient& rooms = Services::Rooms();
    if (!rooms.IsConnected())
        LobbyManager2::Instance->ConnectToMasterServer();
    if (rooms.InRoom())
        rooms.LeaveRoom();
    // Leaving takes effect some frames later, and the lobby is asked for once the room is gone.
    // The rows are not built here: `OnRoomListUpdate` fills the grid when the list arrives.
    while (rooms.InRoom())
        co_await NextFrame();
    rooms.JoinLobby();
}

void HostJoinRoomManager::HideAvailableRoomsScreen()
{
    BackToMainScreen();
}

void HostJoinRoomManager::ShowWaitingScreen(const QString& purpose)
{
    waitForRoomText->text = WaitingText(purpose);
    waitingScreen->Show();
}

void HostJoinRoomManager::HideWaitingScreen()
{
    waitingScreen->Hide();
    waitForRoomText->text.clear();
}

void HostJoinRoomManager::DisplayRoomJoinFailureMessage(const QString& message)
{
    DisplayFailure(message, FailureSeconds);
}

void HostJoinRoomManager::DisplayFailure(const QString& message, float seconds)
{
    // The end of an earlier message would cut this one short.
    failureMessage_.Stop();
    failureMessage_ = Run(_DisplayRoomFailureMessages(message, seconds));
}

Sequence HostJoinRoomManager::_DisplayRoomFailureMessages(QString message, float seconds)
{
    // A run that was stopped leaves its label up. Its successor writes over the text, so nothing
    // has to be tidied in between.
    roomJoinFailureText->text = message;
    roomJoinFailureText->Owner().Show();
    co_await Seconds(seconds);
    roomJoinFailureText->text.clear();
    roomJoinFailureText->Owner().Hide();
}

void HostJoinRoomManager::SkipRoomJoinAndCreation_BackToRegistration()
{
    // Not covered by the next call, which hides the waiting screen but leaves its old text in
    // place.
    HideWaitingScreen();
    HideAllHostingScreens();
    LobbyManager2::Instance->LeaveRoomAndLobby_RedirectToRegistration();
}

} // namespace skyvale
