/*
 * Makes the texts and pictures of the screens, each as a named child of the node it is given. The
 * texts share one path: Text adds the component, Word fills in the wording, then size, ink and
 * centring follow. The pictures build on Art, with Icon on top of it, and Badge and Spinner on top
 * of Icon. Ink is chosen once, from what IsBright says of the parent while the child is being
 * made.
 */
#include "scenes/Widgets.h"

#include "game/ui/LoaderRotation.h"

// The recipes of Widgets.h for texts and pictures.

namespace skyvale {
namespace {

template <class Kind>
Widget<Kind> Text(Node parent, const QString& name, const Wording& wording, int size, QColor ink)
{
    // The component comes first, since Word looks up a Label on the object.
    const Widget<Kind> text = parent.Child(name).Add<Kind>();
    Word(text, wording);
    return text.FontSize(size).Color(ink).Align(Alignment::MiddleCenter);
}

QColor InkOn(Node parent)
{
    return IsBright(parent) ? Theme::Ink : Theme::White;
}

} // namespace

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
    // A wording made from a bare string has no identifier, so it gets no Translatable and stays
    // out of the table of UI texts.
    if (!wording.identifier.isEmpty())
        text.Add<Translatable>()->wording = wording;
}

void DeclareText(Node parent, const Wording& wording)
{
    // The hidden child has no Label, so ListText records the English under its identifier but
    // finds no component to fill.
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

Node Badge(Node parent, const QString& icon, QColor color, float size)
{
    const Node badge = parent.Child("Badge").Size(size).Background(Theme::Flat(color, Theme::Round));
    // A badge of 40 holds an icon of 22.4. White is set outright, because Icon picks its ink by
    // the surface and not by the badge's color.
    Icon(badge, icon, size * 0.56f).Color(Theme::White).At(Alignment::MiddleCenter);
    return badge;
}

Widget<Image> Spinner(Node parent)
{
    const auto spinner = Icon(parent, "spinner", 80).Named("Spinner");
    spinner.Add<LoaderRotation>()->speed = -6;
    return IsBright(parent) ? spinner : spinner.Color(Theme::Accent);
}

Node BusyLine(Node parent, const QString& name, const Wording& wording)
{
    const Node line = parent.Child(name).Row(Theme::Gap / 2).Height(Theme::Touch);
    Spinner(line).Size(44);
    Body(line, wording);
    return line;
}

Widget<Image> ProgressBar(Node parent, const QString& name)
{
    const QColor groove = IsBright(parent) ? Theme::Line : Theme::Rgb(0xFFFFFF, 56);
    // The track bears the name and the returned image is its child "Fill", so looking the bar up
    // by name gives the track.
    const auto bar = Art(parent.Child(name).Height(24).Background(Theme::Flat(groove, Theme::Round)), "Fill");
    bar->sprite = Theme::Flat(IsBright(parent) ? Theme::Violet : Theme::Accent, Theme::Round);
    bar->fillAmount = 0;
    return bar;
}

} // namespace skyvale
