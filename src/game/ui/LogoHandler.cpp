/*
 * Chains two timers of one second each, from `Start` through `startEffect` to `startGamme`, which
 * loads the game's scene.
 */
#include "game/ui/LogoHandler.h"

#include "engine/core/Scenes.h"

namespace skyvale {
namespace {

constexpr float HalfOfSplash = 1;

} // namespace

void LogoHandler::Start()
{
    CallAfter("startEffect", HalfOfSplash, [this] { startEffect(); });
}

void LogoHandler::startEffect()
{
    CallAfter("startGamme", HalfOfSplash, startGamme);
}

void LogoHandler::startGamme()
{
    Scenes::Load("GameScene");
}

} // namespace skyvale
