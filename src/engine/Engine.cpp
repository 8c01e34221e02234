/*
 * Points paths, preferences, sound and screen at one device, then steps its world. Input is
 * dispatched as a system of that world, and changed preferences are saved after each step.
 */
#include "engine/Engine.h"

#include "engine/media/Mixer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Screen.h"

namespace skyvale {

Engine::Engine(const QString& dataFolder, QSize screenSize)
{
    Paths::SetData(dataFolder);
    Prefs::Open(dataFolder);
    Device::Reset();
    Mixer::SetVolume(1);
    Screen::Resize(screenSize);
    world.AddSystem([this] { input.Dispatch(); });
}

Engine::~Engine()
{
    // Clearing comes first, so preferences changed by it are still saved.
    world.Clear();
    Prefs::SaveIfChanged();
}

void Engine::Frame(float seconds)
{
    world.Step(seconds);
    Prefs::SaveIfChanged();
}

} // namespace skyvale
