#pragma once

#include "net/Connection.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace skyvale::net {

enum class ChatState { Disconnected, Connecting, Connected };

QString ToString(ChatState state);

namespace ChatStatus {
inline constexpr int Offline = 0;
inline constexpr int Online = 2;
} // namespace ChatStatus

/// Hears a `ChatClient`, always from inside its pump.
class ChatListener {
public:
    virtual ~ChatListener() = default;

    /// Why a request was turned down.
    virtual void DebugReturn(const QString& /*message*/) {}
    /// After a lost connection, a failed attempt and `Disconnect` alike.
    virtual void OnDisconnected() {}
    virtual void OnConnected() {}
    virtual void OnChatStateChange(ChatState /*state*/) {}
    /// The lines of one channel that arrived together, this user's own included.
    virtual void OnGetMessages(const QString& /*channel*/, const QStringList& /*senders*/,
                               const QStringList& /*messages*/)
    {}
    /// Our server carries channel lines only, so it never causes this.
    virtual void OnPrivateMessage(const QString& /*sender*/, const QString& /*message*/) {}
    virtual void OnSubscribed(const QString& /*channel*/, bool /*accepted*/) {}
    virtual void OnUnsubscribed(const QString& /*channel*/) {}
    /// Someone who shares a channel with this user changed status, or went offline by losing the connection.
    virtual void OnStatusUpdate(const QString& /*user*/, int /*status*/, bool /*gotMessage*/,
                                const QString& /*message*/)
    {}
    /// Someone else came to a channel of this user.
    virtual void OnUserSubscribed(const QString& /*channel*/, const QString& /*user*/) {}
    virtual void OnUserUnsubscribed(const QString& /*channel*/, const QString& /*user*/) {}
};

/// A connection to the text chat service. A request that cannot be sent returns false. Destroying the client ends its
/// connection without a callback; a callback must not do that.
class ChatClient {
public:
    ChatClient(Dialer& dialer, QUrl server, ChatListener& listener);
    ChatClient(const ChatClient&) = delete;

    /// Once per frame.
    void Pump();

    /// Users meet only those with the same application identifier and version. The server refuses an empty identifier,
    /// an empty user and a user who is connected already. False unless the client is disconnected.
    bool Connect(const QString& appId, const QString& appVersion, const QString& userId);
    void Disconnect();

    /// These three need the connection confirmed. Only a subscriber's lines reach a channel.
    bool Subscribe(const QStringList& channels);
    bool Unsubscribe(const QStringList& channels);
    /// A line is cut to 2048 bytes of UTF-8.
    bool Publish(const QString& channel, const QString& message);
    /// Also while connecting.
    bool SetOnlineStatus(int status, const QString& message = {});

    ChatState State() const { return state_; }
    bool IsConnected() const { return state_ == ChatState::Connected; }

private:
    struct Notices;

    bool Send(const char* what, bool allowed, std::optional<std::string> request);
    void AnnounceDisconnected();

    Connection connection_;
    ChatListener& listener_;
    ChatState state_ = ChatState::Disconnected;
    /// Callbacks that a request caused without the server, held for the next pump.
    std::deque<std::function<void()>> deferred_;
};

} // namespace skyvale::net
