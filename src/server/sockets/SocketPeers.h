#pragma once

#include "server/services/Service.h"
#include "server/sockets/PingWheel.h"
#include "server/sockets/Socket.h"

#include <chrono>
#include <optional>
#include <unordered_set>

namespace skyvale::server {

/// Every WebSocket connection, and the rules that go by real time: a peer must show signs of life, stay within its
/// rate and keep up with what it is sent. It must outlive the connections, which the I/O context owns.
class SocketPeers {
public:
    static constexpr std::chrono::milliseconds BeatTime{500};

    /// Answers the upgrade request and opens a session of the service.
    void Adopt(Socket socket, const HttpRequest& upgrade, Service& service);
    /// Once per `BeatTime`. Time is counted in beats, so a server that stood still blames nobody for it.
    void Beat();
    /// Pings those who have been quiet for long enough, a turn's worth at most, and says when to look again: nothing
    /// when more are due already, once the loop has served whatever else waits.
    std::optional<std::chrono::steady_clock::time_point> PingQuiet();
    void DropAll(CloseCode code, std::string_view reason);
    bool IsEmpty() const { return peers_.empty(); }

private:
    class SocketPeer;
    using Clock = std::chrono::steady_clock;

    std::unordered_set<SocketPeer*> peers_;
    /// Every open peer, until it is dropped.
    PingWheel wheel_{Clock::now()};
    /// Requests handed to the services since the quiet peers were last looked at.
    int handedOver_ = 0;
};

} // namespace skyvale::server
