#pragma once

#include "server/services/Service.h"
#include "server/sockets/PingWheel.h"
#include "server/sockets/Socket.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

namespace skyvale::server {

/// Every WebSocket connection, and the rules that go by real time: a peer must show signs of life, stay within its
/// rate and keep up with what it is sent. It must outlive the connections, which the I/O context owns.
class SocketPeers {
public:
    static constexpr std::chrono::milliseconds BeatTime{500};
    /// A handler of the beat reaches this many peers at most, a tenth of a millisecond or so.
    static constexpr std::size_t BeatSlice = 1024;

    /// Answers the upgrade request and opens a session of the service.
    void Adopt(Socket socket, const HttpRequest& upgrade, Service& service);
    /// Once per `BeatTime`, a slice at a time: beats the next `BeatSlice` peers, and says whether some are left for a
    /// call that should come once the loop has served whatever else waits. Time is counted in beats, so a server that
    /// stood still blames nobody for it.
    bool Beat();
    /// Pings those who have been quiet for long enough, a turn's worth at most, and says when to look again: nothing
    /// when more are due already, once the loop has served whatever else waits.
    std::optional<std::chrono::steady_clock::time_point> PingQuiet();
    void DropAll(CloseCode code, std::string_view reason);
    bool IsEmpty() const { return peers_.empty(); }

private:
    class SocketPeer;
    using Clock = std::chrono::steady_clock;

    /// Once a peer is gone, the last takes its seat, unless the beat under way would then miss it.
    void Leave(SocketPeer& peer);
    void Seat(SocketPeer* peer, std::size_t seat);

    /// Those that the beat under way has reached come first.
    std::vector<SocketPeer*> peers_;
    std::size_t beaten_ = 0;
    /// Every open peer, until it is dropped.
    PingWheel wheel_{Clock::now()};
    /// Requests handed to the services since the quiet peers were last looked at.
    int handedOver_ = 0;
};

} // namespace skyvale::server
