#pragma once

#include <cstdint>
#include <span>

namespace skyvale::net {

/// Tells from the loudness of 20 ms frames whether someone is talking. It ignores a single knock and holds on through
/// the pauses between words.
class SpeechDetector {
public:
    /// Whether speech is under way after this frame.
    bool Hear(std::span<const std::int16_t> frame);

private:
    int loudFrames_ = 0;
    int holdFrames_ = 0;
};

} // namespace skyvale::net
