/*
 * Joins clients to the server's services within one process, without sockets. A link's `Send`
 * queues a message on its wire and `Deliver` hands it to the session at once, while answers gather
 * in `toClient` until the client polls. After each message `Settle` ends the sessions of closed
 * wires and flushes the services. Link and server share a wire, and the dialer holds only weak
 * references to it, for cutting and freezing.
 */
#include "support/MemoryNetwork.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace skyvale {

using net::DisconnectCause;
using net::LinkEnd;

struct MemoryNetwork::Server {
    server::ServiceSettings settings;
    // Empty while the server is stopped.
    std::optional<server::Services> services;
    std::vector<std::shared_ptr<Wire>> wires;

    /// What the real server does between two messages: it ends the sessions of closed links and flushes.
    void Settle();
};

/// Both ends of one link.
class MemoryNetwork::Wire final : public server::Peer {
public:
    void Send(server::Message message) override
    {
        // Nothing is added after the end, but what was queued before it can still be polled.
        if (!end)
            toClient.push_back(*message);
    }
    void SendPerishable(server::Message message) override { Send(std::move(message)); }
    void Charge(int) override {}
    void Drop(server::CloseCode code, std::string_view reason) override
    {
        End(LinkEnd::FromServer(static_cast<int>(code), QString::fromUtf8(reason)));
    }

    void End(LinkEnd why)
    {
        // The first reason stands: a client that hangs up after being dropped doesn't overwrite
        // the server's reason.
        if (!end)
            end = std::move(why);
    }

    void Deliver(Server& server)
    {
        // A frozen wire keeps its messages, and even the client's hanging up, until it is thawed.
        if (frozen)
            return;
        for (const std::string& message : std::exchange(toServer, {})) {
            // An earlier message of the batch may have ended the link, and `Settle` has then taken
            // the session away. The rest of the batch is discarded.
            if (!end)
                session->Receive(message);
            server.Settle();
        }
        // Checked after the messages, so that what the client sent before hanging up still
        // arrives.
        if (abandoned)
            End({DisconnectCause::ByRequest});
        server.Settle();
    }

    std::string path;
    std::unique_ptr<server::Session> session;
    std::vector<std::string> toServer;
    std::vector<std::string> toClient;
    std::optional<LinkEnd> end;
    bool frozen = false;
    bool abandoned = false;
};

void MemoryNetwork::Server::Settle()
{
    for (const auto& wire : wires) {
        if (wire->end)
            wire->session.reset();
    }
    // A wire leaves the server's list with its session; the client's link may keep it alive to
    // read the end.
    std::erase_if(wires, [](const auto& wire) { return !wire->session; });
    if (services)
        services->Flush();
}

MemoryNetwork::MemoryNetwork(server::ServiceSettings settings) : server_(std::make_shared<Server>())
{
    server_->settings = std::move(settings);
    StartServer();
}

MemoryNetwork::~MemoryNetwork()
{
    StopServer();
}

void MemoryNetwork::StopServer()
{
    for (const auto& wire : server_->wires)
        wire->Drop(server::CloseCode::Shutdown, "The server is stopping");
    // The sessions go first, while the services that opened them still exist.
    server_->Settle();
    server_->services.reset();
}

void MemoryNetwork::StartServer()
{
    // Does nothing while the server runs. After a stop the services are built anew from the same
    // settings.
    if (!server_->services)
        server_->services.emplace(server_->settings);
}

std::unique_ptr<net::Link> MemoryDialer::Dial(const QUrl&, std::string_view servicePath)
{
    struct MemoryLink final : net::Link {
        std::shared_ptr<MemoryNetwork::Server> server;
        std::shared_ptr<MemoryNetwork::Wire> wire = std::make_shared<MemoryNetwork::Wire>();

        ~MemoryLink() override
        {
            wire->abandoned = true;
            // Delivers the hang-up right away, so the session ends together with the link unless
            // the wire is frozen.
            wire->Deliver(*server);
        }

        void Send(std::string message) override
        {
            wire->toServer.push_back(std::move(message));
            wire->Deliver(*server);
        }

        std::optional<LinkEnd> Poll(std::deque<std::string>& inbox) override
        {
            // The client sees neither messages nor an end, just as on a connection gone silent.
            if (wire->frozen)
                return std::nullopt;
            // Messages queued before the end are handed over in the same call that reports it.
            std::ranges::move(wire->toClient, std::back_inserter(inbox));
            wire->toClient.clear();
            return wire->end;
        }
    };

    auto link = std::make_unique<MemoryLink>();
    link->server = server_;
    link->wire->path = servicePath;
    // A failed dial still returns a link, one that has no session and reports the failure when it
    // is polled.
    server::Service* service = reachable && server_->services ? server_->services->Find(servicePath) : nullptr;
    if (service) {
        link->wire->session = service->Open(*link->wire);
        server_->wires.push_back(link->wire);
        wires_.push_back(link->wire);
    } else {
        link->wire->End({DisconnectCause::Unreachable, "No server"});
    }
    return link;
}

void MemoryDialer::Cut(std::string_view servicePath)
{
    for (const auto& wire : Wires(servicePath)) {
        // Answers held back by a freeze never reached the client, so they are lost with the link.
        // A wire that wasn't frozen keeps its answers for the next poll.
        if (std::exchange(wire->frozen, false))
            wire->toClient.clear();
        wire->End({DisconnectCause::ConnectionLost, "The link was cut"});
    }
    server_->Settle();
}

void MemoryDialer::Freeze(std::string_view servicePath)
{
    for (const auto& wire : Wires(servicePath))
        wire->frozen = true;
}

void MemoryDialer::Thaw(std::string_view servicePath)
{
    for (const auto& wire : Wires(servicePath)) {
        // Cleared first, since `Deliver` returns early on a frozen wire.
        wire->frozen = false;
        wire->Deliver(*server_);
    }
}

std::vector<std::shared_ptr<MemoryNetwork::Wire>> MemoryDialer::Wires(std::string_view servicePath) const
{
    std::vector<std::shared_ptr<MemoryNetwork::Wire>> found;
    for (const auto& weak : wires_) {
        // Wires that nobody holds any more are skipped, and an empty path selects those of every
        // service.
        if (const auto wire = weak.lock(); wire && (servicePath.empty() || wire->path == servicePath))
            found.push_back(wire);
    }
    return found;
}

} // namespace skyvale
