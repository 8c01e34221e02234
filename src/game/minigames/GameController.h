#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace skyvale {

class Image;
class PortalController;
class UiText;

/// What a hit is worth to a player with that total.
int PointsPerHit(float playerScore);

/// The ring game, which starts with this component's first frame. Each tap turns the ring a quarter, to catch the ball
/// with the part of its colour. A miss fades the ring and a hit restores it; a ring that has faded out comes back
/// after a pause. When the minute is over the score goes to the player and the room is told.
class GameController : public Component {
public:
    /// Every image below it is a ring part.
    Ref<Object> ring;
    Ref<PortalController> portalController;
    /// Always holds a whole number: the score itself.
    Ref<UiText> score;
    Ref<UiText> bonusTimer;
    Ref<Object> gameresumeHUD;
    Ref<Object> gamestartHUD;
    Ref<Object> gameOverHUD;
    Ref<Object> bonusGameTutorial;
    /// Counts down to the start; its text begins as "3".
    Ref<UiText> counterTime;
    /// Shaken by a miss.
    Ref<Object> mainCamera;
    /// These two are shown at the end.
    Ref<Object> bonusGameParent;
    Ref<Object> mainGO;

    /// The misses that fade a full ring out; at least 1.
    int chancesToGive = 3;
    /// Added to the ball's speed whenever the score lands on a multiple of 5.
    float speedIncreaseCounter = 0;

    /// Time is up and the room has been told.
    Event<> onHandedBack;

    /// Starts play, or starts it again with the score and the speed it had.
    void startGame();
    void updateScore();
    void onWrongBall();
    void StopTimer() { StopAllSequences(); }
    void reloadLevel() {}
    void showLeaderboard() {}

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    Sequence CountIn();
    Sequence CountDown();
    Sequence PauseAndRestart();
    void EndGame();
    void SetRingAlpha(float alpha);

    float alphaDecay = 0;
    std::vector<Ref<Image>> allChildren;
    float remaingTime = 1;
    bool m_IsTimerStarted = false;
    int scoreIncrementValue = 0;
    /// Kept apart from the parts' colours, which would round it.
    float ringAlpha_ = 1;
    /// Where the ring is turning to, so that a tap in the middle of a turn still ends on a quarter.
    float ringAngle_ = 0;
    bool isTimeUp_ = false;
};

} // namespace skyvale
