#include "scenes/Widgets.h"

#include "engine/core/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "game/ui/LoaderRotation.h"
#include "game/ui/UIAnimController.h"

#include <QEasingCurve>

namespace skyvale {
namespace {

/// Tells the texts and icons below it which ink reads on it.
class Surface : public Component {
public:
    bool bright = true;
};

class OrientationSwitch : public Component {
public:
    std::function<void(Node, bool)> arrange;

private:
    void Awake() override
    {
        Watch(Screen::IsLandscape, [this](bool landscape) { arrange(Owner(), landscape); });
    }
};

template <class Kind>
Widget<Kind> Text(Node parent, const QString& name, const Wording& wording, int size, QColor ink)
{
    const Widget<Kind> text = parent.Child(name).Add<Kind>();
    Word(text, wording);
    return text.FontSize(size).Color(ink).Align(Alignment::MiddleCenter);
}

QColor InkOn(Node parent)
{
    return IsBright(parent) ? Theme::Ink : Theme::White;
}

Node Blocking(Node node)
{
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
    scroll->barColor = Theme::Rgb(0xFFFFFF, 90);
    content.MaxWidth(Theme::PageWidth + 2 * Theme::Margin).Gather(Alignment::MiddleCenter);
    ByOrientation(content, [](Node column, bool landscape) {
        column.Padding({Theme::Margin, Theme::Margin, landscape ? Theme::Margin : Theme::TopBar, Theme::Margin});
    });
    return content;
}

Node Card(Node parent, const QString& name)
{
    const Panel face{.fill = Theme::White, .radius = 40, .lip = Theme::Line, .lipHeight = 8};
    return Bright(parent.Child(name).Background(face).Column().Padding({32, 32, 32, 40}));
}

Node Pane(Node parent, const QString& name)
{
    const Node pane = parent.Child(name).Background(Theme::Glass(36)).Column().Padding(28, 24);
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
    const Node root = View(parent, name).Background(Theme::Flat(Theme::Rgb(0x0A0722, 200), 0)).Hidden();
    const Node card = Card(Page(root)).MaxWidth(Theme::PageWidth - 2 * Theme::Margin);
    const auto opening = card.Add<UIAnimController>();
    opening->chatBoxMinimizeValue = 0.85f;
    opening->timeDuration = 0.16f;
    return {root, card};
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
    return parent.Child("Spacer").Grow();
}

void ByOrientation(Node node, std::function<void(Node, bool)> arrange)
{
    node.Add<OrientationSwitch>()->arrange = std::move(arrange);
}

Node PopsIn(Node node)
{
    const auto spring = [](Object& object, float moment) {
        const auto progress = float(QEasingCurve(QEasingCurve::OutBack).valueForProgress(moment));
        object.rect.scale = Vec2::All(0.7f + 0.3f * progress);
    };
    node.Add<Animator>()->states = {{.name = "Pop", .seconds = 0.3f, .pose = spring}};
    return node;
}

Widget<UiText> Title(Node parent, const Wording& wording)
{
    return Text<UiText>(parent, "Title", wording, Theme::TitleSize, InkOn(parent)).Bold();
}

Widget<UiText> Heading(Node parent, const Wording& wording)
{
    return Text<UiText>(parent, "Heading", wording, Theme::HeadingSize, InkOn(parent)).Bold();
}

Widget<UiText> Body(Node parent, const Wording& wording)
{
    return Text<UiText>(parent, "Text", wording, Theme::BodySize, InkOn(parent));
}

Widget<UiText> Note(Node parent, const Wording& wording)
{
    return Text<UiText>(parent, "Note", wording, Theme::NoteSize, IsBright(parent) ? Theme::SoftInk : Theme::Starlight);
}

Widget<RichText> RichBody(Node parent, const Wording& wording)
{
    return Text<RichText>(parent, "Text", wording, Theme::BodySize, InkOn(parent));
}

void Word(Node text, const Wording& wording)
{
    text->Get<Label>().text = wording.english;
    if (!wording.identifier.isEmpty())
        text.Add<Translatable>()->wording = wording;
}

void DeclareText(Node parent, const Wording& wording)
{
    parent.Child(wording.identifier).Hidden().Add<Translatable>()->wording = wording;
}

Widget<Image> Art(Node parent, const QString& name, const QString& asset)
{
    const auto image = parent.Child(name).Add<Image>();
    if (!asset.isEmpty())
        image->sprite = Sprite::Load(asset);
    return image;
}

Widget<Image> Logo(Node parent)
{
    return Art(parent, "Logo", "art/logo.svg").Tagged(LogoTag).MaxWidth(560).MaxHeight(320);
}

Sprite IconSprite(const QString& icon)
{
    return Sprite::Load("icons/" + icon + ".svg");
}

Widget<Image> Icon(Node parent, const QString& icon, float size)
{
    const auto image = Art(parent, "Icon").Size(size).Color(IsBright(parent) ? Theme::Violet : Theme::White);
    image->sprite = IconSprite(icon);
    return image;
}

Widget<Image> Spinner(Node parent)
{
    const auto spinner = Icon(parent, "spinner", 80).Named("Spinner");
    spinner.Add<LoaderRotation>()->speed = -6;
    return IsBright(parent) ? spinner : spinner.Color(Theme::Accent);
}

Widget<Image> ProgressBar(Node parent, const QString& name)
{
    const QColor groove = IsBright(parent) ? Theme::Line : Theme::Rgb(0xFFFFFF, 56);
    const auto bar = Art(parent.Child(name).Height(24).Background(Theme::Flat(groove, Theme::Round)), "Fill");
    bar->sprite = Theme::Flat(IsBright(parent) ? Theme::Violet : Theme::Accent, Theme::Round);
    bar->fillAmount = 0;
    return bar;
}

} // namespace skyvale
