#pragma once

#include "net/Connection.h"
#include "net/voice/ChannelSession.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace skyvale::net {

/// One account's connection to the voice service, with the channels it is in. What the server causes is reported from
/// the client's pump; what a request changes by itself is reported before the request returns.
class LoginSession : public Tracked, public std::enable_shared_from_this<LoginSession> {
public:
    LoginSession(Dialer& dialer, AccountId account);
    LoginSession(const LoginSession&) = delete;

    Event<LoginState> stateChanged;

    const AccountId& Account() const { return account_; }
    LoginState State() const { return state_; }

    VoiceToken GetLoginToken(const QString& key, std::chrono::seconds validity) const;
    /// The display name is cut to 256 bytes of UTF-8.
    void BeginLogin(const QUrl& server, const VoiceToken& token, Completion done);
    /// Disconnects every channel first.
    void Logout();

    /// Made, disconnected, when it is first asked for.
    ChannelSession& GetChannelSession(const ChannelId& id);
    Ref<ChannelSession> FindChannelSession(const ChannelId& id) const;
    /// Disconnects it first.
    void DeleteChannelSession(const ChannelId& id);
    /// Oldest first.
    std::vector<Ref<ChannelSession>> ChannelSessions() const;

    /// The one channel that hears the microphone, if any.
    Ref<ChannelSession> Transmitting() const { return transmitting_; }
    void SetTransmitting(Ref<ChannelSession> channel) { transmitting_ = std::move(channel); }

private:
    friend class ChannelSession;
    friend class VoiceClient;

    void Pump(bool speakerOpen);
    void Receive(const protocol::voice::Welcome&);
    void Receive(const auto& channelNotice);
    bool Send(const protocol::voice::Request& request);
    void SetState(LoginState state);
    void End(const QString& reason);

    Dialer& dialer_;
    AccountId account_;
    LoginState state_ = LoginState::LoggedOut;
    /// Shared with a running pump, whose handlers may log in anew.
    std::shared_ptr<Connection> connection_;
    Completion loginDone_;
    std::vector<std::shared_ptr<ChannelSession>> channels_;
    Ref<ChannelSession> transmitting_;
    protocol::voice::Seat lastSeat_ = 0;
    bool speakerOpen_ = false;
};

} // namespace skyvale::net
