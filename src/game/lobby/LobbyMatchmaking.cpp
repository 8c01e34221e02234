/*
 * Creates or joins a room and reports a refusal. Either way runs as a sequence in `attempt_`,
 * where a new attempt replaces the one before. The sequence ends once its request is out, and the
 * answer comes later through the `On...` handlers. `attemptAbandoned_` joins the two halves: it is
 * set when the player turns back after the request, and the handlers read it to leave the screen
 * alone. Names for the new room are kept in members, because they are needed again when the answer
 * arrives.
 */
#include "game/lobby/LobbyManager2.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "game/Services.h"
#include "game/content/UITextHolder.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/UpdateDataParser.h"
#include "game/lobby/HostJoinRoomManager.h"
#include "game/lobby/RoomNames.h"
#include "game/session/ClientManager.h"
#include "net/RoomClient.h"

#include <algorithm>

namespace skyvale {
namespace {

constexpr float PauseBeforeRequest = 1;
constexpr float AlertSeconds = 2;
constexpr float FailureSeconds = 5;

const QString CampaignPropertyKey = "campaign";
const QString NameTaken = "Room with the same name already exist!!!";

QString FailureText(int returnCode, const QString& message)
{
    // A full room is recognised by its code or by the words in the message. Other failures show
    // the service's message unchanged.
    if (returnCode != net::RoomFailure::GameFull && !message.contains("Game full"))
        return message;
    return UiTextOr("roomFullTxt", "Room Limit has reached, cannot join this room.Try to join or create another room!");
}

void BackToRoomName()
{
    HostJoinRoomManager::instance->HideWaitingScreen();
    HostJoinRoomManager::instance->ShowHostRoomNameInputScreen();
}

} // namespace

QString LobbyManager2::CreatedRoomNameForVoice() const
{
    return VoiceChannelName(m_CreatedRoomName);
}

void LobbyManager2::BeginRoomAttempt(Sequence attempt)
{
    attempt_.Stop();
    attempt_ = Run(std::move(attempt));
}

void LobbyManager2::AbandonRoomAttempt()
{
    HostJoinRoomManager::instance->CancelHosting();
    attempt_.Stop();
    // Before the request, stopping the sequences is enough. Afterwards there is nothing left to
    // stop, so the answer has to be ignored instead. The plain assignment also clears an old mark
    // when no request is out.
    attemptAbandoned_ = Services::Rooms().State() == net::ClientState::JoiningRoom;
}

void LobbyManager2::SetupNewRoomInfo(const CustomRoomInfo& room)
{
    if (!Device::IsReachable())
        return Log::Error("Error! Please Check Your Internet Connection...");
    // While the content data still has to be checked, the player is sent back to the room name
    // with an alert and no attempt begins.
    if (UpdateDataParser::Instance->needToCheckAPIData) {
        BackToRoomName();
        Run(ShowDataMissingAlert());
        return;
    }
    regBtnPressed = true;
    SetAndSubmitNewPlayerData();
    BeginRoomAttempt(ValidateRoomNameToCreate(room));
}

Sequence LobbyManager2::ValidateRoomNameToCreate(CustomRoomInfo room)
{
    room.roomNameFull = FullRoomName(gameNameForRoom, room.roomName);
    // The list includes rooms without a row, such as closed ones, so their names count as taken.
    // Hidden rooms are not in it, and a clash with one does not show here.
    if (std::ranges::count(currentRoomsList, room.roomNameFull, &net::RoomInfo::name) > 0) {
        Log::Error(NameTaken);
        BackToRoomName();
        HostJoinRoomManager::instance->DisplayRoomJoinFailureMessage(NameTaken);
        co_return;
    }
    // Awaited instead of run by itself, so `attempt_` counts as running until the request has gone
    // out.
    co_await CreateRoom(room);
}

Sequence LobbyManager2::CreateRoom(CustomRoomInfo room)
{
    const auto isAlike = [&room](const net::RoomInfo& other) { return other.name.contains(room.roomNameFull); };
    gName = gameNameForRoom.trimmed();
    rName = room.roomName;
    // Counts the listed rooms whose full name contains the new one, plus one. If the new full name
    // is "Red" and "Red1" and "Red2" are listed, the result is "3".
    rID = QString::number(std::ranges::count_if(currentRoomsList, isAlike) + 1);
    m_CreatedRoomName = room.roomNameFull;

    co_await PreCheckNetworkStatesBeforeJoining();
    // Until this pause ends the attempt can be stopped without the server having heard of the
    // room.
    co_await Seconds(PauseBeforeRequest);
    Services::Rooms().CreateRoom(room.roomNameFull, {.playerLimit = room.playersLimit});
}

void LobbyManager2::OnCreatedRoom()
{
    // An abandoned room gets no properties and brings up no screen. The mark is read but not
    // cleared here, unlike in `ReportRoomFailure`.
    if (attemptAbandoned_)
        return;

    net::RoomClient& rooms = Services::Rooms();
    rooms.SetRoomProperties({{GAME_NAME_PROP_KEY, gName},
                             {ROOM_NAME_PROP_KEY, rName},
                             {ROOM_ID_PROP_KEY, rID},
                             {CampaignPropertyKey, UpdateAPIManager::Instance->currentCampaignID}});
    rooms.SetRoomOpen(true);
    rooms.SetRoomVisible(true);
    // These are the same four keys that were set above. A property added there does not become a
    // listed one until its key is added here.
    rooms.SetListedKeys({GAME_NAME_PROP_KEY, ROOM_NAME_PROP_KEY, ROOM_ID_PROP_KEY, CampaignPropertyKey});

    ShowPlayersScreen();
    ClientManager::Instance->StartTimerOnClient(ClientManager::Instance->playersWaitTimeInRoom());
}

void LobbyManager2::ReceiveCallForJoiningSpecificRoom(const QString& fullRoomName)
{
    BeginRoomAttempt(_JoinSpecificRoomFromList(fullRoomName));
}

Sequence LobbyManager2::_JoinSpecificRoomFromList(QString fullRoomName)
{
    // `BeginRoomAttempt` has already stopped the earlier attempt by now, so even an empty name
    // calls that one off.
    if (fullRoomName.isEmpty())
        co_return;

    net::RoomClient& rooms = Services::Rooms();
    co_await LeaveRoomToJoinNew();
    // The wait below does not connect by itself, so the connection has to be started here if there
    // is none.
    if (!rooms.IsConnected())
        ConnectToMasterServer();
    co_await PreCheckNetworkStatesBeforeJoining();
    co_await Seconds(PauseBeforeRequest);

    SetAndSubmitNewPlayerData();
    // On a refusal no request is out and there is no answer to wait for, so the screens stay as
    // they are.
    if (!rooms.JoinRoom(fullRoomName)) {
        Log::Warning("Cannot ask to join a room in the state ", ToString(rooms.State()));
        co_return;
    }
    // The screens change after the request was accepted. While the sequence leaves, connects and
    // pauses, the player still sees the screen from before.
    HostJoinRoomManager::instance->HideAllHostingScreens();
    HostJoinRoomManager::instance->ShowWaitingScreen("Join");
}

Sequence LobbyManager2::LeaveRoomToJoinNew()
{
    DestroyAllRoomOnLeaving();
    LeaveRoomAndLobby();
    // Leaving takes effect later, so the sequence waits until the client is out of both the room
    // and the lobby. A caller can then join something new at once. If the client is in neither, it
    // ends without waiting.
    while (Services::Rooms().InRoom())
        co_await NextFrame();
    while (Services::Rooms().InLobby())
        co_await NextFrame();
}

void LobbyManager2::OnCreateRoomFailed(int returnCode, const QString& message)
{
    Log::Error("Room Creation Failed !!! ", message);
    ReportRoomFailure(returnCode, message);
}

void LobbyManager2::OnJoinRoomFailed(int returnCode, const QString& message)
{
    Log::Warning("Joining the room failed with code ", returnCode, ": ", message);
    ReportRoomFailure(returnCode, message);
}

void LobbyManager2::OnNetworkCreateOrJoinRoomFailed(const QStringList& causes)
{
    Log::Warning("Creating or joining a room failed: ", causes.join(", "));
}

void LobbyManager2::ReportRoomFailure(int returnCode, const QString& message)
{
    // Reads and clears the mark in one step, so it swallows one failure and the next is shown
    // again.
    if (std::exchange(attemptAbandoned_, false))
        return;
    // The timer of an earlier message would otherwise clear this one too soon.
    failureMessage_.Stop();
    failureMessage_ = Run(ShowRoomFailureMsgs(returnCode, message));
}

Sequence LobbyManager2::ShowRoomFailureMsgs(int returnCode, QString message)
{
    // The hosting screens go now and not with the message: by then the player may be back on one for another try.
    HostJoinRoomManager::instance->HideAllHostingScreens();
    ShowRegistrationView();

    roomErrorMsgTextbox->text = FailureText(returnCode, message);
    roomErrorMsgTextbox->Owner().Show();
    co_await Seconds(FailureSeconds);
    roomErrorMsgTextbox->text.clear();
    roomErrorMsgTextbox->Owner().Hide();
}

Sequence LobbyManager2::ShowDataMissingAlert()
{
    return ShowAlert(dataMissingAlertText);
}

Sequence LobbyManager2::ShowJoiningRoomFailed()
{
    // The form comes back and its button is enabled after the alert has had its two seconds.
    co_await ShowAlert(errorRoomJoiningMsgText);
    ShowRegistrationView();
    createRoomBtn->Get<Button>().interactable = true;
}

Sequence LobbyManager2::ShowAlert(Ref<UiText> alert)
{
    for (const Ref<Object>& older : {warningForUsersFull, errorRoomJoiningMsg})
        if (older)
            older->Hide();
    if (alert)
        alert->Owner().Show();
    // The wait also runs when there is no alert to show, so what a caller does afterwards comes at
    // the same time either way.
    co_await Seconds(AlertSeconds);
    if (alert)
        alert->Owner().Hide();
}

} // namespace skyvale
