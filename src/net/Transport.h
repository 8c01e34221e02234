#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace skyvale::net {

enum class DisconnectCause {
    ByRequest,
    Unreachable,
    ConnectionLost,
    Timeout,
    ServerShutdown,
    /// The server would not have this client, or dropped it for breaking a limit.
    Refused,
    ClosedByMaster,
    BadMessage,
};

QString ToString(DisconnectCause cause);

struct LinkEnd {
    DisconnectCause cause = DisconnectCause::ConnectionLost;
    /// For the log, not for the player.
    QString reason;

    /// What a close code of the server means to a client.
    static LinkEnd FromServer(int closeCode, const QString& reason);
};

/// An ordered, reliable flow of whole messages to and from one service. A link never calls back: its owner polls it.
/// Destroying it closes it, after what was sent before.
class Link {
public:
    virtual ~Link() = default;

    /// Messages sent while the link is still opening wait for it; those sent after its end are lost.
    virtual void Send(std::string message) = 0;
    /// Appends what has arrived to `inbox`. Once the link has ended, says why.
    virtual std::optional<LinkEnd> Poll(std::deque<std::string>& inbox) = 0;
    /// The link ends itself when it has not been polled for this much real time.
    virtual void SetKeepAliveInBackground(std::chrono::milliseconds) {}
};

/// Opens links. The game uses a `WebSocketDialer`; tests may put the server in memory instead.
class Dialer {
public:
    virtual ~Dialer() = default;

    /// Always gives a link: a failure to reach `server` (an http, https, ws or wss address) shows as the link's end.
    virtual std::unique_ptr<Link> Dial(const QUrl& server, std::string_view servicePath) = 0;
};

} // namespace skyvale::net
