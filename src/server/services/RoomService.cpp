/*
 * Turns the requests of each connection into calls on a lobby or a room. The greeting picks the
 * lobby by game version and assigns the user id; after that, `player_.room` decides which requests
 * have an effect. Requests about the list go to the `Lobby`, those between members straight to the
 * `Room`, and `Flush` sends out what the lobbies have gathered.
 */
#include "server/services/RoomService.h"

#include "server/services/Lobby.h"

#include <map>
#include <utility>

namespace skyvale::server {
namespace {

/// Whatever changes the room list or asks for it counts as this many requests.
constexpr int LobbyRequestCost = 10;

class RoomService final : public Service {
public:
    std::unique_ptr<Session> Open(Peer& peer) override;

    void Flush() override
    {
        // A count of 1 means that only this map still holds the lobby. Until the next flush, a new
        // session of that version finds the old lobby again.
        std::erase_if(lobbies_, [](const auto& entry) { return entry.second.use_count() == 1; });
        for (const auto& [version, lobby] : lobbies_)
            lobby->Flush();
    }

    rooms::UserId NewUserId() { return ++lastUserId_; }

    std::shared_ptr<Lobby> LobbyOf(const std::string& gameVersion)
    {
        std::shared_ptr<Lobby>& lobby = lobbies_[gameVersion];
        if (!lobby)
            lobby = std::make_shared<Lobby>();
        return lobby;
    }

private:
    /// A lobby is shared with the sessions of its version and goes with the last of them.
    std::map<std::string, std::shared_ptr<Lobby>> lobbies_;
    rooms::UserId lastUserId_ = 0;
};

/// A request that needs a room does nothing outside one, and the other way round.
class RoomSession final : public GreetedSession<RoomSession, rooms::Request> {
public:
    RoomSession(RoomService& service, Peer& peer) : GreetedSession(peer), service_(service), player_{peer} {}

    ~RoomSession() override
    {
        // A connection that ends before its greeting has no lobby. Otherwise the player must be
        // taken out of both places, since each holds a pointer to `player_`; `Leave` does nothing
        // outside a room.
        if (!lobby_)
            return;
        lobby_->StopWatching(player_);
        lobby_->Leave(player_);
    }

    void On(const rooms::Hello& hello)
    {
        lobby_ = service_.LobbyOf(hello.gameVersion);
        player_.member.id = service_.NewUserId();
        player_.wantsStatistics = hello.wantsStatistics;
        player_.Send(rooms::Welcome{player_.member.id});
    }

    void On(rooms::SetNickname request)
    {
        player_.member.nickname = std::move(request.nickname);
        if (player_.room)
            player_.room->AnnounceName(player_);
    }

    void On(rooms::JoinLobby)
    {
        peer_.Charge(LobbyRequestCost);
        if (!player_.room)
            lobby_->Watch(player_);
    }

    void On(rooms::LeaveLobby)
    {
        lobby_->StopWatching(player_);
        // As a sequel it shares the fate of the list. If a peer joins, leaves and joins again
        // while the first list still waits in an `Outbox`, that list and this notice vanish and
        // only the second list goes out.
        peer_.Send(Sequel{Pack<rooms::Notice>(rooms::LobbyLeft{})});
    }

    void On(rooms::CreateRoom request)
    {
        if (MayEnter())
            lobby_->Create(player_, std::move(request.settings));
    }

    void On(const rooms::JoinRoom& request)
    {
        if (MayEnter())
            lobby_->Join(player_, request.name);
    }

    void On(rooms::LeaveRoom)
    {
        lobby_->Leave(player_);
        player_.Send(rooms::RoomLeft{});
    }

    void On(const rooms::RoomChange& change)
    {
        peer_.Charge(LobbyRequestCost);
        if (player_.room)
            lobby_->Change(player_, change);
    }

    void On(rooms::Call call)
    {
        if (player_.room)
            player_.room->Relay(player_, std::move(call));
    }

    void On(rooms::Stream stream)
    {
        if (player_.room)
            player_.room->Relay(player_, std::move(stream));
    }

    void On(rooms::RemoveMember request)
    {
        if (player_.room)
            player_.room->Remove(player_, request.id);
    }

private:
    bool MayEnter()
    {
        // Charged before the check, so a refused request costs as much as a granted one. At 2,000
        // requests a second, a cost of 10 allows 200 of these.
        peer_.Charge(LobbyRequestCost);
        if (player_.room)
            player_.Send(rooms::EntryFailed{rooms::Failure::InvalidRequest, "Leave your room first"});
        return !player_.room;
    }

    RoomService& service_;
    // Lobbies and rooms keep its address, so it must stay in place for as long as the session
    // lives.
    Player player_;
    std::shared_ptr<Lobby> lobby_;
};

// Defined here because `RoomSession` must be complete before one can be made.
std::unique_ptr<Session> RoomService::Open(Peer& peer)
{
    return std::make_unique<RoomSession>(*this, peer);
}

} // namespace

std::unique_ptr<Service> MakeRoomService()
{
    return std::make_unique<RoomService>();
}

} // namespace skyvale::server
