/*
 * Plays three scripted players against one in-memory network and checks what each client answers,
 * reports and stores. A request returns at once whether it was accepted, while its outcome arrives
 * as events when that player pumps. Because time only moves through Pump(), the place of each pump
 * decides what a client already knows when it makes its next request. Expected event lists are
 * exact, so a surplus or misplaced event fails a test as much as a missing one.
 */
#include "net/RoomClient.h"

#include "support/ScriptedPlayer.h"
#include "support/Testing.h"

#include <stdexcept>

namespace skyvale::net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class Rooms : public testing::Test {
protected:
    /// Ann is the master of "Quiz", with Ben and Cy in it.
    void FillRoom()
    {
        // The order matters: && stops at the first failure, and the order of entry settles who
        // becomes master after Ann, namely Ben and then Cy.
        ASSERT_TRUE(ann.Host("Quiz") && ben.Join("Quiz") && cy.Join("Quiz"));
        // The news of the arrivals has to be read before the lists are cleared, or it would turn
        // up among the events a test expects.
        PumpAll();
        for (ScriptedPlayer* player : {&ann, &ben, &cy})
            player->events.clear();
    }

    void PumpAll()
    {
        for (ScriptedPlayer* player : {&ann, &ben, &cy})
            player->Pump();
    }

    MemoryNetwork network;
    ScriptedPlayer ann{network, "Ann"};
    ScriptedPlayer ben{network, "Ben"};
    // Cy alone asks for lobby statistics, so tests of the counts have to watch through Cy.
    ScriptedPlayer cy{network, "Cy", {.lobbyStatistics = true}};
};

TEST_F(Rooms, WalksFromConnectingThroughLobbyAndRoomAndBack)
{
    RoomClient& client = ann.client;
    // The fixture's players are already connected, so the walk has to begin by hanging up. That
    // end is reported only at the next pump, after Connect() has already started anew.
    client.Disconnect();
    EXPECT_TRUE(client.Connect());
    EXPECT_EQ(client.State(), ClientState::Connecting);
    // With || under EXPECT_FALSE the next call is made only while the earlier ones are refused, so
    // a pass means that every request was tried.
    EXPECT_FALSE(client.IsConnected() || client.Connect() || client.JoinLobby() || client.CreateRoom("Early"));
    ann.Pump();
    EXPECT_THAT(ann.TakeEvents(), ElementsAre("Disconnected ByRequest", "Connected"));
    EXPECT_FALSE(client.LeaveRoom() || client.LeaveLobby() || client.Call(1, "Hi", Target::All));

    // Asking again while the first request is under way is accepted but adds nothing: a single
    // "JoinedLobby" follows below.
    EXPECT_TRUE(client.JoinLobby() && client.JoinLobby());
    EXPECT_EQ(client.State(), ClientState::JoiningLobby);
    ann.Pump();
    EXPECT_TRUE(client.CreateRoom("Quiz"));
    // Entering a room occupies the client, so further requests are refused until the pump brings
    // the answer.
    EXPECT_FALSE(client.IsConnectedAndReady() || client.JoinRoom("Other") || client.JoinLobby());
    ann.Pump();
    EXPECT_THAT(ann.TakeEvents(), ElementsAre("JoinedLobby", "Created", "Joined"));
    EXPECT_TRUE(client.IsMasterClient() && client.IsConnectedAndReady() && !client.InLobby());
    EXPECT_THAT(client.Players(), ElementsAre(Player{client.UserId(), "Ann"}));

    EXPECT_TRUE(client.LeaveRoom());
    // Leaving shows in the state at once, but the client is ready for new requests only after the
    // pump that reports "Left" and "Connected".
    EXPECT_FALSE(client.InRoom() || client.IsMasterClient() || client.IsConnectedAndReady());
    ann.Pump();
    EXPECT_THAT(ann.TakeEvents(), ElementsAre("Left", "Connected"));
    EXPECT_TRUE(ann.WatchLobby());
    // "Quiz" ended with its only member and so is not listed.
    EXPECT_THAT(ann.rooms, IsEmpty());
}

TEST_F(Rooms, LeavingTheLobbyShowsForAFrameEvenWhenAJoinFollows)
{
    ann.WatchLobby();
    ann.client.LeaveLobby();
    // Both requests are made within one frame. The first pump shows only the leaving and the
    // second the return, so code that looks once per frame cannot miss the gap.
    ann.client.JoinLobby();
    EXPECT_TRUE(ann.client.InLobby());
    ann.Pump();
    EXPECT_FALSE(ann.client.InLobby());
    ann.Pump();
    EXPECT_TRUE(ann.client.InLobby());
}

