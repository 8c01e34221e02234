#include "engine/media/VideoStream.h"

#include "engine/media/MediaThread.h"
#include "engine/media/Mixer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace skyvale {
namespace {

/// When a player's sound runs dry, Qt asks the sound server to drain it, and crashes on the answer if the player is
/// gone by then. So a player with sound is kept, silent, for this long after its last use.
constexpr auto Linger = std::chrono::seconds(2);

/// The player would take much else, playlists that name other files among it.
bool IsVideoFile(const QString& path)
{
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(8) : QByteArray();
    return head.mid(4) == "ftyp" || head.startsWith("\x1A\x45\xDF\xA3");
}

} // namespace

struct VideoStream::Pipeline {
    /// Called on the player's video thread.
    void Receive(const QVideoFrame& decoded)
    {
        QImage image = decoded.toImage();
        if (image.isNull())
            return;
        // A video is opaque, and is painted faster when its frames say so.
        if (image.format() == QImage::Format_ARGB32_Premultiplied)
            image.reinterpretAsFormat(QImage::Format_RGB32);
        const std::scoped_lock lock(frameMutex);
        frame = std::move(image);
        hadFrame = true;
    }

    std::mutex frameMutex;
    QImage frame;
    std::atomic<bool> hadFrame = false;
    QVideoSink sink;
    std::optional<QAudioOutput> output;
    QMediaPlayer player;
};

VideoStream::VideoStream(const QString& path)
{
    if (!IsVideoFile(path))
        return;
    ChooseMediaBackend();
    // Otherwise Qt starts OpenGL to convert each frame, only to read it back for our painter.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);

    pipeline_ = std::make_shared<Pipeline>();
    Pipeline& pipeline = *pipeline_;
    QObject::connect(&pipeline.sink, &QVideoSink::videoFrameChanged,
                     [&pipeline](const QVideoFrame& frame) { pipeline.Receive(frame); });
    pipeline.player.setVideoSink(&pipeline.sink);
    // The player crashes when it is given an output on a machine that has none.
    if (Mixer::UsesDevices() && !QMediaDevices::defaultAudioOutput().isNull())
        pipeline.player.setAudioOutput(&pipeline.output.emplace());
    pipeline.player.setSource(QUrl::fromLocalFile(path));
}

VideoStream::~VideoStream()
{
    if (!pipeline_ || !pipeline_->output || !pipeline_->player.hasAudio())
        return;
    if (!HasEnded())
        SetRunning(false);
    // What still lingers when the application ends goes while Qt can clean up after it.
    static std::vector<std::shared_ptr<Pipeline>> lingering;
    static std::once_flag once;
    std::call_once(once, [] { qAddPostRoutine([] { lingering.clear(); }); });
    lingering.push_back(pipeline_);
    QTimer::singleShot(Linger, [pipeline = std::weak_ptr(pipeline_)] { std::erase(lingering, pipeline.lock()); });
}

QString VideoStream::Error() const
{
    if (!pipeline_)
        return "it is missing, or no MP4 or WebM";
    const QMediaPlayer& player = pipeline_->player;
    if (player.error() != QMediaPlayer::NoError)
        return "it is damaged: " + player.errorString();
    if (player.mediaStatus() != QMediaPlayer::LoadingMedia && Duration() <= 0)
        return "it has no video track";
    if (HasEnded() && !pipeline_->hadFrame)
        return "none of its frames can be decoded";
    return {};
}

float VideoStream::Duration() const
{
    return pipeline_ && pipeline_->player.hasVideo() ? static_cast<float>(pipeline_->player.duration()) / 1000 : 0;
}

bool VideoStream::HasEnded() const
{
    return pipeline_ && pipeline_->player.mediaStatus() == QMediaPlayer::EndOfMedia;
}

void VideoStream::SetRunning(bool running)
{
    if (pipeline_ && std::exchange(isRunning_, running) != running)
        running ? pipeline_->player.play() : pipeline_->player.pause();
}

void VideoStream::StartOver()
{
    pipeline_->player.setPosition(0);
    pipeline_->player.play();
}

void VideoStream::SetVolume(float volume)
{
    if (pipeline_ && pipeline_->output && pipeline_->output->volume() != volume)
        pipeline_->output->setVolume(volume);
}

QImage VideoStream::TakeFrame()
{
    if (!pipeline_)
        return {};
    const std::scoped_lock lock(pipeline_->frameMutex);
    return std::exchange(pipeline_->frame, {});
}

} // namespace skyvale
