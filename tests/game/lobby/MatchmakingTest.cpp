/*
 * Drives the lobby screens of one player while the scripted players ben and cleo act on the same
 * network, and checks how rooms are hosted, listed, joined and called off. The fixture registers
 * the player as Ann, so each test starts at the choice between hosting and joining. What the
 * others change takes a moment to reach her, so tests let time run before they read the list. On
 * the network a room name carries the prefix "Skyvale_", while the forms and the list use the bare
 * name.
 */
#include "LobbyTest.h"

#include "engine/platform/Device.h"
#include "engine/ui/InputField.h"
#include "game/download/UpdateDataParser.h"
#include "game/lobby/HostJoinRoomManager.h"

namespace skyvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Matchmaking : public LobbyTest {
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        Register(*player, "Ann");
    }

    // Lets 0.2 seconds pass first, so that what the others have just changed can arrive before the
    // rows are read.
    QStringList RoomsAfterAMoment()
    {
        player->Run(0.2f);
        return ListedRooms(*player);
    }
};

TEST_F(Matchmaking, AHostedRoomIsListedWithItsProperties)
{
    // A longer name with the same beginning is already taken. Hosting "Crew" must still succeed,
    // because names are compared whole.
    ben.Host("Skyvale_Crew 2");
    cleo.WatchLobby();
    HostRoom(*player, "Crew", 3);
    player->Run(0.2f);

    const net::RoomInfo& room = cleo.rooms.at("Skyvale_Crew");
    EXPECT_EQ(room.playerLimit, 3);
    EXPECT_TRUE(room.isOpen);
    const net::Properties expected{
        {"GN", QString("Skyvale")}, {"RN", QString("Crew")}, {"RID", QString("2")}, {"campaign", 1}};
    EXPECT_EQ(room.properties, expected);
}

TEST_F(Matchmaking, TheHostFormSaysWhatIsWrong)
{
    AskToHost(*player, "", "2");
    ExpectMessage("Please fill all the required fields", 4);
    // Both values lie just outside the accepted range of 1 to 4 and share one message.
    for (const char* limit : {"0", "5"}) {
        AskToHost(*player, "Crew", limit);
        ExpectMessage("Players should be less then or equal to 4", 4);
    }
    const Ref<RichInputField> limit = HostJoinRoomManager::instance->roomMaxPlayersInputfield;
    // Lifting the field's digit filter lets "x" reach the form's own check, which must treat a
    // limit that is no number like one out of range.
    limit->digitsOnly = false;
    AskToHost(*player, "Crew", "x");
    ExpectMessage("Players should be less then or equal to 4", 4);

    // With this flag set even a correctly filled form is refused, and the player stays on it with
    // the button ready for another try.
    UpdateDataParser::Instance->needToCheckAPIData = true;
    AskToHost(*player, "Crew", "2");
    ExpectMessage("nothing to play", 2);
    EXPECT_TRUE(player->CanPress("CreateRoom"));
    EXPECT_FALSE(Rooms().InRoom());
}

// "Crew" becomes "Skyvale_Crew" and clashes with Ben's room, while "crew" becomes "Skyvale_crew"
// and counts as a different name.
TEST_F(Matchmaking, ATakenNameIsRefusedButNotInAnotherCase)
{
    ben.Host("Skyvale_Crew");
    AskToHost(*player, "Crew", "4");
    ExpectMessage("Room with the same name already exist!!!", 5);
    HostRoom(*player, "crew");
    EXPECT_EQ(Rooms().CurrentRoom()->name, "Skyvale_crew");
}

TEST_F(Matchmaking, TheListFollowsTheLobbyAndShowsNamesAsTheyAre)
{
    player->Tap("Join");
    EXPECT_THAT(RoomsAfterAMoment(), IsEmpty());
    // The tags are part of the name and must be shown as typed. The host counts as a player, so a
    // new room for two reads 1/2.
    ben.Host("Skyvale_<u>Crew</u>", 2);
    EXPECT_THAT(RoomsAfterAMoment(), ElementsAre("<u>Crew</u> 1/2"));
    cleo.Join("Skyvale_<u>Crew</u>");
    EXPECT_THAT(RoomsAfterAMoment(), ElementsAre("<u>Crew</u> 2/2"));

    // A full room stays in the list as long as it is open, so the refusal comes only when she taps
    // to join.
    player->Tap("JoinRoom");
    ExpectMessage("cannot join this room. Try to join", 5);

    ben.client.SetRoomOpen(false);
    EXPECT_THAT(RoomsAfterAMoment(), IsEmpty());
    // A closed room loses its row but stays in the lobby's own list. Once it is invisible as well,
    // it leaves that list too.
    EXPECT_EQ(Lobby().currentRoomsList.size(), 1u);
    ben.client.SetRoomVisible(false);
    player->Run(0.2f);
    EXPECT_THAT(Lobby().currentRoomsList, IsEmpty());
}

TEST_F(Matchmaking, ARoomThatClosedWhileThePlayerWasAwayFreesItsName)
{
    ben.Host("Skyvale_Crew");
    HostRoom(*player, "Mine");
    // Ben's room ends while the player sits in her own. Back in the lobby she must find no stale
    // row, and the name check must accept "Crew" again.
    ben.client.LeaveRoom();
    player->Tap("Back");
    player->Tap("Submit");
    player->Tap("Join");
    EXPECT_THAT(RoomsAfterAMoment(), IsEmpty());
    player->Tap("Back");
    HostRoom(*player, "Crew");
}

