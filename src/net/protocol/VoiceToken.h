#pragma once

#include "net/protocol/Common.h"
#include "net/protocol/Wire.h"

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace skyvale::net::protocol::voice {

inline constexpr std::size_t MaxRealm = 64;
/// A channel is named after a room, with a digest added.
inline constexpr std::size_t MaxAddressName = MaxName + 64;
inline constexpr std::size_t SignatureBytes = 32;

/// Names an account or a channel.
struct Address {
    std::string issuer;
    std::string name;
    std::string domain;
    auto operator<=>(const Address&) const = default;
    static void Fields(auto& m, auto& io) { io(m.issuer, MaxRealm)(m.name, MaxAddressName)(m.domain, MaxRealm); }
};

/// What a token allows: that the account enters the channel or, without one, logs in.
struct Grant {
    Address account;
    std::optional<Address> channel;
    bool operator==(const Grant&) const = default;
    static void Fields(auto& m, auto& io) { io(m.account)(m.channel); }
};

/// Proof that whoever holds the voice key allowed something, for a short while. It is a secret until it expires.
struct Token {
    Grant grant;
    /// Seconds since 1970, UTC.
    std::int64_t expires = 0;
    /// HMAC-SHA256 of the two fields above, as they are written on the wire.
    Bytes signature;
    static void Fields(auto& m, auto& io) { io(m.grant)(m.expires)(m.signature, SignatureBytes); }
};

using WallTime = std::chrono::system_clock::time_point;

Token MakeToken(std::string_view key, Grant grant, WallTime expires);

/// Why the token does not allow `wanted` at that time, or nothing when it does. An empty key allows nothing.
std::optional<std::string> FindFault(const Token& token, std::string_view key, const Grant& wanted, WallTime now);

} // namespace skyvale::net::protocol::voice
