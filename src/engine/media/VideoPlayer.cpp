/*
 * Drives a video from `Update`, one step at a time. `Open` merely records what is wanted; `Load`
 * then fetches a web video if need be and opens the stream, and `Follow` carries duration, frames,
 * volume and play state between player and stream. An error in either ends in `Fail`, after which
 * `Update` does nothing until the next `Open`.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/media/Mixer.h"
#include "engine/media/VideoStream.h"
#include "engine/platform/Http.h"
#include "engine/ui/DrawList.h"

#include <QTemporaryDir>

#include <optional>

namespace skyvale {

/// The video as a local file, and its stream while it runs. Qt's player would fetch a web address itself, but holds
/// the main thread for as long as the host stalls.
struct VideoPlayer::Media {
    explicit Media(const QString& location) : path(location)
    {
        if (!Http::IsWebAddress(location))
            return;
        path = folder.emplace().filePath("video");
        download = Http::Download(location, path);
    }

    QString path;
    // Members are destroyed in reverse order, so the stream and the download go before the folder
    // that holds their file.
    std::optional<QTemporaryDir> folder;
    std::optional<HttpRequest> download;
    std::optional<VideoStream> stream;
};

// Defaulted here because destroying `media_` needs the complete `Media`.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(const QString& location, bool play)
{
    location_ = location;
    media_.reset();
    frame_ = {};
    duration_ = 0;
    hasFailed_ = false;
    isPlaying_ = play;
}

void VideoPlayer::Rewind()
{
    Pause();
    frame_ = {};
    // Only the stream goes; `media_` keeps the downloaded file for the next `Play`.
    if (media_)
        media_->stream.reset();
}

void VideoPlayer::Draw(DrawList& list, const DrawState& state)
{
    if (frame_)
        list.Add(state,
                 {.rect = state.Rect(), .color = color, .sprite = frame_, .fit = fit, .cornerRadius = cornerRadius});
}

void VideoPlayer::Update()
{
    if (location_.isEmpty() || hasFailed_)
        return;
    if (!media_ || !media_->stream)
        Load();
    if (media_ && media_->stream)
        Follow();
}

void VideoPlayer::OnDisable()
{
    if (media_ && media_->stream)
        media_->stream->SetRunning(false);
}

void VideoPlayer::Load()
{
    if (!media_)
        media_ = std::make_unique<Media>(location_);
    if (const auto& download = media_->download) {
        if (!download->IsDone())
            return;
        if (download->Failed())
            return Fail(download->Error());
    }
    // A paused video is opened too while its duration is unknown, so that `HasVideo` can come
    // true. Once it is known, a rewound or finished video stays closed until `Play`.
    if (isPlaying_ || !HasVideo())
        media_->stream.emplace(media_->path);
}

void VideoPlayer::Follow()
{
    VideoStream& stream = *media_->stream;
    if (const QString error = stream.Error(); !error.isEmpty())
        return Fail(error);
    duration_ = stream.Duration();
    if (const QImage frame = stream.TakeFrame(); !frame.isNull())
        frame_ = Sprite::FromFrame(frame);
    // Without a stream, a later `Play` makes `Load` open the file anew from the start.
    if (stream.HasEnded() && !(loop && isPlaying_)) {
        // The last frame stays up.
        media_->stream.reset();
        return Pause();
    }
    if (stream.HasEnded())
        stream.StartOver();
    stream.SetVolume(muted_ ? 0 : Mixer::Volume());
    // Waiting for `HasVideo` keeps a file from being heard before a video track is found. This
    // call also resumes what `OnDisable` held.
    stream.SetRunning(isPlaying_ && HasVideo());
}

void VideoPlayer::Fail(const QString& reason)
{
    Log::Error("Can't play the video ", location_, ": ", reason);
    Open(location_, false);
    // Set last, since `Open` clears it.
    hasFailed_ = true;
}

} // namespace skyvale
