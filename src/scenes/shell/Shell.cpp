#include "game/Services.h"
#include "game/content/UITextHolder.h"
#include "game/ui/NativeShare.h"
#include "game/ui/PopupManager.h"
#include "game/ui/arabic/ArabicTranslatorCtrl.h"
#include "scenes/Widgets.h"
#include "scenes/shell/ShellScreens.h"

namespace skyvale {
namespace {

constexpr float SharedNoteSeconds = 3;

const Wording SharedNote{"resultCopiedTxt", "A picture of your result was copied. Paste it anywhere!"};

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
