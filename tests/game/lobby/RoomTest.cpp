/*
 * Follows Ann through life in a room: the rows of players, the start button, the countdown, and
 * the ways back after a loss. The master of a room can start the game, and this role passes on
 * when the master leaves. Tests break the connection in different ways: the dialer cuts Ann's own
 * line, the network stops the whole server, and the device reports that nothing is reachable. Each
 * leads to notices that must bring her back to a usable screen.
 */
#include "LobbyTest.h"

#include "engine/platform/Device.h"
#include "engine/ui/Screen.h"
#include "game/session/ClientManager.h"
#include "game/session/Timer.h"

namespace skyvale {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Room : public LobbyTest {
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        Register(*player, "Ann");
    }
};

TEST_F(Room, TheRowsFollowThePlayersAndTheStartButtonFollowsTheMaster)
{
    ben.Host("Skyvale_Crew");
    JoinRoom(*player, "Crew");
    cleo.Join("Skyvale_Crew");
    player->Run(0.1f);
    // The rows stand in the order of arrival, with the host first.
    EXPECT_THAT(ListedPlayers(*player), ElementsAre("Ben", "Ann", "Cleo"));
    // Ben is the master, so he is the one asked for the remaining time and the room name, once
    // each.
    EXPECT_THAT(ben.Methods(), ElementsAre("SendClientRemainingTime", "SendClientRoomName"));
    player->Run(2.1f);
    // Ann is not the master, so even after a wait she gets no start button. Ben's departure below
    // hands her the role.
    EXPECT_FALSE(player->Sees("StartGame"));

    ben.client.LeaveRoom();
    player->Run(2.1f);
    EXPECT_THAT(ListedPlayers(*player), ElementsAre("Ann", "Cleo"));

    ben.WatchLobby();
    StartGame(*player);
    player->Run(0.1f);
    EXPECT_THAT(cleo.Methods(), Contains("StartQuizLevel"));
    // Once started, the room is gone from the lobby, and a latecomer who knows its name is refused
    // as well.
    EXPECT_TRUE(ben.rooms.empty());
    EXPECT_FALSE(ben.Join("Skyvale_Crew"));
}

TEST_F(Room, TheCornerButtonsLeaveNoGapForOneThatIsAway)
{
    // Walks the pressable items level with Back from the right edge of the screen to the left and
    // returns the widest gap, in button widths. With the last edge at 720 and a button 60 wide at
    // 640, the gap is 80 / 60 - 1, about 0.33. If the next button to the left starts at 480, it is
    // 160 / 60 - 1, about 1.67, which betrays an empty place.
    const auto widestGap = [this] {
        std::vector<ScreenItem> buttons = player->Look().items;
        const int top = player->WaitFor("Back").rect[1];
        std::erase_if(buttons, [top](const ScreenItem& item) {
            return !item.pressable || item.rect[1] != top || item.name == "Back";
        });
        std::ranges::sort(buttons, std::greater(), [](const ScreenItem& item) { return item.rect[0]; });
        double widest = 0;
        for (int edge = Screen::Size().width(); const ScreenItem& button : buttons)
            widest =
                std::max(widest, double(std::exchange(edge, button.rect[0]) - button.rect[0]) / button.rect[2] - 1);
        return widest;
    };

    player->WaitFor("Host");
    EXPECT_FALSE(player->Sees("Settings"));
    EXPECT_LT(widestGap(), 0.5);

    HostRoom(*player, "Crew", 4);
    player->Tap("OpenVoice");
    // Leaving the voice chat takes its button out of the row, and the remaining ones have to close
    // up.
    player->Tap("LeaveVoice");
    player->WaitUntilGone("OpenVoice");
    EXPECT_TRUE(player->Sees("OpenChat"));
    EXPECT_LT(widestGap(), 0.5);
}

TEST_F(Room, WhenTimeIsUpTheMasterWaitsLongerOrStarts)
{
    ClientManager::Instance->playersWaitTimeInRoom(3);
    HostRoom(*player, "Crew");
    // The question appears when the three seconds are over. Asking for more time starts the
    // countdown again, and when that one runs out the question has to return.
    player->Tap("WaitMore");
    EXPECT_EQ(player->WaitFor("CountdownText").text, "2");
    player->WaitFor("WaitMore");
    StartGame(*player);
}

