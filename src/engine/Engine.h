#pragma once

#include "engine/core/World.h"
#include "engine/ui/InputRouter.h"

#include <QSize>

namespace skyvale {

/// One device: its data folder, its screen, its input and the world that runs on it. Whoever owns it calls `Frame`:
/// the window sixty times a second, a test as fast as it likes.
class Engine {
public:
    static constexpr float FrameSeconds = 1.f / 60;

    Engine(const QString& dataFolder, QSize screenSize);
    Engine(const Engine&) = delete;
    ~Engine();

    void Frame(float seconds = FrameSeconds);

    InputRouter input;
    World world;
};

} // namespace skyvale
