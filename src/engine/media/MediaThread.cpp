#include "engine/media/MediaThread.h"

#include "engine/media/AudioClip.h"

#include <QAudioFormat>
#include <QCoreApplication>
#include <QThread>

#include <memory>
#include <mutex>
#include <vector>

namespace skyvale {
namespace {

std::mutex threadsMutex;
std::vector<std::unique_ptr<QThread>> threads;

/// Runs as the application ends, while Qt can still clean up after the objects on the threads.
void EndThreads()
{
    const std::scoped_lock lock(threadsMutex);
    for (const auto& thread : threads) {
        thread->quit();
        thread->wait();
    }
    threads.clear();
}

} // namespace

MediaThread::MediaThread(const QString& name) : home_(new QObject)
{
    const std::scoped_lock lock(threadsMutex);
    QThread* thread = threads.emplace_back(std::make_unique<QThread>()).get();
    thread->setObjectName(name);
    thread->moveToThread(QCoreApplication::instance()->thread());
    home_->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, home_, &QObject::deleteLater);
    thread->start();
    qAddPostRoutine(EndThreads);
}

void MediaThread::Post(std::function<void(QObject& home)> work)
{
    QMetaObject::invokeMethod(
        home_, [home = home_, work = std::move(work)] { work(*home); }, Qt::QueuedConnection);
}

void ChooseMediaBackend()
{
    // The default backend crashes when its plugins are missing.
    [[maybe_unused]] static const bool chosen =
        qEnvironmentVariableIsSet("QT_MEDIA_BACKEND") || qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

QAudioFormat MixerFormat(int channels)
{
    QAudioFormat format;
    format.setSampleRate(Pcm::SampleRate);
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelConfig(channels == 1 ? QAudioFormat::ChannelConfigMono : QAudioFormat::ChannelConfigStereo);
    return format;
}

} // namespace skyvale
