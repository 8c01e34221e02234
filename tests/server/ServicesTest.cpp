/*
 * Checks the room service from both ends and the outbox on its own. The first tests run over an
 * in-memory network, where scripted players behave as the real client does and a second kind of
 * client sends whatever requests it is given. The tests that need a full lobby or control over
 * when counts go out open sessions directly on the services, with small peers that ignore or
 * record what is sent to them. The outbox tests queue plain texts and read them back to see what
 * was dropped and in which order.
 */
#include "server/services/Services.h"

#include "net/protocol/Rooms.h"
#include "server/services/Outbox.h"
#include "support/ScriptedPlayer.h"
#include "support/Testing.h"

#include <algorithm>

namespace skyvale::net::protocol::rooms {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Statistics; a failed match then prints both counts in words.
void PrintTo(const Statistics& counts, std::ostream* out)
{
    *out << counts.roomCount << " rooms, " << counts.playerCount << " players";
}

} // namespace skyvale::net::protocol::rooms

namespace skyvale::server {
namespace {

namespace rooms = net::protocol::rooms;
using testing::ElementsAre;
using testing::IsEmpty;

/// A client that ignores the rules which the real one keeps by itself.
struct Rogue {
    // The link is dialled by the member initialisers, so it exists before the body sends the first
    // request.
    Rogue(MemoryNetwork& network, std::initializer_list<rooms::Request> requests) : dialer(network)
    {
        for (const rooms::Request& request : requests)
            Send(request);
    }

    void Send(const rooms::Request& request) { link->Send(net::protocol::Encode<rooms::Request>(request).value()); }

    /// How many of the notices since this was last asked were of that kind.
    template <class Notice>
    std::size_t Heard()
    {
        // Polling takes notices of the other kinds off the link too, so asking about one kind also
        // uses up whatever else had arrived.
        std::deque<std::string> inbox;
        link->Poll(inbox);
        return static_cast<std::size_t>(std::ranges::count_if(inbox, [](const std::string& bytes) {
            return std::holds_alternative<Notice>(net::protocol::Decode<rooms::Notice>(bytes).value());
        }));
    }

    // While the link still stands, the poll yields no end, and the reason of a default LinkEnd is
    // returned instead; the tests read an empty text as not dropped.
    QString WhyDropped()
    {
        std::deque<std::string> inbox;
        return link->Poll(inbox).value_or(net::LinkEnd()).reason;
    }

