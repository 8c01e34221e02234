/*
 * Keeps the component among the room client's listeners while enabled; both calls need a living
 * Services.
 */
#include "game/RoomBehaviour.h"

#include "game/Services.h"
#include "net/RoomClient.h"

namespace skyvale {

void RoomBehaviour::OnEnable()
{
    Services::Rooms().AddListener(*this);
}

void RoomBehaviour::OnDisable()
{
    Services::Rooms().RemoveListener(*this);
}

} // namespace skyvale
