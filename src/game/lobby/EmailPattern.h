#pragma once

#include <QString>

namespace skyvale {

/// Whether the whole text is an address of the form that `LobbyManager2::MatchEmailPattern` describes. It takes time
/// in proportion to the text, so a form may ask at every physics step.
bool IsEmailAddress(const QString& text);

} // namespace skyvale
