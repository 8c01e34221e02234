/*
 * Opens the default input and passes what it records to the listener as 16-bit samples. The source
 * writes its bytes to a Receiver, which is its child and so is deleted with it. After a successful
 * start `source_` stays set, which is what IsOpen reports.
 */
#include "engine/media/Microphone.h"

#include "engine/core/Log.h"
#include "engine/media/MediaThread.h"
#include "engine/media/Mixer.h"
#include "engine/platform/Device.h"

#include <QAudioSource>
#include <QMediaDevices>

#include <chrono>
#include <cstring>
#include <vector>

namespace skyvale {
namespace {

/// The length of the pieces that the device is asked for.
constexpr std::chrono::microseconds Piece = std::chrono::milliseconds(20);

/// What the device writes its recording to.
class Receiver : public QIODevice {
public:
    Receiver(QObject& parent, Microphone::Listener listener) : QIODevice(&parent), listener_(std::move(listener))
    {
        open(WriteOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override
    {
        // Whole samples are counted here, so 7 bytes make 3. They are copied out because `data`
        // need not be aligned for them.
        samples_.resize(size / sizeof(int16_t));
        if (!samples_.empty()) {
            std::memcpy(samples_.data(), data, samples_.size() * sizeof(int16_t));
            listener_(samples_);
        }
        return size;
    }

private:
    Microphone::Listener listener_;
    std::vector<int16_t> samples_;
};

} // namespace

Microphone::Microphone(Listener listener)
{
    if (!Mixer::UsesDevices() || !Device::HasMicrophonePermission())
        return;
    if (const QAudioDevice device = QMediaDevices::defaultAudioInput(); !device.isNull()) {
        const QAudioFormat format = MixerFormat(1);
        source_ = std::make_unique<QAudioSource>(device, format);
        // At 48 kHz, 20 ms of 16-bit mono are 960 samples, or 1920 bytes.
        source_->setBufferSize(format.bytesForDuration(Piece.count()));
        source_->start(new Receiver(*source_, std::move(listener)));
        if (source_->error() == QAudio::NoError)
            return;
        source_.reset();
    }
    Log::Warning("There is no microphone to record from");
}

// Defined here, where QAudioSource is a complete type, as `unique_ptr` needs to delete it.
Microphone::~Microphone() = default;

} // namespace skyvale
