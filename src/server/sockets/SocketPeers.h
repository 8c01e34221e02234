#pragma once

#include "server/services/Service.h"
#include "server/sockets/Socket.h"

#include <chrono>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace skyvale::server {

/// Every WebSocket connection, and the rules that go by real time: a peer must show signs of life, stay within its
/// rate and keep up with what it is sent. It must outlive the connections, which the I/O context owns.
class SocketPeers {
public:
    static constexpr std::chrono::milliseconds BeatTime{500};
    /// How finely the times of quiet peers' pings are told apart while messages flow: so finely that thousands of
    /// listeners never get their pings in a burst that holds up the rooms' messages. One timer serves them all, and it
    /// wakes at most once a tick, however many are due.
    static constexpr std::chrono::milliseconds PingTick{2};
    /// The same while no request comes in, when the pings of a tenth of a second hold up nobody and cost less together
    /// than apart. The first requests after such a rest may wait behind them, about a millisecond for 8,000 peers.
    static constexpr std::chrono::milliseconds QuietPingTick{100};

    /// Answers the upgrade request and opens a session of the service.
    void Adopt(Socket socket, const HttpRequest& upgrade, Service& service);
    /// Once per `BeatTime`. Time is counted in beats, so a server that stood still blames nobody for it.
    void Beat();
    /// Pings those who have been quiet for long enough, and says when to look again.
    std::chrono::steady_clock::time_point PingQuiet();
    void DropAll(CloseCode code, std::string_view reason);
    bool IsEmpty() const { return peers_.empty(); }

private:
    class SocketPeer;
    using Clock = std::chrono::steady_clock;

    /// Rounded up, so that nobody is looked at before its time.
    std::int64_t TickOf(Clock::time_point when) const;
    void LookAgainAt(SocketPeer& peer, Clock::time_point when);
    void Forget(SocketPeer& peer);

    std::unordered_set<SocketPeer*> peers_;
    /// A ring of ticks. Every open peer waits in the slot of the tick at which it is looked at next, which is never
    /// more than a ping's interval away.
    std::vector<std::vector<SocketPeer*>> wheel_;
    std::vector<SocketPeer*> lookingAt_;
    /// Requests handed to the services since the quiet peers were last looked at.
    int handedOver_ = 0;
    /// The last tick that was looked at, counted from `start_`.
    std::int64_t tick_ = 0;
    Clock::time_point start_ = Clock::now();
};

} // namespace skyvale::server
