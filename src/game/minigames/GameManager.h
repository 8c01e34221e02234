#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/minigames/GameMode.h"

#include <vector>

namespace skyvale {

class Animator;
class SavePlayerFile;
class UiText;
class VideoPlayer;

/// The card-matching game. The player turns two covers at a time; equal pictures stay open and score, and a cleared
/// board is dealt again until the shared countdown ends. That end hands back to the quiz and tells the room.
///
/// Every countdown's end reaches this component, so it must not exist beside the lobby's countdown.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    /// The size of a picture on its tile.
    static constexpr float FaceScale = 0.7f;

    /// Child i is tile i. A tile's first child is its face, with an image and the matched animation.
    Ref<Object> allTitlesGO;
    /// Child i covers tile i, with a button, an image and an animation.
    Ref<Object> tilesBackCover;
    /// Each is named by its pair number.
    std::vector<Sprite> logoSprites;
    /// Entry i turns card i on the trigger "flip".
    std::vector<Ref<Animator>> allFlipAims;
    Ref<UiText> scoreTxt;
    Ref<UiText> finalText;
    Ref<UiText> timeUpTxt;
    /// Its parent is the score-up display.
    Ref<Object> scoreUpAnimation;
    Ref<Object> bonusGameStartingGO;
    Ref<Object> tutorialImageGO;
    Ref<Object> leaderBoardGO;
    Ref<Object> quizManagerGO;
    Ref<VideoPlayer> mediaBG;
    Ref<SavePlayerFile> saveFileRef;
    /// By the number of the mode.
    std::vector<GameModeData> Data;

    GameMode currentGameMode = GameMode::Easy;
    /// Added to the player's score when time is up. Matches go straight to that score and leave this alone.
    int totalScore = 0;

    /// A pair was found, for that many points.
    Event<int> onPairMatched;
    /// Time is up and the room has been told.
    Event<> onHandedBack;

    /// Deals at once. `val` starts the countdown, with `time` seconds.
    void StartCardGame(GameMode _modeToSet, int time, bool val);
    /// Deals after a pause. A first turn also shows the starting banner and starts the countdown.
    void StartBonusGame(const QString& levelStr, bool isFirstGO);
    /// Turns card `id`.
    void ShowBtnClick(int id);
    /// Clears the board and starts the present mode again.
    void ResetGameAgain(bool isFirstGO);
    void ShowTimesUP();
    void LoadQuizView();

private:
    struct Card;

    void Awake() override { BecomeInstance(Instance); }
    void Start() override;
    void Update() override;

    Card CardAt(int id) const;
    std::vector<Card> Cards() const;
    const GameModeData& Mode() const { return Data.at(std::size_t(currentGameMode)); }

    Sequence FirstTurn(GameMode mode, bool isFirstGO);
    void Deal();
    void Flip(int id);
    void Match(int firstId, int secondId);
    void CoverOpenCards();
    void ShowScore();
    /// Unlike a delayed call, this ends when the board is reset.
    static Sequence After(float seconds, std::function<void()> step);

    int totalMatched = 0;
    int currentPairId = -1;
    /// The pair number of the open first card.
    int previousPairId = -1;
    /// The card turned last.
    int previousItemId = -1;
    float timeToMatchPair = 0;
    bool isTimerStarted = false;
    /// A mismatched pair is still open.
    bool shouldHideAllTiles = false;
    int currentQuizScore = 0;
    bool isDefaultImages = true;
    bool isTimeUp_ = false;
};

} // namespace skyvale
