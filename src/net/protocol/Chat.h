/*
 * Defines the text chat traffic as plain records that `Encode` and `Decode` process through each
 * record's `Fields`. The order inside `Fields` is the order of the bytes, and the place in
 * `Request` or `Notice` gives the leading byte, so a `Publish` starts with 3. Reordering either
 * one changes the layout for both sides.
 */
#pragma once

#include "net/protocol/Common.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

/// The messages of the text chat service. Requests go to the server, notices come from it.
namespace skyvale::net::protocol::chat {

inline constexpr std::string_view Path = "/ws/chat";

inline constexpr std::size_t MaxAppId = 64;
inline constexpr std::size_t MaxLine = 2048;
// No `Fields` mentions this limit, so encoding and decoding do not enforce it.
inline constexpr std::size_t MaxSubscriptions = 16;
inline constexpr std::int32_t Offline = 0;

struct Hello {
    std::uint16_t version = Version;
    std::string appId;
    std::string appVersion;
    std::string user;
    static void Fields(auto& m, auto& io) { io(m.version)(m.appId, MaxAppId)(m.appVersion, MaxKey)(m.user, MaxName); }
};

struct Subscribe {
    std::string channel;
    static void Fields(auto& m, auto& io) { io(m.channel, MaxName); }
};

struct Unsubscribe {
    std::string channel;
    static void Fields(auto& m, auto& io) { io(m.channel, MaxName); }
};

struct Publish {
    std::string channel;
    std::string line;
    static void Fields(auto& m, auto& io) { io(m.channel, MaxName)(m.line, MaxLine); }
};

// With an empty message this takes 7 bytes as a request: 1 for the kind, 4 for the status and 2
// for the text's length.
struct SetStatus {
    std::int32_t status = Offline;
    std::string message;
    bool operator==(const SetStatus&) const = default;
    static void Fields(auto& m, auto& io) { io(m.status)(m.message, MaxName); }
};

using Request = std::variant<Hello, Subscribe, Unsubscribe, Publish, SetStatus>;

// An empty record writes no fields, so the whole notice is its kind byte.
struct Welcome {};

struct Subscribed {
    std::string channel;
    bool accepted = false;
    static void Fields(auto& m, auto& io) { io(m.channel, MaxName)(m.accepted); }
};

struct Unsubscribed {
    std::string channel;
    static void Fields(auto& m, auto& io) { io(m.channel, MaxName); }
};

struct Published {
    std::string channel;
    std::string sender;
    std::string line;
    static void Fields(auto& m, auto& io) { io(m.channel, MaxName)(m.sender, MaxName)(m.line, MaxLine); }
};

/// Someone else subscribed to the channel or left it.
struct Presence {
    std::string channel;
    std::string user;
    bool subscribed = false;
    static void Fields(auto& m, auto& io) { io(m.channel, MaxName)(m.user, MaxName)(m.subscribed); }
};

// `SetStatus` is nested here without a kind byte of its own. A change to its fields therefore
// alters this notice as well as the request.
struct StatusChanged {
    std::string user;
    SetStatus status;
    static void Fields(auto& m, auto& io) { io(m.user, MaxName)(m.status); }
};

using Notice = std::variant<Welcome, Subscribed, Unsubscribed, Published, Presence, StatusChanged>;

} // namespace skyvale::net::protocol::chat
