#pragma once

#include "support/ContentSteps.h"
#include "support/LobbySteps.h"
#include "support/game/GameTest.h"

namespace skyvale {

/// Ann's device, and a way into the network for the players that a test scripts around her.
class ChatRoomTest : public GameTest {
protected:
    /// Leaves her at the choice between hosting and joining. Of the sample campaigns, this one allows voice.
    void Arrive(const QString& campaign = "Star Voyage")
    {
        LaunchWithContent(campaign);
        Register(*player, "Ann");
    }

    void LeaveRoom()
    {
        player->Tap("Back");
        player->Tap("Submit");
    }

    MemoryDialer others{network};
};

} // namespace skyvale
