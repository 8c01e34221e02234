/*
 * Checks the reports against the room's present members, so nobody who left is waited for; without
 * a room it is false.
 */
#include "game/session/RollCall.h"

#include "game/Services.h"
#include "net/RoomClient.h"

#include <algorithm>

namespace skyvale {

bool RollCall::IsComplete() const
{
    const net::Room* room = Services::Rooms().CurrentRoom();
    const auto hasReported = [this](const net::Player& member) { return Has(member); };
    return room && std::ranges::all_of(room->players, hasReported);
}

} // namespace skyvale
