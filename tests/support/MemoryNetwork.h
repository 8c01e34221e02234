#pragma once

#include "net/Transport.h"
#include "server/services/Services.h"

#include <memory>
#include <string_view>
#include <vector>

namespace skyvale {

/// The server's services without sockets or real time. The server handles a message inside the send, and its answers
/// wait for each client's next pump, so a test runs the same way every time. Nothing times out and no rate is limited.
/// Networks, dialers and clients may be destroyed in any order.
class MemoryNetwork {
public:
    explicit MemoryNetwork(server::ServiceSettings settings = {});
    MemoryNetwork(const MemoryNetwork&) = delete;
    ~MemoryNetwork();

    /// Ends every link with `ServerShutdown`. New ones are `Unreachable` until the server starts again, empty.
    void StopServer();
    void StartServer();

private:
    friend class MemoryDialer;
    struct Server;
    class Wire;

    std::shared_ptr<Server> server_;
};

/// One device's way into a `MemoryNetwork`, and the place to give that device trouble. Where a service path is taken,
/// none means all of the device's links.
class MemoryDialer final : public net::Dialer {
public:
    explicit MemoryDialer(MemoryNetwork& network) : server_(network.server_) {}

    /// The address is not looked at.
    std::unique_ptr<net::Link> Dial(const QUrl& server, std::string_view servicePath) override;

    /// Both ends learn at once that the link is gone; what a frozen link held is lost.
    void Cut(std::string_view servicePath = {});
    /// Holds all traffic both ways, with neither end noticing, until `Thaw` delivers it or `Cut` gives up.
    void Freeze(std::string_view servicePath = {});
    void Thaw(std::string_view servicePath = {});

    /// While false, new links end as `Unreachable`.
    bool reachable = true;

private:
    std::vector<std::shared_ptr<MemoryNetwork::Wire>> Wires(std::string_view servicePath) const;

    std::shared_ptr<MemoryNetwork::Server> server_;
    std::vector<std::weak_ptr<MemoryNetwork::Wire>> wires_;
};

} // namespace skyvale
