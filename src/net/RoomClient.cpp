/*
 * Follows the client from offline through the handshake into and out of a room, with phase_ for
 * the main step and two flags for the lobby. Each request checks the phase or the room before it
 * sends anything over the single Connection. Changes to the room are applied to the local copy as
 * soon as they are sent. Results that arise locally, such as an entry request that cannot be
 * encoded, are queued in deferred_ so that they do not run inside the caller's request.
 */
#include "net/RoomClient.h"

#include "engine/core/Log.h"
#include "net/RoomConversions.h"
#include "net/protocol/Wire.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace skyvale::net {
namespace {

namespace wire = protocol::rooms;

std::optional<std::string> Encode(const wire::Request& request)
{
    return protocol::Encode<wire::Request>(request);
}

/// Applies a change here as well, so that the caller sees it before the server confirms it. What the server would
/// ignore is refused here, or this device would believe in a room that nobody else sees.
bool Change(std::optional<Room>& room, bool isMaster, Connection& connection, const wire::RoomChange& change)
{
    if (!room)
        return false;
    if (change.NeedsMaster() && !isMaster) {
        Log::Warning("Only the master may open or show the room ", room->name, " or change what it lists");
        return false;
    }
    // The change is tried on a copy, so a refusal further down leaves the caller's room as it was.
    Room changed = *room;
    Apply(change, changed);
    // The count is taken after merging, since a small change can still push a nearly full room
    // over the limit. It is tested first, so that such a change is never sent.
    if (changed.properties.size() > wire::MaxProperties || !connection.Send(Encode(change))) {
        Log::Warning("A change of the room ", room->name, " is over the limits");
        return false;
    }
    *room = std::move(changed);
    return true;
}

} // namespace

QString ToString(ClientState state)
{
    switch (state) {
    case ClientState::Disconnected: return "Disconnected";
    case ClientState::Connecting: return "Connecting";
    case ClientState::ConnectedToMaster: return "ConnectedToMaster";
    case ClientState::JoiningLobby: return "JoiningLobby";
    case ClientState::JoinedLobby: return "JoinedLobby";
    case ClientState::JoiningRoom: return "JoiningRoom";
    case ClientState::JoinedRoom: return "JoinedRoom";
    case ClientState::LeavingRoom: return "LeavingRoom";
    }
    return {};
}

RoomClient::RoomClient(Dialer& dialer, QUrl server) : connection_(dialer, std::move(server), wire::Path) {}

ClientState RoomClient::State() const
{
    switch (phase_) {
    case Phase::Offline: return ClientState::Disconnected;
    case Phase::Connecting: return ClientState::Connecting;
    case Phase::Creating:
    case Phase::Joining: return ClientState::JoiningRoom;
    case Phase::Inside: return ClientState::JoinedRoom;
    case Phase::Leaving: return ClientState::LeavingRoom;
    // Outside a room the lobby flags decide: wanted but not yet entered reads as JoiningLobby,
    // neither as ConnectedToMaster.
    case Phase::Outside: break;
    }
    if (inLobby_)
        return ClientState::JoinedLobby;
    return lobbyWanted_ ? ClientState::JoiningLobby : ClientState::ConnectedToMaster;
}

bool RoomClient::Connect()
{
    if (phase_ != Phase::Offline) {
        // A call on a client that is not offline opens nothing and returns false, yet it still
        // queues the connected announcement.
        deferred_.emplace_back([this] { AnnounceConnected(); });
        return false;
    }
    connection_.Open();
    phase_ = Phase::Connecting;
    // The hello is only marked as due here. SayHello reads the settings and the nickname when it
    // runs, so changes made in between are included.
    helloDue_ = true;
    return true;
}

void RoomClient::SayHello()
{
    helloDue_ = false;
    // A float duration counts in seconds, so a setting of 1.5 becomes 1500 milliseconds.
    const std::chrono::duration<float> keepAlive(settings.keepAliveInBackground);
    connection_.SetKeepAliveInBackground(std::chrono::duration_cast<std::chrono::milliseconds>(keepAlive));
    const wire::Hello hello{.gameVersion = settings.gameVersion.toStdString(),
                            .wantsStatistics = settings.lobbyStatistics};
    if (!connection_.Send(Encode(hello))) {
        Log::Error("The game version is too long: ", settings.gameVersion);
        // GoOffline runs first, as an argument, so the announcement is made by a client that is
        // already offline and knows whether it had a room.
        AnnounceDisconnected(GoOffline(), DisconnectCause::Refused);
        return;
    }
    // SetNickname holds the name back while the hello is due, so it has to be sent here.
    connection_.Send(Encode(wire::SetNickname{local_.nickname.toStdString()}));
}

void RoomClient::Disconnect()
{
    // GoOffline runs at once, while the capture is built; only the announcement waits. State()
    // therefore gives Disconnected as soon as this returns.
    if (phase_ != Phase::Offline)
        deferred_.emplace_back([this, left = GoOffline()] { AnnounceDisconnected(left, DisconnectCause::ByRequest); });
}

bool RoomClient::GoOffline()
{
    // Read before the phase is reset. Leaving counts too, although LeaveRoom has already emptied
    // room_ by then.
    const bool hadRoom = phase_ == Phase::Inside || phase_ == Phase::Leaving;
    connection_.Close();
    phase_ = Phase::Offline;
    helloDue_ = lobbyWanted_ = inLobby_ = false;
    room_.reset();
    return hadRoom;
}

