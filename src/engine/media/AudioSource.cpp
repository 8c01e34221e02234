/*
 * Holds one Playback for the source's own clip and a list of them for one-shots. Begin decides for
 * both whether a sound may start, and ApplyGain passes a new volume or muting on to those already
 * running.
 */
#include "engine/media/AudioSource.h"

namespace skyvale {
namespace {

/// Beyond this the oldest one gives way.
constexpr size_t MaxOneShots = 16;
constexpr qsizetype MaxRemembered = 256;

} // namespace

// The remembered names are not copied either, so a clone's history starts empty.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), playOnStart(other.playOnStart), muted_(other.muted_),
      volume_(other.volume_)
{}

void AudioSource::Play()
{
    main_ = Begin(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip& sound)
{
    // Finished shots go first, so that only running ones count towards the limit.
    std::erase_if(oneShots_, [](const Playback& shot) { return !shot.IsPlaying(); });
    if (oneShots_.size() == MaxOneShots)
        oneShots_.erase(oneShots_.begin());
    oneShots_.push_back(Begin(sound, false));
}

void AudioSource::Stop()
{
    main_ = {};
    oneShots_.clear();
}

void AudioSource::SetMuted(bool muted)
{
    muted_ = muted;
    ApplyGain();
}

void AudioSource::SetVolume(float volume)
{
    volume_ = volume;
    ApplyGain();
}

void AudioSource::OnEnable()
{
    if (playOnStart)
        Play();
}

Playback AudioSource::Begin(const AudioClip& sound, bool loops)
{
    // A sound refused here is not remembered. A muted source does pass, and starts its sound at
    // gain 0.
    if (!sound || !IsActiveAndEnabled())
        return {};
    if (played_.size() == MaxRemembered)
        played_.removeFirst();
    played_ << sound.Name();
    return {sound, Gain(), loops};
}

void AudioSource::ApplyGain()
{
    main_.SetGain(Gain());
    for (Playback& shot : oneShots_)
        shot.SetGain(Gain());
}

} // namespace skyvale