TEST_F(Matchmaking, ARefusedJoinSaysWhyAndTheNextTryIsNotDisturbed)
{
    ben.Host("Skyvale_Crew", 2);
    AskToJoin(*player, "Crew");
    // Cleo takes the second of two places while Ann's attempt is still under way, so the room
    // fills up after Ann has already asked.
    cleo.Join("Skyvale_Crew");
    player->WaitToRead("Room Limit has reached");

    player->Tap("Submit");
    player->WaitUntilGone("RoomError");
    ASSERT_TRUE(player->CanPress("Join"));
    cleo.client.LeaveRoom();
    AskToJoin(*player, "Crew");
    ben.client.SetRoomOpen(false);
    cleo.Pump();
    // Cleo's own refused join supplies the words that Ann has to read, so the test needs no copy
    // of the service's text.
    ASSERT_FALSE(cleo.Join("Skyvale_Crew"));
    ExpectMessage(cleo.failureMessage, 5);
    EXPECT_TRUE(player->CanPress("Submit"));
}

TEST_F(Matchmaking, ANameTakenAtTheLastMomentCanBeTriedAgain)
{
    AskToHost(*player, "Crew", "4");
    // After half a second the form has accepted the name, but the room is not yet created. Ben
    // takes the name in between, so the refusal meets the creation itself.
    player->Run(0.5f);
    ben.Host("Skyvale_Crew");
    player->WaitFor("RoomError");
    player->Tap("Submit");
    HostRoom(*player, "Crew 2");
}

TEST_F(Matchmaking, BackCallsOffAnAttemptAtEveryStage)
{
    // The client is in this state while it asks to create a room as well as while it asks to join
    // one, so one condition serves both.
    const auto isAsking = [] { return Rooms().State() == net::ClientState::JoiningRoom; };
    // Thawing releases whatever was held back, and four seconds leave time for a late answer to do
    // harm. Ben must then still be alone in the one listed room. The last tap moves on from the
    // form if Back led there, so that the next stage can start.
    const auto backAndExpectNothing = [&](const char* screen) {
        player->Tap("Back");
        dialer.Thaw();
        player->Run(4);
        EXPECT_TRUE(player->CanPress(screen));
        EXPECT_FALSE(Rooms().InRoom());
        EXPECT_EQ(ben.client.PlayerCount(), 1);
        EXPECT_EQ(cleo.rooms.size(), 1u);
        player->TryTap("Submit");
    };
    // Half a second in, the request is still to come. Freezing the connection now leaves it
    // unanswered once it is made, so Back falls between question and reply.
    const auto holdTheRequest = [&] {
        player->Run(0.5f);
        dialer.Freeze();
        ASSERT_TRUE(player->RunUntil(isAsking));
    };
    ben.Host("Skyvale_Crew");
    cleo.WatchLobby();

    // The stages follow in order: the connection frozen from the start, half a second into
    // hosting, the request to host unanswered, joining just begun, and the request to join
    // unanswered.
    dialer.Freeze();
    AskToHost(*player, "Mine", "4");
    backAndExpectNothing("Submit");

    AskToHost(*player, "Mine", "4");
    player->Run(0.5f);
    backAndExpectNothing("Submit");

    AskToHost(*player, "Mine", "4");
    holdTheRequest();
    backAndExpectNothing("Submit");

    AskToJoin(*player, "Crew");
    backAndExpectNothing("Join");

    AskToJoin(*player, "Crew");
    holdTheRequest();
    backAndExpectNothing("Submit");

    // A plain join at the end shows that none of the abandoned attempts left anything behind.
    JoinRoom(*player, "Crew");
}

TEST_F(Matchmaking, WithoutANetworkNothingIsCreatedAndBackStillWorks)
{
    Device::System().isReachable = [] { return false; };
    AskToHost(*player, "Crew", "4");
    player->Run(3);
    EXPECT_FALSE(Rooms().InRoom());
    player->Tap("Back");
    player->WaitFor("Submit");
}

TEST_F(Matchmaking, ARoomForOneClosesAtOnceButALeftoverLimitClosesNobodyElses)
{
    HostRoom(*player, "Alone", 1);
    // The host alone fills a room for one, so it is closed as soon as she is in it.
    EXPECT_FALSE(Rooms().CurrentRoom()->isOpen);

    // The limit of 1 from her own room must not be applied here. If it were, Ann's arrival would
    // close Ben's room for four and Cleo would be turned away.
    ben.Host("Skyvale_Crew", 4);
    player->Tap("Back");
    player->Tap("Submit");
    JoinRoom(*player, "Crew");
    EXPECT_TRUE(cleo.Join("Skyvale_Crew"));
}

TEST_F(Matchmaking, TheJoinerWhoFillsARoomClosesIt)
{
    HostRoom(*player, "Pair", 2);
    player->Tap("Back");
    player->Tap("Submit");
    ben.Host("Skyvale_Crew", 2);
    JoinRoom(*player, "Crew");
    player->Run(0.2f);
    // Ann is the second of two, and her arrival closes a room that she does not host. Ben's own
    // view of the room must show it.
    EXPECT_FALSE(ben.client.CurrentRoom()->isOpen);
    EXPECT_FALSE(cleo.Join("Skyvale_Crew"));
}

} // namespace
} // namespace skyvale