    // Must stay declared before the link, whose initialiser dials with it.
    MemoryDialer dialer;
    std::unique_ptr<net::Link> link = dialer.Dial({}, rooms::Path);
};

// Leaves the protocol version at its default, which the service accepts.
const rooms::Hello Hello{.gameVersion = "1"};

// A message is a shared pointer to text that can no longer change; a null one is what an emptied
// outbox hands out.
Message Text(std::string text)
{
    return std::make_shared<const std::string>(std::move(text));
}

TEST(RoomService, OutsidersReachNoRoomAndMembersCannotActAsMaster)
{
    MemoryNetwork network;
    ScriptedPlayer ann(network, "Ann");
    ann.Host("Quiz");
    // Forgets what hosting the room itself reported, so that the events below come only from the
    // three clients.
    ann.events.clear();
    // Carries Ann's real number, so it is the sender's lack of rights that keeps her in the room
    // and not a wrong target.
    const rooms::RemoveMember removeAnn{ann.client.UserId().toUInt()};

    // Has said hello but is in no room, so there is nobody its call, change or removal may reach.
    const Rogue outsider(network, {Hello, rooms::Call{1, "FromOutside"}, rooms::RoomChange{.open = false}, removeAnn});
    // Being master of Other gives no power over Quiz, and asking to join Quiz while still in Other
    // does not show up at Ann's side.
    const Rogue otherMaster(network, {Hello, rooms::CreateRoom{{"Other"}}, rooms::JoinRoom{"Quiz"}, removeAnn});
    // Of what Eve sends after entering, only the call gets through to Ann, and it arrives marked
    // as not coming from the master.
    const Rogue member(network, {Hello, rooms::SetNickname{"Eve"}, rooms::JoinRoom{"Quiz"}, rooms::Stream{2, {99}},
                                 removeAnn, rooms::Call{1, "GameOver"}});
    ann.Pump();
    EXPECT_THAT(ann.events, ElementsAre("PlayerEntered Eve"));
    EXPECT_THAT(ann.streams, IsEmpty());
    ASSERT_THAT(ann.Methods(), ElementsAre("GameOver"));
    EXPECT_FALSE(ann.calls[0].fromMaster);
}

TEST(RoomService, AnyMemberClosesOrHidesItsRoomButOnlyTheMasterOpensShowsOrRelabelsIt)
{
    MemoryNetwork network;
    ScriptedPlayer ann(network, "Ann");
    ScriptedPlayer wes(network, "Wes");
    ann.Host("Quiz");
    ann.client.SetRoomProperties({{"RN", "Quiz"}});
    ann.client.SetListedKeys({"RN"});
    Rogue eve(network, {Hello, rooms::JoinRoom{"Quiz"}});
    wes.WatchLobby();
    // Clears the notices of joining, so that the count below starts from nothing.
    eve.Heard<rooms::RoomChange>();
    // A change counts as made when the service sends it back to Eve, its own sender, exactly once.
    // Both players are pumped first, so their views are up to date for the checks that follow.
    const auto made = [&](const rooms::RoomChange& change) {
        eve.Send(change);
        ann.Pump();
        wes.Pump();
        return eve.Heard<rooms::RoomChange>() == 1;
    };
    // Ann has to be in a room when this is called, so it is not used once she has left.
    const auto room = [&] { return *ann.client.CurrentRoom(); };
    const net::Properties listed{{"RN", "Quiz"}};

    // Not even slipped in with a close.
    for (const rooms::RoomChange& change : {rooms::RoomChange{.properties = {{"RN", "Free pizza"}}},
                                            rooms::RoomChange{.listedKeys = std::vector<std::string>{}},
                                            rooms::RoomChange{.open = false, .properties = {{"campaign", 2}}}})
        EXPECT_FALSE(made(change));
    EXPECT_EQ(room().properties, listed);
    EXPECT_EQ(room().listedKeys, QStringList{"RN"});
    // The third change also asked to close the room, which Eve may do by itself; a change is
    // refused as a whole, so the room stays open.
    EXPECT_TRUE(room().isOpen);
    EXPECT_EQ(wes.rooms.at("Quiz").properties, listed);

    // As the member who fills a room does, and as the game's start does.
    EXPECT_TRUE(made({.open = false}));
    EXPECT_TRUE(made({.visible = false}));
    EXPECT_FALSE(room().isOpen || room().isVisible);
    // A hidden room disappears from the list of someone watching the lobby.
    EXPECT_THAT(wes.rooms, IsEmpty());

    // Strangers would walk into a game that has started.
    EXPECT_FALSE(made({.open = true}));
    EXPECT_FALSE(made({.visible = true}));
    EXPECT_FALSE(room().isOpen || room().isVisible);
    EXPECT_THAT(wes.rooms, IsEmpty());

    // Eve is now the only member and so the master, and the same kinds of change that were refused
    // before go through in one request.
    ann.client.LeaveRoom();
    EXPECT_TRUE(made({.open = true, .visible = true, .properties = {{"RN", "Eve's"}}}));
    EXPECT_EQ(wes.rooms.at("Quiz").properties, (net::Properties{{"RN", "Eve's"}}));
    // The refused requests were ignored and did not cost Eve her link.
    EXPECT_EQ(eve.WhyDropped(), "");
}

TEST(RoomService, PropertiesCannotPileUp)
{
    MemoryNetwork network;
    Rogue eve(network, {Hello, rooms::CreateRoom{{"Quiz"}}});
    // One new key per request, so it is the total the room holds that is bounded and not just the
    // size of a single change.
    for (int key = 0; key < 20; ++key)
        eve.Send(rooms::RoomChange{.properties = {{std::to_string(key), key}}});
    ScriptedPlayer ann(network, "Ann");
    ASSERT_TRUE(ann.Join("Quiz"));
    EXPECT_EQ(ann.client.CurrentRoom()->properties.size(), rooms::MaxProperties);
    // Losing the link takes Eve out of the room, which makes Ann the master; a refusal after that
    // can only be about the number of properties.
    eve.link.reset();
    ann.Pump();
    ASSERT_TRUE(ann.client.IsMasterClient());
    EXPECT_FALSE(ann.client.SetRoomProperties({{"more", 1}}));
    // A room whose properties are full can still be entered.
    EXPECT_TRUE(ScriptedPlayer(network, "Ben").Join("Quiz"));
}

TEST(RoomService, TheGreetingComesFirstOnceAndInOurVersion)
{
    MemoryNetwork network;
    EXPECT_EQ(Rogue(network, {rooms::JoinLobby{}}).WhyDropped(), "Say hello first, and only once");
    EXPECT_EQ(Rogue(network, {Hello, Hello}).WhyDropped(), "Say hello first, and only once");
    EXPECT_EQ(Rogue(network, {rooms::Hello{.version = 999}}).WhyDropped(),
              "This server speaks another protocol version");
}

TEST(RoomService, AFullLobbyRefusesAnotherRoomAndStillListsAll)
{
    struct DeafPeer : Peer {
        void Send(Message) override {}
        void SendPerishable(Message) override {}
        void Drop(CloseCode, std::string_view) override {}
        void Charge(int) override {}
    };
    // Keeps only the latest notice, so the one a check looks for must be the last that was sent.
    struct : DeafPeer {
        void Send(Message message) override { heard = net::protocol::Decode<rooms::Notice>(*message).value(); }
        rooms::Notice heard;
    } latecomer;
    DeafPeer host;
    Services services({});
    // Holds the sessions open until the test ends. Declared after the peers and the services, it
    // is destroyed before them.
    std::vector<std::unique_ptr<Session>> sessions;
    // Opens a new session for each request, even for the same peer, and says hello on it first,
    // since the service drops a client that does not.
    const auto ask = [&](Peer& peer, const rooms::Request& request) {
        sessions.push_back(services.Find(rooms::Path)->Open(peer));
        for (const rooms::Request& next : {rooms::Request(Hello), request})
            sessions.back()->Receive(net::protocol::Encode<rooms::Request>(next).value());
    };

    // One peer can stand behind all these sessions because it ignores whatever it is sent.
    for (std::size_t room = 0; room < rooms::MaxRoomsPerLobby; ++room)
        ask(host, rooms::CreateRoom{{std::to_string(room)}});
    ask(latecomer, rooms::CreateRoom{{"One more"}});
    EXPECT_EQ(std::get<rooms::EntryFailed>(latecomer.heard).code, rooms::Failure::LobbyFull);
    ask(latecomer, rooms::JoinLobby{});
    // The refused room is not in the list, and the list is not cut short: it arrives whole in a
    // single notice.
    EXPECT_EQ(std::get<rooms::LobbyJoined>(latecomer.heard).rooms.size(), rooms::MaxRoomsPerLobby);
}

TEST(RoomService, EveryWatcherIsLeftWithTheTrueCounts)
{
    /// Here the test says when a round of lobby notices goes out.
    struct Watcher : Peer {
        void Send(Message message) override
        {
            const rooms::Notice notice = net::protocol::Decode<rooms::Notice>(*message).value();
            if (const auto* counts = std::get_if<rooms::Statistics>(&notice))
                heard.push_back(*counts);
        }
        // Counts are recorded whichever way the service chooses to send them.
        void SendPerishable(Message message) override { Send(std::move(message)); }
        void Drop(CloseCode, std::string_view) override {}
        void Charge(int) override {}
        std::vector<rooms::Statistics> heard;
    };
    Services services({});
    // The caller owns the session, and resetting it is how a watcher leaves.
    const auto open = [&](Peer& peer, std::initializer_list<rooms::Request> requests) {
        std::unique_ptr<Session> session = services.Find(rooms::Path)->Open(peer);
        for (const rooms::Request& request : requests)
            session->Receive(net::protocol::Encode<rooms::Request>(request).value());
        return session;
    };
    const rooms::Hello counting{.gameVersion = "1", .wantsStatistics = true};
    Watcher ann, ben, cy;

    std::unique_ptr<Session> annSession = open(ann, {counting, rooms::JoinLobby{}});
    services.Flush();
    // Ben comes as Ann goes, so the counts end where they were before him.
    std::unique_ptr<Session> benSession = open(ben, {counting, rooms::JoinLobby{}});
    annSession.reset();
    services.Flush();
    EXPECT_THAT(ann.heard, ElementsAre(rooms::Statistics{0, 1}));
    EXPECT_THAT(ben.heard, ElementsAre(rooms::Statistics{0, 1}));

    // Back in the lobby while another makes a room: all are told the new counts once.
    benSession->Receive(net::protocol::Encode<rooms::Request>(rooms::LeaveLobby{}).value());
    benSession->Receive(net::protocol::Encode<rooms::Request>(rooms::JoinLobby{}).value());
    // Cy goes straight into a room: one room, and two players with Ben. Cy asked for statistics
    // too but is not in the lobby, so none arrive.
    const std::unique_ptr<Session> cySession = open(cy, {counting, rooms::CreateRoom{{"Quiz"}}});
    services.Flush();
    EXPECT_THAT(ben.heard, ElementsAre(rooms::Statistics{0, 1}, rooms::Statistics{1, 2}));
    EXPECT_THAT(cy.heard, IsEmpty());
}

TEST(Outbox, ABacklogLosesOldPerishableMessagesAndKeepsTheRestInOrder)
{
    Outbox outbox;
    outbox.Add(Text("first"));
    for (int frame = 0; frame < 100; ++frame) {
        outbox.AddPerishable(Text(std::to_string(frame)));
        if (frame == 50)
            outbox.Add(Text("middle"));
    }
    std::vector<std::string> taken;
    // Take hands out a null message once nothing is left, which ends the loop.
    while (const Message next = outbox.Take())
        taken.push_back(*next);
    ASSERT_EQ(taken.size(), 2 + Outbox::MaxPerishable);
    // Frames 0 to 49 have made way for 50 to 99. The text added right after frame 50 keeps its
    // place between 50 and 51.
    EXPECT_THAT(std::span(taken).first(4), ElementsAre("first", "50", "middle", "51"));

    // A message of exactly the limit still fits into an empty outbox; after it even four bytes are
    // refused until something is taken out.
    EXPECT_TRUE(outbox.Add(Text(std::string(Outbox::MaxBytes, 'x'))));
    EXPECT_FALSE(outbox.Add(Text("over")));
    outbox.Take();
    EXPECT_TRUE(outbox.Add(Text("caught up")));
}

TEST(Outbox, ASnapshotTakesThePlaceOfOneThatStillWaitsAndNeverFillsTheBacklog)
{
    Outbox outbox;
    outbox.AddSnapshot(Text("old list"));
    outbox.Add(Text("left"));
    outbox.AddPerishable(Text("voice"));
    // The new list goes to the back of the queue and not to where the old one stood. It is larger
    // than the whole limit, yet the next message is accepted, because snapshots are not counted.
    outbox.AddSnapshot(Text(std::string(Outbox::MaxBytes + 1, 'n')));
    EXPECT_TRUE(outbox.Add(Text("counts")));
    std::vector<std::string> taken;
    // Gives the huge text a short name, so that a failed match stays readable.
    while (const Message next = outbox.Take())
        taken.push_back(next->size() > 100 ? "new list" : *next);
    EXPECT_THAT(taken, ElementsAre("left", "voice", "new list", "counts"));

    outbox.AddSnapshot(Text("list"));
    EXPECT_TRUE(outbox.Add(Text(std::string(Outbox::MaxBytes, 'x'))));
    // The waiting snapshot took nothing from the limit, but ordinary messages are still held to
    // it.
    EXPECT_FALSE(outbox.Add(Text("over")));
}

TEST(Outbox, WhatWasSaidAboutASnapshotGoesWithItWhenANewerOneTakesItsPlace)
{
    Outbox outbox;
    const auto takeAll = [&] {
        std::vector<std::string> taken;
        while (const Message next = outbox.Take())
            taken.push_back(next->size() > 100 ? "big" : *next);
        return taken;
    };
    outbox.AddSnapshot(Text("old list"));
    outbox.AddSequel(Text("old change"));
    outbox.Add(Text("room left"));
    // Tied to the waiting list although an ordinary message stands between them: replacing the
    // list removes both sequels and leaves that message.
    outbox.AddSequel(Text("old lobby left"));
    outbox.AddSnapshot(Text("new list"));
    outbox.AddSequel(Text("new counts"));
    EXPECT_THAT(takeAll(), ElementsAre("room left", "new list", "new counts"));

    // What follows a list that went out stays, whatever comes after it.
    outbox.AddSnapshot(Text("sent list"));
    EXPECT_EQ(*outbox.Take(), "sent list");
    outbox.AddSequel(Text("change"));
    outbox.AddSnapshot(Text("next list"));
    // Belongs to a list that still waits, so it goes with it, whereas the earlier change follows a
    // list already taken and stays.
    outbox.AddSequel(Text("next change"));
    outbox.AddSnapshot(Text("last list"));
    EXPECT_THAT(takeAll(), ElementsAre("change", "last list"));

    // Sequels count against the bound until they go.
    outbox.AddSnapshot(Text("list"));
    EXPECT_TRUE(outbox.AddSequel(Text(std::string(Outbox::MaxBytes, 'x'))));
    EXPECT_FALSE(outbox.AddSequel(Text("over")));
    // Drops the old list with its sequel and gives back the sequel's bytes, so a message of the
    // full limit fits again.
    outbox.AddSnapshot(Text("newer list"));
    EXPECT_TRUE(outbox.Add(Text(std::string(Outbox::MaxBytes, 'y'))));
    EXPECT_THAT(takeAll(), ElementsAre("newer list", "big"));
}

} // namespace
} // namespace skyvale::server
