/*
 * Plays the mixer's output through the default audio device, which is open only while there is
 * something to hear. `Wake` posts to the sound thread, where `Output` opens a sink that then pulls
 * samples through `readData`. That method also measures how long the mixer has been silent, and
 * queues the closing of the sink when it is no longer wanted. A later `Wake` opens a new one, on
 * whatever device is the default by then.
 */
#include "engine/media/Speaker.h"

#include "engine/core/Log.h"
#include "engine/media/MediaThread.h"
#include "engine/media/Mixer.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <chrono>
#include <memory>
#include <utility>

namespace skyvale::Speaker {
namespace {

using namespace std::chrono_literals;

constexpr int Channels = 2;
/// Four of the periods in which Qt feeds the device. With three it runs dry and crackles.
constexpr std::chrono::microseconds Buffered = 80ms;
/// Longer than the pause between the ticks of a countdown.
constexpr std::chrono::microseconds SilenceBeforeClosing = 2s;

/// The endless stream that the device reads.
class Output : public QIODevice {
public:
    explicit Output(QObject& home) : QIODevice(&home) { open(ReadOnly | Unbuffered); }

    void Wake()
    {
        // Starting the count afresh keeps a close that is already queued from taking the sink away
        // on account of the earlier silence.
        silence_ = {};
        if (sink_ && sink_->state() != QAudio::StoppedState)
            return;
        sink_.reset();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return GoWithout();
        sink_ = std::make_unique<QAudioSink>(device, format_);
        sink_->setBufferSize(format_.bytesForDuration(Buffered.count()));
        sink_->start(this);
        if (sink_->error() != QAudio::NoError)
            GoWithout();
    }

    bool isSequential() const override { return true; }
    // The stream has no end, so it always reports a full buffer's worth as ready.
    qint64 bytesAvailable() const override { return format_.bytesForDuration(Buffered.count()); }

protected:
    qint64 writeData(const char*, qint64) override { return -1; }

    qint64 readData(char* data, qint64 size) override
    {
        // Only whole frames are mixed: with two 16-bit channels a frame is 4 bytes, so a request
        // for 4098 bytes yields 4096, or 2048 samples.
        size -= size % format_.bytesPerFrame();
        const bool isPlaying = Mixer::Mix({reinterpret_cast<int16_t*>(data), size / sizeof(int16_t)});
        silence_ = isPlaying ? 0us : silence_ + std::chrono::microseconds(format_.durationForBytes(qint32(size)));
        // Queued because the sink may be in the middle of this very read and must not be destroyed
        // under it. `CloseIfUnwanted` tests again, since a `Wake` may come in between.
        if (IsUnwanted())
            QMetaObject::invokeMethod(
                this, [this] { CloseIfUnwanted(); }, Qt::QueuedConnection);
        return size;
    }

private:
    bool IsUnwanted() const { return silence_ > SilenceBeforeClosing || !Mixer::UsesDevices(); }

    void CloseIfUnwanted()
    {
        if (IsUnwanted())
            sink_.reset();
    }

    void GoWithout()
    {
        // Without a sink, the next `Wake` looks for a device again; the warning is logged only the
        // first time.
        sink_.reset();
        Mixer::SkipClips();
        if (!std::exchange(hasComplained_, true))
            Log::Warning("There is no sound output; the game is silent");
    }

    const QAudioFormat format_ = MixerFormat(Channels);
    std::unique_ptr<QAudioSink> sink_;
    std::chrono::microseconds silence_{};
    bool hasComplained_ = false;
};

} // namespace

void Wake()
{
    static MediaThread thread("Sound");
    thread.Post([](QObject& home) {
        static Output* const output = new Output(home);
        output->Wake();
    });
}

} // namespace skyvale::Speaker
