/*
 * Fills one row of the room list and answers its join button. The button judges by the counts of
 * the last AssignRoomInfo, so a row is only as fresh as that call.
 */
#include "game/lobby/RoomDetails.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/content/UITextHolder.h"
#include "game/lobby/HostJoinRoomManager.h"
#include "game/lobby/LobbyManager2.h"
#include "game/lobby/RoomNames.h"

namespace skyvale {

void RoomDetails::AssignRoomInfo(const net::RoomInfo* room)
{
    // Without a room the row keeps what it showed before.
    if (!room)
        return;
    roomData = *room;
    fullRoomName = room->name;
    playersLimitInRoom = room->playerLimit;
    currentPlayersInRoom = room->playerCount;

    roomNameText->text = ShownRoomName(fullRoomName);
    // "Skyvale_Team A_2" is shown as "Team A_2", which leaves "Team A" here.
    onlyRoomName = roomNameText->text.section(u'_', 0, 0);
    playersInRoomText->text = Concat(currentPlayersInRoom, "/", playersLimitInRoom);
}

void RoomDetails::JoinThisRoomBtnClick()
{
    // Joining needs the full name, since the shown one lacks the prefix.
    if (currentPlayersInRoom < playersLimitInRoom)
        LobbyManager2::Instance->ReceiveCallForJoiningSpecificRoom(fullRoomName);
    else
        HostJoinRoomManager::instance->DisplayRoomJoinFailureMessage(UiTextOr(
            "roomFullTxt", "Room Limit has reached, cannot join this room. Try to join or create another room!"));
}

} // namespace skyvale
