#pragma once

#include "net/Transport.h"

namespace skyvale::net {

/// Links over WebSockets, with TLS for an https or wss address. They need Qt's event loop to turn, and they watch by
/// real time that the server is still there, however fast the game runs.
class WebSocketDialer final : public Dialer {
public:
    std::unique_ptr<Link> Dial(const QUrl& server, std::string_view servicePath) override;

    /// The service lies below the server's own path, so a proxy may mount the server anywhere.
    static QUrl ServiceUrl(QUrl server, std::string_view servicePath);
};

} // namespace skyvale::net
