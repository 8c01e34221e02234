/*
 * Keeps the link to the room service and turns its reports into screens and rows. `OnDisconnected`
 * chooses what the player sees after a loss, while `WatchConnection` looks for a loss on every
 * update. Reported rooms are merged into `cachedRoomList`, copied to `currentRoomsList` and shown
 * as rows that `HostJoinRoomManager` holds. The waiting sequences here have no time limit and end
 * when the client reaches the state they look for, or when they are stopped.
 */
#include "game/lobby/LobbyManager2.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "game/Services.h"
#include "game/lobby/HostJoinRoomManager.h"
#include "game/lobby/RoomDetails.h"
#include "game/session/ClientManager.h"
#include "net/RoomClient.h"

#include <algorithm>

namespace skyvale {
namespace {

constexpr float ConnectionWatchPeriod = 0.5f;
constexpr float KeepAliveInBackground = 5;

bool HasRow(const net::RoomInfo& room)
{
    // A room that fails this test stays in the lists. It just gets no row, so a closed or empty
    // room cannot be picked.
    return room.isOpen && room.isVisible && room.playerCount > 0;
}

bool QuizHasStarted()
{
    return ClientManager::Instance->quizViewGO->IsActive();
}

bool QuizIsBeingPlayed()
{
    // The quiz view stays active after the end of a quiz. The button for a new game being up is
    // what tells a finished quiz from a running one.
    return QuizHasStarted() && !ClientManager::Instance->startNewGameBtn->IsActive();
}

} // namespace

void LobbyManager2::ConnectToMasterServer()
{
    net::RoomClient& rooms = Services::Rooms();
    rooms.settings.lobbyStatistics = true;
    rooms.Connect();
    rooms.settings.automaticSceneSync = true;
    rooms.settings.gameVersion = gameVersion;
    rooms.settings.keepAliveInBackground = KeepAliveInBackground;
    // `OnDisconnected` shows the button again, so it is offered between a loss and the next try.
    reconnectBtnGO->Hide();
}

Sequence LobbyManager2::ConnectToMasterIfNotConnected()
{
    while (!Services::Rooms().IsConnected()) {
        Log::Trace("Not connected to the room service yet");
        co_await Seconds(ConnectionWatchPeriod);
    }
}

void LobbyManager2::CreateConnection()
{
    if (!Services::Rooms().IsConnected())
        Services::Rooms().Connect();
}

void LobbyManager2::Reconnect()
{
    if (Device::IsReachable())
        ConnectToMasterServer();
    else
        ShowHideInternetConnectionCanvas(true);
}

Sequence LobbyManager2::PreCheckNetworkStatesBeforeJoining()
{
    const net::RoomClient& rooms = Services::Rooms();
    Log::Info("Room client state: ", ToString(rooms.State()));
    // Either state will do: ready for requests, or already in the lobby. Someone else must have
    // begun the connection, since this loop does not.
    while (!rooms.IsConnectedAndReady() && !rooms.InLobby())
        co_await NextFrame();
}

void LobbyManager2::ShowHideInternetConnectionCanvas(bool show)
{
    // The panel's card grows from nothing each time it is shown.
    if (!show)
        noInternetPanel->Child(0).Child(0).rect.scale = {};
    noInternetPanel->SetActive(show);
}

void LobbyManager2::ShowRoomConnectionLostPopup()
{
    roomConnectionLostPopup->Show();
}

void LobbyManager2::OnConnectedToMaster()
{
    disconnectedPopup->Hide();
    createJoinRoomScreen->Show();
    waitingForConnection->Hide();

    net::RoomClient& rooms = Services::Rooms();
    if (rooms.InLobby())
        rooms.LeaveLobby();
    // Joining anew leads to `OnJoinedLobby`, which empties the cached list before the full one
    // arrives.
    rooms.JoinLobby();
}

void LobbyManager2::OnDisconnected(net::DisconnectCause cause)
{
    Log::Warning("OnDisconnected with reason ", ToString(cause));
    // Marks the loss as handled, so that `WatchConnection` does not act on it again at the next
    // update.
    m_ShowedIfDisconnected = true;
    reconnectBtnGO->Show();
    waitingForConnection->Hide();
    Services::Rooms().LeaveRoom();
    // Without this, a sequence waiting for the connection could wake after a reconnect and ask for
    // a room the player no longer expects.
    AbandonRoomAttempt();
    DestroyAllRoomOnLeaving();

    // A new connection would not bring the player back into a running quiz: all that is left is to start over.
    if (QuizIsBeingPlayed())
        return ShowRoomConnectionLostPopup();

    disconnectedPopup->Show();
    HostJoinRoomManager& hosting = *HostJoinRoomManager::instance;
    // `QuizHasStarted` is also true for a finished quiz, so its players keep their view. Those in
    // the list of players or on the waiting screen go back to the form, while a player on another
    // hosting screen stays there.
    if (!QuizHasStarted() && (playersListScreen->IsActive() || hosting.waitingScreen->IsActive()))
        hosting.SkipRoomJoinAndCreation_BackToRegistration();
}

void LobbyManager2::WatchConnection()
{
    net::RoomClient& rooms = Services::Rooms();
    if (rooms.IsConnected()) {
        // Until this is set, a missing connection means that the first one is still being made,
        // and it is not treated as a loss.
        connectedOnce = true;
    } else if (connectedOnce && !m_ShowedIfDisconnected) {
        // Lets the branch run once for a loss instead of at every update.
        m_ShowedIfDisconnected = true;
        Log::Info("The connection to the room service has ended");
        rooms.LeaveRoom();
    }
}

void LobbyManager2::OnJoinedLobby()
{
    Log::Info("Joined the lobby");
    // The full list follows. Rooms that closed while this device was away must not outlive it.
    cachedRoomList.clear();
}

void LobbyManager2::OnLobbyStatisticsUpdate(const std::vector<net::LobbyInfo>& lobbies)
{
    for (const net::LobbyInfo& lobby : lobbies)
        Log::Info("Lobby ", lobby.name, ": ", lobby.roomCount, " rooms, type ", lobby.type, ", ", lobby.playerCount,
                  " players");
}

void LobbyManager2::OnRoomListUpdate(const std::vector<net::RoomInfo>& rooms)
{
    UpdateCachedRoomList(rooms);
    // The rows are made from this copy, and the name check for a new room reads it too.
    currentRoomsList = cachedRoomList;
    DestroyAllRoomOnLeaving();

    HostJoinRoomManager& hosting = *HostJoinRoomManager::instance;
    for (const net::RoomInfo& room : currentRoomsList) {
        // The entry is added before the test, which keeps the indexes of both lists equal. Three
        // rooms with the second one closed give a row, an empty entry and a row.
        Ref<Object>& row = hosting.allRooms.emplace_back();
        if (!HasRow(room))
            continue;
        row = hosting.roomInfoRowPrefab->Clone(*hosting.roomsContentGridObj);
        // The address points into `currentRoomsList` and holds until the next report replaces that
        // list.
        row->Get<RoomDetails>().AssignRoomInfo(&room);
        row->Show();
    }
}

void LobbyManager2::UpdateCachedRoomList(const std::vector<net::RoomInfo>& reported)
{
    // A report may name just the rooms that changed, so it is merged by name. With A and B cached,
    // a report of B as removed and C as new leaves A and C. A known room is updated in its place,
    // and an unlisted room that was not cached is ignored.
    for (const net::RoomInfo& room : reported) {
        const bool isListed = room.isVisible && !room.removedFromList;
        const auto cached = std::ranges::find(cachedRoomList, room.name, &net::RoomInfo::name);
        if (cached == cachedRoomList.end()) {
            if (isListed)
                cachedRoomList.push_back(room);
        } else if (isListed) {
            *cached = room;
        } else {
            cachedRoomList.erase(cached);
        }
    }
}

void LobbyManager2::DestroyAllRoomOnLeaving()
{
    // The member is already empty when the first row is destroyed. The loop holds the old list
    // until it ends.
    for (const Ref<Object>& row : std::exchange(HostJoinRoomManager::instance->allRooms, {}))
        if (row)
            row->Destroy();
}

} // namespace skyvale
