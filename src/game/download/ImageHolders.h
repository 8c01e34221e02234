#pragma once

#include "engine/ui/Image.h"

#include <vector>

namespace skyvale {

/// Lets a scene name its three main logos.
class ImagesVideosHolder : public Component {
public:
    static inline Ref<ImagesVideosHolder> Instance;

    Ref<Image> tapScreenLogo;
    Ref<Image> registerScreenLogo;
    Ref<Image> gameOverLogo;

private:
    void Awake() override { BecomeInstance(Instance); }
};

/// Lets a scene list the pictures that a campaign may replace.
class UpdatableImagesHolder : public Component {
public:
    std::vector<Sprite> AllImages;
    std::vector<Ref<Image>> AllImagesGO;
};

} // namespace skyvale
