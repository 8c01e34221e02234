// The road of a game: the start, question after question, and the end.

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/Services.h"
#include "game/session/ServerManager.h"
#include "net/RoomClient.h"

#include <algorithm>

namespace skyvale {
namespace {

using net::Target;

constexpr float StartWait = 8;
/// A question's countdown, and a little for the slowest device.
constexpr float QuestionLifetime = 20 + 2.5f;
// The first check comes 5 s after a member has finished and later ones follow every 3 s, so a
// question that still misses somebody is looked at after 5, 8 and 11 s.
constexpr float FirstRevealCheck = 5;
constexpr float LaterRevealCheck = 3;
constexpr float PauseAfterReveal = 4.5f;
constexpr float PauseAfterLeaderboard = 6.65f;
constexpr float GameOverDelay = 2;
constexpr float RepeatedGameOverDelay = 0.5f;

const QString RevealCheck = "ReceiveClientFinish";

bool IsMaster()
{
    return Services::Rooms().IsMasterClient();
}

/// Any index below `count` that was not asked, all equally likely.
std::optional<int> DrawQuestion(int count, const std::vector<int>& asked)
{
    // Drawing from a list of what is left needs no second try: with a count of 4 and 1 and 3
    // already asked, it holds 0 and 2.
    std::vector<int> fresh;
    for (int index = 0; index < count; ++index)
        if (std::ranges::find(asked, index) == asked.end())
            fresh.push_back(index);
    if (fresh.empty())
        return std::nullopt;
    return fresh[Random::Range(0, int(fresh.size()))];
}

} // namespace

void ServerManager::ReceiveQuizStartFromClient()
{
    // The phase turns in NoteQuizStarted(), not here, and from then on a repeated request does
    // nothing.
    if (!IsMaster() || phase_ != Phase::Lobby)
        return;
    StartQuizForClients();
    Schedule(AskQuestionAfter(StartWait));
}

void ServerManager::StartQuizForClients()
{
    clientNetworkView.Call("StartQuizLevel", Target::All);
}

void ServerManager::NoteQuizStarted()
{
    if (phase_ != Phase::Lobby)
        return;
    phase_ = Phase::Starting;
    // TakeOver() subtracts this from the current time, so a new master waits only for the rest of
    // StartWait.
    startedAt_ = Clock::Time();
    m_NumberOfCurrentRegistersUsers = Services::Rooms().PlayerCount();
}

void ServerManager::Schedule(Sequence step)
{
    // Stopping the old step first keeps a pause that is still running from asking its own question
    // later.
    nextStep_.Stop();
    nextStep_ = Run(std::move(step));
}

Sequence ServerManager::AskQuestionAfter(float seconds)
{
    co_await Seconds(seconds);
    // Lifts the hold that AskQuestion() set, so the next question need not wait for
    // TidyUpAfterQuestion(). If all finish the first one after 6 s, the next goes out at about
    // 10.5 s instead of 22.5 s.
    m_CanShowQuestion = true;
    co_await AskQuestion();
}

Sequence ServerManager::AskQuestion()
{
    // The way through the in-game leaderboard does not lift the hold itself. It can wait here
    // until a TidyUpAfterQuestion() does, even when its own pause is over.
    while (!m_CanShowQuestion)
        co_await NextFrame();

    const std::optional<int> index = DrawQuestion(int(allQuiz.questionList.size()), m_AskedQuestionsIds);
    // The game ends at whichever comes first: a quiz of 6 questions with a limit of 10 has nothing
    // left to draw after the sixth.
    if (!index || m_TotalNumOfAskedQuestions >= maxNumberOfQuestionsToAsk) {
        co_await GameOverShowFinalLeaderboard();
        co_return;
    }
    m_CanShowQuestion = false;
    // Runs outside nextStep_, so a later Schedule() does not stop it.
    Run(TidyUpAfterQuestion());
    SendQuestionIDToClients(*index);
}

void ServerManager::SendQuestionIDToClients(int index)
{
    // Nothing is counted here; NoteQuestionShown() does that on each device, the master included.
    clientNetworkView.Call("ShowQuestionOnClient", Target::All, {index});
}

/// Every member counts for itself, because a master can be gone before its next stream update.
void ServerManager::NoteQuestionShown(int index)
{
    phase_ = Phase::QuestionRunning;
    m_AskedQuestionsIds.push_back(index);
    ++m_CurrentCategoryToAsk;
    ++m_CurrentQuestionsAsked;
    ++m_TotalNumOfAskedQuestions;
    m_IsBonusShowing = false;
    m_NumberOfCurrentRegistersUsers = Services::Rooms().PlayerCount();
    m_TotalAnswersFinished = 0;
    finishedQuestion_.Clear();
    // Closes a score collection that is still open: ReceiveClientScore() drops whatever arrives
    // after this.
    collectingScores_ = false;
    CancelRevealChecks();
}

Sequence ServerManager::TidyUpAfterQuestion()
{
    co_await Seconds(QuestionLifetime);
    m_CanShowQuestion = true;
    ResetLeaderboard();
}

void ServerManager::ReceiveClientsFinishedAnswering(const net::Player& sender)
{
    // A finish that arrives before a question or after its reveal is ignored, so it cannot count
    // towards the next one.
    if (phase_ != Phase::QuestionRunning)
        return;
    if (finishedQuestion_.Add(sender))
        ++m_TotalAnswersFinished;
    if (finishedQuestion_.IsComplete())
        ReceiveClientFinish();
    else
        CheckRevealAfter(FirstRevealCheck);
}

/// The checks are for members who leave instead of finishing.
void ServerManager::CheckRevealAfter(float seconds)
{
    CallAfter(RevealCheck, seconds, [this] { ReceiveClientFinish(); });
}

void ServerManager::CancelRevealChecks()
{
    CancelCalls(RevealCheck);
}

void ServerManager::ReceiveClientFinish()
{
    // A check that fires after the reveal ends here, so one question is not revealed twice on this
    // device.
    if (phase_ != Phase::QuestionRunning)
        return;
    if (!finishedQuestion_.IsComplete())
        return CheckRevealAfter(LaterRevealCheck);

    CancelRevealChecks();
    // Set on the other devices too, though only the master goes on from here. A successor finds
    // this phase in TakeOver() and resumes with GoOnAfterReveal().
    phase_ = Phase::Revealed;
    AskClientsToShowCorrectAnswer();
    if (IsMaster())
        GoOnAfterReveal();
}

void ServerManager::AskClientsToShowCorrectAnswer()
{
    clientNetworkView.Call("ShowCorrectAns", Target::All);
}

void ServerManager::GoOnAfterReveal()
{
    if (IsAtLastQuestion())
        return Schedule(GameOverShowFinalLeaderboard());

    m_TotalAnswersFinished = 0;
    // Complete here means that the bonus ended while the question was still open, when
    // BonusGameFinishedShowing() had to leave the leaderboard to this step.
    if (finishedBonus_.IsComplete())
        Schedule(ShowInGameLeaderboardAndAskQuestion());
    else
        Schedule(AskQuestionAfter(PauseAfterReveal));
}

void ServerManager::BonusGameFinishedShowing(const net::Player& sender)
{
    if (phase_ == Phase::Lobby)
        return;
    ++m_TotalPlayersFinishedBonus;
    // The comparison relies on the order of Phase, so Final and GameOver pass as well. Right after
    // a reveal, Schedule() replaces the pause before the next question with the leaderboard.
    finishedBonus_.Add(sender);
    // While a question is open, the leaderboard waits for its reveal.
    if (IsMaster() && phase_ >= Phase::Revealed && finishedBonus_.IsComplete())
        Schedule(ShowInGameLeaderboardAndAskQuestion());
}

void ServerManager::BonusGameFinishedShowingFromNewMaster()
{
    BonusGameFinishedShowing(Services::Rooms().LocalPlayer());
}

Sequence ServerManager::ShowInGameLeaderboardAndAskQuestion()
{
    m_TotalPlayersFinishedBonus = 0;
    finishedBonus_.Clear();
    RequestQuizScoreFromClients();
    // Once the final scores are being asked for, no question may follow, so this path only
    // announces the end of the game again.
    if (m_IsFinalQuestion) {
        co_await Seconds(RepeatedGameOverDelay);
        SendGameOverClients();
    } else {
        co_await Seconds(PauseAfterLeaderboard);
        co_await AskQuestion();
    }
}

Sequence ServerManager::GameOverShowFinalLeaderboard()
{
    // Must be set before the request, because RequestQuizScoreFromClients() reads it to choose
    // between the final records and the ordinary scores.
    m_IsFinalQuestion = true;
    RequestQuizScoreFromClients();
    co_await Seconds(GameOverDelay);
    SendGameOverClients();
}

void ServerManager::SendGameOverClients()
{
    clientNetworkView.Call("GameOverOnAllClients", Target::All);
}

void ServerManager::NoteGameOver()
{
    phase_ = Phase::GameOver;
}

/// Does what the old master would have done next.
void ServerManager::TakeOver()
{
    // With the start 3 s ago, the new master waits 8 - 3 = 5 s. After a reveal the pause begins
    // anew, and in the final phase the records are asked for again while those already received
    // stay.
    switch (phase_) {
    case Phase::Starting: return Schedule(AskQuestionAfter(StartWait - float(Clock::Time() - startedAt_)));
    case Phase::Revealed: return GoOnAfterReveal();
    case Phase::Final: return Schedule(GameOverShowFinalLeaderboard());
    case Phase::Lobby:
    case Phase::QuestionRunning:
    case Phase::GameOver:
        // These go on with what the members send, and every member hears that.
        return;
    }
}

} // namespace skyvale
