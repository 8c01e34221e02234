#pragma once

#include "net/Transport.h"

#include <QString>
#include <QStringList>

#include <map>
#include <variant>
#include <vector>

namespace skyvale::net {

/// A room property or an argument of a remote call.
using Value = std::variant<int, bool, QString>;
using Properties = std::map<QString, Value>;
using Counter = std::variant<int, bool>;

/// The return codes of `OnCreateRoomFailed` and `OnJoinRoomFailed`. The message that comes with one suits a player.
namespace RoomFailure {
inline constexpr int InvalidRequest = 1;
inline constexpr int NameTaken = 2;
inline constexpr int NoSuchRoom = 3;
inline constexpr int RoomClosed = 4;
inline constexpr int LobbyFull = 5;
inline constexpr int GameFull = 32765;
} // namespace RoomFailure

struct Player {
    /// A short number given by the server; no two connections to a running server ever get the same.
    QString userId;
    QString nickname;

    bool operator==(const Player&) const = default;
};

struct RoomOptions {
    /// 0 stands for as many as the server allows.
    int playerLimit = 0;
    bool isOpen = true;
    bool isVisible = true;
    Properties properties;
    /// The properties that the lobby shows.
    QStringList listedKeys;
};

/// The room this device is in.
struct Room {
    QString name;
    int playerLimit = 0;
    bool isOpen = true;
    bool isVisible = true;
    Properties properties;
    QStringList listedKeys;
    /// In the order they entered. The first is the master.
    std::vector<Player> players;
};

/// A room as the lobby lists it. One that was hidden or is gone comes once more, with only its name and
/// `removedFromList`.
struct RoomInfo {
    QString name;
    int playerCount = 0;
    int playerLimit = 0;
    bool isOpen = true;
    bool isVisible = true;
    bool removedFromList = false;
    Properties properties;
};

/// Each game version has one lobby, the default one. It counts hidden rooms and their players too.
struct LobbyInfo {
    QString name = "default";
    QString type = "Default";
    int roomCount = 0;
    int playerCount = 0;
};

enum class Target { All = 0, Others = 1, Master = 2 };

struct RemoteCall {
    int viewId = 0;
    QString method;
    Target target = Target::All;
    /// At most two. Their kinds are whatever the sender chose, so a handler checks them.
    std::vector<Value> arguments;
    /// Stamped by the server.
    Player sender;
    /// Whether the sender was the master when the server relayed the call.
    bool fromMaster = false;
};

/// One update of replicated counters. The server relays only the master's.
struct StreamUpdate {
    int viewId = 0;
    std::vector<Counter> counters;
    Player sender;
};

/// Hears a `RoomClient`. When a callback runs, the client's state already shows what it reports.
class RoomListener {
public:
    virtual ~RoomListener() = default;

    /// Ready for the lobby or a room: after connecting, and again after every `OnLeftRoom` that `LeaveRoom` caused.
    virtual void OnConnectedToMaster() {}
    /// Also ends an attempt to connect, and any request still unanswered.
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}
    /// `OnJoinedRoom` follows.
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(int /*returnCode*/, const QString& /*message*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(int /*returnCode*/, const QString& /*message*/) {}
    /// Also comes just before `OnDisconnected` when the connection ends in a room.
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const Player& /*player*/) {}
    virtual void OnPlayerLeftRoom(const Player& /*player*/) {}
    /// Follows the `OnPlayerLeftRoom` of the old master.
    virtual void OnMasterClientSwitched(const Player& /*newMaster*/) {}
    /// `OnRoomListUpdate` with the full list follows in the same pump.
    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    /// The full list on joining the lobby, changes afterwards. The full list also marks as removed the rooms that
    /// were reported earlier and went while this device was away, so a cache never keeps a ghost.
    virtual void OnRoomListUpdate(const std::vector<RoomInfo>& /*rooms*/) {}
    virtual void OnLobbyStatisticsUpdate(const std::vector<LobbyInfo>& /*lobbies*/) {}
    virtual void OnRemoteCall(const RemoteCall& /*call*/) {}
    virtual void OnStreamUpdate(const StreamUpdate& /*update*/) {}
};

} // namespace skyvale::net
