#pragma once

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Mixer.h"

#include <QStringList>

#include <vector>

namespace skyvale {

/// Plays its own clip, and any number of one-shots over it. Disabling or hiding it stops them all, and it plays
/// nothing until it is back; muting lets them run on unheard.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    /// Plays `clip` from its start each time the source is enabled, the first time included.
    bool playOnStart = false;

    AudioSource() = default;
    /// A clone has the same settings, and is not playing yet.
    AudioSource(const AudioSource& other);

    /// Starts `clip` afresh. One-shots go on.
    void Play();
    void PlayOneShot(const AudioClip& sound);
    void Stop();
    /// Whether `clip` is running, muted or not.
    bool IsPlaying() const { return main_.IsPlaying(); }

    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    /// The names of the clips it started most recently, oldest first, whether or not they could be heard.
    const QStringList& Played() const { return played_; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    Playback Begin(const AudioClip& sound, bool loops);
    float Gain() const { return muted_ ? 0 : volume_; }
    void ApplyGain();

    bool muted_ = false;
    float volume_ = 1;
    Playback main_;
    std::vector<Playback> oneShots_;
    QStringList played_;
};

} // namespace skyvale