TEST_F(Room, LeavingTakesTheCountdownAndItsQuestionAlong)
{
    ClientManager::Instance->playersWaitTimeInRoom(3);
    HostRoom(*player, "Crew");
    player->WaitFor("WaitMore");
    player->Tap("Back");
    EXPECT_FALSE(Rooms().InRoom());
    EXPECT_TRUE(player->Sees("Settings"));
    EXPECT_FALSE(player->Sees("OpenChat"));

    player->Tap("Submit");
    HostRoom(*player, "Crew");
    // The first room was left with its question open. The new room must start without it and with
    // its own set of corner buttons.
    EXPECT_FALSE(player->Sees("WaitMore"));
    EXPECT_FALSE(player->Sees("Settings"));
    EXPECT_TRUE(player->Sees("OpenChat"));

    // Leaving in the very frame in which the time ran out.
    ASSERT_TRUE(player->RunUntil([] { return Timer::Instance->remaingTime <= 0; }));
    player->Tap("Back");
    player->Tap("Submit");
    HostRoom(*player, "Crew");
    // One second into a fresh countdown of three the text reads 1. An expiry carried over from the
    // room before would bring up the question instead.
    player->Run(1);
    EXPECT_EQ(player->WaitFor("CountdownText").text, "1");
    EXPECT_FALSE(player->Sees("WaitMore"));
}

TEST_F(Room, ALostServerLeadsBackToTheFormOnceItCanBeReached)
{
    HostRoom(*player, "Crew");
    network.StopServer();
    player->Tap("Reconnect");
    // With the server stopped this attempt fails, and she must be able to try again.
    player->Run(1);

    Device::System().isReachable = [] { return false; };
    // Going round twice shows that closing the notice leads back to a working Reconnect button.
    for (int time = 0; time < 2; ++time) {
        player->Tap("Reconnect");
        player->Tap("CloseNoInternet");
    }
    Device::System().isReachable = [] { return true; };

    network.StartServer();
    player->Tap("Reconnect");
    player->Tap("Submit");
    HostRoom(*player, "Crew");
}

TEST_F(Room, APlayerWhoPutOffReconnectingIsConnectedOnDemand)
{
    ben.Host("Skyvale_Crew");
    dialer.Cut();
    player->Tap("CloseDisconnected");
    // She closed the notice without reconnecting, so joining has to restore the connection by
    // itself.
    JoinRoom(*player, "Crew");

    dialer.Cut();
    player->Tap("CloseDisconnected");
    // This time the line was cut while she was in a room, which leads back to the form, so she
    // submits it again before hosting.
    player->Tap("Submit");
    HostRoom(*player, "Mine");
}

TEST_F(Room, ALostServerInTheQuizLeadsToOneFreshStart)
{
    HostRoom(*player, "Crew");
    StartGame(*player);
    player->WaitFor("QuestionText");
    dialer.Cut();
    player->WaitToRead("this game cannot go on");

    const Ref<LobbyManager2> earlier = LobbyManager2::Instance;
    // The restart comes first, so the request to quit that follows on the same manager must have
    // no effect. The reference turns false once that manager is destroyed.
    earlier->RestartScene();
    earlier->QuitApplication();
    player->Run(0.2f);
    EXPECT_FALSE(earlier);
    EXPECT_FALSE(Device::QuitRequested());

    Register(*player, "Ann");
    HostRoom(*player, "Crew");
    StartGame(*player);
    // The second loss tests the other way out, where quitting is her own choice and must be
    // carried out.
    dialer.Cut();
    player->Tap("QuitLostGame");
    EXPECT_TRUE(Device::QuitRequested());
}

TEST_F(Room, APlayerWhoWasPutOutCanComeBackAfterAWhile)
{
    ben.Host("Skyvale_Crew");
    JoinRoom(*player, "Crew");
    ben.client.Call(ClientView.id, "ShowConnectionClosing", net::Target::Others, {Rooms().Nickname()});
    // The way back is not yet offered 6.8 seconds after the call. Ben closes the connection at 7.2
    // seconds, and ComeBack must still be reachable once the notice about the lost connection is
    // closed.
    player->Run(6.8f);
    EXPECT_FALSE(player->Sees("ComeBack"));
    player->Run(0.4f);
    ben.client.CloseConnection(Rooms().LocalPlayer());
    player->Tap("CloseDisconnected");
    player->Tap("ComeBack");
    WaitForIdleScreen(*player);
}

TEST_F(Room, BackFromTheHostFormStillFindsTheOthersRooms)
{
    ben.Host("Skyvale_Crew");
    player->Tap("Host");
    player->WaitFor("RoomNameField");
    // Leaving the host form without hosting must not cost her the list of rooms, or joining Ben
    // would fail.
    player->Tap("Back");
    JoinRoom(*player, "Crew");
    EXPECT_THAT(ListedPlayers(*player), ElementsAre("Ben", "Ann"));
}

} // namespace
} // namespace skyvale
