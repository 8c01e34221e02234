#pragma once

#include "net/Transport.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace skyvale::net {

/// What the clients of all services share: one link at a time, read once per frame. The handlers may close and reopen
/// the connection; nothing of the old link is delivered after that.
class Connection {
public:
    Connection(Dialer& dialer, QUrl server, std::string_view servicePath);

    void Open();
    /// Silent: the pump reports only ends that the client did not ask for.
    void Close();
    bool IsOpen() const { return link_ != nullptr; }

    /// Takes what `protocol::Encode` gives. False when that is nothing or the connection is not open.
    bool Send(std::optional<std::string> message);
    void SetKeepAliveInBackground(std::chrono::milliseconds time);

    /// Hands over the messages that had arrived when it was called, then the link's end if there is one. A message
    /// for which `read` returns false ends the connection.
    void Pump(const std::function<bool(std::string_view)>& read, const std::function<void(const LinkEnd&)>& ended);
    /// Called from `read`, leaves the remaining messages for the next pump.
    void Pause() { paused_ = true; }

private:
    Dialer& dialer_;
    QUrl server_;
    std::string servicePath_;
    std::unique_ptr<Link> link_;
    std::deque<std::string> inbox_;
    std::optional<LinkEnd> end_;
    bool paused_ = false;
};

/// Runs a listener's callback and logs what it throws, so that one listener's fault costs nobody else a message.
void RunCallback(const std::function<void()>& callback);

} // namespace skyvale::net
