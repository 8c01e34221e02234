#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

/// What holds for the connection to every service.
namespace skyvale::net::protocol {

/// Raised whenever a message changes its layout. Each service's first request carries it.
inline constexpr std::uint16_t Version = 1;

/// Limits of texts count UTF-8 bytes.
inline constexpr std::size_t MaxName = 256;
inline constexpr std::size_t MaxKey = 32;
inline constexpr std::size_t MaxRequestBytes = 64 * 1024;
/// The largest notice is the room list of a full lobby.
inline constexpr std::size_t MaxNoticeBytes = 8 * 1024 * 1024;

/// Either side gives up on the other after this much real time without a sign of life.
inline constexpr std::chrono::seconds SilenceLimit{9};

/// Why the server ends a connection. These are WebSocket close codes.
enum class CloseCode : std::uint16_t {
    Shutdown = 1001,
    Malformed = 4000,
    Flooding = 4001,
    TooSlow = 4002,
    Silent = 4003,
    Refused = 4004,
    Removed = 4005,
};

} // namespace skyvale::net::protocol
