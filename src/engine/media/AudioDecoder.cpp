#include "engine/media/AudioDecoder.h"

#include "engine/core/Log.h"
#include "engine/media/MediaThread.h"

#include <QAudioDecoder>
#include <QBuffer>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace skyvale {
namespace {

constexpr int Channels = 2;
constexpr size_t MaxSamples = size_t(AudioClip::MaxSeconds) * Pcm::SampleRate * Channels;
/// Callers wait for the result, so it must come even when the decoder falls silent.
constexpr auto StallLimit = std::chrono::seconds(10);

/// The decoder would take much else, playlists that name other files among it.
bool IsSound(const QByteArray& bytes)
{
    const bool isMpegFrame = bytes.size() > 1 && bytes[0] == '\xFF' && (bytes[1] & 0xE0) == 0xE0;
    return bytes.startsWith("RIFF") || bytes.startsWith("OggS") || bytes.startsWith("ID3") || isMpegFrame;
}

/// Halves the memory of a sound that is the same on both sides.
Pcm Compacted(std::vector<int16_t> stereo)
{
    Pcm mono;
    mono.samples.reserve(stereo.size() / Channels);
    for (size_t i = 0; i + 1 < stereo.size(); i += Channels) {
        if (stereo[i] != stereo[i + 1]) {
            stereo.shrink_to_fit();
            return {std::move(stereo), Channels};
        }
        mono.samples.push_back(stereo[i]);
    }
    return mono;
}

/// One sound on its way through Qt's decoder. It deletes itself when it is done.
class Decoding : public QObject {
public:
    Decoding(QObject& home, const QByteArray& bytes, const QString& name, std::function<void(Pcm)> done)
        : QObject(&home), name_(name), done_(std::move(done))
    {
        source_.setData(bytes);
        source_.open(QIODevice::ReadOnly);
        connect(&decoder_, &QAudioDecoder::bufferReady, this, [this] { Take(); });
        connect(&decoder_, &QAudioDecoder::finished, this, [this] { End(); });
        connect(&decoder_, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
                [this] { Fail(decoder_.errorString()); });
        stall_.callOnTimeout(this, [this] { Fail("the decoder gives no answer"); });
        stall_.start(StallLimit);
        decoder_.setAudioFormat(MixerFormat(Channels));
        decoder_.setSourceDevice(&source_);
        decoder_.start();
    }

private:
    void Take()
    {
        if (!done_)
            return;
        stall_.start();
        const QAudioBuffer buffer = decoder_.read();
        samples_.insert(samples_.end(), buffer.constData<int16_t>(),
                        buffer.constData<int16_t>() + buffer.sampleCount());
        if (samples_.size() > MaxSamples)
            Fail("it is too long");
    }

    void End() { samples_.empty() ? Fail("it holds no sound") : Deliver(Compacted(std::move(samples_))); }

    void Fail(const QString& reason)
    {
        if (done_)
            Log::Error("Can't decode the sound ", name_, ": ", reason);
        Deliver({});
    }

    void Deliver(Pcm pcm)
    {
        if (const auto done = std::exchange(done_, {})) {
            done(std::move(pcm));
            deleteLater();
        }
    }

    QString name_;
    std::function<void(Pcm)> done_;
    std::vector<int16_t> samples_;
    QBuffer source_;
    QTimer stall_;
    QAudioDecoder decoder_;
};

} // namespace

void DecodeAudio(const QByteArray& bytes, const QString& name, std::function<void(Pcm)> done)
{
    if (!IsSound(bytes)) {
        Log::Error("Can't decode the sound ", name, ": it is missing, or no WAV, Ogg or MP3");
        return done({});
    }
    ChooseMediaBackend();
    static MediaThread thread("Decoder");
    thread.Post([=](QObject& home) { new Decoding(home, bytes, name, done); });
}

} // namespace skyvale
