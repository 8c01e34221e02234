#include "engine/media/VideoStream.h"

#include "engine/media/MediaThread.h"
#include "engine/media/Mixer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <utility>

namespace skyvale {
namespace {

/// The player would take much else, playlists that name other files among it.
bool IsVideoFile(const QString& path)
{
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(8) : QByteArray();
    return head.mid(4) == "ftyp" || head.startsWith("\x1A\x45\xDF\xA3");
}

} // namespace

VideoStream::VideoStream(const QString& path)
{
    if (!IsVideoFile(path))
        return;
    ChooseMediaBackend();
    // Otherwise Qt starts OpenGL to convert each frame, only to read it back for our painter.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);

    sink_ = std::make_unique<QVideoSink>();
    QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
        QImage image = frame.toImage();
        // A video is opaque, and is painted faster when its frames say so.
        if (image.format() == QImage::Format_ARGB32_Premultiplied)
            image.reinterpretAsFormat(QImage::Format_RGB32);
        if (image.isNull())
            return;
        const std::scoped_lock lock(frameMutex_);
        frame_ = std::move(image);
        hadFrame_ = true;
    });

    player_ = std::make_unique<QMediaPlayer>();
    player_->setVideoSink(sink_.get());
    // The player crashes when it is given an output on a machine that has none.
    if (Mixer::UsesDevices() && !QMediaDevices::defaultAudioOutput().isNull()) {
        output_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(output_.get());
    }
    player_->setSource(QUrl::fromLocalFile(path));
}

VideoStream::~VideoStream() = default;

QString VideoStream::Error() const
{
    if (!player_)
        return "it is missing, or no MP4 or WebM";
    if (player_->error() != QMediaPlayer::NoError)
        return "it is damaged: " + player_->errorString();
    if (player_->mediaStatus() != QMediaPlayer::LoadingMedia && Duration() <= 0)
        return "it has no video track";
    if (HasEnded() && !hadFrame_)
        return "none of its frames can be decoded";
    return {};
}

float VideoStream::Duration() const
{
    return player_ && player_->hasVideo() ? static_cast<float>(player_->duration()) / 1000 : 0;
}

bool VideoStream::HasEnded() const
{
    return player_ && player_->mediaStatus() == QMediaPlayer::EndOfMedia;
}

void VideoStream::SetRunning(bool running)
{
    if (player_ && std::exchange(isRunning_, running) != running)
        running ? player_->play() : player_->pause();
}

void VideoStream::StartOver()
{
    player_->setPosition(0);
    player_->play();
}

void VideoStream::SetVolume(float volume)
{
    if (output_ && output_->volume() != volume)
        output_->setVolume(volume);
}

QImage VideoStream::TakeFrame()
{
    const std::scoped_lock lock(frameMutex_);
    return std::exchange(frame_, {});
}

} // namespace skyvale
