/*
 * Keeps many WebSocket connections open on one io_context, each served by its own coroutine. Spawn
 * creates a connection's stream and its time of last ping, and Listen connects, says hello and
 * then reads until the server closes. The coroutines advance only while a public call runs the
 * context, so pings go unanswered between calls. Counters and times need no lock as long as one
 * thread at a time uses the crowd. What a coroutine throws comes out of the call that was running
 * it.
 */
#include "bench/QuietCrowd.h"

#include "net/protocol/Rooms.h"
#include "net/protocol/Wire.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace skyvale {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace rooms = net::protocol::rooms;
using asio::awaitable;
using asio::use_awaitable;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto Patience = 60s;

} // namespace

QuietCrowd::QuietCrowd(const QUrl& server, int peers)
    : peerCount_(peers), server_(asio::ip::address_v4::loopback(), server.port())
{}

void QuietCrowd::Connect()
{
    for (int peer = 0; peer < peerCount_; ++peer) {
        Spawn(Clock::now());
        RunUntilWelcomed(peer + 1);
    }
}

std::chrono::duration<double> QuietCrowd::ConnectWithin(std::chrono::milliseconds time)
{
    const auto start = Clock::now();
    // The product comes before the division, in whole milliseconds: with 8,000 peers in 100 ms,
    // peer 4,000 starts at 50 ms, and 80 peers share each millisecond.
    for (int peer = 0; peer < peerCount_; ++peer)
        Spawn(start + time * peer / peerCount_);
    RunUntilWelcomed(peerCount_);
    return Clock::now() - start;
}

std::chrono::duration<double> QuietCrowd::LongestQuiet() const
{
    // longestQuiet_ holds only gaps that a ping has ended. The loop adds those still open, without
    // which a peer that is never pinged again would go unnoticed.
    Clock::duration longest = longestQuiet_;
    for (const Clock::time_point heard : heard_) {
        if (heard != Clock::time_point::max())
            longest = std::max(longest, Clock::now() - heard);
    }
    return longest;
}

void QuietCrowd::ForgetQuiet()
{
    // Dropped peers keep their mark, or they would count as waiting for a ping again.
    for (Clock::time_point& heard : heard_) {
        if (heard != Clock::time_point::max())
            heard = Clock::now();
    }
    longestQuiet_ = {};
}

awaitable<void> QuietCrowd::Listen(Member& member, Clock::time_point& heard, Clock::time_point start)
{
    // A start that has already passed, as Connect gives, completes the wait at once.
    asio::steady_timer timer(io_, start);
    co_await timer.async_wait(use_awaitable);
    co_await member.next_layer().async_connect(server_, use_awaitable);
    member.next_layer().set_option(asio::ip::tcp::no_delay(true));
    // With no idle timeout and no pings of its own, the client neither ends a quiet connection nor
    // adds traffic to it.
    member.set_option(websocket::stream_base::timeout{
        .handshake_timeout = Patience, .idle_timeout = websocket::stream_base::none(), .keep_alive_pings = false});
    member.binary(true);
    // Reading answers each ping by itself.
    member.control_callback([this, &heard](websocket::frame_type kind, beast::string_view) {
        if (kind != websocket::frame_type::ping)
            return;
        ++pings;
        const Clock::time_point now = Clock::now();
        // Stores this ping's time and takes out the one before: pings at 3 s and 6 s make a gap of
        // 3 s.
        longestQuiet_ = std::max(longestQuiet_, now - std::exchange(heard, now));
    });
    co_await member.async_handshake("bench", std::string(rooms::Path), use_awaitable);
    const std::string hello = net::protocol::Encode<rooms::Request>(rooms::Hello{.gameVersion = "1"}).value();
    co_await member.async_write(asio::buffer(hello), use_awaitable);
    heard = Clock::now();
    for (auto [buffer, welcome] = std::pair(beast::flat_buffer(), true);; buffer.clear()) {
        beast::error_code error;
        co_await member.async_read(buffer, asio::redirect_error(use_awaitable, error));
        if (error == websocket::error::closed) {
            ++dropped;
            // Counted apart, not as one that waits for a ping.
            heard = Clock::time_point::max();
            co_return;
        }
        if (error)
            throw beast::system_error(error);
        // Only the first message of a connection counts, whatever it says; later ones add false,
        // which is 0.
        welcomed_ += std::exchange(welcome, false);
    }
}

void QuietCrowd::Spawn(Clock::time_point start)
{
    // The coroutine keeps references to both new elements. A deque leaves them valid when it grows
    // at the end, where a vector could move them.
    asio::co_spawn(io_, Listen(members_.emplace_back(io_), heard_.emplace_back(Clock::now()), start),
                   [](std::exception_ptr fault) {
                       if (fault)
                           std::rethrow_exception(fault);
                   });
}

void QuietCrowd::RunUntilWelcomed(int peers)
{
    for (const auto deadline = Clock::now() + Patience; welcomed_ < peers;) {
        if (io_.run_one_until(deadline) == 0)
            throw std::runtime_error("The server did not welcome everybody in time");
    }
}

} // namespace skyvale
