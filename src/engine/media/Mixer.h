#pragma once

#include "engine/media/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace skyvale {

/// Something that sounds through the mixer for as long as this object lives: a clip, or a live stream such as the
/// voices of a room. A default one is silent.
class Playback {
public:
    /// Fills the next mono samples of a stream, which start as silence. It is called on the sound thread, must not
    /// wait or use the mixer, and is never called once its playback is gone, nor on a machine without a speaker.
    using Pull = std::function<void(std::span<int16_t> samples)>;
    struct Track;

    Playback();
    Playback(const AudioClip& clip, float gain, bool loop);
    explicit Playback(Pull pull);
    Playback(Playback&&) noexcept;
    Playback& operator=(Playback&&) noexcept;
    ~Playback();

    /// False once a clip has run to its end.
    bool IsPlaying() const;
    /// From 0 to 1. A clip goes on running while it is silent.
    void SetGain(float gain);

private:
    void Stop();

    std::unique_ptr<Track> track_;
};

/// Adds every playback into one stereo signal for the speaker. The speaker is opened by the first sound and closed
/// again after a silence, so a quiet game spends nothing on sound.
namespace Mixer {

/// The global volume from 0 to 1, which videos follow too.
float Volume();
void SetVolume(float volume);

/// With `false`, no speaker or microphone is opened even when there is one, as the tests and the driver want it.
void UseDevices(bool use);
bool UsesDevices();

/// Takes the next interleaved stereo samples. The speaker does this; with the devices off a test may do it instead.
/// Tells whether anything is still playing.
bool Mix(std::span<int16_t> stereo);
/// Ends every clip that does not loop. Without a speaker they would pile up, and all sound at once when one is plugged
/// in.
void SkipClips();

} // namespace Mixer
} // namespace skyvale
