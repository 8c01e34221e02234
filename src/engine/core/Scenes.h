#pragma once

#include "engine/core/Object.h"

/// Moving between the scenes that the world was given. A load replaces the scene at the end of the frame.
namespace skyvale::Scenes {

/// These two throw when there is no such scene.
void Load(const QString& name);
void Load(int index);
/// Lets the present scene run one more frame first.
void LoadAsync(int index);

int ActiveIndex();
/// The top object of the present scene; it bears the scene's name.
Object& Root();

/// Takes `object` out of the scene, so that it survives loads.
void Keep(Object& object);
/// The parent of the scene's root and of the kept objects.
Object& Stage();

/// The first component of that kind anywhere, hidden objects included, or null.
template <class T>
T* Find()
{
    return Stage().FindBelow<T>();
}

} // namespace skyvale::Scenes
