#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace skyvale::net {

enum class LoginState { LoggedOut, LoggedIn, LoggingIn, LoggingOut };
enum class ConnectionState { Disconnected, Connecting, Connected };
enum class ChannelType { NonPositional, Positional };

/// How voices fade with distance. Our players have no positions, so everyone is heard as if close by.
struct PositionalProperties {
    int audibleDistance = 32;
    int conversationalDistance = 1;

    bool operator==(const PositionalProperties&) const = default;
};

struct AccountId {
    QString issuer;
    QString name;
    QString domain;
    QString displayName;

    bool operator==(const AccountId&) const = default;
};

struct ChannelId {
    QString issuer;
    QString name;
    QString domain;
    ChannelType type = ChannelType::NonPositional;
    std::optional<PositionalProperties> properties;

    bool IsEmpty() const { return name.isEmpty(); }
    bool operator==(const ChannelId&) const = default;
};

struct Participant {
    AccountId account;
    ChannelId channel;
    bool isSelf = false;
    bool speechDetected = false;
};

struct ChannelTextMessage {
    AccountId sender;
    QString text;
    /// For a line from the archive, when the server received it.
    QDateTime receivedTime;
    bool fromSelf = false;
    QString key;
};

/// The microphone or the speaker, as far as the voice chat is concerned.
struct AudioDevices {
    bool Muted = false;
};

/// Told how a request ended: with nothing, or with the reason it failed. May be empty.
using Completion = std::function<void(const std::optional<QString>& error)>;

} // namespace skyvale::net
