#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace skyvale {

class Animator;
class Button;
class UiText;

/// The two tutorials. The walkthrough is a timed demo on screens of its own: fingers point at the parts of a question,
/// the player may answer it, and a pair of cards is found. The video tutorial shows a clip for 24 seconds. Neither
/// touches the real quiz or card game.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> Instance;
    static constexpr int RightAnswer = 1;

    Ref<Object> tutorialGO;
    Ref<Object> logoGO;
    Ref<Object> stepbystepTxtGO;

    Ref<Object> quizViewGO;
    Ref<UiText> timerTxt;
    /// The look of a pressed answer.
    Sprite highlightedSprite;
    std::vector<Ref<Button>> allAnswersBtn;
    Ref<Object> checkMarkGO;
    Ref<Object> crossGO;
    Ref<Object> waitForServerGO;
    /// Shown one after another.
    std::vector<Ref<Object>> highlightedFingerAnim;

    Ref<Object> bonusGameStartingGO;
    Ref<Object> bonusGameGridGO;
    Ref<Object> bonusGameFinger1GO;
    Ref<Object> bonusGameFinger2GO;
    Ref<Object> firstCoverPairGO;
    Ref<Object> secondCoverPairGO;
    Ref<Animator> matchedCard1Anim;
    Ref<Animator> matchedCard2Anim;
    Ref<Object> gameOverGO;

    /// Hidden when a tutorial starts.
    Ref<Object> updateDataBtn;
    /// Holds the video player, on it or below it.
    Ref<Object> videoTutorialGO;
    Ref<Object> volumeMuteBtn;
    Ref<Object> volumeUnmuteBtn;

    /// A tutorial ran to its end or was left.
    Event<> onFinished;

    void StartTutorial();
    void StartVideoTutorial();
    bool IsRunning() const { return tutorialGO->IsActive() || videoTutorialGO->IsActive(); }
    /// Ends whichever tutorial is running, wherever it has got to.
    void Leave();

    void ClickTutorialAnsBtn(int i);
    /// 0 turns the video's sound off; anything else turns it on.
    void TutorialSoundBtnClick(int val);

private:
    void Awake() override { BecomeInstance(Instance); }

    Sequence Walkthrough();
    Sequence SampleQuestion();
    Sequence CardDemo();
    Sequence Video();
    void EndWalkthrough();
    void EndVideo();
    void AllowAnswers(bool allowed);
};

} // namespace skyvale