void RoomClient::SetNickname(const QString& nickname)
{
    const std::string clipped(protocol::Clip(nickname.toStdString(), protocol::MaxName));
    local_.nickname = QString::fromStdString(clipped);
    // The result of the search is used unchecked: whenever room_ is set, its players must include
    // this user's own entry.
    if (room_)
        std::ranges::find(room_->players, local_.userId, &Player::userId)->nickname = local_.nickname;
    // While the hello is due the name is only stored. When offline, the connection has no link and
    // the send does nothing.
    if (!helloDue_)
        connection_.Send(Encode(wire::SetNickname{clipped}));
}

bool RoomClient::JoinLobby()
{
    // Leaving is accepted as well, so the lobby can be requested before the server has confirmed
    // the exit from a room.
    if (phase_ != Phase::Outside && phase_ != Phase::Leaving)
        return false;
    // Only the first call sends. While the lobby is wanted, a repeated call returns true without
    // another message.
    return std::exchange(lobbyWanted_, true) || connection_.Send(Encode(wire::JoinLobby{}));
}

bool RoomClient::LeaveLobby()
{
    return std::exchange(lobbyWanted_, false) && connection_.Send(Encode(wire::LeaveLobby{}));
}

bool RoomClient::CreateRoom(const QString& name, const RoomOptions& options)
{
    if (phase_ != Phase::Outside)
        return false;
    const wire::RoomSettings room{.name = name.toStdString(),
                                  .limit = static_cast<std::uint8_t>(options.playerLimit),
                                  .open = options.isOpen,
                                  .visible = options.isVisible,
                                  .properties = ToWire(options.properties),
                                  .listedKeys = ToWire(options.listedKeys)};
    // The cast to eight bits wraps a limit that does not fit: 300 becomes 44, differs from the
    // option and yields no request, while 8 stays 8 and is sent.
    RequestEntry(Phase::Creating, room.limit == options.playerLimit ? Encode(wire::CreateRoom{room}) : std::nullopt);
    // True means that the attempt has begun. An over-limit name or option is reported later,
    // through the queued FailEntry.
    return true;
}

bool RoomClient::JoinRoom(const QString& name)
{
    if (phase_ != Phase::Outside)
        return false;
    RequestEntry(Phase::Joining, Encode(wire::JoinRoom{name.toStdString()}));
    return true;
}

void RoomClient::RequestEntry(Phase phase, std::optional<std::string> request)
{
    // Moved on before sending, so another CreateRoom or JoinRoom is turned down from here on.
    phase_ = phase;
    if (!connection_.Send(std::move(request)))
        deferred_.emplace_back(
            [this] { FailEntry(RoomFailure::InvalidRequest, "The room's name or options are over the limits"); });
}

bool RoomClient::LeaveRoom()
{
    if (!room_)
        return false;
    // The room goes at once, without waiting for the server, so calls and changes made after this
    // are refused.
    room_.reset();
    phase_ = Phase::Leaving;
    return connection_.Send(Encode(wire::LeaveRoom{}));
}

bool RoomClient::SetRoomOpen(bool open)
{
    return Change(room_, IsMasterClient(), connection_, {.open = open});
}

bool RoomClient::SetRoomVisible(bool visible)
{
    return Change(room_, IsMasterClient(), connection_, {.visible = visible});
}

bool RoomClient::SetRoomProperties(const Properties& properties)
{
    return Change(room_, IsMasterClient(), connection_, {.properties = ToWire(properties)});
}

bool RoomClient::SetListedKeys(const QStringList& keys)
{
    return Change(room_, IsMasterClient(), connection_, {.listedKeys = ToWire(keys)});
}

bool RoomClient::Call(int viewId, const QString& method, Target target, std::vector<Value> arguments)
{
    if (!room_)
        return false;
    // The cast relies on both Target enumerations giving the same values to the same targets.
    wire::Call call{viewId, method.toStdString(), static_cast<wire::Target>(target)};
    for (const Value& argument : arguments)
        call.arguments.push_back(ToWire(argument));
    std::optional<std::string> request = Encode(std::move(call));
    // Checked before anything is sent or run, so a call over the limits has no effect on this
    // device either.
    if (!request) {
        Log::Error("The remote call ", method, " is over the limits");
        return false;
    }

    // For the target Master, the master runs the call itself and sends nothing, while another
    // client only sends it. For All it is both sent and run here; any other target is only sent.
    const bool onlyForMe = target == Target::Master && IsMasterClient();
    // The others' copy goes first, so that they see this call before any that its handler makes.
    if (!onlyForMe)
        connection_.Send(std::move(request));
    if (onlyForMe || target == Target::All) {
        const RemoteCall own{viewId, method, target, std::move(arguments), local_, IsMasterClient()};
        // The listeners run before Call returns, not in a later pump.
        Notify([&](RoomListener& listener) { listener.OnRemoteCall(own); });
    }
    return true;
}

bool RoomClient::SendStream(int viewId, const std::vector<Counter>& counters)
{
    return IsMasterClient() && connection_.Send(Encode(wire::Stream{viewId, counters}));
}

bool RoomClient::CloseConnection(const Player& player)
{
    // User identifiers are decimal texts here: "17" is sent as 17, and a text that is not a number
    // as 0.
    return IsMasterClient() && connection_.Send(Encode(wire::RemoveMember{player.userId.toUInt()}));
}

} // namespace skyvale::net
