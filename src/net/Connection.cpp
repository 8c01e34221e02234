/*
 * Owns the link to one service and passes its messages on, one at a time, from Pump. Messages wait
 * in a queue that outlasts a pause, and the end of the link is reported only once that queue is
 * empty. Close drops the link, the queue and a pending end together, so nothing from an old link
 * reaches a new one.
 */
#include "net/Connection.h"

#include "engine/core/Log.h"

#include <exception>
#include <utility>

namespace skyvale::net {

Connection::Connection(Dialer& dialer, QUrl server, std::string_view servicePath)
    : dialer_(dialer), server_(std::move(server)), servicePath_(servicePath)
{}

void Connection::Open()
{
    Close();
    link_ = dialer_.Dial(server_, servicePath_);
}

void Connection::Close()
{
    link_.reset();
    inbox_.clear();
    end_.reset();
}

bool Connection::Send(std::optional<std::string> message)
{
    if (!link_ || !message)
        return false;
    link_->Send(std::move(*message));
    return true;
}

void Connection::SetKeepAliveInBackground(std::chrono::milliseconds time)
{
    if (link_)
        link_->SetKeepAliveInBackground(time);
}

void Connection::Pump(const std::function<bool(std::string_view)>& read,
                      const std::function<void(const LinkEnd&)>& ended)
{
    if (!link_)
        return;
    end_ = link_->Poll(inbox_);
    for (paused_ = false; !paused_ && !inbox_.empty();) {
        // Moved out and removed before the call, because `read` may close the connection and so
        // clear the queue.
        const std::string message = std::move(inbox_.front());
        inbox_.pop_front();
        if (!read(message)) {
            // Emptying the queue stops the loop and lets the end be reported in this same pump.
            inbox_.clear();
            end_ = LinkEnd{DisconnectCause::BadMessage, "The server sent an unreadable message"};
        }
    }
    // After a pause with messages left, the end waits for a later pump.
    if (!end_ || !inbox_.empty())
        return;
    // Copied because Close resets the member. Closing comes before the handler, which may open a
    // new link that a later Close would destroy.
    const LinkEnd end = *end_;
    Close();
    Log::Warning("The connection to ", servicePath_.c_str(), " ended: ", ToString(end.cause), " (", end.reason, ")");
    ended(end);
}

void RunCallback(const std::function<void()>& callback)
{
    try {
        callback();
    } catch (const std::exception& fault) {
        Log::Error("A network callback failed: ", fault.what());
    }
}

} // namespace skyvale::net
