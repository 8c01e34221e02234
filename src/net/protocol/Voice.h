#pragma once

#include "net/protocol/VoiceToken.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The messages of the voice service. Requests go to the server, notices come from it.
namespace skyvale::net::protocol::voice {

inline constexpr std::string_view Path = "/ws/voice";

inline constexpr std::size_t MaxLine = 2048;
inline constexpr std::size_t MaxSeats = 8;
inline constexpr std::size_t MaxMembers = 16;
inline constexpr std::size_t MaxArchive = 20;
/// 20 ms at 160 kbit/s, five times what the game sends.
inline constexpr std::size_t MaxPacket = 400;

/// A connection's stay in one channel. The client picks the number, a new one for every join, so that nothing meant
/// for an earlier stay can be taken for a later one.
using Seat = std::uint32_t;
/// The server's number for someone in a channel.
using MemberId = std::uint32_t;

struct Person {
    Address account;
    std::string displayName;
    static void Fields(auto& m, auto& io) { io(m.account)(m.displayName, MaxName); }
};

struct Line {
    Person sender;
    std::string text;
    std::uint64_t key = 0;
    /// Milliseconds since 1970, UTC.
    std::int64_t time = 0;
    static void Fields(auto& m, auto& io) { io(m.sender)(m.text, MaxLine)(m.key)(m.time); }
};

/// 20 ms of 48 kHz mono Opus. The sequence number counts a sender's frames, so a listener can tell a loss.
struct Frame {
    std::uint32_t sequence = 0;
    Bytes packet;
    static void Fields(auto& m, auto& io) { io(m.sequence)(m.packet, MaxPacket); }
};

struct Login {
    std::uint16_t version = Version;
    Person person;
    Token token;
    static void Fields(auto& m, auto& io) { io(m.version)(m.person)(m.token); }
};

struct Join {
    Seat seat = 0;
    Address channel;
    bool audio = false;
    bool text = false;
    Token token;
    static void Fields(auto& m, auto& io) { io(m.seat)(m.channel)(m.audio)(m.text)(m.token); }
};

struct Leave {
    Seat seat = 0;
    static void Fields(auto& m, auto& io) { io(m.seat); }
};

struct SetAudio {
    Seat seat = 0;
    bool audio = false;
    static void Fields(auto& m, auto& io) { io(m.seat)(m.audio); }
};

struct Say {
    Seat seat = 0;
    std::string text;
    static void Fields(auto& m, auto& io) { io(m.seat)(m.text, MaxLine); }
};

struct QueryArchive {
    Seat seat = 0;
    static void Fields(auto& m, auto& io) { io(m.seat); }
};

struct SetSpeaking {
    Seat seat = 0;
    bool speaking = false;
    static void Fields(auto& m, auto& io) { io(m.seat)(m.speaking); }
};

struct Speak {
    Seat seat = 0;
    Frame frame;
    static void Fields(auto& m, auto& io) { io(m.seat)(m.frame); }
};

using Request = std::variant<Login, Join, Leave, SetAudio, Say, QueryArchive, SetSpeaking, Speak>;

struct Welcome {};

struct Joined {
    Seat seat = 0;
    static void Fields(auto& m, auto& io) { io(m.seat); }
};

struct JoinRefused {
    Seat seat = 0;
    std::string reason;
    static void Fields(auto& m, auto& io) { io(m.seat)(m.reason, MaxName); }
};

/// A newcomer gets one for everyone in the channel, and last for itself.
struct Arrived {
    Seat seat = 0;
    MemberId member = 0;
    Person person;
    bool speaking = false;
    static void Fields(auto& m, auto& io) { io(m.seat)(m.member)(m.person)(m.speaking); }
};

struct Departed {
    Seat seat = 0;
    MemberId member = 0;
    static void Fields(auto& m, auto& io) { io(m.seat)(m.member); }
};

struct Said {
    Seat seat = 0;
    Line line;
    static void Fields(auto& m, auto& io) { io(m.seat)(m.line); }
};

struct Archive {
    Seat seat = 0;
    std::vector<Line> lines;
    static void Fields(auto& m, auto& io) { io(m.seat)(m.lines, MaxArchive); }
};

struct SpeakingChanged {
    Seat seat = 0;
    MemberId member = 0;
    bool speaking = false;
    static void Fields(auto& m, auto& io) { io(m.seat)(m.member)(m.speaking); }
};

struct Spoke {
    Seat seat = 0;
    MemberId member = 0;
    Frame frame;
    static void Fields(auto& m, auto& io) { io(m.seat)(m.member)(m.frame); }
};

using Notice = std::variant<Welcome, Joined, JoinRefused, Arrived, Departed, Said, Archive, SpeakingChanged, Spoke>;

} // namespace skyvale::net::protocol::voice
