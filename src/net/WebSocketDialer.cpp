/*
 * Adapts Qt's signal-driven web socket to a link that its owner polls. Signal handlers collect
 * incoming messages in `arrived_` and record why the link ended in `end_`; `Poll` hands both over.
 * Messages sent before the connection opens wait in `unsent_`, and `OnOpened` sends them in order.
 * A repeating timer adds up how long the server has been silent and how long nobody has polled,
 * and ends the link when either lasts too long. Every handler uses `beat_` as its context object,
 * so they run in its thread and can be cut off together.
 */
#include "net/WebSocketDialer.h"

#include "net/protocol/Common.h"

#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace skyvale::net {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds Beat = 500ms;
constexpr std::chrono::milliseconds PingAfter = 2s;

class WebSocketLink final : public Link {
public:
    explicit WebSocketLink(const QUrl& url)
    {
        socket_.setMaxAllowedIncomingMessageSize(protocol::MaxNoticeBytes);
        socket_.setMaxAllowedIncomingFrameSize(protocol::MaxNoticeBytes);
        QObject::connect(&socket_, &QWebSocket::connected, &beat_, [this] { OnOpened(); });
        QObject::connect(&socket_, &QWebSocket::stateChanged, &beat_, [this](QAbstractSocket::SocketState state) {
            // Qt knows the error only after it has announced the state.
            if (state == QAbstractSocket::UnconnectedState)
                QTimer::singleShot(0, &beat_, [this] { OnClosed(); });
        });
        QObject::connect(&socket_, &QWebSocket::pong, &beat_, [this] { silence_ = {}; });
        QObject::connect(&socket_, &QWebSocket::binaryMessageReceived, &beat_, [this](const QByteArray& message) {
            silence_ = {};
            if (!end_)
                arrived_.push_back(message.toStdString());
        });
        QObject::connect(&beat_, &QTimer::timeout, &beat_, [this] { OnBeat(); });
        beat_.start(Beat);
        // `ServiceUrl` returns an empty address for a scheme it does not know, which fails this
        // test. The constructor then sets the end itself, so the first `Poll` reports it and
        // `Dial` needs no error path of its own.
        if (url.isValid() && !url.host().isEmpty())
            socket_.open(url);
        else
            end_ = LinkEnd{DisconnectCause::Unreachable, "The server's address is not a web address"};
    }

    ~WebSocketLink() override
    {
        // Closing changes the socket's state, so the handlers are cut off first; otherwise they
        // could run on a link that is being destroyed.
        socket_.disconnect(&beat_);
        if (opened_ && !end_) {
            socket_.close();
            // The socket is destroyed right after this, so the closing frame is pushed out now
            // instead of waiting for the event loop.
            socket_.flush();
        }
    }

    void Send(std::string message) override
    {
        if (end_)
            return;
        if (!opened_) {
            unsent_.push_back(std::move(message));
            return;
        }
        socket_.sendBinaryMessage(QByteArray::fromStdString(message));
        socket_.flush();
    }

    std::optional<LinkEnd> Poll(std::deque<std::string>& inbox) override
    {
        unpolled_ = {};
        // Messages go out before the end is returned, so what arrived before the link ended still
        // reaches the caller. `end_` is kept, and later polls return it again.
        std::ranges::move(arrived_, std::back_inserter(inbox));
        arrived_.clear();
        return end_;
    }

    void SetKeepAliveInBackground(std::chrono::milliseconds time) override { keepAlive_ = time; }

private:
    void OnOpened()
    {
        // This must precede the loop below, or `Send` would put each message back into `unsent_`.
        opened_ = true;
        silence_ = {};
        for (std::string& message : std::exchange(unsent_, {}))
            Send(std::move(message));
    }

    void OnClosed()
    {
        const QString reason = socket_.closeReason().isEmpty() ? socket_.errorString() : socket_.closeReason();
        // Before the link has opened there is no close code from the server to interpret, so the
        // cause is simply that it was unreachable.
        End(opened_ ? LinkEnd::FromServer(socket_.closeCode(), reason) : LinkEnd{DisconnectCause::Unreachable, reason});
    }

    /// Counting beats instead of reading a clock means that a long frame of our own is never taken for silence.
    void OnBeat()
    {
        // Silence also counts while connecting, so the limit bounds the opening too: 9 s are 18
        // beats of 500 ms. An incoming message or a pong sets it back to zero.
        silence_ += Beat;
        unpolled_ += Beat;
        sincePing_ += Beat;
        if (silence_ >= protocol::SilenceLimit)
            End({opened_ ? DisconnectCause::Timeout : DisconnectCause::Unreachable, "The server does not answer"});
        else if (unpolled_ > keepAlive_)
            End({DisconnectCause::Timeout, "The game stood still for too long"});
        // A link that only listens must still show the server that it is there.
        else if (opened_ && sincePing_ >= PingAfter) {
            sincePing_ = {};
            socket_.ping();
        }
    }

    void End(LinkEnd end)
    {
        // The first cause wins. `abort` below changes the socket's state and so leads to
        // `OnClosed`, which would otherwise replace the real cause; that is why `end_` is set
        // before the abort.
        if (end_)
            return;
        end_ = std::move(end);
        beat_.stop();
        socket_.abort();
    }

    QWebSocket socket_;
    QTimer beat_;
    bool opened_ = false;
    std::vector<std::string> unsent_;
    std::vector<std::string> arrived_;
    std::optional<LinkEnd> end_;
    std::chrono::milliseconds silence_{};
    std::chrono::milliseconds sincePing_{};
    std::chrono::milliseconds unpolled_{};
    std::chrono::milliseconds keepAlive_ = 60s;
};

} // namespace

std::unique_ptr<Link> WebSocketDialer::Dial(const QUrl& server, std::string_view servicePath)
{
    return std::make_unique<WebSocketLink>(ServiceUrl(server, servicePath));
}

QUrl WebSocketDialer::ServiceUrl(QUrl server, std::string_view servicePath)
{
    if (server.scheme() == "http" || server.scheme() == "ws")
        server.setScheme("ws");
    else if (server.scheme() == "https" || server.scheme() == "wss")
        server.setScheme("wss");
    else
        return {};
    QString path = server.path();
    // The service path brings its own leading slash: "/game/" and "/ws/chat" give "/game/ws/chat",
    // not a double slash.
    while (path.endsWith('/'))
        path.chop(1);
    server.setPath(path + QString::fromUtf8(servicePath));
    return server;
}

} // namespace skyvale::net
