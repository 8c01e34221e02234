#include "engine/media/AudioDecoder.h"

#include "engine/core/Log.h"
#include "engine/media/MediaThread.h"

#include <QAudioDecoder>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <optional>
#include <utility>

namespace skyvale {
namespace {

constexpr size_t MaxFrames = size_t(AudioClip::MaxSeconds) * Pcm::SampleRate;
/// Callers wait for the result, so it must come even when the decoder falls silent.
constexpr auto StallLimit = std::chrono::seconds(10);

/// The decoder would take much else, playlists that name other files among it.
bool IsSound(const QByteArray& bytes)
{
    const bool isMpegFrame = bytes.size() > 1 && bytes[0] == '\xFF' && (bytes[1] & 0xE0) == 0xE0;
    return bytes.startsWith("RIFF") || bytes.startsWith("OggS") || bytes.startsWith("ID3") || isMpegFrame;
}

/// Qt's decoder gives no answer at all for a sound that it cannot open; its player does.
bool CanBeOpened(const QUrl& sound)
{
    QMediaPlayer player;
    player.setSource(sound);
    return player.error() == QMediaPlayer::NoError && player.hasAudio() && player.duration() > 0;
}

/// One sound on its way through Qt's decoder. It deletes itself when it is done.
///
/// The sound is started twice: first as it is, to learn whether it is mono, and then at the mixer's rate. Decoding
/// everything to stereo would make mono sounds quieter and double their memory.
class Decoding : public QObject {
public:
    Decoding(QObject& home, const QByteArray& bytes, const QString& name, std::function<void(Pcm)> done)
        : QObject(&home), name_(name), done_(std::move(done))
    {
        stall_.callOnTimeout(this, [this] { Stalled(); });
        if (!file_.open() || file_.write(bytes) != bytes.size() || !file_.flush())
            Fail(file_.errorString());
        else
            Begin();
    }

private:
    QUrl Source() const { return QUrl::fromLocalFile(file_.fileName()); }

    void Begin()
    {
        pcm_ = {};
        if (!CanBeOpened(Source()))
            return Retry("it is damaged");
        Start({}, &Decoding::Probe);
    }

    /// Now and then, on a busy machine, Qt's decoder falls silent, fails or ends empty on a sound that a fresh one
    /// decodes whole. So a sound gets one more try, whatever went wrong.
    void Retry(const QString& reason)
    {
        if (!done_)
            return;
        if (std::exchange(restarted_, true))
            return Fail(reason);
        Log::Warning("Decoding the sound ", name_, " failed, so it is tried once more: ", reason);
        if (decoder_)
            decoder_->disconnect(this);
        stall_.stop();
        // This may be inside one of the decoder's signals, so the decoder goes later.
        QTimer::singleShot(0, this, [this] { Begin(); });
    }

    void Start(const QAudioFormat& format, void (Decoding::*onBuffer)())
    {
        QAudioDecoder* decoder = &decoder_.emplace();
        connect(decoder, &QAudioDecoder::bufferReady, this, onBuffer);
        connect(decoder, &QAudioDecoder::finished, this, &Decoding::End);
        connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this,
                [this] { Retry(decoder_->errorString()); });
        stall_.start(StallLimit);
        decoder->setAudioFormat(format);
        decoder->setSource(Source());
        decoder->start();
    }

    void Probe()
    {
        decoder_->disconnect(this);
        pcm_.channels = decoder_->read().format().channelCount() == 1 ? 1 : 2;
        QTimer::singleShot(0, this, [this] { Start(MixerFormat(pcm_.channels), &Decoding::Take); });
    }

    void Take()
    {
        stall_.start();
        const QAudioBuffer buffer = decoder_->read();
        const auto* samples = buffer.constData<int16_t>();
        pcm_.samples.insert(pcm_.samples.end(), samples, samples + buffer.sampleCount());
        if (pcm_.Frames() > MaxFrames)
            Fail("it is too long");
    }

    void Stalled() { Retry("the decoder gives no answer"); }

    void End()
    {
        if (pcm_.samples.empty())
            return Retry("it holds no sound");
        pcm_.samples.shrink_to_fit();
        Deliver(std::move(pcm_));
    }

    void Fail(const QString& reason)
    {
        if (done_)
            Log::Error("Can't decode the sound ", name_, ": ", reason);
        Deliver({});
    }

    void Deliver(Pcm pcm)
    {
        if (const auto done = std::exchange(done_, {})) {
            if (decoder_)
                decoder_->disconnect(this);
            done(std::move(pcm));
            deleteLater();
        }
    }

    QString name_;
    std::function<void(Pcm)> done_;
    Pcm pcm_;
    /// Qt leaks its read buffer whenever it decodes from memory.
    QTemporaryFile file_;
    QTimer stall_;
    std::optional<QAudioDecoder> decoder_;
    bool restarted_ = false;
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
