#pragma once

#include "net/Connection.h"
#include "net/RoomTypes.h"

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace skyvale::net {

enum class ClientState {
    Disconnected,
    Connecting,
    ConnectedToMaster,
    JoiningLobby,
    JoinedLobby,
    JoiningRoom,
    JoinedRoom,
    LeavingRoom,
};

QString ToString(ClientState state);

/// A device's connection to the room service: the lobby, one room at a time, remote calls and the counter stream. It
/// outlives the scenes, whose components listen to it while they live.
///
/// Callbacks come from inside `Pump`, except the sender's own copy of a call. Any request may be made at any time, from
/// a callback too: one that makes no sense in the present state does nothing and returns false.
class RoomClient {
public:
    /// Read at the first pump after `Connect`, so they may still be set right after that call.
    struct Settings {
        /// Players of different versions never meet.
        QString gameVersion = "1";
        bool lobbyStatistics = false;
        /// Seconds of real time that the connection outlasts the last pump, so a stalled game frees its room.
        float keepAliveInBackground = 60;
        /// Rooms play in a single scene, so members are always in step whatever this says.
        bool automaticSceneSync = false;
    };

    RoomClient(Dialer& dialer, QUrl server);
    RoomClient(const RoomClient&) = delete;

    /// A listener must be removed before it is destroyed. Both may be called from a callback.
    void AddListener(RoomListener& listener);
    void RemoveListener(RoomListener& listener);

    /// Once per frame.
    void Pump();

    /// False when already connecting or connected. The connection then stays as it is, but outside a room the listeners
    /// that came too late for `OnConnectedToMaster` get it now, so a reloaded scene starts as the first one did.
    bool Connect();
    /// The flags clear at once; `OnDisconnected` comes with the next pump.
    void Disconnect();

    /// True when the client is in the lobby or on its way there. Entering a room leaves the lobby.
    bool JoinLobby();
    /// `InLobby` stays true until the server answers, and is then false for a frame at least.
    bool LeaveLobby();

    /// False, and no callback, unless the client is ready and in no room. Otherwise the outcome comes as a callback,
    /// also for a name or options that no room can have.
    bool CreateRoom(const QString& name, const RoomOptions& options = {});
    bool JoinRoom(const QString& name);
    /// `InRoom` clears at once. Rooms keep no seats for absent players, so this is also how to leave as inactive.
    bool LeaveRoom();

    /// Any member may close or hide the room; the rest is for the master only. `CurrentRoom` shows the change at once.
    bool SetRoomOpen(bool open);
    bool SetRoomVisible(bool visible);
    /// Adds to the properties, replacing those with the same keys.
    bool SetRoomProperties(const Properties& properties);
    bool SetListedKeys(const QStringList& keys);

    /// When this device is among the targets, its own copy runs before this returns, after the others' was sent.
    bool Call(int viewId, const QString& method, Target target, std::vector<Value> arguments = {});
    /// The master only; goes to the other members.
    bool SendStream(int viewId, const std::vector<Counter>& counters);
    /// The master only; the player is disconnected with `ClosedByMaster`.
    bool CloseConnection(const Player& player);

    /// Kept across connections. Cut to 256 bytes of UTF-8.
    void SetNickname(const QString& nickname);
    const QString& Nickname() const { return local_.nickname; }
    /// Empty before the first connection; every connection gets a new one.
    const QString& UserId() const { return local_.userId; }
    const Player& LocalPlayer() const { return local_; }

    ClientState State() const;
    /// From the server's welcome on; not while connecting.
    bool IsConnected() const { return phase_ != Phase::Offline && phase_ != Phase::Connecting; }
    /// Connected, and not on the way into or out of a room.
    bool IsConnectedAndReady() const { return phase_ == Phase::Outside || phase_ == Phase::Inside; }
    bool InLobby() const { return inLobby_; }
    bool InRoom() const { return room_.has_value(); }
    bool IsMasterClient() const { return room_ && room_->players.front().userId == local_.userId; }

    /// Null outside a room. Not to be kept beyond the next pump or request.
    const Room* CurrentRoom() const { return room_ ? &*room_ : nullptr; }
    /// Empty outside a room.
    std::vector<Player> Players() const { return room_ ? room_->players : std::vector<Player>{}; }
    int PlayerCount() const { return room_ ? static_cast<int>(room_->players.size()) : 0; }

    Settings settings;

private:
    enum class Phase { Offline, Connecting, Outside, Creating, Joining, Inside, Leaving };
    struct Listening {
        RoomListener* listener;
        bool toldConnected = false;
    };
    struct Notices;

    void Notify(const std::function<void(RoomListener&)>& callback);
    void AnnounceConnected();
    void SayHello();
    void RequestEntry(Phase phase, std::optional<std::string> request);
    void FailEntry(int returnCode, const QString& message);
    /// Returns whether there was a room to lose.
    bool GoOffline();
    void AnnounceDisconnected(bool leftRoom, DisconnectCause cause);

    Connection connection_;
    std::vector<Listening> listeners_;
    int notifying_ = 0;
    /// Callbacks that a request caused without the server, held for the next pump.
    std::deque<std::function<void()>> deferred_;

    Phase phase_ = Phase::Offline;
    bool helloDue_ = false;
    bool lobbyWanted_ = false;
    bool inLobby_ = false;
    std::set<QString> listedRooms_;
    Player local_;
    std::optional<Room> room_;
};

} // namespace skyvale::net
