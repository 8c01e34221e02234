/*
 * Carries a frame's incoming traffic into the client's state and out to the listeners. `Pump` runs
 * the held callbacks first, then a due hello, then lets the connection hand over its messages.
 * Each one decodes to a notice, and `std::visit` picks the matching overload in `Notices`.
 * Callbacks may make requests or change the listener list, so a handler looks at the room or phase
 * again before a second callback that depends on it.
 */
#include "net/RoomClient.h"

#include "net/RoomConversions.h"
#include "net/protocol/Wire.h"

#include <algorithm>
#include <utility>

namespace skyvale::net {

namespace wire = protocol::rooms;

/// What each notice of the server does to the client. Those of a room that was just left find no room and are dropped.
struct RoomClient::Notices {
    RoomClient& client;

    // Arguments reach the listeners by reference, so handlers pass copies of players. A reference
    // into `room_` would dangle once a callback leaves the room.
    template <class... Parameters>
    void Tell(void (RoomListener::*callback)(Parameters...), const auto&... arguments)
    {
        client.Notify([&](RoomListener& listener) { (listener.*callback)(arguments...); });
    }

    // The pointer goes into the room's player list and holds only until that list changes or the
    // room is cleared.
    Player* Find(wire::UserId id)
    {
        if (!client.room_)
            return nullptr;
        const auto found = std::ranges::find(client.room_->players, UserIdText(id), &Player::userId);
        return found == client.room_->players.end() ? nullptr : &*found;
    }

    // Clearing the flags lets the next `AnnounceConnected` reach every listener again.
    void BecomeReady()
    {
        client.phase_ = Phase::Outside;
        for (Listening& listening : client.listeners_)
            listening.toldConnected = false;
    }

    void operator()(const wire::Welcome& welcome)
    {
        if (client.phase_ != Phase::Connecting)
            return;
        client.local_.userId = UserIdText(welcome.id);
        // Must come before the announcement, which does nothing unless the phase is `Outside`.
        BecomeReady();
        client.AnnounceConnected();
    }

    void operator()(const wire::LobbyJoined& joined)
    {
        std::vector<RoomInfo> rooms = Changes(joined.rooms, {});
        // Names left in `gone` were known before but are missing from the new list. With A and B
        // known and B and C arriving, B and C are struck out and A is reported as removed.
        std::set<QString> gone = std::exchange(client.listedRooms_, {});
        for (const RoomInfo& room : rooms) {
            client.listedRooms_.insert(room.name);
            gone.erase(room.name);
        }
        for (const QString& name : gone)
            rooms.push_back({.name = name, .removedFromList = true});
        client.inLobby_ = true;
        Tell(&RoomListener::OnJoinedLobby);
        Tell(&RoomListener::OnRoomListUpdate, rooms);
    }

    void operator()(const wire::LobbyChanged& changed)
    {
        Tell(&RoomListener::OnRoomListUpdate, Changes(changed.rooms, changed.removed));
    }

    // Keeps `listedRooms_` in step with what the listeners are told. Removals come last, so a name
    // in both lists ends as removed.
    std::vector<RoomInfo> Changes(const std::vector<wire::ListedRoom>& listed, const std::vector<std::string>& removed)
    {
        std::vector<RoomInfo> rooms;
        for (const wire::ListedRoom& room : listed)
            client.listedRooms_.insert(rooms.emplace_back(FromWire(room)).name);
        for (const QString& name : FromWire(removed)) {
            rooms.push_back({.name = name, .removedFromList = true});
            client.listedRooms_.erase(name);
        }
        return rooms;
    }

    void operator()(const wire::LobbyLeft&)
    {
        // Entering a room has already cleared the flag, so a notice that comes after that is
        // dropped without a callback.
        if (!std::exchange(client.inLobby_, false))
            return;
        // Sequences wait frame by frame for the lobby to be left, and would miss it if a new join followed unseen.
        client.connection_.Pause();
        Tell(&RoomListener::OnLeftLobby);
    }

    void operator()(const wire::Statistics& counts)
    {
        const LobbyInfo lobby{.roomCount = static_cast<int>(counts.roomCount),
                              .playerCount = static_cast<int>(counts.playerCount)};
        Tell(&RoomListener::OnLobbyStatisticsUpdate, std::vector{lobby});
    }

    // Counts only as the answer to a pending create or join; in another phase it is ignored.
    void operator()(const wire::RoomEntered& entered)
    {
        const bool created = client.phase_ == Phase::Creating;
        if (!created && client.phase_ != Phase::Joining)
            return;
        client.room_ = FromWire(entered);
        // Exactly one member must be this device. With none or two of them the connection ends,
        // since later code relies on finding the local player in the list.
        if (std::ranges::count(client.room_->players, client.local_.userId, &Player::userId) != 1)
            return client.AnnounceDisconnected(client.GoOffline(), DisconnectCause::BadMessage);
        client.phase_ = Phase::Inside;
        client.inLobby_ = client.lobbyWanted_ = false;
        *std::ranges::find(client.room_->players, client.local_.userId, &Player::userId) = client.local_;
        // `created` was taken before the phase moved to `Inside`, which no longer tells a create
        // from a join.
        if (created)
            Tell(&RoomListener::OnCreatedRoom);
        // A listener may have left the room during `OnCreatedRoom`.
        if (client.room_)
            Tell(&RoomListener::OnJoinedRoom);
    }

    void operator()(const wire::EntryFailed& failed)
    {
        client.FailEntry(failed.code, QString::fromStdString(failed.message));
    }

