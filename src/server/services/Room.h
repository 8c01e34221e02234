#pragma once

#include "net/protocol/Rooms.h"
#include "server/services/Service.h"

#include <optional>
#include <vector>

namespace skyvale::server {

namespace rooms = net::protocol::rooms;

class Room;

/// A connection to the room service.
struct Player {
    Peer& peer;
    rooms::Member member;
    bool wantsStatistics = false;
    Room* room = nullptr;

    void Send(const rooms::Notice& notice) const { peer.Send(Pack<rooms::Notice>(notice)); }
};

/// The members of one room and what passes between them. The master is whoever has been in it longest.
class Room {
public:
    explicit Room(rooms::RoomSettings settings);
    Room(const Room&) = delete;

    const std::string& Name() const { return settings_.name; }
    bool IsEmpty() const { return members_.empty(); }
    /// Nothing while the room is hidden.
    std::optional<rooms::ListedRoom> Listing() const;
    /// Why nobody can enter now, if so.
    std::optional<rooms::EntryFailed> Refusal() const;

    void Enter(Player& player);
    void Leave(Player& player);
    void AnnounceName(const Player& player) const;
    /// Whether the change was made. One that is not the sender's to make reaches nobody.
    bool Change(const Player& sender, const rooms::RoomChange& change);

    void Relay(const Player& sender, rooms::Call call) const;
    /// These two do nothing unless the master asks.
    void Relay(const Player& sender, rooms::Stream stream) const;
    void Remove(const Player& asker, rooms::UserId id) const;

private:
    bool IsMaster(const Player& player) const { return members_.front() == &player; }
    void Tell(const rooms::Notice& notice, const Player* except = nullptr) const;

    rooms::RoomSettings settings_;
    std::vector<Player*> members_;
};

} // namespace skyvale::server
