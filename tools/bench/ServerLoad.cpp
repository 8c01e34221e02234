#include "bench/ProcessUse.h"
#include "bench/RoomCrowd.h"
#include "support/ServerProcess.h"

#include <benchmark/benchmark.h>

namespace skyvale {
namespace {

constexpr RoomCrowd::Shape Rooms{.rooms = 1000, .size = 4, .rounds = 100};

/// The counters are the result. Most are the server's own: its CPU time, kernel included, and its resident memory. The
/// delivery times are what the members saw, and include the crowd's own turns on its one thread.
void ServerLoad(benchmark::State& state)
try {
    AllowManySockets();
    const ServerProcess server;
    const double idle = ResidentKiB(server.Id());
    RoomCrowd crowd(server.Url(), Rooms);
    crowd.FillRooms();
    const double cpuBefore = CpuMicroseconds(server.Id());
    const double userBefore = UserMicroseconds(server.Id());
    for ([[maybe_unused]] auto once : state)
        crowd.Play();
    state.counters["delivered"] = crowd.delivered;
    state.counters["cpu_us_per_delivery"] = (CpuMicroseconds(server.Id()) - cpuBefore) / crowd.delivered;
    // Most of the rest is the kernel's work on the sockets, which a relay can hardly avoid.
    state.counters["user_us_per_delivery"] = (UserMicroseconds(server.Id()) - userBefore) / crowd.delivered;
    state.counters["KiB_per_connection"] = (ResidentKiB(server.Id()) - idle) / (Rooms.rooms * Rooms.size);
    state.counters["idle_MiB"] = idle / 1024;
    state.counters["median_delivery_ms"] = crowd.Latency(0.5);
    state.counters["p99_delivery_ms"] = crowd.Latency(0.99);
} catch (const std::exception& fault) {
    state.SkipWithError(fault.what());
}

BENCHMARK(ServerLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace skyvale
