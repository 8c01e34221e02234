/*
 * Encodes chat requests onto one Connection and turns the server's notices into ChatListener
 * callbacks. Requests never call the listener themselves: what they cause locally is queued in
 * deferred_, and Pump runs that queue before it reads from the connection. The state goes to
 * Connecting in Connect, to Connected on the server's welcome, and back to Disconnected on request
 * or when the link ends. Callbacks run through RunCallback, so one that throws a standard
 * exception does not stop the rest.
 */
#include "net/ChatClient.h"

#include "engine/core/Log.h"
#include "net/protocol/Chat.h"
#include "net/protocol/Wire.h"

#include <utility>

namespace skyvale::net {
namespace {

namespace wire = protocol::chat;

std::optional<std::string> Encode(const wire::Request& request)
{
    return protocol::Encode<wire::Request>(request);
}

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

QString ToString(ChatState state)
{
    switch (state) {
    case ChatState::Disconnected: return "Disconnected";
    case ChatState::Connecting: return "Connecting";
    case ChatState::Connected: return "Connected";
    }
    return {};
}

/// Turns the notices of one pump into callbacks, gathering each run of lines of one channel into a batch.
struct ChatClient::Notices {
    ChatClient& client;
    std::string channel;
    QStringList senders;
    QStringList lines;

    template <class... Parameters>
    void Tell(void (ChatListener::*callback)(Parameters...), const auto&... arguments)
    {
        // Lines that arrived before this notice are delivered before it, which keeps the server's
        // order even though lines are held back for batching.
        DeliverBatch();
        RunCallback([&] { (client.listener_.*callback)(arguments...); });
    }

    void DeliverBatch()
    {
        if (lines.isEmpty())
            return;
        RunCallback([this] { client.listener_.OnGetMessages(Text(channel), senders, lines); });
        // RunCallback absorbs a standard exception, so the batch is emptied after a failed
        // delivery too and its lines are not delivered twice.
        senders.clear();
        lines.clear();
    }

    void operator()(const wire::Welcome&)
    {
        // Set before the callbacks, so that a listener can subscribe from within them: Subscribe
        // is refused until the state is Connected.
        client.state_ = ChatState::Connected;
        Tell(&ChatListener::OnChatStateChange, ChatState::Connected);
        Tell(&ChatListener::OnConnected);
    }

    void operator()(const wire::Subscribed& done)
    {
        Tell(&ChatListener::OnSubscribed, Text(done.channel), done.accepted);
    }

    void operator()(const wire::Unsubscribed& done) { Tell(&ChatListener::OnUnsubscribed, Text(done.channel)); }

    void operator()(const wire::Published& published)
    {
        // The old channel name must survive until its batch is out, so it is replaced only
        // afterwards. Lines for channels a, a, b, a make three batches: two lines of a, one of b,
        // one of a.
        if (published.channel != channel)
            DeliverBatch();
        channel = published.channel;
        senders << Text(published.sender);
        lines << Text(published.line);
    }

    void operator()(const wire::Presence& presence)
    {
        Tell(presence.subscribed ? &ChatListener::OnUserSubscribed : &ChatListener::OnUserUnsubscribed,
             Text(presence.channel), Text(presence.user));
    }

