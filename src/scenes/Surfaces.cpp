/*
 * Makes what controls and texts are placed on, the larger recipes from the smaller: Notice adds a
 * badge to Dialog, which puts a Card on a Page inside a shaded View. Bright and Pane mark a node
 * with a Surface, and IsBright asks the nearest one above; where there is none, the answer is
 * dark, as on the open sky. Page and Spread also change their layout with the orientation.
 */
#include "engine/ui/Canvas.h"
#include "game/ui/UIAnimController.h"
#include "scenes/Widgets.h"

// The recipes of Widgets.h for what the others are placed on.

namespace skyvale {
namespace {

constexpr float WideSpreadWidth = 1160;
constexpr float WideSpreadGap = 48;

/// Tells the texts and icons below it which ink reads on it.
class Surface : public Component {
public:
    bool bright = true;
};

Node Blocking(Node node)
{
    // The empty sprite is there to give the node an Image, which is what keeps presses from what
    // lies beneath.
    node.Background({})->Get<Image>().blocksPointer = true;
    return node;
}

} // namespace

Node Layer(Node root, const QString& name)
{
    return root.Child(name).With<Canvas>();
}

Widget<Image> Backdrop(Node parent)
{
    const auto sky = Art(parent, "Backdrop", "art/sky.svg").Tagged(BackdropTag).Fill();
    sky->fit = Fit::Cover;
    sky->hidesBeneath = true;
    return sky;
}

Node View(Node parent, const QString& name)
{
    return Blocking(parent.Child(name).Fill());
}

Node OpaqueView(Node parent, const QString& name)
{
    const Node view = View(parent, name);
    Backdrop(view);
    return view;
}

Node Page(Node view)
{
    // Beside a landscape page there is room for the corner buttons, so only an upright one starts below them.
    const auto [scroll, content] = ScrollArea(view, "Page");
    scroll.Fill();
    scroll->barColor = Theme::Haze;
    // The limit includes the side padding: 672 + 2 * 24 = 720 leaves the column its full 672.
    content.MaxWidth(Theme::PageWidth + 2 * Theme::Margin).Gather(Alignment::MiddleCenter);
    ByOrientation(content, [](Node column, bool landscape) {
        column.Padding({Theme::Margin, Theme::Margin, landscape ? Theme::Margin : Theme::TopBar, Theme::Margin});
    });
    return content;
}

SpreadParts Spread(Node view)
{
    const Node spread = view.Child(SpreadName).Fill({Theme::Margin, Theme::Margin, Theme::TopBar, Theme::Margin});
    // Braced initialisers run from left to right, so the spread becomes a container before it gets
    // "First", and "Second" always comes after that.
    const SpreadParts parts{spread.Column().Gather(Alignment::MiddleCenter).Child("First"), spread.Child("Second")};
    for (const Node& half : {parts.first, parts.second})
        half.Column().Gather(Alignment::MiddleCenter);

    // Wide halves stand side by side and share the width equally; upright ones are stacked and
    // don't grow. The loop takes every child of the spread for a half, so anything else added to
    // it would be resized too.
    ByOrientation(spread, [](Node self, bool isWide) {
        self.Column(isWide ? WideSpreadGap : Theme::Gap).Sideways(isWide);
        self.MaxWidth(isWide ? WideSpreadWidth : Theme::PageWidth);
        for (Object* half : self->Children())
            half->rect.grow = isWide ? 1 : 0;
    });
    return parts;
}

Node Card(Node parent, const QString& name)
{
    return Bright(parent.Child(name).Background(Theme::Paper()).Column().Padding({32, 32, 32, 40}));
}

Node Pane(Node parent, const QString& name)
{
    const Node pane = parent.Child(name).Background(Theme::Glass(36)).Column().Padding(28, 24);
    // Without a mark of its own, a pane inside a card would count as bright, because the search
    // would go on up to the card's Surface.
    pane.Add<Surface>()->bright = false;
    return pane;
}

Node Bright(Node surface)
{
    return surface.With<Surface>();
}

bool IsBright(Node node)
{
    const Surface* surface = node->FindAbove<Surface>();
    return surface && surface->bright;
}

DialogParts Dialog(Node parent, const QString& name)
{
    // Background reuses the Image that View has set to block presses, so the shade goes on
    // blocking them.
    const Node root = View(parent, name).Background(Theme::Shade()).Hidden();
    const Node card = Card(Page(root)).MaxWidth(Theme::PageWidth - 2 * Theme::Margin);
    const auto opening = card.Add<UIAnimController>();
    opening->chatBoxMinimizeValue = 0.85f;
    opening->timeDuration = 0.16f;
    return {root, card};
}

DialogParts Notice(Node parent, const QString& name, const QString& icon, QColor color)
{
    const DialogParts dialog = Dialog(parent, name);
    Badge(dialog.card, icon, color, Theme::NoticeBadge);
    return dialog;
}

ScrollParts ScrollArea(Node parent, const QString& name)
{
    const auto view = parent.Child(name).Add<ScrollView>();
    const Node content = view.Child("Content").Column();
    view->content = content;
    return {view, content};
}

Node Spacer(Node parent)
{
    // It shares the free room with other growing siblings: beside one plain `Grow()` it takes
    // half.
    return parent.Child("Spacer").Grow();
}

} // namespace skyvale
