/*
 * Keeps a copy of one room's details beside the labels that show them, so the join button works
 * without looking the room up again.
 */
#pragma once

#include "engine/core/Component.h"
#include "net/RoomTypes.h"

namespace skyvale {

class UiText;

/// One row of the list of rooms.
class RoomDetails : public Component {
public:
    net::RoomInfo roomData;
    QString fullRoomName;
    QString onlyRoomName;
    int playersLimitInRoom = 0;
    int currentPlayersInRoom = 0;
    Ref<UiText> roomNameText;
    Ref<UiText> playersInRoomText;

    void AssignRoomInfo(const net::RoomInfo* room);
    void JoinThisRoomBtnClick();
};

} // namespace skyvale
