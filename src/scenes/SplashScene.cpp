/*
 * Builds the splash scene as one canvas with LogoHandler, a backdrop and the logo, 40 units above
 * the centre.
 */
#include "game/ui/LogoHandler.h"
#include "scenes/GameScene.h"
#include "scenes/Widgets.h"

namespace skyvale {

void BuildSplashScene(Node root)
{
    const Node splash = Layer(root, "Splash").With<LogoHandler>();
    Backdrop(splash);
    Logo(splash).Size(560, 320).At(Alignment::MiddleCenter, 0, 40);
}

} // namespace skyvale
