/*
 * Opens the stored video in `Awake`, so that it is in place when `Start` begins playback. The
 * campaign and language are read once, so a later change does not reach this object.
 */
#include "game/download/CheckUpdateVideo.h"

#include "engine/media/VideoPlayer.h"
#include "engine/platform/Files.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"

namespace skyvale {

void CheckUpdateVideo::Awake()
{
    thisMediaPlayer = Owner().Get<VideoPlayer>();
    downloadedVideoFolder = ContentPaths::ScreenMedia(Selection::CampaignName(), Selection::Language());
    const QString video = downloadedVideoFolder + ContentPaths::BackgroundVideo + ContentPaths::VideoExtension;
    if (Files::Exists(video))
        thisMediaPlayer->Open(video);
}

void CheckUpdateVideo::Start()
{
    thisMediaPlayer->Play();
}

} // namespace skyvale
