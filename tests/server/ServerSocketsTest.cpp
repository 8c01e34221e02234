#include "net/RoomClient.h"
#include "net/WebSocketDialer.h"
#include "net/protocol/Rooms.h"
#include "net/protocol/Wire.h"
#include "support/ScriptedPlayer.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <algorithm>
#include <array>
#include <csignal>
#include <list>

namespace skyvale {
namespace {

namespace rooms = net::protocol::rooms;
using net::Target;
using testing::ElementsAre;
using testing::IsEmpty;

std::string Encode(const rooms::Request& request)
{
    return net::protocol::Encode<rooms::Request>(request).value();
}

rooms::Notice Decode(const std::string& notice)
{
    return net::protocol::Decode<rooms::Notice>(notice).value();
}

const std::string Hello = Encode(rooms::Hello{.gameVersion = "1"});

/// As a client frames it, masked with zeros. Only for messages of less than 126 bytes.
QByteArray Frame(const std::string& message)
{
    return "\x82" + QByteArray(1, char(0x80 | message.size())) + QByteArray(4, 0) + QByteArray::fromStdString(message);
}

/// Whether the server's frames after its upgrade answer hold a ping. Those of these tests are all short.
bool HoldsAPing(const QByteArray& received)
{
    const qsizetype frames = received.indexOf("\r\n\r\n") + 4;
    for (qsizetype at = frames; at >= 4 && at + 2 <= received.size(); at += 2 + (received[at + 1] & 0x7F)) {
        if (static_cast<uchar>(received[at]) == 0x89)
            return true;
    }
    return false;
}

struct Device : RoomRecorder {
    explicit Device(const QUrl& server) : client(dialer, server) { client.AddListener(*this); }

    net::WebSocketDialer dialer;
    net::RoomClient client;
    bool stalled = false;
};

class ServerSockets : public testing::Test {
protected:
    bool Until(const std::function<bool()>& done)
    {
        return WaitUntil([&] {
            for (Device& device : devices) {
                if (!device.stalled)
                    device.client.Pump();
            }
            return done();
        });
    }

    /// Finds the room in the lobby's list and joins it, or creates it.
    Device& Enter(const QString& nickname, const QString& room, bool create = false)
    {
        Device& device = devices.emplace_back(server.Url());
        device.client.SetNickname(nickname);
        device.client.Connect();
        EXPECT_TRUE(Until([&] { return device.client.JoinLobby() && (create || device.rooms.contains(room)); }));
        EXPECT_TRUE(create ? device.client.CreateRoom(room) : device.client.JoinRoom(room));
        EXPECT_TRUE(Until([&] { return device.client.InRoom(); }));
        device.events.clear();
        return device;
    }

