/*
 * Defines the lobby and room traffic as records whose `Fields` drive both encoding and decoding.
 * Clients send one of the `Request` kinds and receive one of the `Notice` kinds; the position in
 * the variant is the first byte. Some records serve twice: `RoomChange` is kind 7 as a request and
 * kind 11 as a notice, while `Call` and `Stream` travel back inside `Called` and `Streamed` with
 * the sender added. The limits also keep the largest messages within the byte limits in Common.h.
 */
#pragma once

#include "net/protocol/Common.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The messages of the room service. Requests go to the server, notices come from it.
namespace skyvale::net::protocol::rooms {

inline constexpr std::string_view Path = "/ws/rooms";

inline constexpr std::size_t MaxMembers = 32;
// A listed room takes at most 2607 bytes: 258 for the name, 3 for the small fields and 2 + 8 * 293
// for the properties. A full list is thus about 5.2 MB, below `MaxNoticeBytes`. Check this sum
// again before raising a limit that goes into it.
inline constexpr std::size_t MaxRoomsPerLobby = 2000;
inline constexpr std::size_t MaxProperties = 8;
inline constexpr std::size_t MaxMethodName = 64;
inline constexpr std::size_t MaxArguments = 2;
// Two texts of this size and the other fields of a `Call` make at most 61520 bytes, which stays
// below `MaxRequestBytes`.
inline constexpr std::size_t MaxArgumentText = 30 * 1024;
inline constexpr std::size_t MaxCounters = 64;

/// The codes of `EntryFailed`.
namespace Failure {
inline constexpr std::int32_t InvalidRequest = 1;
inline constexpr std::int32_t NameTaken = 2;
inline constexpr std::int32_t NoSuchRoom = 3;
inline constexpr std::int32_t RoomClosed = 4;
inline constexpr std::int32_t LobbyFull = 5;
inline constexpr std::int32_t GameFull = 32765;
} // namespace Failure

using UserId = std::uint32_t;
using Value = std::variant<std::int32_t, bool, std::string>;
using Counter = std::variant<std::int32_t, bool>;
using Properties = std::map<std::string, Value>;
// `Call::Fields` names the last value as the limit for reading and writing, so a target added
// after `Master` must also replace it there.
enum class Target : std::uint8_t { All, Others, Master };

struct Member {
    UserId id = 0;
    std::string nickname;
    static void Fields(auto& m, auto& io) { io(m.id)(m.nickname, MaxName); }
};

struct RoomSettings {
    std::string name;
    // One byte holds up to 255; `Fields` does not compare it with `MaxMembers`.
    std::uint8_t limit = 0;
    bool open = true;
    bool visible = true;
    Properties properties;
    // `Fields` does not check that these keys occur in `properties`.
    std::vector<std::string> listedKeys;
    static void Fields(auto& m, auto& io)
    {
        io(m.name, MaxName)(m.limit)(m.open)(m.visible);
        // The limits apply from the outside in: 8 entries, 32 bytes for a key, 256 bytes for a
        // text value. Numbers and booleans ignore the last one.
        io(m.properties, MaxProperties, MaxKey, MaxName)(m.listedKeys, MaxProperties, MaxKey);
    }
};

/// A visible room as the lobby shows it, with its listed properties only.
struct ListedRoom {
    std::string name;
    std::uint8_t limit = 0;
    std::uint8_t memberCount = 0;
    bool open = true;
    Properties properties;
    static void Fields(auto& m, auto& io)
    {
        io(m.name, MaxName)(m.limit)(m.memberCount)(m.open)(m.properties, MaxProperties, MaxKey, MaxName);
    }
};

struct Hello {
    std::uint16_t version = Version;
    std::string gameVersion;
    bool wantsStatistics = false;
    static void Fields(auto& m, auto& io) { io(m.version)(m.gameVersion, MaxKey)(m.wantsStatistics); }
};

struct SetNickname {
    std::string nickname;
    static void Fields(auto& m, auto& io) { io(m.nickname, MaxName); }
};

// Without fields, this request is the single byte 2, and `LeaveLobby` is the single byte 3.
struct JoinLobby {};
struct LeaveLobby {};

struct CreateRoom {
    RoomSettings settings;
    static void Fields(auto& m, auto& io) { io(m.settings); }
};

struct JoinRoom {
    std::string name;
    static void Fields(auto& m, auto& io) { io(m.name, MaxName); }
};

struct LeaveRoom {};

/// A request, and the notice that tells every member, the sender included, of its success.
struct RoomChange {
    // An unset optional carries no change and costs one byte on the wire.
    std::optional<bool> open;
    std::optional<bool> visible;
    Properties properties;
    // Optional, unlike `properties`, because an empty list is a change of its own: it is distinct
    // from leaving the list alone.
    std::optional<std::vector<std::string>> listedKeys;

