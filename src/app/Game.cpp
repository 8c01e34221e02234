/*
 * Builds the game on one engine: it adds the systems that pump the room client and report the
 * window's shape, then registers the scenes and opens the first. The engine is the last member, so
 * the services exist before its world does and outlive it.
 */
#include "app/Game.h"

#include "engine/core/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/platform/PageMessages.h"
#include "engine/ui/Screen.h"
#include "scenes/GameScene.h"

namespace skyvale {

Game::Game(const Options& options, net::Dialer& dialer)
    : rooms_(dialer, QUrl(options.settings.server)), services_(options.settings, dialer, rooms_),
      engine(options.dataFolder, options.size.isValid() ? options.size : QSize(720, 1280))
{
    Device::SetServer(options.settings.server);

    World& world = engine.world;
    world.AddSystem([this] { rooms_.Pump(); });
    world.AddSystem([this] { ReportOrientation(); });
    world.AddScene({"Splash"}, BuildSplashScene);
    world.AddScene({"GameScene", "Quiz 1"}, BuildGameScene);
    world.Open(0);
}

/// The window stands in for the browser page, which tells the quiz which way up to lay itself out.
void Game::ReportOrientation()
{
    const bool landscape = Screen::IsLandscape();
    // What was told is stored only when `Send` returns true, so until then each run tries again.
    if (toldScene_ == &Scenes::Root() && toldLandscape_ == landscape)
        return;
    if (PageMessages::Send("CheckWebGLQuizUI", "AutoCheckDeviceOrientationForQuizView",
                           landscape ? "Landscape" : "Portrait")) {
        toldScene_ = Scenes::Root();
        toldLandscape_ = landscape;
    }
}

} // namespace skyvale
