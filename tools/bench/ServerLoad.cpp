#include "bench/ProcessUse.h"
#include "net/protocol/Rooms.h"
#include "net/protocol/Wire.h"
#include "support/ServerProcess.h"

#include <benchmark/benchmark.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <algorithm>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace skyvale {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace protocol = net::protocol;
namespace rooms = protocol::rooms;
using asio::awaitable;
using asio::use_awaitable;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int RoomCount = 1000;
constexpr int RoomSize = 4;
constexpr int Rounds = 100;
constexpr std::size_t PayloadBytes = 60;
constexpr std::chrono::microseconds Interval = 100ms;
constexpr auto Patience = 60s;

/// Thousands of room members on one thread. They speak the protocol directly, because that many game clients would
/// load the machine more than the server does. The first of each room talks; the others only listen, and send nothing
/// of their own once they are in, not even pings, so that the server has to ping them to see that they are there.
class Crowd {
public:
    explicit Crowd(const QUrl& server)
        : server_(asio::ip::address_v4::loopback(), server.port()), sentAt_(RoomCount * Rounds)
    {
        latencies_.reserve(RoomCount * (RoomSize - 1) * Rounds);
    }

    void FillRooms()
    {
        for (int seat = 0; seat < RoomCount * RoomSize; ++seat) {
            Spawn(Attend(members_.emplace_back(io_), seat));
            RunUntil([&] { return seated_ > seat; });
        }
    }

    /// Rooms are spread evenly over the interval, as real ones are, so the server gains nothing from batches.
    void Play()
    {
        const auto start = Clock::now();
        for (int room = 0; room < RoomCount; ++room)
            Spawn(Speak(members_[room * RoomSize], room, start + Interval * room / RoomCount));
        RunUntil([&] { return delivered == RoomCount * (RoomSize - 1) * Rounds; });
    }

    /// Of every delivery, from just before its sender wrote it to just after a listener read it, in milliseconds.
    double Latency(double share)
    {
        const auto rank = latencies_.begin() + static_cast<std::ptrdiff_t>(share * double(latencies_.size() - 1));
        std::ranges::nth_element(latencies_, rank);
        return *rank;
    }

    int delivered = 0;

private:
    using Member = beast::websocket::stream<asio::ip::tcp::socket, false>;

    static awaitable<void> Send(Member& member, rooms::Request request)
    {
        const std::string bytes = protocol::Encode<rooms::Request>(request).value();
        co_await member.async_write(asio::buffer(bytes), use_awaitable);
    }

    static rooms::Request Entry(int seat)
    {
        const std::string room = "Quiz_" + std::to_string(seat / RoomSize);
        if (seat % RoomSize == 0)
            return rooms::CreateRoom{{room, RoomSize}};
        return rooms::JoinRoom{room};
    }

    awaitable<void> Attend(Member& member, int seat)
    {
        co_await member.next_layer().async_connect(server_, use_awaitable);
        member.next_layer().set_option(asio::ip::tcp::no_delay(true));
        member.set_option(beast::websocket::stream_base::timeout{.handshake_timeout = Patience,
                                                                 .idle_timeout = beast::websocket::stream_base::none(),
                                                                 .keep_alive_pings = false});
        member.binary(true);
        co_await member.async_handshake("bench", std::string(rooms::Path), use_awaitable);
        const rooms::Request requests[] = {rooms::Hello{.gameVersion = "1"},
                                           rooms::SetNickname{"Player_" + std::to_string(seat)}, Entry(seat)};
        for (const rooms::Request& request : requests)
            co_await Send(member, request);

        beast::flat_buffer buffer;
        for (int round = 0;; buffer.clear()) {
            const std::size_t size = co_await member.async_read(buffer, use_awaitable);
            const auto notice = protocol::Decode<rooms::Notice>({static_cast<char*>(buffer.data().data()), size});
            seated_ += std::holds_alternative<rooms::RoomEntered>(notice.value());
            if (const auto* called = std::get_if<rooms::Called>(&*notice)) {
                if (called->call.view != round++)
                    throw std::runtime_error("A message was lost or came out of order");
                const Clock::duration latency = Clock::now() - sentAt_[seat / RoomSize * Rounds + called->call.view];
                latencies_.push_back(std::chrono::duration<double, std::milli>(latency).count());
                ++delivered;
            }
        }
    }

    awaitable<void> Speak(Member& master, int room, Clock::time_point first)
    {
        asio::steady_timer timer(io_);
        rooms::Call call{0, "Tick", rooms::Target::Others, {std::string(PayloadBytes, 'x')}};
        for (; call.view < Rounds; ++call.view) {
            timer.expires_at(first + Interval * call.view);
            co_await timer.async_wait(use_awaitable);
            sentAt_[room * Rounds + call.view] = Clock::now();
            co_await Send(master, call);
        }
    }

    void Spawn(awaitable<void> task)
    {
        asio::co_spawn(io_, std::move(task), [](std::exception_ptr fault) {
            if (fault)
                std::rethrow_exception(fault);
        });
    }

    void RunUntil(const std::function<bool()>& done)
    {
        for (const auto deadline = Clock::now() + Patience; !done();) {
            if (io_.run_one_until(deadline) == 0)
                throw std::runtime_error("The server did not deliver everything in time");
        }
    }

    asio::io_context io_{1};
    asio::ip::tcp::endpoint server_;
    std::deque<Member> members_;
    int seated_ = 0;
    std::vector<Clock::time_point> sentAt_;
    std::vector<double> latencies_;
};

/// The counters are the result. Most are the server's own: its CPU time, kernel included, and its resident memory. The
/// delivery times are what the members saw, and include the crowd's own turns on its one thread.
void ServerLoad(benchmark::State& state)
try {
    AllowManySockets();
    const ServerProcess server;
    const double idle = ResidentKiB(server.Id());
    Crowd crowd(server.Url());
    crowd.FillRooms();
    const double cpuBefore = CpuMicroseconds(server.Id());
    const double userBefore = UserMicroseconds(server.Id());
    for ([[maybe_unused]] auto once : state)
        crowd.Play();
    state.counters["delivered"] = crowd.delivered;
    state.counters["cpu_us_per_delivery"] = (CpuMicroseconds(server.Id()) - cpuBefore) / crowd.delivered;
    // Most of the rest is the kernel's work on the sockets, which a relay can hardly avoid.
    state.counters["user_us_per_delivery"] = (UserMicroseconds(server.Id()) - userBefore) / crowd.delivered;
    state.counters["KiB_per_connection"] = (ResidentKiB(server.Id()) - idle) / (RoomCount * RoomSize);
    state.counters["idle_MiB"] = idle / 1024;
    state.counters["median_delivery_ms"] = crowd.Latency(0.5);
    state.counters["p99_delivery_ms"] = crowd.Latency(0.99);
} catch (const std::exception& fault) {
    state.SkipWithError(fault.what());
}

BENCHMARK(ServerLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace skyvale
