/*
 * Holds one room's settings and its members in order of entry, and passes notices between them.
 * The order decides who is master: `IsMaster` looks at the front of `members_`, so it needs a room
 * that is not empty. Notices to several members go through `Tell`, which encodes once and shares
 * the result.
 */
#include "server/services/Room.h"

#include <utility>

namespace skyvale::server {

Room::Room(rooms::RoomSettings settings) : settings_(std::move(settings))
{
    // A limit of 0 asks for the largest room. It is replaced here so that `Refusal` and `Listing`
    // work with a real number.
    if (settings_.limit == 0)
        settings_.limit = rooms::MaxMembers;
}

std::optional<rooms::ListedRoom> Room::Listing() const
{
    if (!settings_.visible)
        return std::nullopt;
    rooms::ListedRoom listed{settings_.name, settings_.limit, static_cast<std::uint8_t>(members_.size()),
                             settings_.open};
    // A listed key that has no property yet is skipped, and shows up once a change sets it.
    for (const std::string& key : settings_.listedKeys) {
        if (const auto found = settings_.properties.find(key); found != settings_.properties.end())
            listed.properties.insert(*found);
    }
    return listed;
}

std::optional<rooms::EntryFailed> Room::Refusal() const
{
    // Games close a room as it fills up, and then its being full is what a latecomer wants to know.
    if (members_.size() >= settings_.limit)
        return rooms::EntryFailed{rooms::Failure::GameFull, "Game full"};
    if (!settings_.open)
        return rooms::EntryFailed{rooms::Failure::RoomClosed, "This room is closed"};
    return std::nullopt;
}

void Room::Enter(Player& player)
{
    // Told before the newcomer is added, so that it does not hear of its own arrival. It gets the
    // whole member list instead, itself last and the master first.
    Tell(rooms::MemberEntered{player.member});
    members_.push_back(&player);
    player.room = this;
    rooms::RoomEntered entered{settings_};
    for (const Player* present : members_)
        entered.members.push_back(present->member);
    player.Send(entered);
}

void Room::Leave(Player& player)
{
    // The rest keep their order, so when the first member leaves, the second becomes master
    // without a notice of its own. Erasing before `Tell` keeps the notice from the one who left.
    std::erase(members_, &player);
    player.room = nullptr;
    Tell(rooms::MemberLeft{player.member.id});
}

void Room::AnnounceName(const Player& player) const
{
    Tell(rooms::MemberRenamed{player.member}, &player);
}

bool Room::Change(const Player& sender, const rooms::RoomChange& change)
{
    if (change.NeedsMaster() && !IsMaster(sender))
        return false;
    rooms::Properties properties = change.properties;
    // `insert` keeps keys that are there already, so new values win and old ones fill the gaps: a
    // change of {a: 2} to {a: 1, b: 3} gives {a: 2, b: 3}.
    properties.insert(settings_.properties.begin(), settings_.properties.end());
    // Checked on the merged copy, before any setting is touched, so a refused change leaves the
    // room as it was.
    if (properties.size() > rooms::MaxProperties)
        return false;
    settings_.properties = std::move(properties);
    settings_.open = change.open.value_or(settings_.open);
    settings_.visible = change.visible.value_or(settings_.visible);
    if (change.listedKeys)
        settings_.listedKeys = *change.listedKeys;
    // The sender hears it too, so that members who changed the same thing at once end up agreeing.
    Tell(change);
    return true;
}

void Room::Relay(const Player& sender, rooms::Call call) const
{
    const bool forMaster = call.target == rooms::Target::Master;
    const rooms::Notice notice = rooms::Called{sender.member.id, IsMaster(sender), std::move(call)};
    // The master gets its own call back only when it became master after sending; otherwise it never sends it.
    if (forMaster)
        members_.front()->Send(notice);
    else
        Tell(notice, &sender);
}

void Room::Relay(const Player& sender, rooms::Stream stream) const
{
    if (IsMaster(sender))
        Tell(rooms::Streamed{sender.member.id, std::move(stream)}, &sender);
}

void Room::Remove(const Player& asker, rooms::UserId id) const
{
    if (!IsMaster(asker))
        return;
    for (const Player* player : members_) {
        // `Drop` does not call back into the service, so `members_` stays as it is during this
        // loop. The player leaves when its session is destroyed.
        if (player->member.id == id)
            player->peer.Drop(CloseCode::Removed, "The room's master closed this connection");
    }
}

void Room::Tell(const rooms::Notice& notice, const Player* except) const
{
    const Message message = Pack<rooms::Notice>(notice);
    for (const Player* player : members_) {
        if (player != except)
            player->peer.Send(message);
    }
}

} // namespace skyvale::server
