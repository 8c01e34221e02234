/*
 * Lets copies of a clip share one Sound, which is decoded at most once. FromBytes decodes at once;
 * a built-in clip starts when the mixer uses devices, or else on the first Prepare or Length. The
 * decoder's callback fills `pcm` and then sets `isDecoded`, which readers check first.
 */
#include "engine/media/AudioClip.h"

#include "engine/media/AudioDecoder.h"
#include "engine/media/Mixer.h"
#include "engine/platform/Files.h"

#include <atomic>
#include <map>

namespace skyvale {

struct AudioClip::Sound {
    QString name;
    Pcm pcm;
    std::atomic<bool> isStarted = false;
    /// Once this is set, `pcm` never changes again and any thread may read it.
    std::atomic<bool> isDecoded = false;

    static void Decode(const std::shared_ptr<Sound>& sound, const QByteArray& bytes)
    {
        sound->isStarted = true;
        // The callback shares ownership, so the sound lives until it is decoded even if its clips
        // are gone.
        DecodeAudio(bytes, sound->name, [sound](Pcm pcm) {
            sound->pcm = std::move(pcm);
            // Must follow the samples, since readers go by it. A failed decoding sets it too, so
            // that waiting callers wake.
            sound->isDecoded = true;
            sound->isDecoded.notify_all();
        });
    }
};

// Both flags start out true, so Prepare never looks for a file of this name.
AudioClip::AudioClip(const QString& name, Pcm pcm) : sound_(std::make_shared<Sound>(name, std::move(pcm), true, true))
{}

AudioClip AudioClip::BuiltIn(const QString& name)
{
    // Kept for good, so that reloading a scene does not decode its music again.
    static std::map<QString, AudioClip> clips;
    AudioClip& clip = clips[name];
    if (!clip)
        clip.sound_ = std::make_shared<Sound>(name);
    if (Mixer::UsesDevices())
        clip.Prepare();
    return clip;
}

std::optional<AudioClip> AudioClip::FromBytes(const QByteArray& bytes, const QString& name)
{
    AudioClip clip;
    clip.sound_ = std::make_shared<Sound>(name);
    Sound::Decode(clip.sound_, bytes);
    // Length waits for the decoder; a failed decoding has no frames and so a length of 0.
    return clip.Length() > 0 ? std::optional(clip) : std::nullopt;
}

QString AudioClip::Name() const
{
    return sound_ ? sound_->name : QString();
}

float AudioClip::Length() const
{
    if (!sound_)
        return 0;
    Prepare();
    sound_->isDecoded.wait(false);
    // 72,000 frames at 48,000 a second give 1.5 seconds, whatever the number of channels.
    return static_cast<float>(sound_->pcm.Frames()) / Pcm::SampleRate;
}

void AudioClip::Prepare() const
{
    // The exchange lets just one of several threads start the decoding. An unreadable file becomes
    // empty bytes, which the decoder answers with no samples.
    if (sound_ && !sound_->isStarted.exchange(true))
        Sound::Decode(sound_, Files::ReadBytes(Paths::Assets() + "/" + sound_->name).value_or(""));
}

const Pcm* AudioClip::Samples() const
{
    return sound_ && sound_->isDecoded ? &sound_->pcm : nullptr;
}

} // namespace skyvale
