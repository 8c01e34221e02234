#pragma once

#include "engine/core/Object.h"

namespace skyvale {

enum class BonusGame;
class UiText;

/// Puts a mini-game up and takes it down again: from the idle screen, or as a bonus over the quiz. Every play gets a
/// fresh copy of the game's template, so a game and its countdown exist only while it is played.
class MinigameHost : public Component {
public:
    /// Covers the other screens while a game is up. The copies go beside their templates, inside it.
    Ref<Object> stage;
    Ref<Object> cardTemplate;
    Ref<Object> ringTemplate;

    /// These belong to playing alone.
    Ref<Object> backButton;
    Ref<Object> resultDialog;
    Ref<UiText> resultPoints;

    /// Lies over the quiz for a moment after a bonus game.
    Ref<Object> bonusResult;
    Ref<UiText> bonusPoints;

    void PlayAlone(BonusGame game);
    void PlayAgain();
    void Leave();

    void OpenBonus(BonusGame game);
    void CloseBonus();

private:
    Sequence PlayUntilLeft(BonusGame game);
    void OpenAlone(BonusGame game);
    void EndCardsAlone();
    void EndRingAlone();
    void ShowResult();

    Object& CopyOf(BonusGame game);
    int PointsWon() const;

    Ref<Object> game_;
    float scoreAtOpening_ = 0;
    bool playsAgain_ = false;
};

} // namespace skyvale
