#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "scenes/Node.h"
#include "scenes/Wording.h"

#include <functional>

// The recipes that every screen is made of. Each adds one child to `parent` and returns it for further settings.
// Texts and icons pick their own ink: dark on a card, light on the sky.

namespace skyvale {

/// The pictures with these tags are replaced by the campaign's.
inline const QString LogoTag = "Logo";
inline const QString BackdropTag = "Backdrop";
/// Marks a text that holds what players wrote, in any script and in reading order. It gets no right-to-left twin.
inline const QString PlayerTextTag = "PlayerText";

// Surfaces

/// A canvas at the top of a scene.
Node Layer(Node root, const QString& name);
/// The sky, filling `parent`.
Widget<Image> Backdrop(Node parent);
/// Fills `parent` and keeps presses from what lies beneath. It shows the sky of the scene.
Node View(Node parent, const QString& name);
/// A view with a sky of its own, which hides the views beneath it.
Node OpaqueView(Node parent, const QString& name);
/// A centred column for the contents of a view, clear of the corner buttons. It scrolls when the window is too low.
Node Page(Node view);

/// The name of the object that holds a spread's two halves.
inline const QString SpreadName = "Spread";
/// Two columns that fill a view below the top bar: one above the other in an upright window, side by side in a wide
/// one, where there is too little height for both.
struct SpreadParts {
    Node first;
    Node second;
};
SpreadParts Spread(Node view);

/// A bright, padded column.
Node Card(Node parent, const QString& name = "Card");
/// A dark, see-through, padded column.
Node Pane(Node parent, const QString& name = "Pane");
/// Makes the texts on `surface` dark, as on a card.
Node Bright(Node surface);
bool IsBright(Node node);

/// A card over a dimmed screen. `root` is what to show and hide; it starts hidden.
struct DialogParts {
    Node root;
    Node card;
};
DialogParts Dialog(Node parent, const QString& name);
/// A dialog that opens with an icon on a badge.
DialogParts Notice(Node parent, const QString& name, const QString& icon, QColor color = Theme::Violet);

/// Rows go into `content`, a column.
struct ScrollParts {
    Widget<ScrollView> view;
    Node content;
};
ScrollParts ScrollArea(Node parent, const QString& name);

/// Takes up the room that is left in a row or column.
Node Spacer(Node parent);

// Behaviours, which add no child

/// Calls `refresh` in every frame that `owner` is shown, for decoration that follows the state of the game. It may
/// hold on to anything that lives as long as `owner`.
void KeepFresh(Node owner, std::function<void()> refresh);
/// Calls `arrange` with `node` when it is first shown and whenever the window turns between upright and landscape.
/// In a template it must capture no node, or every copy would arrange the template's.
void ByOrientation(Node node, std::function<void(Node, bool landscape)> arrange);
/// Makes `node` spring up whenever it is shown.
Node PopsIn(Node node);

// Texts, centred until told `.Left()`

Widget<UiText> Title(Node parent, const Wording& wording);
Widget<UiText> Heading(Node parent, const Wording& wording);
Widget<UiText> Body(Node parent, const Wording& wording = {});
Widget<UiText> Note(Node parent, const Wording& wording = {});
Widget<RichText> RichBody(Node parent, const Wording& wording = {});
/// Gives its wording to a text that was made without one.
void Word(Node text, const Wording& wording);
/// Lists a text that only code shows, so that campaigns can translate it.
void DeclareText(Node parent, const Wording& wording);

// Pictures

/// `Art(page, "Trophy", "art/trophy.svg")`
Widget<Image> Art(Node parent, const QString& name, const QString& asset = {});
Widget<Image> Logo(Node parent);
/// One of assets/icons.
Sprite IconSprite(const QString& icon);
Widget<Image> Icon(Node parent, const QString& icon, float size = 48);
/// A white icon on a round badge.
Node Badge(Node parent, const QString& icon, QColor color, float size);
Widget<Image> Spinner(Node parent);
/// A spinner, and beside it what it is waiting for.
Node BusyLine(Node parent, const QString& name, const Wording& wording);
/// Returns the part that fills; its parent is the track.
Widget<Image> ProgressBar(Node parent, const QString& name);

// Controls. A button's text is its child "Label" and its icon the child "Icon".

/// The one main action of a screen.
Widget<Button> PrimaryButton(Node parent, const QString& name, const Wording& wording, const QString& icon = {});
Widget<Button> SecondaryButton(Node parent, const QString& name, const Wording& wording, const QString& icon = {});
/// Declines, goes back or leads aside.
Widget<Button> QuietButton(Node parent, const QString& name, const Wording& wording, const QString& icon = {});
Widget<Button> IconButton(Node parent, const QString& name, const QString& icon);
/// An icon button in the top bar; `slot` counts from the corner, which is `UpperLeft` or `UpperRight`.
Widget<Button> CornerButton(Node view, const QString& name, const QString& icon, Alignment corner, int slot = 0);
/// The slots of the upper right corner. The more often a button is absent, the further in it lies, so none leaves a
/// gap.
namespace Slot {
inline constexpr int Music = 0;
inline constexpr int Volume = 1;
inline constexpr int Settings = 2;
// In a room these take the place of the last two.
inline constexpr int Chat = 1;
inline constexpr int Voice = 2;
} // namespace Slot
/// The arrow named "Back" in the top left corner.
Widget<Button> BackButton(Node view);
/// A button with nothing on it yet but `face`.
Widget<Button> BareButton(Node parent, const QString& name, const Sprite& face = {});

Widget<InputField> Field(Node parent, const QString& name, const Wording& placeholder);
Widget<RichInputField> RichField(Node parent, const QString& name, const Wording& placeholder);
/// For a column spaced by `Theme::FieldGap`. The complaint starts hidden.
struct EmailParts {
    Widget<InputField> field;
    Widget<UiText> complaint;
};
EmailParts EmailField(Node parent, const Wording& complaint);
Widget<Toggle> Checkbox(Node parent, const QString& name, const Wording& wording);
Widget<Dropdown> Select(Node parent, const QString& name);

} // namespace skyvale
