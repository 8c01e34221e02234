#include "game/minigames/MinigameHost.h"

#include "engine/media/VideoPlayer.h"
#include "engine/platform/Files.h"
#include "engine/ui/Label.h"
#include "game/download/CheckUpdateVideo.h"
#include "game/minigames/GameController.h"
#include "game/minigames/GameManager.h"
#include "game/minigames/PortalController.h"
#include "game/minigames/Registration.h"
#include "game/minigames/SavePlayerFile.h"
#include "game/session/ClientManager.h"
#include "game/session/QuizManager.h"
#include "game/session/Timer.h"

#include <utility>

namespace skyvale {
namespace {

/// Time to stop tapping, before there are buttons under the finger.
constexpr float ResultDelay = 0.8f;
constexpr float BonusResultSeconds = 2.5f;

float& PlayerScore()
{
    return ClientManager::Instance->player.score;
}

/// A video player cannot be copied, so each copy of the card game is given its own.
void AddBackgroundVideo(Object& cards)
{
    Object& background = cards.Child("Background");
    VideoPlayer& video = background.Add<VideoPlayer>();
    video.fit = Fit::Cover;
    video.loop = true;
    video.SetMuted(true);
    video.Open(Paths::Assets() + "/video/background.mp4");
    background.Add<CheckUpdateVideo>();
    cards.Get<GameManager>().mediaBG = video;
}

} // namespace

/// The copy is still hidden, and so not yet awake.
Object& MinigameHost::CopyOf(BonusGame game)
{
    const bool isCards = game == BonusGame::Cards;
    const Object& original = isCards ? *cardTemplate : *ringTemplate;
    game_ = original.Clone(*original.Parent());
    game_->name = isCards ? "Cards" : "Ring";
    if (isCards)
        AddBackgroundVideo(*game_);
    scoreAtOpening_ = PlayerScore();
    return *game_;
}

int MinigameHost::PointsWon() const
{
    return int(PlayerScore() - scoreAtOpening_);
}

void MinigameHost::PlayAlone(BonusGame game)
{
    if (!stage->IsActive())
        Run(PlayUntilLeft(game));
}

Sequence MinigameHost::PlayUntilLeft(BonusGame game)
{
    stage->Show();
    backButton->Show();

    // A scene has one countdown at a time, so the lobby's makes way and a new one takes its place afterwards.
    const Ref<UiText> lobbyTimerText = Timer::Instance->timerText;
    Timer::Instance->Destroy();
    co_await NextFrame();

    const Wait closed{.until = [this] { return !game_; }};
    do {
        OpenAlone(game);
        co_await closed;
        // What is won alone does not count in a later quiz.
        PlayerScore() = scoreAtOpening_;
    } while (std::exchange(playsAgain_, false));

    ClientManager::Instance->Owner().Add<Timer>().timerText = lobbyTimerText;
    backButton->Hide();
    stage->Hide();
}

void MinigameHost::OpenAlone(BonusGame game)
{
    Object& copy = CopyOf(game);
    if (GameManager* cards = copy.Find<GameManager>()) {
        const Registration& form = *copy.FindBelow<Registration>();
        form.Owner().Show();
        form.cardGridGO->Hide();
        cards->tutorialImageGO->Hide();
        cards->onHandedBack.Subscribe(*this, &MinigameHost::EndCardsAlone);
    } else {
        copy.Get<GameController>().onHandedBack.Subscribe(*this, &MinigameHost::EndRingAlone);
    }
    copy.Show();
}

void MinigameHost::EndCardsAlone()
{
    Registration::Instance->SetFinalReward(PointsWon());
    GameManager::Instance->saveFileRef->SaveRegisteredPlayerToFile();
    // A board that was cleared at the last moment would be dealt again behind the result.
    GameManager::Instance->StopAllSequences();
    ShowResult();
}

void MinigameHost::EndRingAlone()
{
    GameController& ring = game_->Get<GameController>();
    ring.portalController->disableAllBalls();
    ring.SetEnabled(false);
    ShowResult();
}

void MinigameHost::ShowResult()
{
    resultPoints->text = QString::number(PointsWon());
    CallAfter("ShowResult", ResultDelay, [this] { resultDialog->Show(); });
}

void MinigameHost::PlayAgain()
{
    playsAgain_ = true;
    Leave();
}

void MinigameHost::Leave()
{
    CancelCalls("ShowResult");
    resultDialog->Hide();
    if (game_)
        game_->Destroy();
}

void MinigameHost::OpenBonus(BonusGame game)
{
    bonusResult->Hide();
    stage->Show();
    CopyOf(game).Show();
}

void MinigameHost::CloseBonus()
{
    if (!game_)
        return;
    game_->Destroy();
    stage->Hide();

    bonusPoints->text = "+" + QString::number(PointsWon());
    bonusResult->Show();
    CallAfter("HideBonusResult", BonusResultSeconds, [this] { bonusResult->Hide(); });
}

} // namespace skyvale
