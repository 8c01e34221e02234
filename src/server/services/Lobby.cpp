/*
 * Keeps rooms by name and tells watchers how the list differs from what they last heard. Entering,
 * leaving and changing a room put its name in `changed_`; `FlushRoomList` later compares those
 * names with `listed_` and sends one notice for them all. Entering a room ends the watching, so
 * that a player is counted once in the statistics.
 */
#include "server/services/Lobby.h"

#include <utility>

namespace skyvale::server {
namespace {

constexpr std::size_t ListBytesPerRequest = 4096;

} // namespace

void Lobby::Watch(Player& player)
{
    // Pending changes go to the earlier watchers first. Without this, `listed_` could still name a
    // room that is gone or hidden, and the lookup below would fail on it.
    FlushRoomList();
    if (!fullList_) {
        rooms::LobbyJoined joined;
        for (const std::string& name : listed_)
            joined.rooms.push_back(*rooms_.at(name).Listing());
        fullList_ = {Pack<rooms::Notice>(std::move(joined))};
    }
    watchers_.emplace(player.member.id, &player);
    player.peer.Send(fullList_);
    if (player.wantsStatistics)
        uninformed_.insert(player.member.id);
    // A list of 10,000 bytes adds 2 requests to the watcher's count, and one under 4,096 bytes
    // adds none.
    player.peer.Charge(static_cast<int>(fullList_->size() / ListBytesPerRequest));
}

void Lobby::StopWatching(const Player& player)
{
    watchers_.erase(player.member.id);
}

void Lobby::Create(Player& player, rooms::RoomSettings settings)
{
    using namespace rooms::Failure;
    if (settings.name.empty())
        return player.Send(rooms::EntryFailed{InvalidRequest, "A room needs a name"});
    if (settings.limit > rooms::MaxMembers)
        return player.Send(rooms::EntryFailed{InvalidRequest, "A room cannot hold that many players"});
    if (rooms_.contains(settings.name))
        return player.Send(rooms::EntryFailed{NameTaken, "A room with this name already exists"});
    if (rooms_.size() >= rooms::MaxRoomsPerLobby)
        return player.Send(rooms::EntryFailed{LobbyFull, "There is no space for another room. Try again later"});
    // Copied because the settings are moved into the room while the name serves as its key.
    const std::string name = settings.name;
    Enter(player, rooms_.try_emplace(name, std::move(settings)).first->second);
}

void Lobby::Join(Player& player, const std::string& name)
{
    const auto found = rooms_.find(name);
    if (found == rooms_.end())
        return player.Send(rooms::EntryFailed{rooms::Failure::NoSuchRoom, "This room no longer exists"});
    if (const auto refusal = found->second.Refusal())
        return player.Send(*refusal);
    Enter(player, found->second);
}

void Lobby::Enter(Player& player, Room& room)
{
    StopWatching(player);
    room.Enter(player);
    ++playersInRooms_;
    changed_.insert(room.Name());
}

void Lobby::Leave(Player& player)
{
    Room* room = player.room;
    if (!room)
        return;
    room->Leave(player);
    --playersInRooms_;
    // The name is copied into `changed_` before the room goes, because `Name()` refers to a string
    // inside the room that `erase` destroys.
    const std::string& name = *changed_.insert(room->Name()).first;
    if (room->IsEmpty())
        rooms_.erase(name);
}

void Lobby::Change(const Player& sender, const rooms::RoomChange& change)
{
    if (sender.room->Change(sender, change))
        changed_.insert(sender.room->Name());
}

void Lobby::Flush()
{
    FlushRoomList();
    const std::set<rooms::UserId> uninformed = std::exchange(uninformed_, {});
    // Compares the counts last told with the present ones. If one watcher leaves as another comes,
    // they are equal, and only the newcomer in `uninformed` is told.
    const bool changed = std::exchange(statistics_, Count()) != Count();
    if (!changed && uninformed.empty())
        return;
    const Sequel message{Pack<rooms::Notice>(statistics_)};
    for (const auto& [id, watcher] : watchers_) {
        if (watcher->wantsStatistics && (changed || uninformed.contains(id)))
            watcher->peer.Send(message);
    }
}

void Lobby::FlushRoomList()
{
    rooms::LobbyChanged changes;
    for (const std::string& name : std::exchange(changed_, {})) {
        const auto found = rooms_.find(name);
        // A room with a listing goes out whole, new or not. A name without one is reported as
        // removed only if watchers knew it, so a room made and emptied between two flushes is not
        // mentioned.
        if (auto listing = found == rooms_.end() ? std::nullopt : found->second.Listing()) {
            changes.rooms.push_back(std::move(*listing));
            listed_.insert(name);
        } else if (listed_.erase(name)) {
            changes.removed.push_back(name);
        }
    }
    if (changes.rooms.empty() && changes.removed.empty())
        return;
    fullList_.reset();
    const Sequel message{Pack<rooms::Notice>(std::move(changes))};
    for (const auto& [id, watcher] : watchers_)
        watcher->peer.Send(message);
}

rooms::Statistics Lobby::Count() const
{
    return {static_cast<std::uint32_t>(rooms_.size()), playersInRooms_ + static_cast<std::uint32_t>(watchers_.size())};
}

} // namespace skyvale::server
