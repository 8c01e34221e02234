/*
 * Counts at most one tap per frame; a run that reaches the target raises the event, and too long a
 * pause restarts the count.
 */
#include "game/download/APIMenuBtnHandler.h"

#include "engine/core/Clock.h"

#include <utility>

namespace skyvale {

void APIMenuBtnHandler::Update()
{
    if (std::exchange(pressed, false)) {
        lastTapTime = Clock::Time();
        if (++clickCount >= targetClicks) {
            clickCount = 0;
            onTapClick.Raise();
        }
    }
    if (Clock::Time() - lastTapTime > tapSpeed)
        clickCount = 0;
}

} // namespace skyvale
