/*
 * Keeps the count of misses and the wish not to be asked in the stored preferences, so both
 * outlast a run; each answer to the prompt rewrites one of them.
 */
#include "game/minigames/RateMeManager.h"

#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/Services.h"
#include "game/minigames/BallController.h"

namespace skyvale {
namespace {

constexpr auto rateMeCounter = "rateMeCounter";
constexpr auto shouldNotAsk = "shouldNotAsk";

} // namespace

void RateMeManager::Start()
{
    BallController::onWrongBall.Subscribe(*this, &RateMeManager::onWrongBall);
}

void RateMeManager::onWrongBall()
{
    int misses = Prefs::GetInt(rateMeCounter);
    if (Prefs::GetInt(shouldNotAsk) == 0)
        Prefs::SetInt(rateMeCounter, ++misses);
    // With the default limit of 10, the eleventh miss opens the prompt.
    if (misses > noOfGameOver) {
        Prefs::SetInt(rateMeCounter, 0);
        rateMePopUp->Show();
    }
}

void RateMeManager::rateUs()
{
    Device::OpenAddress(Services::Config().ratingPage);
    rateNever();
}

void RateMeManager::rateNever()
{
    Prefs::SetInt(shouldNotAsk, 1);
    hideRateMePopUp();
}

void RateMeManager::rateLater()
{
    // 5 of 10, so the sixth miss from here asks again.
    Prefs::SetInt(rateMeCounter, noOfGameOver / 2);
    hideRateMePopUp();
}

} // namespace skyvale
