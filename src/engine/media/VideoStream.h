#pragma once

#include <QImage>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

namespace skyvale {

/// A video file that is open in Qt's player. Frames are decoded and converted off the
/// main thread, which only picks up the newest.
class VideoStream {
public:
    explicit VideoStream(const QString& path);
    ~VideoStream();

    /// Empty unless the file cannot be played.
    QString Error() const;
    /// In seconds; 0 until the file is ready.
    float Duration() const;
    bool HasEnded() const;

    void SetRunning(bool running);
    /// For a stream that has ended.
    void StartOver();
    void SetVolume(float volume);

    /// The frame that arrived since the last call, or a null image.
    QImage TakeFrame();

private:
    std::mutex frameMutex_;
    QImage frame_;
    std::atomic<bool> hadFrame_ = false;
    std::unique_ptr<QVideoSink> sink_;
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    bool isRunning_ = false;
};

} // namespace skyvale
