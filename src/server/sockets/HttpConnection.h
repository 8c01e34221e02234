#pragma once

#include "server/content/Site.h"
#include "server/services/Services.h"
#include "server/sockets/Socket.h"
#include "server/sockets/SocketPeers.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/thread_pool.hpp>

namespace skyvale::server {

/// Where the requests of an HTTP connection go.
struct HttpRoutes {
    const Site& site;
    /// The site runs here, so that no room ever waits for the disk.
    asio::thread_pool& workers;
    const Services& services;
    SocketPeers& peers;
};

/// Answers requests until the client goes, stalls or upgrades to a service's WebSocket. A broken connection ends it
/// with an exception.
asio::awaitable<void> ServeHttp(Socket socket, HttpRoutes routes);

} // namespace skyvale::server
