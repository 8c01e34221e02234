#include "bench/ProcessUse.h"
#include "net/protocol/Rooms.h"
#include "net/protocol/Wire.h"
#include "support/ServerProcess.h"

#include <benchmark/benchmark.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <stdexcept>

namespace skyvale {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace rooms = net::protocol::rooms;
using asio::awaitable;
using asio::use_awaitable;
using namespace std::chrono_literals;

constexpr int PeerCount = 8000;
/// Three of the server's ping intervals.
constexpr std::chrono::seconds Watched = 9s;
constexpr auto Patience = 60s;

/// Thousands of connections that said hello and then only answer the server's pings, as games that sit on a menu do.
/// They connect one after another, so that they fall quiet at different times, as real ones do.
class QuietCrowd {
public:
    explicit QuietCrowd(const QUrl& server) : server_(asio::ip::address_v4::loopback(), server.port()) {}

    void Connect()
    {
        for (int peer = 0; peer < PeerCount; ++peer) {
            asio::co_spawn(io_, Listen(members_.emplace_back(io_)), [](std::exception_ptr fault) {
                if (fault)
                    std::rethrow_exception(fault);
            });
            for (const auto deadline = std::chrono::steady_clock::now() + Patience; welcomed_ <= peer;) {
                if (io_.run_one_until(deadline) == 0)
                    throw std::runtime_error("The server did not welcome everybody in time");
            }
        }
    }

    void Watch(std::chrono::seconds time) { io_.run_for(time); }

    int pings = 0;

private:
    using Member = websocket::stream<asio::ip::tcp::socket, false>;

    awaitable<void> Listen(Member& member)
    {
        co_await member.next_layer().async_connect(server_, use_awaitable);
        member.next_layer().set_option(asio::ip::tcp::no_delay(true));
        member.set_option(websocket::stream_base::timeout{
            .handshake_timeout = Patience, .idle_timeout = websocket::stream_base::none(), .keep_alive_pings = false});
        member.binary(true);
        // Reading answers each ping by itself.
        member.control_callback(
            [this](websocket::frame_type kind, beast::string_view) { pings += kind == websocket::frame_type::ping; });
        co_await member.async_handshake("bench", std::string(rooms::Path), use_awaitable);
        const std::string hello = net::protocol::Encode<rooms::Request>(rooms::Hello{.gameVersion = "1"}).value();
        co_await member.async_write(asio::buffer(hello), use_awaitable);
        for (beast::flat_buffer buffer;; buffer.clear()) {
            co_await member.async_read(buffer, use_awaitable);
            ++welcomed_;
        }
    }

    asio::io_context io_{1};
    asio::ip::tcp::endpoint server_;
    std::deque<Member> members_;
    int welcomed_ = 0;
};

/// What thousands of quiet connections cost the server: its CPU time, kernel included, per ping that it sends and that
/// is answered, and as a share of one core.
void QuietPeers(benchmark::State& state)
try {
    AllowManySockets();
    const ServerProcess server;
    const double idle = ResidentKiB(server.Id());
    QuietCrowd crowd(server.Url());
    crowd.Connect();
    // By now the first to connect are being pinged, and all are once this is over.
    crowd.Watch(3s);
    const int pingsBefore = crowd.pings;
    const double cpuBefore = CpuMicroseconds(server.Id());
    for ([[maybe_unused]] auto once : state)
        crowd.Watch(Watched);
    const double cpu = CpuMicroseconds(server.Id()) - cpuBefore;
    const int pings = crowd.pings - pingsBefore;
    state.counters["pings"] = pings;
    state.counters["cpu_us_per_ping"] = cpu / pings;
    state.counters["core_percent"] = 100 * cpu / std::chrono::duration<double, std::micro>(Watched).count();
    state.counters["KiB_per_connection"] = (ResidentKiB(server.Id()) - idle) / PeerCount;
} catch (const std::exception& fault) {
    state.SkipWithError(fault.what());
}

BENCHMARK(QuietPeers)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace skyvale
