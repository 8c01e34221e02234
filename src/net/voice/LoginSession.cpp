/*
 * Runs one account's connection from login to logout and owns its channel sessions. BeginLogin
 * opens the connection and sends the account with its token; Pump then decodes each notice and
 * picks a Receive by its type, Welcome for the login itself and the others for the channel in the
 * matching seat. Logout, a lost connection and a login that cannot be sent all finish in End,
 * which takes the channels down before the login.
 */
#include "net/voice/LoginSession.h"

#include "net/voice/VoiceWire.h"

#include <algorithm>
#include <utility>

namespace skyvale::net {

namespace wire = protocol::voice;

LoginSession::LoginSession(Dialer& dialer, AccountId account) : dialer_(dialer), account_(std::move(account)) {}

VoiceToken LoginSession::GetLoginToken(const QString& key, std::chrono::seconds validity) const
{
    return TokenFor({AddressOf(account_)}, key, validity);
}

void LoginSession::BeginLogin(const QUrl& server, const VoiceToken& token, Completion done)
{
    if (state_ != LoginState::LoggedOut)
        return Complete(done, "Not logged out");
    const std::string name(protocol::Clip(account_.displayName.toStdString(), protocol::MaxName));
    connection_ = std::make_shared<Connection>(dialer_, server, wire::Path);
    connection_->Open();
    loginDone_ = std::move(done);
    // If the request cannot be sent, the state has not left LoggedOut yet, so End raises no state
    // event and only the completion reports the failure.
    if (Send(wire::Login{.person = {AddressOf(account_), name}, .token = token}))
        SetState(LoginState::LoggingIn);
    else
        End("The account's name, issuer or domain is too long");
}

void LoginSession::Logout()
{
    if (state_ == LoginState::LoggedOut || state_ == LoginState::LoggingOut)
        return;
    const auto keepAlive = shared_from_this();
    // Dropped, so a login cut short by Logout gets no answer. Announcing LoggingOut next makes a
    // nested Logout from a handler return at once.
    loginDone_ = {};
    SetState(LoginState::LoggingOut);
    End("Logged out");
}

ChannelSession& LoginSession::GetChannelSession(const ChannelId& id)
{
    const Ref<ChannelSession> found = FindChannelSession(id);
    return found ? *found : *channels_.emplace_back(std::make_shared<ChannelSession>(*this, id));
}

Ref<ChannelSession> LoginSession::FindChannelSession(const ChannelId& id) const
{
    const auto found = std::ranges::find(channels_, id, &ChannelSession::Channel);
    return found != channels_.end() ? found->get() : nullptr;
}

void LoginSession::DeleteChannelSession(const ChannelId& id)
{
    const auto found = std::ranges::find(channels_, id, &ChannelSession::Channel);
    if (found == channels_.end())
        return;
    // Leaves the list before it disconnects, so handlers can no longer find it and may change the
    // list freely. This pointer keeps it alive meanwhile.
    const std::shared_ptr<ChannelSession> channel = std::move(*found);
    channels_.erase(found);
    channel->Disconnect();
}

std::vector<Ref<ChannelSession>> LoginSession::ChannelSessions() const
{
    std::vector<Ref<ChannelSession>> channels;
    for (const auto& channel : channels_)
        channels.emplace_back(*channel);
    return channels;
}

void LoginSession::Receive(const wire::Welcome&)
{
    const Completion done = std::exchange(loginDone_, {});
    SetState(LoginState::LoggedIn);
    Complete(done);
}

void LoginSession::Receive(const auto& channelNotice)
{
    // A disconnected channel has no seat and so never matches; notices for a seat that was given
    // up are ignored.
    const auto found = std::ranges::find(channels_, channelNotice.seat, &ChannelSession::seat_);
    // The copied pointer keeps the channel alive if a handler deletes it.
    if (found != channels_.end())
        std::shared_ptr(*found)->Receive(channelNotice);
}

void LoginSession::Pump(bool speakerOpen)
{
    if (std::exchange(speakerOpen_, speakerOpen) && !speakerOpen)
        std::ranges::for_each(channels_, &ChannelSession::Silence);
    const auto read = [this](std::string_view bytes) {
        const auto notice = protocol::Decode<wire::Notice>(bytes);
        if (notice)
            std::visit([this](const auto& held) { Receive(held); }, *notice);
        return notice.has_value();
    };
    if (const std::shared_ptr<Connection> connection = connection_)
        connection->Pump(read, [this](const LinkEnd& end) { End(end.reason); });
}

bool LoginSession::Send(const wire::Request& request)
{
    return connection_ && connection_->Send(protocol::Encode<wire::Request>(request));
}

void LoginSession::SetState(LoginState state)
{
    const auto keepAlive = shared_from_this();
    if (std::exchange(state_, state) != state)
        Announce(stateChanged, state);
}

void LoginSession::End(const QString& reason)
{
    const auto keepAlive = shared_from_this();
    const Completion done = std::exchange(loginDone_, {});
    if (connection_)
        connection_->Close();
    // Walks a copy, because handlers may delete channels or ask for new ones.
    for (const auto& channel : std::vector(channels_))
        channel->End(reason);
    channels_.clear();
    SetState(LoginState::LoggedOut);
    Complete(done, reason);
}

} // namespace skyvale::net
