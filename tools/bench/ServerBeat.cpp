#include "server/sockets/SocketPeers.h"
#include "support/PeersMidUpgrade.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace skyvale {
namespace {

using Clock = std::chrono::steady_clock;

/// Far more than one process may open sockets for here, hence peers with none, whose upgrade never ends. The beat looks
/// at them as it looks at open peers, until after a few beats it would let them go.
constexpr int PeerCount = 100'000;
constexpr int Beats = 4;

/// The longest that one handler of the server's beat holds up its loop, and so every room's messages, with this many
/// peers: the peers' allowances, their silence and their farewells are all counted by the beat.
void PeersBeat(benchmark::State& state)
{
    const server::HttpRequest upgrade = PeersMidUpgrade::Upgrade();
    PeersMidUpgrade service;
    Clock::duration longest{};
    Clock::duration beats{};
    for ([[maybe_unused]] auto once : state) {
        // New ones each time, so that none has been counted silent for long enough to be let go.
        server::SocketPeers peers;
        // Goes first, with the peers that its handlers hold.
        server::asio::io_context io;
        for (int peer = 0; peer < PeerCount; ++peer)
            peers.Adopt(server::Socket(io), upgrade, service);
        for (int beat = 0; beat < Beats; ++beat) {
            for (bool more = true; more;) {
                const Clock::time_point start = Clock::now();
                more = peers.Beat();
                const Clock::duration handler = Clock::now() - start;
                longest = std::max(longest, handler);
                beats += handler;
            }
        }
    }
    const auto ms = [](Clock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); };
    state.counters["longest_handler_ms"] = ms(longest);
    state.counters["beat_ms"] = ms(beats) / Beats / double(state.iterations());
}

BENCHMARK(PeersBeat)->Iterations(5)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace skyvale
