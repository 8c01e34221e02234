#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace skyvale {

/// A video file that is open in Qt's player. Frames are decoded and converted off the main thread, which only picks
/// up the newest.
class VideoStream {
public:
    explicit VideoStream(const QString& path);
    VideoStream(const VideoStream&) = delete;
    ~VideoStream();

    /// Empty unless the file cannot be played.
    QString Error() const;
    /// In seconds; 0 without a video track.
    float Duration() const;
    bool HasEnded() const;

    void SetRunning(bool running);
    /// For a stream that has ended.
    void StartOver();
    void SetVolume(float volume);

    /// The frame that arrived since the last call, or a null image.
    QImage TakeFrame();

private:
    struct Pipeline;

    /// Null for a file that is no video at all.
    std::shared_ptr<Pipeline> pipeline_;
    bool isRunning_ = false;
};

} // namespace skyvale
