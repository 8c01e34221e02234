#include "bench/ProcessUse.h"
#include "bench/QuietCrowd.h"
#include "bench/RoomCrowd.h"
#include "support/ServerProcess.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <exception>
#include <functional>
#include <stdexcept>
#include <thread>

namespace skyvale {
namespace {

using namespace std::chrono_literals;

constexpr int PeerCount = 8000;
/// Three of the server's ping intervals.
constexpr std::chrono::seconds Watched = 9s;

/// What thousands of quiet connections cost the server: its CPU time, kernel included, per ping that it sends and that
/// is answered, and as a share of one core. With `stopped_s`, the server is stopped for that long in the middle, as by
/// SIGSTOP, and its CPU is counted from the moment it goes on; nobody should be dropped for that.
void QuietPeers(benchmark::State& state)
try {
    const auto stopped = std::chrono::seconds(state.range(0));
    AllowManySockets();
    const ServerProcess server;
    const double idle = ResidentKiB(server.Id());
    QuietCrowd crowd(server.Url(), PeerCount);
    crowd.Connect();
    // By now the first to connect are being pinged, and all are once this is over.
    crowd.Watch(3s);
    if (stopped > 0s) {
        // Zero would stop every process of the group, this one too.
        if (server.Id() <= 0 || kill(pid_t(server.Id()), SIGSTOP) != 0)
            throw std::runtime_error("Cannot stop the server");
        crowd.Watch(stopped);
        kill(pid_t(server.Id()), SIGCONT);
        crowd.ForgetQuiet();
    }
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
    state.counters["longest_quiet_s"] = crowd.LongestQuiet().count();
    state.counters["dropped"] = crowd.dropped;
} catch (const std::exception& fault) {
    state.SkipWithError(fault.what());
}

BENCHMARK(QuietPeers)->ArgName("stopped_s")->Arg(0)->Arg(10)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Runs `work` on a thread of its own, and keeps what it throws for the caller to rethrow after the join.
std::jthread Beside(std::function<void()> work, std::exception_ptr& fault)
{
    return std::jthread([work = std::move(work), &fault] {
        try {
            work();
        } catch (...) {
            fault = std::current_exception();
        }
    });
}

/// A server that restarted: thousands of games come back within `connect_ms` and then only answer pings, while one
/// room of four plays for 20 s, and `busy_rooms` more of two make it serve a thousand requests a second in all. The
/// delivery times are the one room's, and those of the others apart. The CPU per ping is the server's over the play,
/// so that it includes the rooms' messages: a few against thousands of pings, but not when the server is busy.
void ReconnectStorm(benchmark::State& state)
try {
    const auto connectTime = std::chrono::milliseconds(state.range(0));
    const int busyRooms = int(state.range(1));
    AllowManySockets();
    const ServerProcess server;
    RoomCrowd room(server.Url(), {.rooms = 1, .size = 4, .rounds = 200});
    RoomCrowd busy(server.Url(), {.name = "Busy", .rooms = busyRooms, .size = 2, .rounds = 200});
    room.FillRooms();
    busy.FillRooms();
    QuietCrowd crowd(server.Url(), PeerCount);
    state.counters["connected_s"] = crowd.ConnectWithin(connectTime).count();
    const int pingsBefore = crowd.pings;
    const double cpuBefore = CpuMicroseconds(server.Id());
    std::exception_ptr faults[2];
    for ([[maybe_unused]] auto once : state) {
        // Each crowd on a thread of its own, so that the room's times are not the quiet crowd's turns.
        const std::jthread quiet = Beside([&] { crowd.Watch(21s); }, faults[0]);
        const std::jthread others = Beside([&] { busyRooms > 0 ? busy.Play() : void(); }, faults[1]);
        room.Play();
    }
    for (const std::exception_ptr& fault : faults) {
        if (fault)
            std::rethrow_exception(fault);
    }
    const double cpu = CpuMicroseconds(server.Id()) - cpuBefore;
    const int pings = crowd.pings - pingsBefore;
    state.counters["pings"] = pings;
    state.counters["cpu_us_per_ping"] = cpu / pings;
    state.counters["longest_quiet_s"] = crowd.LongestQuiet().count();
    state.counters["dropped"] = crowd.dropped;
    state.counters["median_ms"] = room.Latency(0.5);
    state.counters["p99_ms"] = room.Latency(0.99);
    state.counters["worst_ms"] = room.Latency(1);
    if (busyRooms > 0) {
        state.counters["busy_p99_ms"] = busy.Latency(0.99);
        state.counters["busy_worst_ms"] = busy.Latency(1);
    }
} catch (const std::exception& fault) {
    state.SkipWithError(fault.what());
}

BENCHMARK(ReconnectStorm)
    ->ArgNames({"connect_ms", "busy_rooms"})
    ->Args({100, 0})
    ->Args({3000, 0})
    ->Args({100, 99})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
} // namespace skyvale
