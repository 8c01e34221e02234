/*
 * Builds buttons, text fields, the check box and the drop-down as small trees of nodes. Control
 * makes their common base: a named child with a face, the role's component and a focus colour that
 * stands out from the surface around it. Buttons reach it through BareButton, and those with words
 * share TextButton; both kinds of text field share EditField. Several colours are chosen by
 * IsBright(parent) during building, so a surface has to be marked before controls are put on it.
 */
#include "engine/ui/Canvas.h"
#include "scenes/Widgets.h"

// The recipes of Widgets.h for what is pressed and typed into.

namespace skyvale {
namespace {

constexpr float ButtonHeight = 100;
constexpr float FieldHeight = 92;
constexpr float FieldInset = 26;

template <class Kind>
Widget<Kind> Control(Node parent, const QString& name, const Sprite& face)
{
    const auto control = parent.Child(name).Background(face).Add<Kind>();
    control->focusColor = IsBright(parent) ? Theme::Violet : Theme::White;
    return control;
}

Widget<Button> TextButton(Node parent, const QString& name, const Wording& wording, const QString& icon,
                          const Panel& face, QColor ink)
{
    const auto button = BareButton(parent, name, face).Height(ButtonHeight).Row(14);
    // The lip is added to the bottom padding to keep the words centred on the face above it:
    // Raised has a lip of 7, which gives 4 + 7 = 11 below against 4 above.
    button.Padding({Theme::Gap, Theme::Gap, 4, 4 + face.lipHeight});
    if (!icon.isEmpty())
        Icon(button, icon, 42).Color(ink);
    // BestFit copies the font size of that moment as its upper bound, so FontSize has to come
    // first.
    Body(button, wording).Named("Label").Bold().FontSize(Theme::ButtonSize).BestFit().Color(ink);
    return button;
}

Panel QuietFace(Node parent, float radius)
{
    return IsBright(parent) ? Theme::Flat(Theme::Mist, radius) : Theme::Glass(radius);
}

Panel FieldFace()
{
    return {.fill = Theme::Mist, .radius = 22, .border = Theme::Line, .borderWidth = 2};
}

template <class Kind, class MakeText>
Widget<Kind> EditField(Node parent, const QString& name, const Wording& placeholder, MakeText makeText)
{
    const auto field = Control<Kind>(parent, name, FieldFace()).Height(FieldHeight);
    const Node area = Bright(field.Child("Area").Fill({FieldInset, FieldInset, 4, 4}).template With<Clip>());
    field->caretColor = Theme::Violet;
    // The placeholder may shrink to fit, while the typed value below keeps its size and stays on
    // one line.
    field->placeholder = makeText(area, placeholder).Named("Placeholder").Left().BestFit().Color(Theme::SoftInk);
    field->textComponent = makeText(area, {}).Named("Value").Left();
    field->textComponent->wrap = false;
    return field;
}

} // namespace

Widget<Button> BareButton(Node parent, const QString& name, const Sprite& face)
{
    return Control<Button>(parent, name, face);
}

Widget<Button> PrimaryButton(Node parent, const QString& name, const Wording& wording, const QString& icon)
{
    return TextButton(parent, name, wording, icon, Theme::Raised(Theme::Accent), Theme::Ink);
}

Widget<Button> SecondaryButton(Node parent, const QString& name, const Wording& wording, const QString& icon)
{
    const QColor face = IsBright(parent) ? Theme::Violet : Theme::Rgb(0x6E50DC);
    return TextButton(parent, name, wording, icon, Theme::Raised(face), Theme::White);
}

Widget<Button> QuietButton(Node parent, const QString& name, const Wording& wording, const QString& icon)
{
    const QColor ink = IsBright(parent) ? Theme::Violet : Theme::White;
    // TextButton has already set a height of 100; this later call replaces it with 88.
    return TextButton(parent, name, wording, icon, QuietFace(parent, Theme::Radius), ink).Height(Theme::Touch);
}

Widget<Button> IconButton(Node parent, const QString& name, const QString& icon)
{
    const auto button = BareButton(parent, name, QuietFace(parent, Theme::Round)).Size(Theme::Touch);
    Icon(button, icon, 46);
    return button;
}

Widget<Button> CornerButton(Node view, const QString& name, const QString& icon, Alignment corner, int slot)
{
    // Each slot lies 88 + 14 = 102 further in: slot 0 starts 20 from the side, slot 1 at 122, slot
    // 2 at 224. At turns offsets inwards, so the same sum serves left and right corners.
    return IconButton(view, name, icon).At(corner, Theme::Gap + float(slot) * (Theme::Touch + 14), Theme::Gap);
}

Widget<Button> BackButton(Node view)
{
    return CornerButton(view, "Back", "back", Alignment::UpperLeft);
}

Widget<InputField> Field(Node parent, const QString& name, const Wording& placeholder)
{
    return EditField<InputField>(parent, name, placeholder, Body);
}

Widget<RichInputField> RichField(Node parent, const QString& name, const Wording& placeholder)
{
    return EditField<RichInputField>(parent, name, placeholder, RichBody);
}

EmailParts EmailField(Node parent, const Wording& complaint)
{
    constexpr int LongestAddress = 254;
    constexpr float ComplaintHeight = 36;
    const Node holder = parent.Child("Email").Column();
    const auto field = Field(holder, "EmailField", {"emailFieldTxt", "E-mail"}).Limit(LongestAddress);
    // The offset below is -(46 + 36) / 2 = -41, and the note's pivot is at its bottom. So its
    // bottom lies 41 under the holder and its top 5 under it, with 5 units free on either side in
    // a gap of 46.
    const auto note = Note(holder, complaint).Named("InvalidEmail").Color(Theme::Wrong).Left().BestFit().Hidden();
    // It hangs in the gap below the field, so the form keeps still while the player types.
    note.Along(Alignment::LowerCenter, -(Theme::FieldGap + ComplaintHeight) / 2, FieldInset).Height(ComplaintHeight);
    return {field, note};
}

Widget<Toggle> Checkbox(Node parent, const QString& name, const Wording& wording)
{
    // Row centres its children, so Gather has to follow it to bring the box and the words to the
    // left.
    const auto toggle = Control<Toggle>(parent, name, {}).Height(Theme::Touch).Row().Gather(Alignment::MiddleLeft);
    const Panel empty{.fill = Theme::White, .radius = 16, .border = Theme::SoftInk, .borderWidth = 3};
    const Node tick = toggle.Child("Box").Size(56).Background(empty).Child("Tick").Hidden();
    // A child fills its parent by default, so the violet tick covers the whole white box when it
    // is shown.
    Icon(tick.Background(Theme::Flat(Theme::Violet, 16)), "check", 40).Color(Theme::White);
    toggle->checkMark = tick;
    Body(toggle, wording).Named("Label").Left().FontSize(Theme::NoteSize + 2).BestFit().Grow();
    return toggle;
}

Widget<Dropdown> Select(Node parent, const QString& name)
{
    const auto dropdown = Control<Dropdown>(parent, name, FieldFace()).Height(FieldHeight);
    // FieldFace is light whatever the parent's surface is, so the drop-down is marked as a bright
    // surface of its own for the caption and icon.
    Bright(dropdown).Row().Padding(FieldInset, 4);
    // The caption grows into the room that is left, which pushes the chevron to the far end of the
    // row.
    dropdown->captionText = Body(dropdown).Named("Caption").Left().BestFit().Grow().With<Clip>();
    Icon(dropdown, "chevron-down", 40);

    const auto [list, card] = Dialog(dropdown, "List");
    card.Column(12);
    // The list's root, behind the card, doubles as the button that closes the list; it shows no
    // press of its own.
    list.Add<Button>().OnClick(*dropdown, &Dropdown::Close)->showsPress = false;
    dropdown->list = list;

    // This row stays hidden as the template for the items. Its label is handed over separately as
    // `itemText`, and has to be inside the row.
    const auto row = BareButton(card, "Item", Theme::Flat(Theme::Mist, 22)).Height(FieldHeight).Hidden();
    row.Row().Padding(FieldInset, 4);
    dropdown->itemTemplate = row;
    dropdown->itemText = Body(row).Named("Label").Left().BestFit().Grow().With<Clip>();
    Icon(row, "check", 40).Named("Chosen");
    return dropdown;
}

} // namespace skyvale
