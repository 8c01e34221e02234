#pragma once

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "support/LocalPlayer.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace skyvale {

/// An engine with a fresh data folder and one scene, "Stage", that holds nothing but a canvas of 720 by 1280.
class StageTest : public testing::Test {
protected:
    StageTest()
    {
        Random::Seed(1);
        engine.world.AddScene({"Stage"},
                              [this](Object& root) { canvas = root.AddChild("Canvas").Add<Canvas>().Owner(); });
        engine.world.Open(0);
    }

    /// What `build` makes wakes only when it returns, as in a scene.
    void Build(const std::function<void()>& build) { engine.world.Build(build); }

    QTemporaryDir data;
    LogSpy log;
    Engine engine{data.path(), {720, 1280}};
    LocalPlayer player{engine};
    Ref<Object> canvas;
};

} // namespace skyvale