TEST_F(Rooms, AListenerOfAReloadedSceneIsToldOfTheStandingConnectionOnce)
{
    RoomRecorder reloaded;
    ann.client.AddListener(reloaded);
    // Connect() is refused on a standing connection, and calling it twice must not bring the new
    // listener a second "Connected". Ann's own recorder, which was there before, hears nothing.
    EXPECT_FALSE(ann.client.Connect() || ann.client.Connect());
    ann.Pump();
    EXPECT_THAT(reloaded.events, ElementsAre("Connected"));
    EXPECT_THAT(ann.events, IsEmpty());
}

TEST_F(Rooms, AVersionSetRightAfterConnectingKeepsPlayersApart)
{
    ann.Host("Quiz");
    ben.client.Disconnect();
    ben.client.Connect();
    // The version is assigned after Connect() but before the first pump, and it still has to
    // count. Ben then neither sees nor can enter Ann's "Quiz", and the name is free for him to
    // host.
    ben.client.settings.gameVersion = "2";
    ben.Pump();
    ASSERT_TRUE(ben.WatchLobby());
    EXPECT_THAT(ben.rooms, IsEmpty());
    EXPECT_FALSE(ben.Join("Quiz"));
    EXPECT_TRUE(ben.Host("Quiz"));
}

TEST_F(Rooms, TheLobbyFollowsTheRoomsAndShowsOnlyListedProperties)
{
    ann.Host("Quiz", 3);
    cy.WatchLobby();
    EXPECT_EQ(cy.rooms.at("Quiz").playerLimit, 3);

    ann.client.SetRoomProperties({{"RN", "Команда"}, {"campaign", 7}, {"private", true}});
    // The lobby shows the overlap of set and listed keys: "private" is set but not listed, "unset"
    // is listed but has no value, which leaves "RN" and "campaign". Members see all three set
    // properties.
    ann.client.SetListedKeys({"RN", "campaign", "unset"});
    ben.Join("Quiz");
    ben.client.SetRoomOpen(false);
    // The caller's own copy changes immediately; the others learn of it when they pump.
    EXPECT_FALSE(ben.client.CurrentRoom()->isOpen);
    PumpAll();
    EXPECT_EQ(cy.rooms.at("Quiz").properties, (Properties{{"RN", "Команда"}, {"campaign", 7}}));
    EXPECT_EQ(cy.rooms.at("Quiz").playerCount, 2);
    EXPECT_FALSE(cy.rooms.at("Quiz").isOpen || ann.client.CurrentRoom()->isOpen);
    EXPECT_EQ(ben.client.CurrentRoom()->properties.size(), 3u);
    EXPECT_EQ(cy.statistics.roomCount, 1);
    // Ann and Ben are in the room and Cy is only in the lobby, so the count covers players outside
    // rooms too.
    EXPECT_EQ(cy.statistics.playerCount, 3);

    ann.client.SetRoomVisible(false);
    cy.Pump();
    EXPECT_THAT(cy.rooms, IsEmpty());
}

TEST_F(Rooms, AMemberCanOnlyCloseOrHideTheRoomUntilItIsTheMaster)
{
    FillRoom();
    ann.client.SetRoomOpen(false);
    PumpAll();
    // Each of these would undo or alter what the master has set. A refusal must also leave Ben's
    // own copy of the room as it was.
    EXPECT_FALSE(ben.client.SetRoomOpen(true) || ben.client.SetRoomVisible(true) ||
                 ben.client.SetRoomProperties({{"RN", "Ben's"}}) || ben.client.SetListedKeys({"RN"}));
    EXPECT_FALSE(ben.client.CurrentRoom()->isOpen);
    EXPECT_THAT(ben.client.CurrentRoom()->properties, IsEmpty());
    EXPECT_TRUE(ben.client.SetRoomVisible(false));

    ann.client.LeaveRoom();
    // Ben's client learns of its new role by reading the notices, so without this pump it would
    // still refuse the next line.
    ben.Pump();
    EXPECT_TRUE(ben.client.SetRoomOpen(true) && ben.client.SetRoomVisible(true));
    cy.Pump();
    EXPECT_TRUE(cy.client.CurrentRoom()->isOpen && cy.client.CurrentRoom()->isVisible);
}

