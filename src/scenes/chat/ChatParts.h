#pragma once

#include "engine/media/AudioClip.h"
#include "scenes/Widgets.h"

// Recipes that the text chat and the voice chat share.

namespace skyvale {

/// A dark panel that hangs from the top bar and ends above the quiz's question and answers.
Node DropPanel(Node parent, const QString& name);

/// A hidden drop panel that takes what room the screen beneath can spare, which is least while `quiz` is shown.
struct ChatPanelParts {
    Node root;
    /// Follows new lines unless the player has scrolled back.
    ScrollParts list;
    /// What to show while the list is empty.
    Node hint;
    /// For the composer: below the list, or beside it where the panel is low.
    Node row;
};
ChatPanelParts ChatPanel(Node parent, const QString& name, const QString& listName, Node quiz);

/// Lies over the corner button of that slot while the button's panel is open.
Widget<Button> CloseCornerButton(Node parent, const QString& name, int slot);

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
