/*
 * Forwards to the current world, and throws when there is none.
 */
#include "engine/core/Worker.h"

#include "engine/core/World.h"

namespace skyvale {

void PostToMainThread(std::function<void()> step)
{
    World::Current().Post(std::move(step));
}

} // namespace skyvale