TEST_F(Rooms, RoomsThatWentWhileAwayAreReportedAsRemoved)
{
    ann.Host("Old");
    cy.WatchLobby();
    cy.client.LeaveLobby();
    cy.Pump();
    ann.client.LeaveRoom();
    ben.Host("New");
    cy.Pump();
    // Outside the lobby the list stands still, so Cy keeps "Old" after that room has ended.
    // Returning has to remove it as well as add "New".
    EXPECT_THAT(cy.rooms, ElementsAre(Key("Old")));
    cy.WatchLobby();
    EXPECT_THAT(cy.rooms, ElementsAre(Key("New")));
}

TEST_F(Rooms, ARefusedEntrySaysWhyAndLeavesTheClientReady)
{
    ann.Host("Full", 1);
    // Ann's room is now both full and closed. The expected code 32765 shows that being full is the
    // reason given first.
    ann.client.SetRoomOpen(false);
    ben.Host("Closed");
    ben.client.SetRoomOpen(false);

    EXPECT_FALSE(cy.Join("Full"));
    EXPECT_EQ(cy.failureMessage, "Game full");
    EXPECT_FALSE(cy.Join("Closed") || cy.Join("Nowhere") || cy.Join(QString(300, 'x')));
    // 257 would become 1 if it were cut to a byte, and so pass for a proper limit. It has to be
    // refused as a number over the limit, like 33.
    EXPECT_FALSE(cy.Host("Full") || cy.Host("") || cy.Host("Huge", 33) || cy.Host("Wraps", 257));
    EXPECT_THAT(cy.events, ElementsAre("JoinFailed 32765", "JoinFailed 4", "JoinFailed 3", "JoinFailed 1",
                                       "CreateFailed 2", "CreateFailed 1", "CreateFailed 1", "CreateFailed 1"));
    // Room names differ by case, so "full" is free beside "Full". The success also shows that
    // eight refusals left the client usable.
    EXPECT_TRUE(cy.Host("full"));
}

