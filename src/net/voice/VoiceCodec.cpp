/*
 * Turns samples into Opus packets and back, in frames of 20 ms. OutgoingVoice gathers samples,
 * encodes each full frame and passes it on with the verdict of the speech detector. IncomingVoice
 * checks the sequence, decodes into its jitter buffer, and the playback pulls from there at its
 * own pace.
 */
#include "net/voice/VoiceCodec.h"

#include <opus.h>

#include <array>
#include <new>

namespace skyvale::net {
namespace {

constexpr int BitsPerSecond = 32'000;
/// Half way up Opus's scale: frames are encoded on the main thread, and speech gains little beyond it.
constexpr int Complexity = 5;

bool IsOneFrame(const protocol::Bytes& packet)
{
    // Opus reads the length from the packet's first byte, so an empty packet has to be ruled out
    // first.
    return !packet.empty() && opus_packet_get_nb_samples(packet.data(), static_cast<opus_int32>(packet.size()),
                                                         Pcm::SampleRate) == static_cast<int>(FrameSamples);
}

} // namespace

OutgoingVoice::OutgoingVoice()
    : encoder_(opus_encoder_create(Pcm::SampleRate, 1, OPUS_APPLICATION_VOIP, nullptr), opus_encoder_destroy)
{
    if (!encoder_)
        throw std::bad_alloc();
    opus_encoder_ctl(encoder_.get(), OPUS_SET_BITRATE(BitsPerSecond));
    opus_encoder_ctl(encoder_.get(), OPUS_SET_COMPLEXITY(Complexity));
}

void OutgoingVoice::Add(std::span<const std::int16_t> samples, const Sink& sink)
{
    for (const std::int16_t sample : samples) {
        frame_.push_back(sample);
        // An unfinished frame waits for the next call: 1000 samples at 48 kHz give one frame of
        // 960 and leave 40.
        if (frame_.size() < FrameSamples)
            continue;
        protocol::Bytes packet(protocol::voice::MaxPacket);
        const int size =
            opus_encode(encoder_.get(), frame_.data(), FrameSamples, packet.data(), protocol::voice::MaxPacket);
        if (size > 0) {
            packet.resize(size);
            sink(std::move(packet), speech_.Hear(frame_));
        }
        frame_.clear();
    }
}

IncomingVoice::IncomingVoice()
    : decoder_(opus_decoder_create(Pcm::SampleRate, 1, nullptr), opus_decoder_destroy),
      playback_([this](std::span<std::int16_t> samples) { buffer_.Pull(samples); })
{
    if (!decoder_)
        throw std::bad_alloc();
}

void IncomingVoice::Add(const protocol::voice::Frame& frame)
{
    // The signed difference survives the counter's wrap: from 4294967295 to 0 is a step of 1. A
    // repeated frame gives 0 and an older one a negative step, and both are dropped. From 10 to 13
    // gives 3, so one made-up frame precedes the real one.
    const auto step = lastSequence_ ? static_cast<std::int32_t>(frame.sequence - *lastSequence_) : 1;
    if (step <= 0 || !IsOneFrame(frame.packet))
        return;
    // Frames go missing only when this device lags, so one made-up frame covers a gap of any length.
    if (step > 1)
        Decode({});
    lastSequence_ = frame.sequence;
    Decode(frame.packet);
}

void IncomingVoice::Decode(std::span<const std::uint8_t> packet)
{
    std::array<std::int16_t, FrameSamples> samples;
    const int count = opus_decode(decoder_.get(), packet.data(), static_cast<opus_int32>(packet.size()), samples.data(),
                                  FrameSamples, 0);
    // A negative count is a decoding error, and nothing is queued for it.
    if (count > 0)
        buffer_.Push(std::span(samples).first(count));
}

} // namespace skyvale::net
