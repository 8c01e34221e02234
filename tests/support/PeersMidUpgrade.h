#pragma once

#include "net/protocol/Rooms.h"
#include "server/services/Service.h"
#include "server/sockets/Socket.h"

#include <memory>
#include <string>

namespace skyvale {

/// What a server's peers need to be adopted in a process of one's own: a service, which opens no session since no peer
/// of such a test gets that far, and an upgrade request. Its answer can never be written, so each peer stays in the
/// middle of its upgrade for as long as the loop does not run, however many there are.
class PeersMidUpgrade final : public server::Service {
public:
    std::unique_ptr<server::Session> Open(server::Peer&) override { return nullptr; }

    static server::HttpRequest Upgrade()
    {
        namespace http = server::http;
        server::HttpRequest upgrade(http::verb::get, std::string(net::protocol::rooms::Path), 11);
        upgrade.set(http::field::host, "test");
        upgrade.set(http::field::upgrade, "websocket");
        upgrade.set(http::field::connection, "upgrade");
        upgrade.set(http::field::sec_websocket_key, "AAAAAAAAAAAAAAAAAAAAAA==");
        upgrade.set(http::field::sec_websocket_version, "13");
        return upgrade;
    }
};

} // namespace skyvale
