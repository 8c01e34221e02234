/*
 * Runs one timed round of the ring game, from the how-to and count-in to the handover of the
 * score. Play and the countdown are separate: a faded ring pauses and restarts play, while the
 * countdown starts once and runs on through the pause. Hits and misses arrive through the ball's
 * static events and change the ring's opacity, and hits also raise the score label. When time runs
 * out, the score is added to the player's before the end is announced.
 */
#include "game/minigames/GameController.h"

#include "engine/core/Clock.h"
#include "engine/core/Tween.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "game/minigames/BallController.h"
#include "game/minigames/GameState.h"
#include "game/minigames/PortalController.h"
#include "game/session/ClientManager.h"

#include <algorithm>
#include <utility>

namespace skyvale {
namespace {

constexpr float GameSeconds = 60;
constexpr float HowToSeconds = 5;
constexpr float GrowSeconds = 0.5f;
constexpr float TurnSeconds = 0.05f;
constexpr float ShakeSeconds = 0.25f;
constexpr float GameOverSeconds = 1.6f;
constexpr int SpeedUpEvery = 5;

} // namespace

// A total of 30 gives 1 point, 31 gives 2, 51 gives 3 and 81 gives 4.
int PointsPerHit(float playerScore)
{
    return playerScore <= 30 ? 1 : playerScore <= 50 ? 2 : playerScore <= 80 ? 3 : 4;
}

void GameController::Start()
{
    BallController::onUpdateScore.Subscribe(*this, &GameController::updateScore);
    BallController::onWrongBall.Subscribe(*this, &GameController::onWrongBall);
    alphaDecay = 1 / float(chancesToGive);
    std::ranges::copy(ring->FindAllBelow<Image>(), std::back_inserter(allChildren));
    GameState::Instance().gameState = GAMESTATE::GAMESTART;
    Run(CountIn());
}

void GameController::OnDisable()
{
    // The events are static and outlive this component, so its subscriptions must not stay behind.
    BallController::onUpdateScore.Unsubscribe(*this);
    BallController::onWrongBall.Unsubscribe(*this);
}

void GameController::Update()
{
    const int taps = int(Input::PointerWentDown()) + Input::TouchesBegan();
    if (taps == 0 || GameState::Instance().gameState != GAMESTATE::GAMERESUME)
        return;
    // Two taps in one frame turn the ring by 180 degrees.
    ringAngle_ -= 90 * float(taps);
    TweenRotation(*ring, ringAngle_, TurnSeconds);
}

Sequence GameController::CountIn()
{
    bonusGameTutorial->Show();
    co_await Seconds(HowToSeconds);
    bonusGameTutorial->Hide();

    counterTime->Owner().Show();
    co_await Seconds(1);
    counterTime->text = "2";
    co_await Seconds(1);
    counterTime->text = "1";
    co_await Seconds(1);
    counterTime->Owner().Hide();
    startGame();
}

void GameController::startGame()
{
    GameState::Instance().gameState = GAMESTATE::GAMERESUME;
    TweenScale(*ring, Vec2::All(1), GrowSeconds);
    gamestartHUD->Hide();
    gameresumeHUD->Show();
    portalController->initializePortal();
    // Read again at each start, from the player's total and not from this round's score.
    scoreIncrementValue = PointsPerHit(ClientManager::Instance->player.score);
    // A restart after a faded ring must not start a second countdown.
    if (!std::exchange(m_IsTimerStarted, true))
        Run(CountDown());
}

Sequence GameController::CountDown()
{
    for (float elapsed = 0; remaingTime > 0;) {
        elapsed += Clock::Delta();
        remaingTime = GameSeconds - elapsed;
        bonusTimer->text = QString::number(int(remaingTime));
        co_await NextFrame();
    }
    // Ends a `PauseAndRestart` that is still waiting, which would otherwise start play again after
    // the end.
    StopAllSequences();
    remaingTime = 1;
    EndGame();
}

void GameController::EndGame()
{
    isTimeUp_ = true;
    bonusGameParent->Show();
    mainGO->Show();
    ClientManager::Instance->player.score += float(score->text.toInt());
    ClientManager::Instance->SendServerBonusGameFinished();
    onHandedBack.Raise();
}

void GameController::updateScore()
{
    // The score has already been handed over, so a late hit must not change it.
    if (isTimeUp_)
        return;
    const int total = score->text.toInt() + scoreIncrementValue;
    score->text = QString::number(total);
    // At 3 points a hit the score goes 3, 6, 9, 12, 15, so the fifth hit speeds the ball up.
    if (total % SpeedUpEvery == 0)
        portalController->increaseSpeed(speedIncreaseCounter);
    // The cap keeps hits on a full ring from saving up extra chances.
    SetRingAlpha(std::min(ringAlpha_ + alphaDecay, 1.0f));
}

void GameController::onWrongBall()
{
    ShakeScale(*mainCamera, ShakeSeconds, {.strength = 0.1f});
    // With 3 chances a full ring goes to about 0.67, then 0.33, then 0.
    SetRingAlpha(ringAlpha_ - alphaDecay);
    if (ringAlpha_ <= 0)
        Run(PauseAndRestart());
}

Sequence GameController::PauseAndRestart()
{
    gameOverHUD->Show();
    portalController->disableAllBalls();
    co_await Seconds(GameOverSeconds);
    gameOverHUD->Hide();
    SetRingAlpha(1);
    startGame();
    portalController->initializePortal();
}

void GameController::SetRingAlpha(float alpha)
{
    // Repeated subtraction can end just below zero, which `PauseAndRestart` relies on being
    // stored; only the colour is clamped, since `setAlphaF` takes 0 to 1.
    ringAlpha_ = alpha;
    for (const Ref<Image>& part : allChildren)
        part->color.setAlphaF(std::max(alpha, 0.0f));
}

} // namespace skyvale
