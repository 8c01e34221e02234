/*
 * Plays the two tutorials as coroutines that wait out fixed times and show and hide prepared
 * screens. The walkthrough awaits its sample question and card demo in turn; taps on an answer
 * come in from outside that chain and run their own blink beside it, without shortening it. Both
 * tutorials, and leaving early, finish by cleaning up and then raising `onFinished`, in that order
 * so that listeners find `IsRunning` false.
 */
#include "game/minigames/TutorialManager.h"

#include "engine/core/Animator.h"
#include "engine/core/Clock.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMsgHolder.h"

namespace skyvale {
namespace {

constexpr float PointingSeconds = 0.8f;
constexpr float AnswerSeconds = 20;
constexpr float BlinkSeconds = 0.2f;
constexpr float VideoSeconds = 24;

/// Positions in the list of popup texts.
enum Popup { HowToAnswer, TimeIsUp, BonusGame, PairFound };

// Waits as long as the popup was asked to stay, so the next step does not start under it.
Sequence Explain(Popup popup, float seconds)
{
    PopupManager::Instance->ShowPopup(PopupMsgHolder::Instance->TextAt(popup), seconds);
    co_await Seconds(seconds);
}

Sequence ShowFor(Ref<Object> object, float seconds)
{
    object->Show();
    co_await Seconds(seconds);
    object->Hide();
}

void Mark(Object& mark, Button& answer)
{
    SetScreenPosition(mark, ScreenPositionOf(answer.Owner()));
    mark.Show();
}

// Five changes, 0.2 seconds apart, go off, on, off, on, off, so a mark that was showing ends
// hidden after a second.
Sequence Blink(Ref<Object> mark)
{
    for (int change = 0; change < 5; ++change) {
        co_await Seconds(BlinkSeconds);
        mark->SetActive(change % 2 == 1);
    }
}

} // namespace

void TutorialManager::StartTutorial()
{
    updateDataBtn->Hide();
    Run(Walkthrough());
}

Sequence TutorialManager::Walkthrough()
{
    tutorialGO->Show();
    co_await Seconds(1);
    logoGO->Hide();
    stepbystepTxtGO->Hide();

    quizViewGO->Show();
    for (const Ref<Object>& finger : highlightedFingerAnim)
        co_await ShowFor(finger, PointingSeconds);
    co_await Explain(HowToAnswer, 3);
    co_await SampleQuestion();
    quizViewGO->Hide();

    co_await ShowFor(waitForServerGO, 2);
    co_await CardDemo();
    co_await ShowFor(gameOverGO, 3.5f);
    EndWalkthrough();
    onFinished.Raise();
}

// The countdown runs its full 20 seconds whether or not an answer was tapped, since a tap only
// locks the buttons and blinks a mark.
Sequence TutorialManager::SampleQuestion()
{
    AllowAnswers(true);
    for (float left = AnswerSeconds; left > 0; left -= Clock::Delta()) {
        // Rounded to whole seconds: 19.6 shows as 20, and 0.4 as 0.
        timerTxt->text = QString::number(left, 'f', 0);
        co_await NextFrame();
    }
    co_await Explain(TimeIsUp, 2);
    AllowAnswers(false);
    // Shown to everyone, also after a right tap, whose blink left this mark hidden.
    Mark(*checkMarkGO, *allAnswersBtn.at(RightAnswer));
    co_await Seconds(2);
}

Sequence TutorialManager::CardDemo()
{
    bonusGameStartingGO->Show();
    co_await Explain(BonusGame, 4.5f);
    bonusGameStartingGO->Hide();

    bonusGameGridGO->Show();
    co_await RealSeconds(2);
    co_await ShowFor(bonusGameFinger1GO, 2);
    firstCoverPairGO->Hide();
    co_await ShowFor(bonusGameFinger2GO, 2);
    secondCoverPairGO->Hide();
    co_await Seconds(0.4f);

    matchedCard1Anim->SetEnabled(true);
    matchedCard2Anim->SetEnabled(true);
    co_await Seconds(1.5f);
    co_await Explain(PairFound, 3);
    co_await Seconds(0.3f);
    bonusGameGridGO->Hide();
}

// Puts the screens back for the next walkthrough from any step, also when none was begun, as
// `Leave` calls it after a video too.
void TutorialManager::EndWalkthrough()
{
    for (const Ref<Object>& part : {tutorialGO, quizViewGO, checkMarkGO, crossGO, waitForServerGO, bonusGameStartingGO,
                                    bonusGameGridGO, bonusGameFinger1GO, bonusGameFinger2GO, gameOverGO})
        part->Hide();
    for (const Ref<Object>& finger : highlightedFingerAnim)
        finger->Hide();
    for (const Ref<Object>& part : {logoGO, stepbystepTxtGO, firstCoverPairGO, secondCoverPairGO})
        part->Show();
    AllowAnswers(true);
    matchedCard1Anim->SetEnabled(false);
    matchedCard2Anim->SetEnabled(false);
}

void TutorialManager::ClickTutorialAnsBtn(int i)
{
    Button& answer = *allAnswersBtn.at(i);
    answer.Owner().Get<Image>().sprite = highlightedSprite;
    AllowAnswers(false);

    Object& mark = i == RightAnswer ? *checkMarkGO : *crossGO;
    Mark(mark, answer);
    Run(Blink(mark));
}

void TutorialManager::AllowAnswers(bool allowed)
{
    for (const Ref<Button>& answer : allAnswersBtn)
        answer->interactable = allowed;
}

void TutorialManager::StartVideoTutorial()
{
    updateDataBtn->Hide();
    Run(Video());
}

Sequence TutorialManager::Video()
{
    videoTutorialGO->Show();
    videoTutorialGO->FindBelow<VideoPlayer>()->Play();
    co_await Seconds(VideoSeconds);
    EndVideo();
    onFinished.Raise();
}

void TutorialManager::EndVideo()
{
    videoTutorialGO->Hide();
    // Back to the beginning, so the next showing does not resume where this one was left.
    videoTutorialGO->FindBelow<VideoPlayer>()->Rewind();
}

void TutorialManager::TutorialSoundBtnClick(int val)
{
    const bool isOn = val != 0;
    volumeMuteBtn->SetActive(isOn);
    volumeUnmuteBtn->SetActive(!isOn);
    videoTutorialGO->FindBelow<VideoPlayer>()->SetMuted(!isOn);
}

void TutorialManager::Leave()
{
    // First, or a waiting walkthrough would wake after the cleanup, show its next screen and raise
    // `onFinished` a second time.
    StopAllSequences();
    PopupManager::Instance->Hidepopup();
    EndWalkthrough();
    EndVideo();
    onFinished.Raise();
}

} // namespace skyvale
