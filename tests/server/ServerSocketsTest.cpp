/*
 * Plays against a real server process over its web sockets, with full game clients, with plain
 * links that send encoded requests, and with bare TCP sockets whose frames are built and taken
 * apart by hand. The clients advance while a test waits in the fixture's Until, which pumps them
 * before it checks the condition; links and bare sockets have to be read by the condition itself.
 * Bare sockets are there for what a proper client would not do: fall silent, stop reading, send
 * junk or vanish. Many tests end by letting one more player enter, which shows that the server
 * still serves.
 */
#include "net/RoomClient.h"
#include "net/WebSocketDialer.h"
#include "net/protocol/Chat.h"
#include "net/protocol/Rooms.h"
#include "net/protocol/Voice.h"
#include "net/protocol/Wire.h"
#include "support/ScriptedPlayer.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <QCoreApplication>
#include <QDir>

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <list>
#include <random>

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

/// As a client frames it, masked with zeros. The first byte is the opcode with the final bit, as on the wire.
QByteArray Frame(const std::string& message, uchar opcode = 0x82)
{
    QByteArray frame(1, char(opcode));
    // The second byte carries the mask bit and a length up to 125; 126 announces two length bytes
    // and 127 eight, high byte first. A message of 300 bytes thus starts 0x82 0xFE 0x01 0x2C.
    if (message.size() < 126) {
        frame += char(0x80 | message.size());
    } else if (message.size() < 65536) {
        frame += char(0x80 | 126);
        frame += char(message.size() >> 8);
        frame += char(message.size() & 0xFF);
    } else {
        frame += char(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += char((message.size() >> shift) & 0xFF);
    }
    return frame + QByteArray(4, 0) + QByteArray::fromStdString(message);
}

struct ServerFrame {
    uchar opcode = 0;
    std::string payload;
};

/// Takes the server's whole frames off the front of what a bare socket received after its upgrade answer.
std::vector<ServerFrame> TakeFrames(QByteArray& received)
{
    std::vector<ServerFrame> frames;
    if (const qsizetype head = received.indexOf("HTTP/1.1 101"); head == 0)
        received.remove(0, received.indexOf("\r\n\r\n") + 4);
    for (;;) {
        // A frame that has not fully arrived stays in the buffer, here and at the two returns
        // below. Callers append what comes next and call again with the same buffer.
        if (received.size() < 2)
            return frames;
        const auto byte = [&](qsizetype at) { return std::uint64_t(uchar(received[at])); };
        std::uint64_t length = byte(1) & 0x7F;
        qsizetype at = 2;
        const int extra = length == 126 ? 2 : length == 127 ? 8 : 0;
        if (received.size() < at + extra)
            return frames;
        if (extra > 0)
            length = 0;
        // High byte first: after a 126, the bytes 0x01 0x2C give 1, then 1 * 256 + 44 = 300.
        for (int k = 0; k < extra; ++k)
            length = length << 8 | byte(at++);
        if (std::uint64_t(received.size() - at) < length)
            return frames;
        // The mask drops the final bit, so a close frame's 0x88 is stored as 0x8, the form the
        // tests compare with.
        frames.push_back({uchar(byte(0) & 0x0F), received.mid(at, qsizetype(length)).toStdString()});
        received.remove(0, at + qsizetype(length));
    }
}

/// What a close frame says: its code, and its reason in words.
std::pair<int, std::string> CloseOf(const ServerFrame& frame)
{
    // Code 0 stands for a frame that is no close, or a close too short to hold a code.
    if (frame.opcode != 0x8 || frame.payload.size() < 2)
        return {0, {}};
    // High byte first: 0x0F 0xA0 is 4000. Without the casts, a byte such as 0xA0 could count as
    // negative where char is signed, and spoil the sum.
    return {uchar(frame.payload[0]) << 8 | uchar(frame.payload[1]), frame.payload.substr(2)};
}

/// The same bytes every run, so that a failure can be looked at again.
std::string Noise(std::mt19937& random, std::size_t size)
{
    // The generator is taken by reference and moves on, so that two calls in a row give different
    // bytes although a run repeats the last one.
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random() & 0xFF);
    return bytes;
}