    void operator()(const wire::StatusChanged& changed)
    {
        const QString message = Text(changed.status.message);
        Tell(&ChatListener::OnStatusUpdate, Text(changed.user), changed.status.status, !message.isEmpty(), message);
    }
};

ChatClient::ChatClient(Dialer& dialer, QUrl server, ChatListener& listener)
    : connection_(dialer, std::move(server), wire::Path), listener_(listener)
{}

void ChatClient::Pump()
{
    // Takes the whole queue out first. A callback that makes a refused request appends to the
    // emptied member, not to the queue being walked, and that entry waits for the next pump.
    for (const auto& callback : std::exchange(deferred_, {}))
        RunCallback(callback);
    Notices notices{*this};
    const auto read = [&](std::string_view bytes) {
        const auto notice = protocol::Decode<wire::Notice>(bytes);
        if (notice)
            std::visit(notices, *notice);
        // False for bytes that do not decode, upon which the connection drops what is left and
        // ends as a bad message.
        return notice.has_value();
    };
    connection_.Pump(read, [&](const LinkEnd&) {
        // The state changes first, so callbacks already see the client as disconnected, and a
        // callback may call Connect again. Lines still held go out before the news of the end.
        state_ = ChatState::Disconnected;
        notices.DeliverBatch();
        AnnounceDisconnected();
    });
    // The last run of lines has no later notice to push it out.
    notices.DeliverBatch();
}

bool ChatClient::Connect(const QString& appId, const QString& appVersion, const QString& userId)
{
    const wire::Hello hello{
        .appId = appId.toStdString(), .appVersion = appVersion.toStdString(), .user = userId.toStdString()};
    // Encoded before the link is opened, so that a text over the limits leaves the client
    // disconnected.
    std::optional<std::string> request = Encode(hello);
    // Kept in a variable because the state is Connecting by the time Send is told whether the
    // request was allowed.
    const bool allowed = state_ == ChatState::Disconnected;
    if (allowed && request) {
        connection_.Open();
        state_ = ChatState::Connecting;
        deferred_.emplace_back([this] { listener_.OnChatStateChange(ChatState::Connecting); });
    }
    return Send("connect", allowed, std::move(request));
}

void ChatClient::Disconnect()
{
    // Makes a repeated call silent. For the first one the announcement is queued here, since
    // closing the connection reports nothing by itself.
    if (std::exchange(state_, ChatState::Disconnected) == ChatState::Disconnected)
        return;
    connection_.Close();
    deferred_.emplace_back([this] { AnnounceDisconnected(); });
}

bool ChatClient::Subscribe(const QStringList& channels)
{
    bool sent = true;
    // The send stands on the right of &=, so the remaining channels are tried after a failure. If
    // the second of three is too long, the other two still go out and the result is false. An
    // empty list gives true.
    for (const QString& channel : channels)
        sent &= Send("subscribe", IsConnected(), Encode(wire::Subscribe{channel.toStdString()}));
    return sent;
}

bool ChatClient::Unsubscribe(const QStringList& channels)
{
    bool sent = true;
    for (const QString& channel : channels)
        sent &= Send("unsubscribe", IsConnected(), Encode(wire::Unsubscribe{channel.toStdString()}));
    return sent;
}

bool ChatClient::Publish(const QString& channel, const QString& message)
{
    // Clipping comes before encoding, so a long line is shortened and not refused.
    const std::string line(protocol::Clip(message.toStdString(), wire::MaxLine));
    return Send("publish", IsConnected(), Encode(wire::Publish{channel.toStdString(), line}));
}

bool ChatClient::SetOnlineStatus(int status, const QString& message)
{
    // Asks for an open link and not for the Connected state, which lets a status follow the hello
    // before the welcome arrives.
    return Send("set the status", connection_.IsOpen(), Encode(wire::SetStatus{status, message.toStdString()}));
}

bool ChatClient::Send(const char* what, bool allowed, std::optional<std::string> request)
{
    if (allowed && request)
        return connection_.Send(std::move(request));
    // A forbidden request is explained by the state, as in "Cannot publish while connecting"; an
    // allowed one gets here only when encoding gave nothing.
    const QString refusal = allowed ? Concat("Cannot ", what, ": a text is too long")
                                    : Concat("Cannot ", what, " while ", ToString(state_).toLower());
    deferred_.emplace_back([this, refusal] { listener_.DebugReturn(refusal); });
    return false;
}

void ChatClient::AnnounceDisconnected()
{
    RunCallback([this] { listener_.OnChatStateChange(ChatState::Disconnected); });
    RunCallback([this] { listener_.OnDisconnected(); });
}

} // namespace skyvale::net
