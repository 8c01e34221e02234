/*
 * Passes sound from the pushing thread to the pulling one through a ring. Both positions only
 * count upwards and are reduced to a place in the ring on use; each is moved by one side alone, so
 * no lock is needed. Pull decides when to start, stop or skip, and Smooth hides the jumps.
 */
#include "net/voice/JitterBuffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace skyvale::net {
namespace {

/// Lets a step in the signal die away in a few milliseconds, where it would otherwise click.
constexpr float BridgeDecay = 0.98f;
/// A skip is slightly audible, so a smaller gain is not worth one.
constexpr std::size_t LeastTrim = 5 * JitterBuffer::Millisecond;

} // namespace

void JitterBuffer::Push(std::span<const std::int16_t> samples)
{
    if (samples.size() > ring_.size() - Held())
        return;
    std::size_t at = written_;
    for (const std::int16_t sample : samples)
        ring_[at++ % ring_.size()] = sample;
    // Moved only after the copy, so the puller never reads a sample that is not there yet.
    written_ = at;
}

void JitterBuffer::Pull(std::span<std::int16_t> out)
{
    if (Held() > out.size() + MaxDelay)
        KeepOnly(out.size() + Cushion);
    if (!playing_ && Held() >= out.size() + Cushion)
        playing_ = jumped_ = true;

    const std::size_t count = playing_ ? std::min(out.size(), Held()) : 0;
    std::size_t at = read_;
    for (std::int16_t& sample : out.first(count))
        sample = Smooth(ring_[at++ % ring_.size()]);
    read_ = at;

    // Running dry stops playback until a Cushion has gathered again, which is how the delay grows.
    if (playing_ && count < out.size()) {
        playing_ = false;
        jumped_ = true;
    }
    for (std::int16_t& sample : out.subspan(count))
        sample = Smooth(0);
    TrimReserve(out.size());
}

void JitterBuffer::KeepOnly(std::size_t count)
{
    read_ = written_ - count;
    lowest_ = std::min(lowest_, Cushion);
    jumped_ = true;
}

void JitterBuffer::TrimReserve(std::size_t played)
{
    lowest_ = playing_ ? std::min(lowest_, Held()) : 0;
    watched_ += played;
    if (watched_ < Patience)
        return;
    // If the reserve never fell below 25 ms, 10 ms are skipped and the Cushion of 15 ms stays.
    if (lowest_ >= Cushion + LeastTrim) {
        read_ += lowest_ - Cushion;
        jumped_ = true;
    }
    watched_ = 0;
    lowest_ = SIZE_MAX;
}

std::int16_t JitterBuffer::Smooth(std::int16_t sample)
{
    if (std::exchange(jumped_, false))
        bridge_ = last_ - sample;
    // From 1000 to 200 the bridge starts at 800 and decays to 784, so 984 comes out first.
    bridge_ = std::abs(bridge_) < 1 ? 0 : bridge_ * BridgeDecay;
    last_ = std::clamp<float>(sample + bridge_, INT16_MIN, INT16_MAX);
    return static_cast<std::int16_t>(last_);
}

} // namespace skyvale::net
