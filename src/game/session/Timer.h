#pragma once

#include "engine/core/Component.h"

namespace skyvale {

class UiText;

/// A ticking countdown in whole seconds. A scene has one at a time: first the lobby's, and once that is gone the card
/// game's.
class Timer : public Component {
public:
    static inline Ref<Timer> Instance;
    /// Raised at the end of every countdown, whichever timer ran it.
    using TimerFinish = Event<>;
    static inline TimerFinish timerFinished;

    Ref<UiText> timerText;
    int _countdownTime = 0;
    bool startTimerAtBeginning = false;

    float remaingTime = 1;
    bool isSoundStarted = false;

    /// A countdown that is already running goes on beside the new one, and the first to run out ends both.
    void StartTimer(int time);
    void StopTimer();

private:
    void Awake() override { BecomeInstance(Instance); }
    void Start() override;

    Sequence GameCountdown(float seconds);
    Sequence timerSound();
};

} // namespace skyvale
