#include "server/services/Services.h"

#include "net/protocol/Rooms.h"
#include "server/services/Outbox.h"
#include "support/ScriptedPlayer.h"
#include "support/Testing.h"

namespace skyvale::server {
namespace {

namespace rooms = net::protocol::rooms;
using testing::ElementsAre;
using testing::IsEmpty;

/// A client that ignores the rules which the real one keeps by itself.
struct Rogue {
    Rogue(MemoryNetwork& network, std::initializer_list<rooms::Request> requests) : dialer(network)
    {
        for (const rooms::Request& request : requests)
            link->Send(net::protocol::Encode<rooms::Request>(request).value());
    }

    QString WhyDropped()
    {
        std::deque<std::string> inbox;
        return link->Poll(inbox).value_or(net::LinkEnd()).reason;
    }

    MemoryDialer dialer;
    std::unique_ptr<net::Link> link = dialer.Dial({}, rooms::Path);
};

const rooms::Hello Hello{.gameVersion = "1"};

Message Text(std::string text)
{
    return std::make_shared<const std::string>(std::move(text));
}

TEST(RoomService, OutsidersReachNoRoomAndMembersCannotActAsMaster)
{
    MemoryNetwork network;
    ScriptedPlayer ann(network, "Ann");
    ann.Host("Quiz");
    ann.events.clear();
    const rooms::RemoveMember removeAnn{ann.client.UserId().toUInt()};

    const Rogue outsider(network, {Hello, rooms::Call{1, "FromOutside"}, rooms::RoomChange{.open = false}, removeAnn});
    const Rogue otherMaster(network, {Hello, rooms::CreateRoom{{"Other"}}, rooms::JoinRoom{"Quiz"}, removeAnn});
    const Rogue member(network, {Hello, rooms::SetNickname{"Eve"}, rooms::JoinRoom{"Quiz"}, rooms::Stream{2, {99}},
                                 removeAnn, rooms::Call{1, "GameOver"}});
    ann.Pump();
    EXPECT_THAT(ann.events, ElementsAre("PlayerEntered Eve"));
    EXPECT_THAT(ann.streams, IsEmpty());
    ASSERT_THAT(ann.Methods(), ElementsAre("GameOver"));
    EXPECT_FALSE(ann.calls[0].fromMaster);
}

TEST(RoomService, PropertiesCannotPileUp)
{
    MemoryNetwork network;
    ScriptedPlayer ann(network, "Ann");
    ann.Host("Quiz");
    Rogue eve(network, {Hello, rooms::JoinRoom{"Quiz"}});
    for (int key = 0; key < 20; ++key) {
        const rooms::RoomChange change{.properties = {{std::to_string(key), key}}};
        eve.link->Send(net::protocol::Encode<rooms::Request>(change).value());
    }
    ann.Pump();
    EXPECT_EQ(ann.client.CurrentRoom()->properties.size(), rooms::MaxProperties);
    EXPECT_FALSE(ann.client.SetRoomProperties({{"more", 1}}));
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
    struct : DeafPeer {
        void Send(Message message) override { heard = net::protocol::Decode<rooms::Notice>(*message).value(); }
        rooms::Notice heard;
    } latecomer;
    DeafPeer host;
    Services services({});
    std::vector<std::unique_ptr<Session>> sessions;
    const auto ask = [&](Peer& peer, const rooms::Request& request) {
        sessions.push_back(services.Find(rooms::Path)->Open(peer));
        for (const rooms::Request& next : {rooms::Request(Hello), request})
            sessions.back()->Receive(net::protocol::Encode<rooms::Request>(next).value());
    };

    for (std::size_t room = 0; room < rooms::MaxRoomsPerLobby; ++room)
        ask(host, rooms::CreateRoom{{std::to_string(room)}});
    ask(latecomer, rooms::CreateRoom{{"One more"}});
    EXPECT_EQ(std::get<rooms::EntryFailed>(latecomer.heard).code, rooms::Failure::LobbyFull);
    ask(latecomer, rooms::JoinLobby{});
    EXPECT_EQ(std::get<rooms::LobbyJoined>(latecomer.heard).rooms.size(), rooms::MaxRoomsPerLobby);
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
    while (const Message next = outbox.Take())
        taken.push_back(*next);
    ASSERT_EQ(taken.size(), 2 + Outbox::MaxPerishable);
    EXPECT_THAT(std::span(taken).first(4), ElementsAre("first", "50", "middle", "51"));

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
    outbox.AddSnapshot(Text(std::string(Outbox::MaxBytes + 1, 'n')));
    EXPECT_TRUE(outbox.Add(Text("counts")));
    std::vector<std::string> taken;
    while (const Message next = outbox.Take())
        taken.push_back(next->size() > 100 ? "new list" : *next);
    EXPECT_THAT(taken, ElementsAre("left", "voice", "new list", "counts"));

    outbox.AddSnapshot(Text("list"));
    EXPECT_TRUE(outbox.Add(Text(std::string(Outbox::MaxBytes, 'x'))));
    EXPECT_FALSE(outbox.Add(Text("over")));
}

} // namespace
} // namespace skyvale::server