struct Device : RoomRecorder {
    // The device registers itself as its client's listener, so it must stay at one address. The
    // fixture keeps devices in a std::list for that, which also keeps the references that Enter
    // returns valid as more are added.
    explicit Device(const QUrl& server) : client(dialer, server) { client.AddListener(*this); }

    // Declared before the client, which is built on it, and so destroyed after it.
    net::WebSocketDialer dialer;
    net::RoomClient client;
    // Set by a test to play a game that hangs: Until then leaves this device's client unpumped.
    bool stalled = false;
};

class ServerSockets : public testing::Test {
protected:
    // Pumps first and checks second, so that the condition sees what the pump has just delivered.
    // The result is false if the condition does not come true in WaitUntil's time, so callers have
    // to check it.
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
        // JoinLobby is tried again at every check, as it cannot succeed before the connection is
        // up. Someone who joins a room also waits until the lobby's list shows it; someone who
        // creates one does not.
        EXPECT_TRUE(Until([&] { return device.client.JoinLobby() && (create || device.rooms.contains(room)); }));
        EXPECT_TRUE(create ? device.client.CreateRoom(room) : device.client.JoinRoom(room));
        EXPECT_TRUE(Until([&] { return device.client.InRoom(); }));
        // Drops the events of entering, so that a test can compare the whole list with what
        // happens afterwards. Calls and streams are left as they are.
        device.events.clear();
        return device;
    }

    // Waits for nothing. Qt keeps what is written while the socket is still connecting and sends
    // it in order, so a caller may write frames right behind the request.
    void AskToUpgrade(QTcpSocket& socket, std::string_view path)
    {
        socket.connectToHost(server.Url().host(), server.Url().port());
        socket.write("GET " + QByteArray(path.data(), qsizetype(path.size())) +
                     " HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
                     "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    }

    /// Opens the room service over a bare socket, which sends nothing more unless the test writes it.
    void Upgrade(QTcpSocket& socket)
    {
        AskToUpgrade(socket, rooms::Path);
        // The answer is left unread in the socket; TakeFrames strips it later. A failed assertion
        // here leaves this function but not the test that called it.
        ASSERT_TRUE(Until([&] { return socket.bytesAvailable() > 0; }));
    }

    /// The server's open files.
    qsizetype OpenFiles() const
    {
        // Sockets and pipes appear under /proc as links to names that exist nowhere in the file
        // system. QDir lists such links only with the System filter.
        return QDir("/proc/" + QString::number(server.Id()) + "/fd")
            .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
            .size();
    }

    /// Creates a room over a bare socket, which from then on neither reads nor answers pings.
    void HostAndFallSilent(QTcpSocket& socket, const std::string& room)
    {
        // Qt takes no more than 1 KiB off the connection until someone reads, so that anything
        // further piles up in the system's buffers and then at the server.
        socket.setReadBufferSize(1024);
        Upgrade(socket);
        for (const std::string& message :
             {Hello, Encode(rooms::SetNickname{"Mute"}), Encode(rooms::CreateRoom{{room}})})
            socket.write(Frame(message));
    }

    // Declared before the devices, so that they are destroyed first, while the server still runs.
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

    // In UTF-8 the 15,000 two-byte letters and the 30,000 single-byte ones come to 30,000 bytes
    // apiece, so this call is long in both kinds of text.
    dee.client.Call(1, "Blue", Target::All, {QString(15'000, u'ж'), QString(30'000, 'x')});
    // What a game sped up fifty times streams during a stall of four seconds.
    constexpr int Updates = 2000;
    for (int update = 0; update < Updates; ++update)
        ann.client.SendStream(2, {update, true});
    // Sent behind the updates on the same connection. Once Cy has this call, all 2,000 updates
    // must be there too, which is why their number is asserted without another wait.
    ann.client.Call(1, "Red", Target::All);
    ASSERT_TRUE(Until([&] { return !cy.calls.empty() && !eli.calls.empty(); }));
    ASSERT_EQ(cy.streams.size(), std::size_t{Updates});
    for (int update = 0; update < Updates; ++update)
        ASSERT_EQ(cy.streams[update].counters[0], net::Counter(update));
    // Target::All reaches the caller as well, so Dee's own record serves as the measure. A plain
    // comparison keeps the long texts out of a failure message.
    EXPECT_TRUE(eli.calls[0].arguments == dee.calls[0].arguments);

    // The connection is closed right behind this call, which must still reach the others; Cy's
    // list of methods shows it below.
    ann.client.Call(1, "Farewell", Target::Others);
    ann.client.Disconnect();
    dee.client.CloseConnection(eli.client.LocalPlayer());
    ASSERT_TRUE(Until([&] { return ben.client.IsMasterClient() && !eli.client.IsConnected(); }));
    // The earlier counters ran from 0 to 1999. One more update at Cy shows that streams flow from
    // the new master, Ben, who entered before Cy.
    ben.client.SendStream(2, {-1});
    ASSERT_TRUE(Until([&] { return cy.streams.size() > Updates; }));

    // The match is exact, so that any event from the other room would fail it.
    EXPECT_THAT(cy.events, ElementsAre("PlayerLeft Ann", "Master Ben"));
    EXPECT_THAT(cy.Methods(), ElementsAre("Red", "Farewell"));
    EXPECT_THAT(eli.events, ElementsAre("Left", "Disconnected ClosedByMaster"));
    EXPECT_THAT(eli.Methods(), ElementsAre("Blue"));
    EXPECT_THAT(eli.streams, IsEmpty());
}

TEST_F(ServerSockets, AMisbehavingPeerIsToldWhyItGoesAndNobodyElseNotices)
{
    Device& ann = Enter("Ann", "Quiz", true);
    // The first message cannot be decoded and the second is too long. The third is a proper
    // request that offends by number alone, 20,000 in a row.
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
        // Poll keeps reporting the end once the link is over; the two checks below rely on that
        // and call it again.
        ASSERT_TRUE(Until([&] { return link->Poll(inbox).has_value(); }));
        EXPECT_EQ(link->Poll(inbox)->cause, net::DisconnectCause::Refused);
        EXPECT_EQ(link->Poll(inbox)->reason, reason);
    }
    // Checked before Ben enters, since his arrival would be an event for Ann.
    EXPECT_THAT(ann.events, IsEmpty());
    Enter("Ben", "Quiz");
}

