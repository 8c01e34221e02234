#include "server/sockets/SocketPeers.h"
#include "support/PeersMidUpgrade.h"
#include "support/Testing.h"

#include <QDir>

namespace skyvale::server {
namespace {

qsizetype OpenFiles()
{
    return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

TEST(SocketPeers, EachBeatReachesEveryPeerOnceHoweverManyLeaveBetweenItsSlices)
{
    // Each has a socket of its own that leads nowhere, which the beat closes as it lets the peer go after its fifth: a
    // peer that a beat missed would still be open after that, and one it reached twice would be gone before.
    constexpr std::size_t Peers = 3 * SocketPeers::BeatSlice + 100;
    constexpr int BeatsBeforeLettingGo = 5;
    const HttpRequest upgrade = PeersMidUpgrade::Upgrade();
    PeersMidUpgrade service;
    SocketPeers peers;
    asio::io_context io;
    // The loop opens files of its own with its first socket.
    Socket(io).open(asio::ip::tcp::v4());
    const qsizetype before = OpenFiles();
    for (std::size_t peer = 0; peer < Peers; ++peer) {
        Socket socket(io);
        socket.open(asio::ip::tcp::v4());
        peers.Adopt(std::move(socket), upgrade, service);
    }
    ASSERT_EQ(OpenFiles() - before, qsizetype(Peers));
    // The loop ends the upgrades one by one, in the order they began, and each peer goes with its own.
    qsizetype left = 0;
    const auto oneLeaves = [&] {
        for (const qsizetype open = OpenFiles(); OpenFiles() == open;)
            ASSERT_EQ(io.run_one(), 1U);
        ++left;
    };
    for (int beat = 1; beat < BeatsBeforeLettingGo; ++beat) {
        while (peers.Beat())
            oneLeaves();
        oneLeaves();
    }
    EXPECT_EQ(OpenFiles() - before, qsizetype(Peers) - left);
    while (peers.Beat()) {
    }
    EXPECT_EQ(OpenFiles() - before, 0);
}

} // namespace
} // namespace skyvale::server
