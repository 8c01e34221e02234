#include "net/voice/SpeechDetector.h"

#include <algorithm>

namespace skyvale::net {
namespace {

/// The root mean square of a quiet voice: 40 dB below full scale.
constexpr double SpeechLevel = 328;
constexpr int OnsetFrames = 3;
constexpr int HoldFrames = 20;

bool IsLoud(std::span<const std::int16_t> frame)
{
    double energy = 0;
    for (const double sample : frame)
        energy += sample * sample;
    return energy > SpeechLevel * SpeechLevel * static_cast<double>(frame.size());
}

} // namespace

bool SpeechDetector::Hear(std::span<const std::int16_t> frame)
{
    loudFrames_ = IsLoud(frame) ? std::min(loudFrames_ + 1, OnsetFrames) : 0;
    holdFrames_ = loudFrames_ == OnsetFrames ? HoldFrames : std::max(holdFrames_ - 1, 0);
    return holdFrames_ > 0;
}

} // namespace skyvale::net
