#pragma once

#include "engine/core/Component.h"

namespace skyvale {

class VideoPlayer;

/// Plays the campaign's background video on its object's video player, or the player's own when there is none.
class CheckUpdateVideo : public Component {
public:
    Ref<VideoPlayer> thisMediaPlayer;
    QString downloadedVideoFolder;

private:
    void Awake() override;
    void Start() override;
};

} // namespace skyvale
