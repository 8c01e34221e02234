#include "game/Services.h"
#include "game/content/UITextHolder.h"
#include "game/ui/NativeShare.h"
#include "game/ui/PopupManager.h"
#include "game/ui/arabic/ArabicTranslatorCtrl.h"
#include "game/ui/arabic/Twins.h"
#include "scenes/Widgets.h"
#include "scenes/shell/ShellScreens.h"

namespace skyvale {
namespace {

constexpr float SharedNoteSeconds = 3;

const Wording SharedNote{"resultCopiedTxt", "A picture of your result was copied. Paste it anywhere!"};

/// Takes its object to the other side of its parent for as long as the row's text starts at the right.
class Mirror : public UiComponent {
public:
    Ref<Label> text;

    void Place() override
    {
        QRectF& placed = Owner().rect.placed;
        if (text && text->alignment == Alignment::MiddleRight)
            placed.moveLeft(Owner().Parent()->rect.placed.width() - placed.right());
    }
};

bool Runs(const Object& object, LinearLayout::Direction direction)
{
    const auto* line = object.Find<LinearLayout>();
    return line && line->direction == direction;
}

/// The row, or the item of a list, in which a text stands beside its badges. Null when it stands alone.
Object* RowOf(const Object& text)
{
    using enum LinearLayout::Direction;
    Object* holder = text.Parent();
    if (Runs(*holder, Column))
        return Runs(*holder->Parent(), Row) ? holder->Parent() : nullptr;
    return Runs(*holder, Row) || holder->Parent()->Find<Container>() ? holder : nullptr;
}

/// A text that moves to the right edge in Arabic takes along the letter, tick or rank that it follows. A row that is
/// one cell of a grid changes sides in the grid too, so that the first answer stands at the top right.
void MirrorRowOf(Label& text)
{
    Object* row = text.Owner().tag == FlipAlignmentTag ? RowOf(text.Owner()) : nullptr;
    if (!row)
        return;
    row->Visit([&](Object& part) {
        const bool isCell = &part == row && part.Parent()->Find<GridLayout>();
        if ((&part != row || isCell) && !part.Find<Mirror>())
            part.Add<Mirror>().text = text;
    });
}

/// In a wide window a page stands in two halves side by side, and in Arabic the first of them is read first, at the
/// right. A page whose texts all stand in the middle keeps its halves where they are.
void MirrorSpread(Object& spread)
{
    const std::vector<Label*> texts = spread.FindAllBelow<Label>();
    const auto turns = std::ranges::find(texts, FlipAlignmentTag, [](const Label* text) { return text->Owner().tag; });
    if (turns == texts.end())
        return;
    // A half that already changes sides with a row of its own would otherwise change back.
    for (Object* half : spread.Children())
        if (!half->Find<Mirror>())
            half->Add<Mirror>().text = **turns;
}

} // namespace

void ListArabicTexts(const GameScene& scene)
{
    auto& translator = scene.Manager<ArabicTranslatorCtrl>();
    translator.UIRoots = {scene.root};
    translator.exceptionCanvasesTArr = {scene.keyboard};
    translator.font = UiText().font;
    // Each chat line reads in its writer's direction, whatever the language of the game.
    scene.root->Visit([&translator](Object& object) {
        if (object.tag == PlayerTextTag)
            translator.exceptionTextsArr.emplace_back(object);
    });
    for (Label* text : scene.root->FindAllBelow<Label>())
        MirrorRowOf(*text);
    scene.root->Visit([](Object& object) {
        if (object.name == SpreadName)
            MirrorSpread(object);
    });
}

void WireSharing(const GameScene& scene)
{
    const Widget<Button> button = scene.Find("Share")->Get<Button>();
    NativeShare& share = scene.Manager<NativeShare>();
    share.gameName = "Skyvale";
    share.gameLink = Services::Config().ratingPage;
    button.OnClick(share, &NativeShare::ShareScreenShotBtn);

    // A desktop has no share dialog to show that anything happened. The note waits until the picture is taken.
    DeclareText(scene.managers, SharedNote);
    button.OnClick(share, [&share] {
        share.CallAfter("ShowNote", 0, [] {
            PopupManager::Instance->ShowPopup(UiTextOrBuiltIn(SharedNote.identifier), SharedNoteSeconds);
        });
    });
}

} // namespace skyvale