    /// Whether only the master may make it. Any member may close or hide the room, because the member who fills it
    /// closes it; letting anyone open it again would bring strangers into a running quiz.
    bool NeedsMaster() const
    {
        // An unset optional is not equal to `true`, so a change with only `open = false` passes
        // for any member. Adding a property to that same change makes it need the master, and so
        // does a present but empty `listedKeys`.
        return open == true || visible == true || !properties.empty() || listedKeys.has_value();
    }

    static void Fields(auto& m, auto& io)
    {
        io(m.open)(m.visible)(m.properties, MaxProperties, MaxKey, MaxName)(m.listedKeys, MaxProperties, MaxKey);
    }
};

struct Call {
    std::int32_t view = 0;
    std::string method;
    Target target = Target::All;
    std::vector<Value> arguments;
    static void Fields(auto& m, auto& io)
    {
        io(m.view)(m.method, MaxMethodName)(m.target, Target::Master)(m.arguments, MaxArguments, MaxArgumentText);
    }
};

// A full stream is 327 bytes as a request: 1 for the kind, 4 for the view, 2 for the count and 64
// * 5 for integer counters.
struct Stream {
    std::int32_t view = 0;
    std::vector<Counter> counters;
    static void Fields(auto& m, auto& io) { io(m.view)(m.counters, MaxCounters); }
};

struct RemoveMember {
    UserId id = 0;
    static void Fields(auto& m, auto& io) { io(m.id); }
};

using Request = std::variant<Hello, SetNickname, JoinLobby, LeaveLobby, CreateRoom, JoinRoom, LeaveRoom, RoomChange,
                             Call, Stream, RemoveMember>;

struct Welcome {
    UserId id = 0;
    static void Fields(auto& m, auto& io) { io(m.id); }
};

struct LobbyJoined {
    std::vector<ListedRoom> rooms;
    static void Fields(auto& m, auto& io) { io(m.rooms, MaxRoomsPerLobby); }
};

struct LobbyLeft {};

struct LobbyChanged {
    std::vector<ListedRoom> rooms;
    std::vector<std::string> removed;
    static void Fields(auto& m, auto& io) { io(m.rooms, MaxRoomsPerLobby)(m.removed, MaxRoomsPerLobby, MaxName); }
};

struct Statistics {
    std::uint32_t roomCount = 0;
    std::uint32_t playerCount = 0;
    bool operator==(const Statistics&) const = default;
    static void Fields(auto& m, auto& io) { io(m.roomCount)(m.playerCount); }
};

/// The members come in the order they entered, and the first is the master.
struct RoomEntered {
    RoomSettings settings;
    // `Fields` sets only an upper limit, so an empty list decodes too.
    std::vector<Member> members;
    static void Fields(auto& m, auto& io) { io(m.settings)(m.members, MaxMembers); }
};

struct EntryFailed {
    std::int32_t code = 0;
    std::string message;
    static void Fields(auto& m, auto& io) { io(m.code)(m.message, MaxName); }
};

struct RoomLeft {};

struct MemberEntered {
    Member member;
    static void Fields(auto& m, auto& io) { io(m.member); }
};

// It has the same layout as `MemberEntered`; only the kind byte, 9 instead of 8, tells them apart.
struct MemberRenamed {
    Member member;
    static void Fields(auto& m, auto& io) { io(m.member); }
};

struct MemberLeft {
    UserId id = 0;
    static void Fields(auto& m, auto& io) { io(m.id); }
};

// The nested call keeps the layout and limits of the request, and the sender and master flag put 5
// bytes in front of it.
struct Called {
    UserId sender = 0;
    bool fromMaster = false;
    Call call;
    static void Fields(auto& m, auto& io) { io(m.sender)(m.fromMaster)(m.call); }
};

struct Streamed {
    UserId sender = 0;
    Stream stream;
    static void Fields(auto& m, auto& io) { io(m.sender)(m.stream); }
};

using Notice = std::variant<Welcome, LobbyJoined, LobbyLeft, LobbyChanged, Statistics, RoomEntered, EntryFailed,
                            RoomLeft, MemberEntered, MemberRenamed, MemberLeft, RoomChange, Called, Streamed>;

} // namespace skyvale::net::protocol::rooms
