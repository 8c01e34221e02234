#include "engine/media/MediaThread.h"

#include "engine/media/AudioClip.h"

#include <QAudioFormat>
#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>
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

/// For every file it opens, the backend tells the terminal about each graphics card that is not there.
void QuietenBackend()
{
    QLoggingCategory::defaultCategory()->setEnabled(QtDebugMsg, false);
    constexpr int FfmpegVersion = 57, FfmpegQuiet = -8;
    if (const QFunctionPointer setLevel = QLibrary::resolve("avutil", FfmpegVersion, "av_log_set_level"))
        reinterpret_cast<void (*)(int)>(setLevel)(FfmpegQuiet);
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
    static std::once_flag once;
    std::call_once(once, [] {
        // The default backend crashes when its plugins are missing.
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        QuietenBackend();
    });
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
