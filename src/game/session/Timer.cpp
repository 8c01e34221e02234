#include "game/session/Timer.h"

#include "engine/core/Clock.h"
#include "engine/ui/Label.h"
#include "game/minigames/GameManager.h"
#include "game/ui/SoundManager.h"

#include <utility>

namespace skyvale {

void Timer::Start()
{
    if (startTimerAtBeginning)
        StartTimer(_countdownTime);
}

void Timer::StartTimer(int time)
{
    // A countdown stopped in the frame in which it ran out left no time behind, and the next one would end at once.
    if (remaingTime <= 0)
        remaingTime = 1;
    Run(GameCountdown(float(time)));
    if (!std::exchange(isSoundStarted, true))
        Run(timerSound());
}

void Timer::StopTimer()
{
    StopAllSequences();
}

Sequence Timer::GameCountdown(float seconds)
{
    float elapsed = 0;
    while (remaingTime > 0) {
        elapsed += Clock::Delta();
        remaingTime = seconds - elapsed;
        if (timerText)
            timerText->text = QString::number(qint64(remaingTime));
        co_await NextFrame();
    }

    StopAllSequences();
    remaingTime = 1;
    if (GameManager::Instance)
        GameManager::Instance->ShowTimesUP();
    timerFinished.Raise();
}

Sequence Timer::timerSound()
{
    for (;;) {
        co_await Seconds(1);
        if (SoundManager::Instance)
            SoundManager::Instance->PlayTimerTickSound();
    }
}

} // namespace skyvale
