#pragma once

#include "game/Services.h"
#include "game/lobby/LobbyManager2.h"
#include "support/ContentSteps.h"
#include "support/LobbySteps.h"
#include "support/ScriptedPlayer.h"
#include "support/game/GameTest.h"

namespace skyvale {

/// A device on its idle screen with the sample content, and two others who can play with it.
class LobbyTest : public GameTest {
protected:
    void SetUp() override
    {
        LaunchWithContent();
        player->eachFrame.emplace_back([this] {
            ben.Pump();
            cleo.Pump();
        });
    }

    static net::RoomClient& Rooms() { return Services::Rooms(); }
    static LobbyManager2& Lobby() { return *LobbyManager2::Instance; }

    /// Waits for a message, and expects it to stay for that long.
    void ExpectMessage(const QString& text, float seconds)
    {
        ASSERT_TRUE(player->RunUntil([&] { return player->Reads(text); }, 5)) << text.toStdString();
        player->Run(seconds - 0.3f);
        EXPECT_TRUE(player->Reads(text));
        player->Run(0.5f);
        EXPECT_FALSE(player->Reads(text));
    }

    ScriptedPlayer ben{network, "Ben_90"};
    ScriptedPlayer cleo{network, "Cleo"};
};

} // namespace skyvale
