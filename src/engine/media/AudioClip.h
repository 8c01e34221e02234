#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace skyvale {

/// Decoded sound at the mixer's rate, with the samples of its one or two channels interleaved.
struct Pcm {
    static constexpr int SampleRate = 48'000;

    std::vector<int16_t> samples;
    int channels = 1;

    size_t Frames() const { return samples.size() / channels; }
};

/// A WAV, Ogg or MP3 sound. Copies are cheap and share their samples. A default clip is empty, and plays nothing.
class AudioClip {
public:
    static constexpr int MaxSeconds = 180;

    AudioClip() = default;
    AudioClip(const QString& name, Pcm pcm);

    /// A sound in the assets folder, as in "sounds/correct.wav". It is decoded in the background, and with the
    /// mixer's devices off only on demand.
    static AudioClip BuiltIn(const QString& name);

    /// Decoded before they return, which takes some milliseconds; a worker thread may call them. A sound that is
    /// damaged or too long is logged and gives nothing.
    static std::optional<AudioClip> FromBytes(const QByteArray& bytes, const QString& name);

    QString Name() const;
    /// In seconds. For a built-in clip this waits until it is decoded.
    float Length() const;

    /// Starts decoding a built-in clip, unless that has been done.
    void Prepare() const;
    /// Null until the clip is decoded; without samples when that failed.
    const Pcm* Samples() const;

    explicit operator bool() const { return sound_ != nullptr; }
    bool operator==(const AudioClip&) const = default;

private:
    struct Sound;
    std::shared_ptr<Sound> sound_;
};

} // namespace skyvale
