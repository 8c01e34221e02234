/*
 * Keeps a list of the tracks that sound and adds them up, block by block, into one stereo signal.
 * A Playback owns its track and the list merely points to it, so Start and Stop change the list
 * under the same mutex that Mix holds for a whole block. Gain, volume and the end of a track are
 * atomics, which callers read and set without waiting for a block to finish.
 */
#include "engine/media/Mixer.h"

#include "engine/media/Speaker.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace skyvale {

// Held by pointer, so its address in the list stays right when its Playback is moved.
struct Playback::Track {
    AudioClip clip;
    Pull pull;
    bool loops = false;
    std::atomic<float> gain = 1;
    std::atomic<bool> hasEnded = false;
    size_t position = 0;
};

namespace {

constexpr size_t Channels = 2;

std::atomic<float> globalVolume = 1;
std::atomic<bool> usesDevices = true;

/// Guards everything below it, and the position of each track.
std::mutex mutex;
std::vector<Playback::Track*> tracks;
std::vector<float> sum;
std::vector<int16_t> pulled;

// The lock covers the list alone, so a running Mix is not held up while the clip is prepared.
void Start(Playback::Track& track)
{
    {
        const std::scoped_lock lock(mutex);
        tracks.push_back(&track);
    }
    if (usesDevices) {
        track.clip.Prepare();
        Speaker::Wake();
    }
}

/// Adds samples of one or two channels to the sum, from its frame `start` on.
void Add(std::span<const int16_t> samples, size_t channels, float gain, size_t start)
{
    float* out = sum.data() + start * Channels;
    // One channel goes to both sides, since `i + channels - 1` is then `i`; with two it is the
    // right-hand sample.
    for (size_t i = 0; i < samples.size(); i += channels) {
        *out++ += gain * samples[i];
        *out++ += gain * samples[i + channels - 1];
    }
}

void AddStream(Playback::Track& track, size_t frames)
{
    pulled.assign(frames, 0);
    track.pull(pulled);
    Add(pulled, 1, track.gain, 0);
}

void AddClip(Playback::Track& track, size_t frames)
{
    const Pcm* pcm = track.clip.Samples();
    if (!pcm)
        return;
    // A looping clip of 100 frames at position 80, asked for 50, gives its last 20 and then 30
    // from the start; one that does not loop ends after the 20. An empty clip ends even if it
    // loops, or this would never finish.
    for (size_t done = 0; done < frames && !track.hasEnded;) {
        const size_t count = std::min(frames - done, pcm->Frames() - track.position);
        const size_t channels = pcm->channels;
        Add(std::span(pcm->samples).subspan(track.position * channels, count * channels), channels, track.gain, done);
        done += count;
        track.position += count;
        if (track.position == pcm->Frames()) {
            track.position = 0;
            track.hasEnded = !track.loops || pcm->Frames() == 0;
        }
    }
}

} // namespace

Playback::Playback() = default;
Playback::Playback(Playback&&) noexcept = default;

Playback::Playback(const AudioClip& clip, float gain, bool loop)
{
    if (!clip)
        return;
    track_ = std::make_unique<Track>(clip, nullptr, loop);
    // The gain is set before the track is listed, so the first block already has it.
    SetGain(gain);
    Start(*track_);
}

Playback::Playback(Pull pull) : track_(std::make_unique<Track>(AudioClip(), std::move(pull)))
{
    Start(*track_);
}

Playback& Playback::operator=(Playback&& other) noexcept
{
    Stop();
    track_ = std::move(other.track_);
    return *this;
}

Playback::~Playback()
{
    Stop();
}

bool Playback::IsPlaying() const
{
    return track_ && !track_->hasEnded;
}

void Playback::SetGain(float gain)
{
    if (track_)
        track_->gain = std::clamp(gain, 0.f, 1.f);
}

void Playback::Stop()
{
    if (!track_)
        return;
    // Waits for a running Mix, so once this returns the sound thread no longer touches the track
    // and it can be freed. A Pull that came here would wait for itself.
    const std::scoped_lock lock(mutex);
    std::erase(tracks, track_.get());
}

namespace Mixer {

float Volume()
{
    return globalVolume;
}

void SetVolume(float volume)
{
    globalVolume = std::clamp(volume, 0.f, 1.f);
}

void UseDevices(bool use)
{
    usesDevices = use;
}

bool UsesDevices()
{
    return usesDevices;
}

bool Mix(std::span<int16_t> stereo)
{
    const std::scoped_lock lock(mutex);
    const size_t frames = stereo.size() / Channels;
    sum.assign(stereo.size(), 0);
    for (Playback::Track* track : tracks)
        track->pull ? AddStream(*track, frames) : AddClip(*track, frames);
    // Ended tracks leave the list but still belong to their Playback, which goes on answering
    // IsPlaying.
    std::erase_if(tracks, [](const Playback::Track* track) { return track->hasEnded.load(); });

    // Clamping comes last: two samples of 20000 add up to 40000, which is cut to 32767 at full
    // volume but fits as 20000 at half.
    std::ranges::transform(sum, stereo.begin(), [volume = Volume()](float sample) {
        return static_cast<int16_t>(std::clamp<float>(sample * volume, INT16_MIN, INT16_MAX));
    });
    return !tracks.empty();
}

void SkipClips()
{
    const std::scoped_lock lock(mutex);
    for (Playback::Track* track : tracks) {
        if (track->clip && !track->loops)
            track->hasEnded = true;
    }
}

} // namespace Mixer
} // namespace skyvale
