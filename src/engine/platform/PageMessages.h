#pragma once

#include "engine/core/Object.h"

/// The channel from the page around the game: a message names a scene object and a method, and carries one text.
/// On a desktop the window stands in for the page.
namespace skyvale::PageMessages {

/// Lets the page call `handler` as `method` on the component's object, for as long as the component lives.
void Listen(Component& component, const QString& method, std::function<void(const QString&)> handler);

/// Says whether anything listened.
bool Send(const QString& object, const QString& method, const QString& text);

} // namespace skyvale::PageMessages
