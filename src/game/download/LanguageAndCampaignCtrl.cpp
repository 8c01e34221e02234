/*
 * Counts taps in a corner of the screen to open the update menu, and lets a bar pulse by blending
 * between two colors. Start has to measure the screen before Update compares taps with it. Showing
 * and hiding the bar both stop this component's sequences first, so two pulses do not run side by
 * side.
 */
#include "game/download/LanguageAndCampaignCtrl.h"

#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"

namespace skyvale {
namespace {

/// The corner is one part in this many of the screen's width and height.
constexpr int CornerParts = 5;
constexpr float BlendSeconds = 1;

} // namespace

void LanguageAndCampaignCtrl::Start()
{
    screenWidth = Screen::Width();
    screenHeight = Screen::Height();
    // On a screen of 1000 by 500 the corner begins beyond x 800 and y 400.
    clickAreaX = screenWidth - screenWidth / CornerParts;
    clickAreaY = screenHeight - screenHeight / CornerParts;
}

void LanguageAndCampaignCtrl::Update()
{
    if (!Input::PointerWentUp())
        return;
    const Vec2 point = Input::PointerPosition();
    // A tap elsewhere sets the count back to zero, so the taps must follow each other without a
    // miss.
    numOfClicks = point.x > float(clickAreaX) && point.y > float(clickAreaY) ? numOfClicks + 1 : 0;
    if (numOfClicks == limOfClicks) {
        OpenUpdateMenu();
        numOfClicks = 0;
    }
}

void LanguageAndCampaignCtrl::ShowProgressBar()
{
    StopAllSequences();
    Run(_ShowProgressBar());
}

Sequence LanguageAndCampaignCtrl::_ShowProgressBar()
{
    downloadProgressBarGO->Show();
    downloadProgressBarImg->Owner().Show();
    // Has no end of its own and runs until the sequences are stopped. Each wait lasts as long as
    // its blend, so the next one starts from the color just reached.
    for (bool isOutward = true;; isOutward = !isOutward) {
        Image& bar = *downloadProgressBarImg;
        TweenColor(bar, bar.color, isOutward ? progrBarToColor : progrBarFromColor, BlendSeconds);
        co_await Seconds(BlendSeconds);
    }
}

void LanguageAndCampaignCtrl::HideProgressBar()
{
    StopAllSequences();
    // Ending the sequence does not end a blend under way, which would paint over the color set
    // below.
    Tween::StopAll(*downloadProgressBarImg);
    downloadProgressBarGO->Hide();
    downloadProgressBarImg->color = progrBarFromColor;
}

void LanguageAndCampaignCtrl::SetMenuActive(bool active)
{
    if (updateMenuGO)
        updateMenuGO->SetActive(active);
}

void LanguageAndCampaignCtrl::SetButtonsInteractable(bool interactable)
{
    downloadBtn->interactable = setToDefaultBtn->interactable = interactable;
}

void LanguageAndCampaignCtrl::SetButtonsActive(bool active)
{
    for (const Ref<Button>& button : {downloadBtn, setToDefaultBtn, closeUpdateMenutBtn})
        button->Owner().SetActive(active);
}

} // namespace skyvale
