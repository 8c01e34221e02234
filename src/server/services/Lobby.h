#pragma once

#include "server/services/Room.h"

#include <map>
#include <set>
#include <string>

namespace skyvale::server {

/// The rooms of one game version, and the players who watch their list. Changes to the list are gathered until
/// `Flush`, so a busy lobby sends each watcher a few notices a second instead of one per change.
class Lobby {
public:
    void Watch(Player& player);
    void StopWatching(const Player& player);

    /// These two answer the player, who must be in no room.
    void Create(Player& player, rooms::RoomSettings settings);
    void Join(Player& player, const std::string& name);
    void Leave(Player& player);
    /// From a member of one of these rooms.
    void Change(const Player& sender, const rooms::RoomChange& change);

    void Flush();

private:
    void Enter(Player& player, Room& room);
    void FlushRoomList();
    rooms::Statistics Count() const;

    std::map<std::string, Room> rooms_;
    std::map<rooms::UserId, const Player*> watchers_;
    std::uint32_t playersInRooms_ = 0;

    std::set<std::string> changed_;
    /// What the watchers were last told.
    std::set<std::string> listed_;
    rooms::Statistics statistics_;
    /// Watchers who want the counts and have not been told them yet. They hear them with everyone else, so that
    /// nobody knows figures other than `statistics_`.
    std::set<rooms::UserId> uninformed_;
    /// Kept until the list changes, so that a crowd of newcomers costs one encoding.
    Snapshot fullList_;
};

} // namespace skyvale::server
