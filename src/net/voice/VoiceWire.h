#pragma once

#include "net/Connection.h"
#include "net/protocol/Voice.h"
#include "net/voice/VoiceTypes.h"

#include <chrono>

// What the login and its channels share: their records in the protocol's terms, and telling the game.

namespace skyvale::net {

/// Of an account or a channel.
protocol::voice::Address AddressOf(const auto& id)
{
    return {id.issuer.toStdString(), id.name.toStdString(), id.domain.toStdString()};
}

inline AccountId AccountOf(const protocol::voice::Person& person)
{
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    return {text(person.account.issuer), text(person.account.name), text(person.account.domain),
            text(person.displayName)};
}

/// The server judges a token by the real time, however fast the game's clock runs.
inline protocol::voice::Token TokenFor(protocol::voice::Grant grant, const QString& key, std::chrono::seconds validity)
{
    return MakeToken(key.toStdString(), std::move(grant), std::chrono::system_clock::now() + validity);
}

void Announce(const auto& event, const auto&... arguments)
{
    RunCallback([&] { event.Raise(arguments...); });
}

inline void Complete(const Completion& done, const std::optional<QString>& error = {})
{
    if (done)
        RunCallback([&] { done(error); });
}

} // namespace skyvale::net