TEST_F(ServerSockets, APeerDroppedInTheMiddleOfALongRequestIsToldWhyAndNobodyElseNotices)
{
    Device& ann = Enter("Ann", "Quiz", true);
    rooms::RoomSettings eightProperties{.name = "Long"};
    for (std::size_t key = 0; key < rooms::MaxProperties; ++key)
        eightProperties.properties.emplace("key" + std::to_string(key), std::string(126, 'p'));
    /// A call whose request is exactly this long.
    const auto callOf = [](std::size_t size) {
        // Adds one letter at a time until the request is long enough. It could step over the
        // wanted size where a length field grows by a byte, so the exact sizes are asserted below.
        std::string request;
        for (std::size_t letters = 0; request.size() < size; ++letters)
            request = Encode(rooms::Call{.method = "Long", .arguments = {std::string(letters, 'x')}});
        return request;
    };
    const std::string longRequests[] = {Encode(rooms::CreateRoom{eightProperties}), callOf(1025), callOf(4096),
                                        callOf(30 * 1024)};
    EXPECT_THAT(longRequests, testing::Each(testing::SizeIs(testing::Gt(1024))));
    EXPECT_THAT(std::span(longRequests).last(3),
                ElementsAre(testing::SizeIs(1025), testing::SizeIs(4096), testing::SizeIs(30 * 1024)));
    std::mt19937 random(18);
    for (const std::string& longRequest : longRequests) {
        SCOPED_TRACE(longRequest.size());
        QTcpSocket socket;
        Upgrade(socket);
        QElapsedTimer farewell;
        farewell.start();
        // Everything goes out in one write: a valid greeting, two unreadable messages, and the
        // long request. The server thus has reason to drop the peer while the long request is
        // still arriving.
        socket.write(Frame(Hello) + Frame("\xE6" + Noise(random, 40)) + Frame("\x8E" + Noise(random, 30)) +
                     Frame(longRequest));
        QByteArray received;
        std::vector<ServerFrame> frames;
        ASSERT_TRUE(Until([&] {
            received += socket.readAll();
            // TakeFrames removes the whole frames and leaves a partial one in the buffer, so the
            // frames gather over several checks until the last of them is a close.
            std::ranges::move(TakeFrames(received), std::back_inserter(frames));
            return !frames.empty() && frames.back().opcode == 0x8;
        }));
        EXPECT_EQ(CloseOf(frames.back()), std::pair(4000, std::string("Unreadable message")));
        // Answers the close with the same code and reason, as the WebSocket protocol expects. The
        // server should then end the connection, and the whole farewell has to fit in 2.5 seconds.
        socket.write(Frame(frames.back().payload, 0x88));
        ASSERT_TRUE(Until([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
        EXPECT_LT(farewell.elapsed(), 2'500);
    }
    EXPECT_THAT(ann.events, IsEmpty());
    Enter("Ben", "Quiz");
}

TEST_F(ServerSockets, PeersThatSendAnythingAtAllLeaveTheServerAsTheyFoundIt)
{
    Enter("Ann", "Quiz", true);
    // Taken with Ann connected and before the first rogue, so the count at the end has to come
    // back to exactly this number.
    const qsizetype openFiles = OpenFiles();
    const std::string_view paths[] = {rooms::Path, net::protocol::chat::Path, net::protocol::voice::Path};
    const std::string greetings[] = {Hello, net::protocol::Encode<net::protocol::chat::Request>(
                                                net::protocol::chat::Hello{.appId = "skyvale", .user = "Rogue"})
                                                .value()};
    const std::string requests[] = {
        Encode(rooms::JoinLobby{}), Encode(rooms::CreateRoom{{"Rogues"}}), Encode(rooms::JoinRoom{"Quiz"}),
        Encode(rooms::Call{.method = "Rogue", .arguments = {std::string(3000, 'r')}}), Encode(rooms::LeaveRoom{})};
    // Data frames, continuations out of place, opcodes that do not exist, and control frames of every kind.
    const uchar opcodes[] = {0x82, 0x82, 0x82, 0x02, 0x80, 0x81, 0x83, 0x87, 0x89, 0x8A, 0x8B, 0x8F, 0x88};
    std::mt19937 random(18);
    constexpr int Peers = 40;
    // Lingering switched on with a time of zero makes closing a socket send a reset instead of an
    // orderly end.
    constexpr linger Reset{1, 0};
    struct Rogue {
        QTcpSocket socket;
        bool upgraded = false;
    };
    std::list<Rogue> rogues;
    QElapsedTimer soak;
    soak.start();
    int connections = 0;
    int served = 0;
    while (soak.elapsed() < 3'000) {
        // Fills the places of those that went, so that 40 rogues are at work in every round.
        while (rogues.size() < Peers) {
            Rogue& rogue = rogues.emplace_back();
            // Paths are taken in turn while greetings are drawn at random, so that a room greeting
            // may reach the chat or voice service and the other way round. About half the rogues
            // send none.
            AskToUpgrade(rogue.socket, paths[connections++ % std::size(paths)]);
            if (random() % 2)
                rogue.socket.write(Frame(greetings[random() % std::size(greetings)]));
        }
        Rogue& rogue = *std::next(rogues.begin(), std::ptrdiff_t(random() % rogues.size()));
        QTcpSocket& socket = rogue.socket;
        // Each gets its answer first, so that the server has a peer to lose.
        if (!std::exchange(rogue.upgraded, rogue.upgraded || socket.bytesAvailable() > 0)) {
            served += rogue.upgraded;
        } else {
            // Of sixteen draws, one resets, one closes in good order, two read what has arrived,
            // and the other twelve send a burst of one to five frames.
            switch (random() % 16) {
            case 0:
                // Gone without a word: a reset, as from a phone that lost its network.
                setsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &Reset, sizeof Reset);
                socket.abort();
                break;
            case 1: socket.disconnectFromHost(); break;
            case 2:
            case 3: socket.readAll(); break;
            default: {
                // A burst, so that the server finds the next request waiting while it drops the peer for the last.
                QByteArray burst;
                for (auto frames = 1 + random() % 5; frames-- > 0;) {
                    if (random() % 2)
                        burst += Frame(requests[random() % std::size(requests)]);
                    else // Above and below the server's read of 1 KiB, and unreadable.
                        burst += Frame(Noise(random, random() % 3000), opcodes[random() % std::size(opcodes)]);
                }
                // One burst in eight ends in loose bytes that form no proper frame, so that
                // whatever follows is read out of step.
                if (random() % 8 == 0)
                    burst += QByteArray::fromStdString(Noise(random, random() % 200));
                socket.write(burst);
            }
            }
        }
        std::erase_if(rogues,
                      [](const Rogue& peer) { return peer.socket.state() == QAbstractSocket::UnconnectedState; });
        // The sockets connect, send and notice their end in Qt's event loop, which this loop has
        // to run itself.
        QCoreApplication::processEvents();
    }
    for (Rogue& rogue : rogues)
        rogue.socket.abort();
    // More than 80 answered with 40 places means that the places were filled anew, so that the
    // server did lose peers it had taken on.
    EXPECT_GT(served, 2 * Peers);
    // The server needs a moment to notice the last resets, hence the wait. A descriptor left open
    // for even one lost peer would keep the count too high.
    EXPECT_TRUE(WaitUntil([&] { return OpenFiles() == openFiles; }, std::chrono::seconds(10)))
        << OpenFiles() << " open files against " << openFiles;
    Enter("Ben", "Quiz");
}

TEST_F(ServerSockets, ASilentMasterIsDroppedInTimeWhileAnIdleMemberStays)
{
    QTcpSocket mute;
    HostAndFallSilent(mute, "Quiz");
    QElapsedTimer silence;
    // Started once the silent socket's messages are queued, so the time measured is close to how
    // long the server hears nothing from it.
    silence.start();
    Device& ben = Enter("Ben", "Quiz");
    ASSERT_TRUE(Until([&] { return ben.client.IsMasterClient(); }));
    // Ben says nothing either, but Until pumps his client all the while, and he keeps his seat.
    // The wait in Until has to allow for more than these ten seconds.
    EXPECT_THAT(silence.elapsed(), testing::AllOf(testing::Gt(8'000), testing::Le(10'000)));
    EXPECT_THAT(ben.events, ElementsAre("PlayerLeft Mute", "Master Ben"));
}

TEST_F(ServerSockets, APeerThatDoesNotReadIsDroppedWhenItsBacklogIsFull)
{
    QTcpSocket mute;
    HostAndFallSilent(mute, "Quiz");
    for (const char* name : {"Ann", "Ben", "Cy"})
        Enter(name, "Quiz");
    // Three members send 30 calls of 30,000 letters apiece, 2.7 million letters in all. They go to
    // the master alone, which is the socket that does not read, so no other peer's backlog fills.
    for (Device& device : devices) {
        for (int call = 0; call < 30; ++call)
            device.client.Call(1, "Bulk", Target::Master, {QString(30'000, 'x')});
    }
    ASSERT_TRUE(Until([&] { return devices.front().client.IsMasterClient(); }));
    // A silent peer is dropped as well in the end; the reason shows that it was the backlog this
    // time.
    EXPECT_TRUE(server.Errors().contains("Too slow")) << qPrintable(server.Errors());
}

TEST_F(ServerSockets,
       EachQuietListenerIsPingedThreeSecondsAfterItFellQuietAndAgainThreeSecondsLaterHoweverLateItAnswers)
{
    // They fall quiet within one beat of the server's clock, so that a server that pings by the beat pings several of
    // them at the same moment, however long each has been quiet. They come one at a time, far slower than a storm, so
    // that none of their first pings is put off.
    constexpr int Listeners = 4;
    constexpr qint64 SpacingMs = 120;
    // Were the answer counted as a sign of life, the next ping would come this much later.
    constexpr qint64 AnswerAfterMs = 1'000;
    std::array<QTcpSocket, Listeners> sockets;
    std::array<QByteArray, Listeners> received;
    std::array<qint64, Listeners> quietAt{};
    std::array<std::vector<qint64>, Listeners> pingedAt;
    std::array<bool, Listeners> answered{};
    QElapsedTimer clock;
    clock.start();
    for (int listener = 0; listener < Listeners; ++listener) {
        Upgrade(sockets[listener]);
        // Taken before the server can have read it, so that its ping cannot seem early.
        quietAt[listener] = clock.elapsed();
        sockets[listener].write(Frame(Hello));
        // Sends the greeting now instead of at the next turn of the event loop, so that the time
        // noted above stays close to the real one.
        ASSERT_TRUE(sockets[listener].waitForBytesWritten());
        Until([&] { return clock.elapsed() >= quietAt[listener] + SpacingMs; });
    }
    ASSERT_TRUE(Until([&] {
        for (int listener = 0; listener < Listeners; ++listener) {
            received[listener] += sockets[listener].readAll();
            for (const ServerFrame& frame : TakeFrames(received[listener])) {
                if (frame.opcode == 0x9)
                    pingedAt[listener].push_back(clock.elapsed());
            }
            // Answers the first ping once, a second late. A server that restarted its interval at
            // the answer would ping again about 4,000 ms after the first ping, beyond the 3,400
            // allowed below.
            if (!pingedAt[listener].empty() && !answered[listener] &&
                clock.elapsed() >= pingedAt[listener].front() + AnswerAfterMs) {
                sockets[listener].write(Frame({}, 0x8A));
                answered[listener] = true;
            }
        }
        return std::ranges::all_of(pingedAt, [](const std::vector<qint64>& pings) { return pings.size() >= 2; });
    }));
    for (int listener = 0; listener < Listeners; ++listener) {
        // The first ping must not come before the full three seconds. The gap to the second may
        // measure a little less, since this loop can notice the first one late.
        EXPECT_THAT(pingedAt[listener][0] - quietAt[listener], testing::AllOf(testing::Ge(3'000), testing::Le(3'400)));
        EXPECT_THAT(pingedAt[listener][1] - pingedAt[listener][0],
                    testing::AllOf(testing::Ge(2'800), testing::Le(3'400)));
    }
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
        // Lists every property in the lobby, which is what makes the room lists so big.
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
        // All hosts share one inbox, emptied at every check, so that the entries add up over the
        // rounds. The links stay in the vector until the test ends, which keeps their rooms open.
        for (const auto& host : hosts)
            host->Poll(inbox);
        for (; !inbox.empty(); inbox.pop_front())
            seated += std::holds_alternative<rooms::RoomEntered>(Decode(inbox.front()));
        return seated == Rooms;
    }));

    const auto reader = dialer.Dial(server.Url(), rooms::Path);
    reader->Send(Encode(rooms::Hello{.gameVersion = "1", .wantsStatistics = true}));
    reader->Send(Encode(rooms::JoinLobby{}));
    // With the first join that makes 17 lists of about 230 KB, nearly 4 MB if all of them were
    // queued.
    for (int again = 0; again < Rejoins; ++again) {
        reader->Send(Encode(rooms::LeaveLobby{}));
        reader->Send(Encode(rooms::JoinLobby{}));
    }
    // Its answer comes after the last list, which takes the place of those that have not gone out.
    reader->Send(Encode(rooms::JoinRoom{"Nowhere"}));
    bool answered = false;
    std::size_t listed = 0;
    bool counted = false;
    std::optional<net::LinkEnd> end;
    ASSERT_TRUE(Until([&] {
        end = reader->Poll(inbox);
        for (; !inbox.empty(); inbox.pop_front()) {
            const rooms::Notice notice = Decode(inbox.front());
            // Leaving voids what was heard before, so that the size and the statistics checked at
            // the end belong to the last list.
            if (std::holds_alternative<rooms::LobbyLeft>(notice)) {
                listed = 0;
                counted = false;
            } else if (const auto* joined = std::get_if<rooms::LobbyJoined>(&notice)) {
                listed = joined->rooms.size();
            } else if (std::holds_alternative<rooms::Statistics>(notice)) {
                // Statistics count only when they follow a list with rooms in it; any that come
                // before the first list are passed over.
                counted = listed > 0;
            }
            answered = answered || std::holds_alternative<rooms::EntryFailed>(notice);
        }
        // A link that has ended stops the wait too, so that the assertion below can print the
        // reason instead of a bare timeout.
        return end || (answered && counted);
    }));
    ASSERT_FALSE(end) << qPrintable(end->reason);
    EXPECT_EQ(listed, std::size_t{Rooms});
}

/// What a lobby watcher that goes by the protocol alone needs to know of each notice.
std::string KindOf(const rooms::Notice& notice)
{
    // Looked up by the variant's index, so the names must stand in the order of its alternatives.
    // A name too many does not compile; one too few would leave a null at the end.
    constexpr std::array<const char*, std::variant_size_v<rooms::Notice>> Kinds = {
        "Welcome",  "LobbyJoined",   "LobbyLeft",     "LobbyChanged", "Statistics", "RoomEntered", "EntryFailed",
        "RoomLeft", "MemberEntered", "MemberRenamed", "MemberLeft",   "RoomChange", "Called",      "Streamed"};
    return Kinds[notice.index()];
}

TEST_F(ServerSockets, ARoomListThatNeverWentOutTakesWhatWasSaidAboutItAlong)
{
    net::WebSocketDialer dialer;
    const auto observer = dialer.Dial(server.Url(), rooms::Path);
    const std::string countingHello = Encode(rooms::Hello{.gameVersion = "1", .wantsStatistics = true});
    observer->Send(countingHello);
    observer->Send(Encode(rooms::JoinLobby{}));
    std::deque<std::string> seen;
    /// Until the observer, a watcher of the lobby, has heard such a notice.
    const auto observed = [&](const std::function<bool(const rooms::Notice&)>& wanted) {
        // Stops at the first notice that fits and leaves later ones in the queue for the next
        // call. The one that fits is removed first, so that it cannot satisfy two waits.
        return Until([&] {
            observer->Poll(seen);
            for (; !seen.empty(); seen.pop_front()) {
                if (wanted(Decode(seen.front()))) {
                    seen.pop_front();
                    return true;
                }
            }
            return false;
        });
    };
    const auto counts = [](std::uint32_t rooms, std::uint32_t players) {
        return [=](const rooms::Notice& notice) {
            const auto* heard = std::get_if<rooms::Statistics>(&notice);
            return heard && *heard == rooms::Statistics{rooms, players};
        };
    };
    // The observer is the one player, in the lobby. Every wait for new counts below makes sure
    // that the server has carried out one step before the next begins.
    ASSERT_TRUE(observed(counts(0, 1)));

    // A watcher that does not read for a while, with a backlog that keeps its room lists waiting.
    QTcpSocket slow;
    slow.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
    slow.setReadBufferSize(4096);
    Upgrade(slow);
    slow.write(Frame(countingHello) + Frame(Encode(rooms::CreateRoom{{"Slow"}})));
    ASSERT_TRUE(observed(counts(1, 2)));
    // The slow peer is master of its own room, so these calls come back to it: 12 times 60,000
    // letters, 720,000 in all, which it does not read yet.
    for (int call = 0; call < 12; ++call) {
        slow.write(Frame(Encode(rooms::Call{.method = "Bulk",
                                            .target = rooms::Target::Master,
                                            .arguments = {std::string(30'000, 'x'), std::string(30'000, 'y')}})));
    }
    // The empty room disappears, and the first room list gets in line behind the calls.
    slow.write(Frame(Encode(rooms::LeaveRoom{})) + Frame(Encode(rooms::JoinLobby{})));
    ASSERT_TRUE(observed(counts(0, 2)));
    const auto other = dialer.Dial(server.Url(), rooms::Path);
    other->Send(Hello);
    other->Send(Encode(rooms::CreateRoom{{"Quiz"}}));
    ASSERT_TRUE(observed(counts(1, 3)));
    // A player is counted while in the lobby or in a room, so leaving takes the count from 3 to 2
    // and joining again brings it back.
    slow.write(Frame(Encode(rooms::LeaveLobby{})));
    ASSERT_TRUE(observed(counts(1, 2)));
    slow.write(Frame(Encode(rooms::JoinLobby{})));
    ASSERT_TRUE(observed(counts(1, 3)));

    // Zero lifts the limit, and the peer now reads all that has waited for it.
    slow.setReadBufferSize(0);
    QByteArray received;
    std::vector<rooms::Notice> heard;
    ASSERT_TRUE(Until([&] {
        received += slow.readAll();
        for (const ServerFrame& frame : TakeFrames(received)) {
            if (frame.opcode == 0x2)
                heard.push_back(Decode(frame.payload));
        }
        // The last list and its statistics close the sequence, so the wait ends when they are the
        // two newest notices.
        return heard.size() >= 2 && KindOf(heard.back()) == "Statistics" &&
               KindOf(heard[heard.size() - 2]) == "LobbyJoined";
    }));
    std::vector<std::string> kinds;
    std::ranges::transform(heard, std::back_inserter(kinds), KindOf);
    const auto called = std::ranges::find(kinds, "Called");
    // Were there no call at all, the search would return the end and this assertion would stop the
    // test before the iterator is moved on by 12.
    ASSERT_THAT(std::vector(kinds.begin(), called), ElementsAre("Welcome", "RoomEntered"));
    EXPECT_EQ(std::count(called, kinds.end(), "Called"), 12);
    // The peer joined the lobby twice and left it once, yet hears of a single list and of no
    // leaving: the first list never went out, so the notice of leaving went with it.
    EXPECT_THAT(std::vector(called + 12, kinds.end()), ElementsAre("RoomLeft", "LobbyJoined", "Statistics"));
    const auto& list = std::get<rooms::LobbyJoined>(heard[heard.size() - 2]);
    ASSERT_EQ(list.rooms.size(), std::size_t{1});
    // The one list that arrives is the later one, with the room created after the first had been
    // queued.
    EXPECT_EQ(list.rooms[0].name, "Quiz");
    EXPECT_EQ(std::get<rooms::Statistics>(heard.back()), (rooms::Statistics{1, 3}));
}

TEST_F(ServerSockets, AGameThatStopsPumpingLosesItsSeatAfterTheKeepAlive)
{
    Device& ann = Enter("Ann", "Quiz", true);
    Device& ben = devices.emplace_back(server.Url());
    // Set before connecting. Until stops pumping Ben below, and this short keep-alive is then all
    // that holds his seat.
    ben.client.settings.keepAliveInBackground = 1;
    ben.client.Connect();
    ASSERT_TRUE(Until([&] { return ben.client.JoinRoom("Quiz"); }));
    ben.stalled = true;
    // Ann's list was cleared when she entered, so the two events are Ben's coming and his going.
    ASSERT_TRUE(Until([&] { return ann.events.size() == 2; }));
    // A single pump by hand, as after a long hang, must be enough for the client to learn that it
    // was dropped.
    ben.client.Pump();
    EXPECT_EQ(ben.events.last(), "Disconnected Timeout");
}

TEST_F(ServerSockets, AClientGivesUpOnASilentServer)
{
    Device& ann = Enter("Ann", "Quiz", true);
    // Zero would stop every process of the group, the test runner too.
    ASSERT_GT(server.Id(), 0);
    // A stopped process keeps its connections open and merely falls silent, so the client has
    // nothing but its own timeout to go by.
    kill(static_cast<pid_t>(server.Id()), SIGSTOP);
    // An expectation and not an assertion, so that the server is set going again below even when
    // this fails.
    EXPECT_TRUE(Until([&] { return !ann.client.IsConnected(); }));
    kill(static_cast<pid_t>(server.Id()), SIGCONT);
    EXPECT_THAT(ann.events, ElementsAre("Left", "Disconnected Timeout"));
}

TEST_F(ServerSockets, StoppingTellsTheClientsAndFreesThePort)
{
    Device& ann = Enter("Ann", "Quiz", true);
    QTcpSocket halfRequest;
    halfRequest.connectToHost(server.Url().host(), server.Url().port());
    // A request that is never finished, still open when the server is told to stop. It must not
    // hold up the shutdown.
    halfRequest.write("GET /");
    ASSERT_TRUE(halfRequest.waitForBytesWritten());

    EXPECT_EQ(server.Stop(), 0);
    ASSERT_TRUE(Until([&] { return !ann.client.IsConnected(); }));
    EXPECT_THAT(ann.events, ElementsAre("Left", "Disconnected ServerShutdown"));

    // Takes the very port that was in use a moment ago, so that Ann's client can connect again
    // with the address it already has.
    const ServerProcess again({.port = server.Url().port()});
    ann.client.Connect();
    EXPECT_TRUE(Until([&] { return ann.client.IsConnected(); }));
}

} // namespace
} // namespace skyvale
