#pragma once

#include "engine/core/Object.h"

namespace skyvale {

/// Counts the ring game's misses, across starts of the application, and asks for a rating when there have been enough.
class RateMeManager : public Component {
public:
    /// The prompt shows when the count exceeds this.
    int noOfGameOver = 10;
    Ref<Object> rateMePopUp;

    void onWrongBall();

    void rateUs();
    void rateNever();
    /// Asks again after about half as many misses.
    void rateLater();
    void hideRateMePopUp() { rateMePopUp->Hide(); }

private:
    void Start() override;
};

} // namespace skyvale