    /// Opens the room service over a bare socket, which sends nothing more unless the test writes it.
    void Upgrade(QTcpSocket& socket)
    {
        socket.connectToHost(server.Url().host(), server.Url().port());
        socket.write("GET /ws/rooms HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                     "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        ASSERT_TRUE(Until([&] { return socket.bytesAvailable() > 0; }));
    }

    /// Creates a room over a bare socket, which from then on neither reads nor answers pings.
    void HostAndFallSilent(QTcpSocket& socket, const std::string& room)
    {
        socket.setReadBufferSize(1024);
        Upgrade(socket);
        for (const std::string& message :
             {Hello, Encode(rooms::SetNickname{"Mute"}), Encode(rooms::CreateRoom{{room}})})
            socket.write(Frame(message));
    }

    ServerProcess server;
    std::list<Device> devices;
};

TEST_F(ServerSockets, TwoRoomsPlayAndHandOverWithoutHearingEachOther)
{
    Device& ann = Enter("Ann", "Red", true);
    Device& dee = Enter("Dee", "Blue", true);
    Device& ben = Enter("Ben", "Red");
    Device& eli = Enter("Eli", "Blue");
    Device& cy = Enter("Cy", "Red");

    dee.client.Call(1, "Blue", Target::All, {QString(15'000, u'ж'), QString(30'000, 'x')});
    // What a game sped up fifty times streams during a stall of four seconds.
    constexpr int Updates = 2000;
    for (int update = 0; update < Updates; ++update)
        ann.client.SendStream(2, {update, true});
    ann.client.Call(1, "Red", Target::All);
    ASSERT_TRUE(Until([&] { return !cy.calls.empty() && !eli.calls.empty(); }));
    ASSERT_EQ(cy.streams.size(), std::size_t{Updates});
    for (int update = 0; update < Updates; ++update)
        ASSERT_EQ(cy.streams[update].counters[0], net::Counter(update));
    EXPECT_TRUE(eli.calls[0].arguments == dee.calls[0].arguments);

    ann.client.Call(1, "Farewell", Target::Others);
    ann.client.Disconnect();
    dee.client.CloseConnection(eli.client.LocalPlayer());
    ASSERT_TRUE(Until([&] { return ben.client.IsMasterClient() && !eli.client.IsConnected(); }));
    ben.client.SendStream(2, {-1});
    ASSERT_TRUE(Until([&] { return cy.streams.size() > Updates; }));

    EXPECT_THAT(cy.events, ElementsAre("PlayerLeft Ann", "Master Ben"));
    EXPECT_THAT(cy.Methods(), ElementsAre("Red", "Farewell"));
    EXPECT_THAT(eli.events, ElementsAre("Left", "Disconnected ClosedByMaster"));
    EXPECT_THAT(eli.Methods(), ElementsAre("Blue"));
    EXPECT_THAT(eli.streams, IsEmpty());
}

TEST_F(ServerSockets, AMisbehavingPeerIsToldWhyItGoesAndNobodyElseNotices)
{
    Device& ann = Enter("Ann", "Quiz", true);
    const std::tuple<std::string, int, const char*> cases[] = {
        {"\xFFjunk", 1, "Unreadable message"},
        {std::string(100'000, 'x'), 1, "Message too large"},
        {Encode(rooms::JoinLobby{}), 20'000, "Too many messages"}};
    for (const auto& [message, times, reason] : cases) {
        const auto link = net::WebSocketDialer().Dial(server.Url(), rooms::Path);
        link->Send(Hello);
        for (int time = 0; time < times; ++time)
            link->Send(message);
        std::deque<std::string> inbox;
        ASSERT_TRUE(Until([&] { return link->Poll(inbox).has_value(); }));
        EXPECT_EQ(link->Poll(inbox)->cause, net::DisconnectCause::Refused);
        EXPECT_EQ(link->Poll(inbox)->reason, reason);
    }
    EXPECT_THAT(ann.events, IsEmpty());
    Enter("Ben", "Quiz");
}

TEST_F(ServerSockets, ASilentMasterIsDroppedInTimeWhileAnIdleMemberStays)
{
    QTcpSocket mute;
    HostAndFallSilent(mute, "Quiz");
    QElapsedTimer silence;
    silence.start();
    Device& ben = Enter("Ben", "Quiz");
    ASSERT_TRUE(Until([&] { return ben.client.IsMasterClient(); }));
    EXPECT_THAT(silence.elapsed(), testing::AllOf(testing::Gt(8'000), testing::Le(10'000)));
    EXPECT_THAT(ben.events, ElementsAre("PlayerLeft Mute", "Master Ben"));
}

TEST_F(ServerSockets, APeerThatDoesNotReadIsDroppedWhenItsBacklogIsFull)
{
    QTcpSocket mute;
    HostAndFallSilent(mute, "Quiz");
    for (const char* name : {"Ann", "Ben", "Cy"})
        Enter(name, "Quiz");
    for (Device& device : devices) {
        for (int call = 0; call < 30; ++call)
            device.client.Call(1, "Bulk", Target::Master, {QString(30'000, 'x')});
    }
    ASSERT_TRUE(Until([&] { return devices.front().client.IsMasterClient(); }));
    EXPECT_TRUE(server.Errors().contains("Too slow")) << qPrintable(server.Errors());
}

TEST_F(ServerSockets, EachQuietListenerIsPingedThreeSecondsAfterItFellQuiet)
{
    // They fall quiet within one beat of the server's clock, so that a server that pings by the beat pings several of
    // them at the same moment, however long each has been quiet.
    constexpr int Listeners = 4;
    constexpr qint64 SpacingMs = 120;
    std::array<QTcpSocket, Listeners> sockets;
    std::array<QByteArray, Listeners> received;
    std::array<qint64, Listeners> quietAt{};
    std::array<qint64, Listeners> pingedAt{};
    QElapsedTimer clock;
    clock.start();
    for (int listener = 0; listener < Listeners; ++listener) {
        Upgrade(sockets[listener]);
        // Taken before the server can have read it, so that its ping cannot seem early.
        quietAt[listener] = clock.elapsed();
        sockets[listener].write(Frame(Hello));
        ASSERT_TRUE(sockets[listener].waitForBytesWritten());
        Until([&] { return clock.elapsed() >= quietAt[listener] + SpacingMs; });
    }
    ASSERT_TRUE(Until([&] {
        for (int listener = 0; listener < Listeners; ++listener) {
            received[listener] += sockets[listener].readAll();
            if (!pingedAt[listener] && HoldsAPing(received[listener]))
                pingedAt[listener] = clock.elapsed();
        }
        return std::ranges::count(pingedAt, 0) == 0;
    }));
    for (int listener = 0; listener < Listeners; ++listener)
        EXPECT_THAT(pingedAt[listener] - quietAt[listener], testing::AllOf(testing::Ge(3'000), testing::Le(3'400)));
}

TEST_F(ServerSockets, AQuickReaderOfABigLobbyIsNeverTakenForASlowOne)
{
    // Each room list of this lobby is about 230 KB, so that a dozen of them in line would pass the bound of what may
    // wait for a peer.
    constexpr int Rooms = 110;
    constexpr int Rejoins = 16;
    rooms::RoomSettings settings{.limit = 4};
    for (std::size_t key = 0; key < rooms::MaxProperties; ++key) {
        settings.properties.emplace(std::to_string(key), std::string(250, 'p'));
        settings.listedKeys.push_back(std::to_string(key));
    }
    net::WebSocketDialer dialer;
    std::vector<std::unique_ptr<net::Link>> hosts;
    for (int room = 0; room < Rooms; ++room) {
        settings.name = "Room " + std::to_string(room);
        hosts.push_back(dialer.Dial(server.Url(), rooms::Path));
        hosts.back()->Send(Hello);
        hosts.back()->Send(Encode(rooms::CreateRoom{settings}));
    }
    std::deque<std::string> inbox;
    int seated = 0;
    ASSERT_TRUE(Until([&] {
        for (const auto& host : hosts)
            host->Poll(inbox);
        for (; !inbox.empty(); inbox.pop_front())
            seated += std::holds_alternative<rooms::RoomEntered>(Decode(inbox.front()));
        return seated == Rooms;
    }));

    const auto reader = dialer.Dial(server.Url(), rooms::Path);
    reader->Send(Encode(rooms::Hello{.gameVersion = "1", .wantsStatistics = true}));
    reader->Send(Encode(rooms::JoinLobby{}));
    for (int again = 0; again < Rejoins; ++again) {
        reader->Send(Encode(rooms::LeaveLobby{}));
        reader->Send(Encode(rooms::JoinLobby{}));
    }
    int left = 0;
    std::size_t listed = 0;
    bool counted = false;
    std::optional<net::LinkEnd> end;
    ASSERT_TRUE(Until([&] {
        end = reader->Poll(inbox);
        for (; !inbox.empty(); inbox.pop_front()) {
            const rooms::Notice notice = Decode(inbox.front());
            if (std::holds_alternative<rooms::LobbyLeft>(notice)) {
                ++left;
                listed = 0;
                counted = false;
            } else if (const auto* joined = std::get_if<rooms::LobbyJoined>(&notice)) {
                listed = joined->rooms.size();
            } else if (std::holds_alternative<rooms::Statistics>(notice)) {
                counted = listed > 0;
            }
        }
        return end || (left == Rejoins && counted);
    }));
    ASSERT_FALSE(end) << qPrintable(end->reason);
    EXPECT_EQ(listed, std::size_t{Rooms});
}

TEST_F(ServerSockets, AGameThatStopsPumpingLosesItsSeatAfterTheKeepAlive)
{
    Device& ann = Enter("Ann", "Quiz", true);
    Device& ben = devices.emplace_back(server.Url());
    ben.client.settings.keepAliveInBackground = 1;
    ben.client.Connect();
    ASSERT_TRUE(Until([&] { return ben.client.JoinRoom("Quiz"); }));
    ben.stalled = true;
    ASSERT_TRUE(Until([&] { return ann.events.size() == 2; }));
    ben.client.Pump();
    EXPECT_EQ(ben.events.last(), "Disconnected Timeout");
}

TEST_F(ServerSockets, AClientGivesUpOnASilentServer)
{
    Device& ann = Enter("Ann", "Quiz", true);
    // Zero would stop every process of the group, the test runner too.
    ASSERT_GT(server.Id(), 0);
    kill(static_cast<pid_t>(server.Id()), SIGSTOP);
    EXPECT_TRUE(Until([&] { return !ann.client.IsConnected(); }));
    kill(static_cast<pid_t>(server.Id()), SIGCONT);
    EXPECT_THAT(ann.events, ElementsAre("Left", "Disconnected Timeout"));
}

TEST_F(ServerSockets, StoppingTellsTheClientsAndFreesThePort)
{
    Device& ann = Enter("Ann", "Quiz", true);
    QTcpSocket halfRequest;
    halfRequest.connectToHost(server.Url().host(), server.Url().port());
    halfRequest.write("GET /");
    ASSERT_TRUE(halfRequest.waitForBytesWritten());

    EXPECT_EQ(server.Stop(), 0);
    ASSERT_TRUE(Until([&] { return !ann.client.IsConnected(); }));
    EXPECT_THAT(ann.events, ElementsAre("Left", "Disconnected ServerShutdown"));

    const ServerProcess again({.port = server.Url().port()});
    ann.client.Connect();
    EXPECT_TRUE(Until([&] { return ann.client.IsConnected(); }));
}

} // namespace
} // namespace skyvale
