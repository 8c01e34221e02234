#pragma once

#include "engine/media/Mixer.h"
#include "net/protocol/Voice.h"
#include "net/voice/JitterBuffer.h"
#include "net/voice/SpeechDetector.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct OpusDecoder;
struct OpusEncoder;

namespace skyvale::net {

inline constexpr std::size_t FrameSamples = 20 * JitterBuffer::Millisecond;

/// The player's voice on its way out: cuts the microphone's samples into frames and encodes them.
class OutgoingVoice {
public:
    using Sink = std::function<void(protocol::Bytes packet, bool speech)>;

    OutgoingVoice();

    /// Calls `sink` for every frame that these samples complete.
    void Add(std::span<const std::int16_t> samples, const Sink& sink);

private:
    std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> encoder_;
    std::vector<std::int16_t> frame_;
    SpeechDetector speech_;
};

/// Another player's voice, which sounds through the mixer for as long as this lives.
class IncomingVoice {
public:
    IncomingVoice();

    /// Drops a frame that is out of date or is not 20 ms of Opus.
    void Add(const protocol::voice::Frame& frame);

private:
    /// An empty packet makes the decoder continue the sound on its own.
    void Decode(std::span<const std::uint8_t> packet);

    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> decoder_;
    std::optional<std::uint32_t> lastSequence_;
    JitterBuffer buffer_;
    /// Last, so that the sound thread lets go of the buffer before that is destroyed.
    Playback playback_;
};

} // namespace skyvale::net