    void operator()(const wire::RoomLeft&)
    {
        if (client.phase_ != Phase::Leaving)
            return;
        BecomeReady();
        Tell(&RoomListener::OnLeftRoom);
        // Silent if a listener used `OnLeftRoom` to move on to another phase.
        client.AnnounceConnected();
    }

    // A member already in the list is not added or announced twice. New ones go to the end, which
    // keeps the order that decides the master.
    void operator()(const wire::MemberEntered& entered)
    {
        if (!client.room_ || Find(entered.member.id))
            return;
        const Player player = FromWire(entered.member);
        client.room_->players.push_back(player);
        Tell(&RoomListener::OnPlayerEnteredRoom, player);
    }

    void operator()(const wire::MemberRenamed& renamed)
    {
        if (Player* player = Find(renamed.member.id))
            *player = FromWire(renamed.member);
    }

    void operator()(const wire::MemberLeft& left)
    {
        const Player* found = Find(left.id);
        // The local player is never taken out here, so the list cannot become empty and `front()`
        // below stays valid.
        if (!found || found->userId == client.local_.userId)
            return;
        // Copied because the erase invalidates `found`. The master check must also precede it: if
        // 5 leaves 5, 7, 9, then 7 is first and becomes master.
        const Player player = *found;
        const bool wasMaster = player == client.room_->players.front();
        std::erase(client.room_->players, player);
        Tell(&RoomListener::OnPlayerLeftRoom, player);
        if (wasMaster && client.room_)
            Tell(&RoomListener::OnMasterClientSwitched, Player(client.room_->players.front()));
    }

    // No callback follows; the change just shows in `CurrentRoom`.
    void operator()(const wire::RoomChange& change)
    {
        if (client.room_)
            Apply(change, *client.room_);
    }

    // A call whose sender is not in the current room's list is dropped.
    void operator()(const wire::Called& called)
    {
        const Player* sender = Find(called.sender);
        if (!sender)
            return;
        RemoteCall call{.viewId = called.call.view,
                        .method = QString::fromStdString(called.call.method),
                        .target = static_cast<Target>(called.call.target),
                        .sender = *sender,
                        .fromMaster = called.fromMaster};
        for (const wire::Value& argument : called.call.arguments)
            call.arguments.push_back(FromWire(argument));
        Tell(&RoomListener::OnRemoteCall, call);
    }

    void operator()(const wire::Streamed& streamed)
    {
        if (const Player* sender = Find(streamed.sender))
            Tell(&RoomListener::OnStreamUpdate, StreamUpdate{streamed.stream.view, streamed.stream.counters, *sender});
    }
};

void RoomClient::Pump()
{
    // The queue is emptied before it is run, so a callback deferred meanwhile waits for the next
    // pump.
    for (const auto& callback : std::exchange(deferred_, {}))
        callback();
    if (helloDue_)
        SayHello();
    // Bytes that do not decode change nothing here, and the false result tells the connection so.
    const auto read = [this](std::string_view bytes) {
        const auto notice = protocol::Decode<wire::Notice>(bytes);
        if (notice)
            std::visit(Notices{*this}, *notice);
        return notice.has_value();
    };
    // `GoOffline` runs while the arguments are evaluated, so listeners already see the client
    // offline.
    connection_.Pump(read, [this](const LinkEnd& end) { AnnounceDisconnected(GoOffline(), end.cause); });
}

// Adding a listener twice has no effect, and a new one starts as not yet told of the connection.
void RoomClient::AddListener(RoomListener& listener)
{
    if (std::ranges::find(listeners_, &listener, &Listening::listener) == listeners_.end())
        listeners_.push_back({&listener});
}

void RoomClient::RemoveListener(RoomListener& listener)
{
    // A round of callbacks may be walking the list, so the gap is closed only when none is.
    const auto found = std::ranges::find(listeners_, &listener, &Listening::listener);
    if (found != listeners_.end())
        found->listener = nullptr;
}

// Walks by index because a callback may add listeners and so move the vector's storage. The count
// is fixed at the start, so those added during a round wait for the next. Rounds can nest, and
// only the outermost one erases emptied entries; otherwise the indices of an outer round would
// shift.
void RoomClient::Notify(const std::function<void(RoomListener&)>& callback)
{
    ++notifying_;
    for (std::size_t index = 0, count = listeners_.size(); index < count; ++index) {
        if (RoomListener* listener = listeners_[index].listener)
            RunCallback([&] { callback(*listener); });
    }
    if (--notifying_ == 0)
        std::erase_if(listeners_, [](const Listening& listening) { return !listening.listener; });
}

void RoomClient::AnnounceConnected()
{
    if (phase_ != Phase::Outside)
        return;
    Notify([this](RoomListener& listener) {
        // The flag is set before the call, so a nested announcement does not tell the same
        // listener twice.
        if (!std::exchange(std::ranges::find(listeners_, &listener, &Listening::listener)->toldConnected, true))
            listener.OnConnectedToMaster();
    });
}

void RoomClient::AnnounceDisconnected(bool leftRoom, DisconnectCause cause)
{
    if (leftRoom)
        Notify(&RoomListener::OnLeftRoom);
    Notify([cause](RoomListener& listener) { listener.OnDisconnected(cause); });
}

void RoomClient::FailEntry(int returnCode, const QString& message)
{
    if (phase_ != Phase::Creating && phase_ != Phase::Joining)
        return;
    // Chosen before the phase is reset, since the phase alone tells which request failed.
    const auto callback =
        phase_ == Phase::Creating ? &RoomListener::OnCreateRoomFailed : &RoomListener::OnJoinRoomFailed;
    phase_ = Phase::Outside;
    Notify([&](RoomListener& listener) { (listener.*callback)(returnCode, message); });
}

} // namespace skyvale::net
