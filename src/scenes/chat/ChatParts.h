#pragma once

#include "engine/media/AudioClip.h"
#include "scenes/Widgets.h"

// Recipes that the text chat and the voice chat share.

namespace skyvale {

/// A dark panel that hangs from the top bar and ends above the quiz's question and answers, in a window of any shape.
Node DropPanel(Node parent, const QString& name);

/// The row that a line is typed in: below the panel's list, or beside it in a wide window, where the panel is low.
Node ComposerRow(Node panel);

/// Lies over the corner button of that slot while the button's panel is open.
Widget<Button> CloseCornerButton(Node parent, const QString& name, int slot);

/// A list that fills the rest of a panel. It follows new lines unless the player has scrolled back.
ScrollParts LineList(Node panel, const QString& name);
/// A text for what players wrote. It is never translated or reshaped, whatever the game's language.
Widget<UiText> PlayerText(Node parent, const QString& name);

struct ComposerParts {
    Widget<InputField> field;
    Widget<Button> send;
};
/// A field and its send button, at the end of `row`.
ComposerParts Composer(Node row, const QString& fieldName, const QString& sendName);

/// Gives a chat's manager the source that its notification sounds on.
AudioClip NotificationSound(Component& manager);

} // namespace skyvale
