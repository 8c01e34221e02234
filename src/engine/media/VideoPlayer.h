#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <QString>

#include <memory>

namespace skyvale {

/// Plays an MP4 or WebM video, with its sound, in its object's rectangle. It does its work only while it is shown:
/// what it was told while hidden happens once it appears, and hiding it holds the video where it is. Videos run in
/// real time, whatever the game's clock does.
class VideoPlayer : public Graphic {
public:
    Fit fit = Fit::Contain;
    float cornerRadius = 0;
    bool loop = false;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Replaces the video by a file or an http(s) address, and plays it unless told to wait for `Play`. A video on
    /// the web is fetched in full first.
    void Open(const QString& location, bool play = true);
    void Close() { Open({}, false); }
    /// What `Open` was given.
    const QString& Location() const { return location_; }

    /// True from the moment the opened media is ready and has turned out to hold a video track.
    bool HasVideo() const { return duration_ > 0; }
    /// The media could not be fetched or is no video, which has been logged. `HasVideo` will never come true.
    bool HasFailed() const { return hasFailed_; }
    /// In seconds; 0 until `HasVideo`.
    float Duration() const { return duration_; }

    /// After the end, this starts over.
    void Play() { isPlaying_ = true; }
    void Pause() { isPlaying_ = false; }
    /// Goes back to the start, and stays there until `Play`.
    void Rewind();
    /// Told to play, and neither paused nor at its end.
    bool IsPlaying() const { return isPlaying_; }

    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted) { muted_ = muted; }

    void Draw(DrawList& list, const DrawState& state) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Media;

    void Load();
    void Follow();
    void Fail(const QString& reason);

    QString location_;
    std::unique_ptr<Media> media_;
    Sprite frame_;
    float duration_ = 0;
    bool hasFailed_ = false;
    bool isPlaying_ = false;
    bool muted_ = false;
};

} // namespace skyvale