TEST_F(Rooms, CallsReachTheirTargetsWithTheSenderStamped)
{
    FillRoom();
    ben.client.Call(1, "ToAll", Target::All, {-5});
    // No pump has happened yet: a call to a target that includes the sender runs on the sender at
    // once.
    EXPECT_THAT(ben.Methods(), ElementsAre("ToAll"));
    ben.client.Call(2, "ToOthers", Target::Others, {"غرفة", "Ben"});
    ben.client.Call(1, "ToMaster", Target::Master);
    ann.client.Call(1, "MasterToMaster", Target::Master);
    ann.client.Call(1, "FromMaster", Target::Others);
    PumpAll();

    // "MasterToMaster" comes first although Ann made it last of these, because it ran locally
    // while Ben's three calls waited for her pump.
    EXPECT_THAT(ann.Methods(), ElementsAre("MasterToMaster", "ToAll", "ToOthers", "ToMaster"));
    EXPECT_THAT(ben.Methods(), ElementsAre("ToAll", "FromMaster"));
    ASSERT_THAT(cy.Methods(), ElementsAre("ToAll", "ToOthers", "FromMaster"));
    EXPECT_EQ(cy.calls[0].arguments, std::vector<Value>{-5});
    EXPECT_EQ(cy.calls[1].arguments, (std::vector<Value>{"غرفة", "Ben"}));
    EXPECT_EQ(cy.calls[1].viewId, 2);
    EXPECT_EQ(cy.calls[1].sender, ben.client.LocalPlayer());
    EXPECT_TRUE(!cy.calls[1].fromMaster && cy.calls[2].fromMaster && ann.calls[0].fromMaster);

    EXPECT_FALSE(ann.client.Call(1, "TooLong", Target::All, {QString(40'000, 'x')}));
    // A refused call must not run locally either, so Ann still has the four calls from before.
    EXPECT_EQ(ann.calls.size(), 4u);
}

TEST_F(Rooms, OthersHearACallBeforeTheOneItsHandlerMakes)
{
    FillRoom();
    // Ann's handler runs inside her own Call(). The "Finished" message therefore has to be on its
    // way before the handler starts, or Ben would get "Reveal" first. The test of the name ends
    // the recursion, since "Reveal" reaches this handler too.
    ann.onCall = [&](const RemoteCall& call) {
        if (call.method == "Finished")
            ann.client.Call(1, "Reveal", Target::All);
    };
    ann.client.Call(2, "Finished", Target::All);
    ben.Pump();
    EXPECT_THAT(ben.Methods(), ElementsAre("Finished", "Reveal"));
}

TEST_F(Rooms, TheMasterRolePassesToWhoeverStayedLongest)
{
    FillRoom();
    EXPECT_FALSE(ben.client.SendStream(2, {0}));
    ann.client.SendStream(2, {7, true});
    ann.dialer.Cut();
    // Sent while Ben does not yet know that he is the master.
    ben.client.Call(2, "Start", Target::Master);
    PumpAll();
    EXPECT_THAT(ann.events, ElementsAre("Left", "Disconnected ConnectionLost"));
    // Being cut off looks to the others like leaving, and the departure is told before the new
    // master.
    EXPECT_THAT(cy.events, ElementsAre("PlayerLeft Ann", "Master Ben"));
    // Ben's client still took Ann for the master, yet the call came back to him, as he held the
    // role when it was passed on.
    EXPECT_THAT(ben.Methods(), ElementsAre("Start"));

    EXPECT_TRUE(ben.client.SendStream(2, {8, false}));
    cy.Pump();
    // Ann's last stream, sent before the cut, is still delivered, followed by Ben's first.
    ASSERT_EQ(cy.streams.size(), 2u);
    EXPECT_EQ(cy.streams[0].counters, (std::vector<Counter>{7, true}));
    EXPECT_EQ(cy.streams[1].sender.nickname, "Ben");
}

TEST_F(Rooms, TheMasterClosesAMembersConnection)
{
    FillRoom();
    cy.client.SetNickname("Cyril");
    ann.client.CloseConnection(cy.client.LocalPlayer());
    PumpAll();
    EXPECT_THAT(cy.events, ElementsAre("Left", "Disconnected ClosedByMaster"));
    // The new nickname reached Ben without an event of its own; it shows in the name of the one
    // who left.
    EXPECT_THAT(ben.events, ElementsAre("PlayerLeft Cyril"));
}

TEST_F(Rooms, NothingOfARoomArrivesAfterLeavingIt)
{
    FillRoom();
    // Between Freeze() and Thaw() Ben leaves, while Ann still calls into the room and then goes
    // herself. Neither her call nor the change of master may reach him afterwards.
    ben.dialer.Freeze();
    ben.client.LeaveRoom();
    ann.client.Call(1, "Late", Target::All);
    ann.client.LeaveRoom();
    ben.dialer.Thaw();
    ben.Pump();
    EXPECT_THAT(ben.events, ElementsAre("Left", "Connected"));
    EXPECT_THAT(ben.calls, IsEmpty());
}

TEST_F(Rooms, ListenersMayComeGoAndThrowDuringACallback)
{
    FillRoom();
    LogSpy log;
    RoomRecorder removed, steady, added;
    ben.client.AddListener(removed);
    ben.client.AddListener(steady);
    // Ben's recorder comes first in the list, so this runs before the others hear "First". The one
    // removed here must get nothing, the one added starts with "Second", and the exception must
    // not keep "First" from the steady one. As Ben's recorder removes itself, the handler throws
    // only once.
    ben.onCall = [&](const RemoteCall&) {
        ben.client.RemoveListener(ben);
        ben.client.RemoveListener(removed);
        ben.client.AddListener(added);
        throw std::runtime_error("broken handler");
    };
    ann.client.Call(1, "First", Target::Others);
    ann.client.Call(1, "Second", Target::Others);
    ben.Pump();
    EXPECT_THAT(removed.Methods(), IsEmpty());
    EXPECT_THAT(steady.Methods(), ElementsAre("First", "Second"));
    EXPECT_THAT(added.Methods(), ElementsAre("Second"));
    EXPECT_EQ(log.Count("broken handler"), 1);
}

TEST_F(Rooms, ReconnectsOnceTheServerIsBack)
{
    ann.WatchLobby();
    network.StopServer();
    ann.Pump();
    EXPECT_FALSE(ann.client.IsConnected() || ann.client.InLobby());
    // This attempt is made while the server is down and ends as "Unreachable"; a new Connect() is
    // needed for the next one.
    ann.client.Connect();
    ann.Pump();
    network.StartServer();
    ann.client.Connect();
    ann.Pump();
    EXPECT_TRUE(ann.WatchLobby());
    EXPECT_THAT(ann.events, ElementsAre("JoinedLobby", "Disconnected ServerShutdown", "Disconnected Unreachable",
                                        "Connected", "JoinedLobby"));
}

} // namespace
} // namespace skyvale::net
