/*
 * Records what a room client reports and moves such a client by hand. Callbacks arrive during a
 * pump and are kept as event lines, calls, stream updates and a room list. The steps that ask for
 * something pump once themselves and then read the client's state.
 */
#include "support/ScriptedPlayer.h"

#include "engine/core/Log.h"

#include <utility>

namespace skyvale {

QStringList RoomRecorder::Methods() const
{
    QStringList methods;
    for (const net::RemoteCall& call : calls)
        methods << call.method;
    return methods;
}

QStringList RoomRecorder::TakeEvents()
{
    return std::exchange(events, {});
}

void RoomRecorder::OnCreateRoomFailed(int returnCode, const QString& message)
{
    events << Concat("CreateFailed ", returnCode);
    // The message is kept apart from the event line, so tests can compare events by their code
    // alone.
    failureMessage = message;
}

void RoomRecorder::OnJoinRoomFailed(int returnCode, const QString& message)
{
    events << Concat("JoinFailed ", returnCode);
    failureMessage = message;
}

void RoomRecorder::OnRoomListUpdate(const std::vector<net::RoomInfo>& changes)
{
    // The update holds changes, not the whole list: a room marked as removed is erased, any other
    // is added or overwritten, and rooms left out stay as they were.
    for (const net::RoomInfo& room : changes) {
        if (room.removedFromList)
            rooms.erase(room.name);
        else
            rooms[room.name] = room;
    }
}

void RoomRecorder::OnLobbyStatisticsUpdate(const std::vector<net::LobbyInfo>& lobbies)
{
    statistics = lobbies.at(0);
}

void RoomRecorder::OnRemoteCall(const net::RemoteCall& call)
{
    // Stored before the hook runs, so `onCall` already finds this call in `calls` and `Methods()`.
    calls.push_back(call);
    if (onCall)
        onCall(call);
}

void RoomRecorder::OnStreamUpdate(const net::StreamUpdate& update)
{
    streams.push_back(update);
}

ScriptedPlayer::ScriptedPlayer(MemoryNetwork& network, const QString& nickname,
                               const net::RoomClient::Settings& settings)
    : dialer(network), client(dialer, {})
{
    client.settings = settings;
    // Listener and nickname are set before connecting, so that both are in place when the answer
    // comes.
    client.AddListener(*this);
    client.SetNickname(nickname);
    client.Connect();
    Pump();
    // Drops the events of connecting, so a test starts with an empty list.
    events.clear();
}

bool ScriptedPlayer::Host(const QString& room, int playerLimit)
{
    const bool asked = client.CreateRoom(room, {.playerLimit = playerLimit});
    Pump();
    // Both parts matter: a client that is still in an earlier room would pass `InRoom` even when
    // the new request was refused.
    return asked && client.InRoom();
}

bool ScriptedPlayer::Join(const QString& room)
{
    const bool asked = client.JoinRoom(room);
    Pump();
    return asked && client.InRoom();
}

bool ScriptedPlayer::WatchLobby()
{
    client.JoinLobby();
    Pump();
    return client.InLobby();
}

} // namespace skyvale
