/*
 * Runs a question on this device from the request to the end of its countdown. A request first
 * plays the question's video, if there is one, then closes whatever the last question left, fills
 * the panel and deals the answers. The countdown runs beside that as a coroutine and calls
 * EndQuestion when it reaches zero. stage_ turns away requests that come too early, while
 * isQuestionShowing keeps a running question from being shown again.
 */
#include "game/session/QuizManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "game/Services.h"
#include "game/session/ClientLeaderboard.h"
#include "game/session/ClientManager.h"
#include "game/session/ServerManager.h"
#include "net/RoomClient.h"

#include <cmath>
#include <utility>

namespace skyvale {
namespace {

/// The content store has rebuilt the quiz file by then.
constexpr float LoadDelay = 2;
constexpr float MemoryBarSeconds = 7;
/// From this number down the countdown throbs.
constexpr int HurrySeconds = 5;

void HideLeaderboard()
{
    ClientLeaderboard::Instance->isBonusLeaderShowing = false;
    ClientLeaderboard::Instance->HideLeaderboard();
}

} // namespace

void QuizManager::Start()
{
    Run(_loadFromJson());
    CheckAndLoadDownloadedCategoryImages();
}

void QuizManager::Update()
{
    // The bar empties from full in MemoryBarSeconds and then stays at zero.
    if (showMemoryProgress)
        memoryProgressBar->fillAmount =
            std::max(0.f, memoryProgressBar->fillAmount - Clock::Delta() / MemoryBarSeconds);
    // Turning the device gives the buttons another shape, and the panel another height.
    if (QuestionViewGO->IsActiveInHierarchy() &&
        (SizeOf(answerText.front()->Owner()) != fittedAnswerBox_ || SizeOf(*QuestionViewGO) != fittedPanel_))
        FitTexts();
}

Sequence QuizManager::_loadFromJson()
{
    co_await Seconds(LoadDelay);
    LoadFromJson();
}

void QuizManager::LoadFromJson()
{
    allQuiz = LoadQuiz(pathToRead);
    // Both quizzes keep the same question order, so an id checked against allQuiz also fits
    // shuffledQuiz.
    shuffledQuiz = allQuiz;
}

bool QuizManager::IsInQuiz(int id) const
{
    return id >= 0 && id < std::ssize(allQuiz.questionList);
}

void QuizManager::ShowQuestionWithDelay(int id)
{
    if (stage_ == Stage::Video || stage_ == Stage::Running)
        return Log::Warning("Question ", id, " was asked while another one is running");
    Run(_ShowQuestionWithDelay(id));
}

Sequence QuizManager::_ShowQuestionWithDelay(int id)
{
    const QString video = IsInQuiz(id) ? allQuiz.questionList[id].videoPath : QString();
    if (!video.isEmpty()) {
        CloseLastQuestion();
        // Set before the wait, so that a second request during the video is refused.
        stage_ = Stage::Video;
        waitingServerGO->Hide();
        co_await ShowVideoQuestion(video);
    }
    ShowQuestion(id);
}

void QuizManager::ShowQuestion(int id)
{
    if (isQuestionShowing)
        return;
    // Must come before the fields below are set: it settles the previous question while question_
    // and currentQuestionID still describe that one. After a video it also takes the video's view
    // away.
    CloseLastQuestion();
    if (!IsInQuiz(id))
        return SkipQuestion(id);

    stage_ = Stage::Running;
    isQuestionShowing = true;
    isOutcomeDue_ = true;
    isPlayerPressedAns = false;
    currentQuestionID = id;
    question_ = allQuiz.questionList[id];
    // First, because its end frees the room whatever goes wrong with the rest.
    StartQuestionTimer();

    const ServerManager& game = *ServerManager::Instance;
    questionNumberTxt->text = Concat(game.m_CurrentQuestionsAsked, "/", game.QuestionLimit());
    questionText->text = question_.question;
    QuestionViewGO->Show();
    waitingServerGO->Hide();
    ShowScore();
    ShowBonusOffers();
    CheckQuestionImageVideo();
    DealAnswers(shuffledQuiz.questionList.at(id).answers);
}

/// Clears away whatever the last question, or the pause after it, has left.
void QuizManager::CloseLastQuestion()
{
    CountUnansweredAsWrong();
    aftermath_.Stop();
    ClearMarks();
    HideQuestion();
    HideVideoQuestionView();
    HideLeaderboard();
    ResetImageSize();
    shownAnswers_.clear();
    currentCorrectAns = -1;
}

/// The master's quiz is not this device's. The player sits the question out, and the room goes on.
void QuizManager::SkipQuestion(int id)
{
    Log::Error("Question ", id, " is not in this device's quiz of ", allQuiz.questionList.size(), " questions");
    stage_ = Stage::Idle;
    ShowWaitingText();
    // Reports the question as finished although it was not shown, so that the room need not wait
    // for this device.
    ClientManager::Instance->TellServerQuestionFinishedShowing();
}

void QuizManager::HideQuestion()
{
    typing_.Stop();
    isSetAside_ = false;
    QuestionViewGO->Hide();
    for (int index = 0; index < AnswerButtonCount(); ++index) {
        Object& button = AnswerButton(index);
        button.Get<Button>().interactable = true;
        // Needs a background sprite for each answer button, since at() throws when the list is
        // shorter.
        button.Get<Image>().sprite = normalBackgroundBtnSpr.at(index);
        button.Hide();
    }
}

void QuizManager::ShowWaitingText()
{
    ShowWaitingPanel(false);
}

void QuizManager::ShowWaitingPanel(bool forPlayer)
{
    waitingForQuestionGO->SetActive(!forPlayer);
    waitingForPlayerGO->SetActive(forPlayer);
    waitingServerGO->Show();
    ShowScore();
}

void QuizManager::ShowScore()
{
    userNameTxt->text = Services::Rooms().Nickname();
    totalScoreTxt->text = ScoreText(ClientManager::Instance->player.score);
}

void QuizManager::StartQuestionTimer()
{
    // Ends an earlier countdown first, or two of them would write the same text and ring and both
    // would end the question.
    StopQuestionTimer();
    questionTimerTxt->Owner().Parent()->Show();
    questionTimeCoroutine = Run(_StartQuestionTimer(totalQuestionTime));
}

void QuizManager::StopQuestionTimer()
{
    questionTimeCoroutine.Stop();
}

// The last frame usually takes the count a little below zero, so the display is clamped.
// EndQuestion follows once, unless the countdown is stopped before.
Sequence QuizManager::_StartQuestionTimer(float seconds)
{
    ShowTimeLeft(seconds);
    while (seconds > 0) {
        co_await NextFrame();
        seconds -= Clock::Delta();
        ShowTimeLeft(std::max(seconds, 0.f));
    }
    EndQuestion();
}

void QuizManager::ShowTimeLeft(float seconds)
{
    const long whole = std::lround(seconds);
    const QString digits = QString::number(whole);
    // Throbs once for each new number rather than in each frame. At 5.6 seconds left the text
    // reads 6, at 5.4 it changes to 5 and throbs, and at 5.3 nothing changes.
    if (std::exchange(questionTimerTxt->text, digits) != digits && whole <= HurrySeconds)
        PunchScale(*questionTimerTxt->Owner().Parent(), Vec2::All(0.15f), 0.3f, 0, 0);
    // Uses the unrounded time, so the ring shrinks smoothly between two numbers.
    questionTimerRing->fillAmount = seconds / totalQuestionTime;
}

} // namespace skyvale
