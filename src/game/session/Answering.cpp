// From the player's press to the reveal.

#include "engine/core/Tween.h"
#include "engine/platform/Json.h"
#include "game/Services.h"
#include "game/lobby/LobbyManager2.h"
#include "game/session/ClientManager.h"
#include "game/session/QuestionRules.h"
#include "game/session/QuizManager.h"
#include "game/ui/SoundManager.h"
#include "net/RoomClient.h"

#include <utility>

namespace skyvale {
namespace {

constexpr int PointsPerAnswer = 20;
constexpr float FeedbackSeconds = 0.5f;
constexpr Shake WrongShake{.strength = 10, .vibrations = 10, .randomness = 0, .snapping = true, .fadeOut = false};
/// A lone player need not sit out the countdown.
constexpr float LoneFinishDelay = 2;
/// Countdowns end together. When the reveal takes longer than this, someone is held up.
constexpr float RevealPatience = 2.5f;
constexpr float RevealSeconds = 2;

} // namespace

// Takes the first press of a question. Score gives the feedback and records the outcome at once,
// but with others in the room the question goes on until EndQuestion is called from elsewhere.
void QuizManager::PressAnswerBtn(int choiceID)
{
    // With no question up, the test stops at its first half and leaves the flag alone. Otherwise
    // the exchange claims the question's single press, and any later one returns here.
    if (!isQuestionShowing || std::exchange(isPlayerPressedAns, true))
        return;
    // The ID is a position among the answers on screen. One outside that range still uses up the
    // press but records nothing here, so an outcome that is due stays due until the reveal counts
    // it as wrong.
    if (choiceID >= 0 && choiceID < std::ssize(shownAnswers_))
        Score(choiceID);
    if (Services::Rooms().PlayerCount() == 1)
        SetAftermath(QuestionFinishForOneUser());
}

void QuizManager::Score(int choiceID)
{
    StopTyping();
    EnableDisableAnswerBtns(false);
    Object& button = AnswerButton(choiceID);
    Highlight(button);
    // Kept for the reveal, which highlights and marks this button again.
    currentCorrectAns = RightButton(question_, shownAnswers_);

    const bool isRight = IsRightAnswer(question_, shownAnswers_[choiceID].answer);
    if (isRight) {
        PunchScale(button, Vec2::All(0.1f), FeedbackSeconds, 0, 0.25f);
        ClientManager::Instance->player.score += PointsPerAnswer;
        quizScore += PointsPerAnswer;
        ShowScore();
        SoundManager::Instance->PlayCorrectAnsSound();
    } else {
        ShakePosition(button, FeedbackSeconds, WrongShake);
        SoundManager::Instance->PlayWrongAnsSound();
    }
    RecordOutcome(isRight);
    ShowCheckMark(button.Get<AnswerScript>(), isRight);
}

void QuizManager::RecordOutcome(bool isCorrect)
{
    // Cleared so that the reveal, through CountUnansweredAsWrong, does not record an answered
    // question a second time.
    isOutcomeDue_ = false;
    AddStatAnswerToList(question_, currentQuestionID, isCorrect);
    OnSetAnswerState.Raise(isCorrect);
}

void QuizManager::CountUnansweredAsWrong()
{
    if (!isOutcomeDue_)
        return;
    // The press is claimed as well, so that none can still score a question already recorded as
    // wrong.
    isPlayerPressedAns = true;
    RecordOutcome(false);
}

void QuizManager::AddStatAnswerToList(const Question& question, int /*questionID*/, bool isCorrect)
{
    statistics.statisticAnswList.push_back(StatisticsAnswer::Of(question, isCorrect));
}

void QuizManager::SetAftermath(Sequence wait)
{
    // The lone player's wait, the wait for the others and the reveal share this one handle, so
    // each ends the one before it. Without the stop, the waiting panel could come up in the middle
    // of a reveal.
    aftermath_.Stop();
    aftermath_ = Run(std::move(wait));
}

Sequence QuizManager::QuestionFinishForOneUser()
{
    co_await Seconds(LoneFinishDelay);
    // Has to stay the last step, because EndQuestion replaces aftermath_, the handle that runs
    // this very sequence.
    EndQuestion();
}

void QuizManager::EndQuestion()
{
    // A question left for a bonus game cannot end while the game runs. HideBonusGame clears
    // isBonusPlaying before it calls this.
    if (!isQuestionShowing || isBonusPlaying)
        return;
    // ShowCorrectAnsFromServer accepts a reveal only in this stage, so it must be set before the
    // room is told.
    stage_ = Stage::Ended;
    isQuestionShowing = false;
    StopQuestionTimer();
    StopTyping();
    EnableDisableAnswerBtns(false);
    // As isQuestionShowing is false by now, neither game is on offer any more and both buttons go
    // away.
    ShowBonusOffers();
    SetAftermath(WaitForOthers());
    // Last, because when this device is the last to finish, the reveal comes from inside the call.
    ClientManager::Instance->TellServerQuestionFinishedShowing();
}

Sequence QuizManager::WaitForOthers()
{
    co_await Seconds(RevealPatience);
    // Noted before the view is hidden, so that the reveal brings back only a view that was put
    // aside here, and not one that was already hidden.
    isSetAside_ = QuestionViewGO->IsActive();
    QuestionViewGO->Hide();
    ShowWaitingPanel(true);
}

void QuizManager::ShowCorrectAnsFromServer()
{
    // Every member sends the reveal, and none rightly can before this device has finished. So only the first one
    // after the end counts, and a late one never gives away the next question.
    if (stage_ != Stage::Ended)
        return;
    stage_ = Stage::Idle;
    SetAftermath(ShowRightAnswerCheckMark());
    CountUnansweredAsWrong();
}

Sequence QuizManager::ShowRightAnswerCheckMark()
{
    // A view hidden for some other reason stays hidden, and the waiting text is shown instead.
    if (isSetAside_)
        QuestionViewGO->Show();
    if (!QuestionViewGO->IsActive())
        ShowWaitingText();

    mark_.Stop();
    if (currentCorrectAns >= 0) {
        Highlight(AnswerButton(currentCorrectAns));
        ShowMark(AnswerButton(currentCorrectAns), true);
    }
    co_await Seconds(RevealSeconds);
    ClearMarks();
    ShowWaitingText();
    HideQuestion();
}

void QuizManager::SendPlayerDataToServer()
{
    const LobbyManager2& lobby = *LobbyManager2::Instance;
    // The two scores differ by what the mini-games added: three right answers and 50 points from a
    // game give a score of 110 and a knowledgeScore of 60, if both began at 0.
    const Players record{.name = Services::Rooms().Nickname(),
                         .score = int(ClientManager::Instance->player.score),
                         .knowledgeScore = quizScore,
                         .email = lobby.m_PlayerEmail,
                         .age = lobby.m_PlayerAge,
                         .division = lobby.m_PlayerDivision,
                         .statisticAnswList = statistics.statisticAnswList};
    ClientManager::Instance->SendFinalPlayerDataToServer(ToJson(record));
}

} // namespace skyvale
