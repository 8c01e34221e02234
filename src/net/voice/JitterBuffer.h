#pragma once

#include "engine/media/AudioClip.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace skyvale::net {

/// Turns sound that arrives in bursts into the steady flow that a speaker takes. It holds as little as the network
/// allows: it grows by whatever a frame came late, and gives back what it has not needed for a while.
///
/// One thread pushes and another pulls; neither ever waits.
class JitterBuffer {
public:
    /// All of these count samples.
    static constexpr std::size_t Millisecond = Pcm::SampleRate / 1000;
    /// What it gathers before it starts, and keeps in hand beyond the latest arrival it has seen lately.
    static constexpr std::size_t Cushion = 15 * Millisecond;
    /// Talk that is later than this is not worth hearing.
    static constexpr std::size_t MaxDelay = 300 * Millisecond;
    /// How long a reserve must lie unused before it is given back.
    static constexpr std::size_t Patience = 1000 * Millisecond;

    /// Samples that do not fit are lost, as happens when nobody pulls.
    void Push(std::span<const std::int16_t> samples);
    /// Fills all of `out`, with silence where nothing has arrived.
    void Pull(std::span<std::int16_t> out);

private:
    std::size_t Held() const { return written_ - read_; }
    void KeepOnly(std::size_t count);
    void TrimReserve(std::size_t played);
    std::int16_t Smooth(std::int16_t sample);

    std::array<std::int16_t, 1 << 15> ring_{};
    std::atomic<std::size_t> written_ = 0;
    std::atomic<std::size_t> read_ = 0;

    // The puller's own.
    bool playing_ = false;
    std::size_t watched_ = 0;
    std::size_t lowest_ = SIZE_MAX;
    /// The next sample does not follow from the last one.
    bool jumped_ = false;
    float last_ = 0;
    float bridge_ = 0;
};

} // namespace skyvale::net
