#pragma once

#include "net/RoomClient.h"
#include "support/MemoryNetwork.h"

#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace skyvale {

/// Writes down what a room client reports.
class RoomRecorder : public net::RoomListener {
public:
    /// One line per callback of the connection and the room, such as "PlayerEntered Ann" or "JoinFailed 32765".
    QStringList events;
    std::vector<net::RemoteCall> calls;
    std::vector<net::StreamUpdate> streams;
    /// The lobby's list, kept up to date.
    std::map<QString, net::RoomInfo> rooms;
    net::LobbyInfo statistics;
    QString failureMessage;
    /// Lets a test answer calls as a real device would.
    std::function<void(const net::RemoteCall&)> onCall;

    /// The names of the calls heard, in order.
    QStringList Methods() const;
    /// The events since this was last asked.
    QStringList TakeEvents();

    void OnConnectedToMaster() override { events << "Connected"; }
    void OnDisconnected(net::DisconnectCause cause) override { events << "Disconnected " + ToString(cause); }
    void OnCreatedRoom() override { events << "Created"; }
    void OnCreateRoomFailed(int returnCode, const QString& message) override;
    void OnJoinedRoom() override { events << "Joined"; }
    void OnJoinRoomFailed(int returnCode, const QString& message) override;
    void OnLeftRoom() override { events << "Left"; }
    void OnPlayerEnteredRoom(const net::Player& player) override { events << "PlayerEntered " + player.nickname; }
    void OnPlayerLeftRoom(const net::Player& player) override { events << "PlayerLeft " + player.nickname; }
    void OnMasterClientSwitched(const net::Player& newMaster) override { events << "Master " + newMaster.nickname; }
    void OnJoinedLobby() override { events << "JoinedLobby"; }
    void OnLeftLobby() override { events << "LeftLobby"; }
    void OnRoomListUpdate(const std::vector<net::RoomInfo>& changes) override;
    void OnLobbyStatisticsUpdate(const std::vector<net::LobbyInfo>& lobbies) override;
    void OnRemoteCall(const net::RemoteCall& call) override;
    void OnStreamUpdate(const net::StreamUpdate& update) override;
};

/// Another player on a `MemoryNetwork`, moved by the test. It is connected from the start, and hears others only when
/// the test calls `Pump`.
class ScriptedPlayer : public RoomRecorder {
public:
    ScriptedPlayer(MemoryNetwork& network, const QString& nickname, const net::RoomClient::Settings& settings = {});

    void Pump() { client.Pump(); }
    /// These three include the pump that brings the answer, and say whether it was yes.
    bool Host(const QString& room, int playerLimit = 4);
    bool Join(const QString& room);
    bool WatchLobby();

    MemoryDialer dialer;
    net::RoomClient client;
};

} // namespace skyvale
