#pragma once

#include "server/services/Service.h"
#include "server/sockets/Socket.h"

#include <chrono>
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
    void DropAll(CloseCode code, std::string_view reason);
    bool IsEmpty() const { return peers_.empty(); }

private:
    class SocketPeer;
    std::unordered_set<SocketPeer*> peers_;
};

} // namespace skyvale::server
