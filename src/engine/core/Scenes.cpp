/*
 * Forwards scene requests and lookups to the current World, which holds the state.
 */
#include "engine/core/Scenes.h"

#include "engine/core/World.h"

namespace skyvale::Scenes {

void Load(const QString& name)
{
    Load(World::Current().SceneIndex(name));
}

void Load(int index)
{
    World::Current().RequestScene(index, 0);
}

void LoadAsync(int index)
{
    World::Current().RequestScene(index, 1);
}

int ActiveIndex()
{
    return World::Current().ActiveSceneIndex();
}

Object& Root()
{
    return World::Current().SceneRoot();
}

void Keep(Object& object)
{
    // An object already on the stage is left alone, since SetParent would move it to the end and
    // so change the drawing order.
    if (object.Parent() != &Stage())
        object.SetParent(Stage());
}

Object& Stage()
{
    return World::Current().Stage();
}

} // namespace skyvale::Scenes
