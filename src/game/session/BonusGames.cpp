// Leaving a question for a bonus game, and coming back.

#include "engine/platform/Prefs.h"
#include "game/minigames/GameManager.h"
#include "game/session/QuizManager.h"
#include "game/session/ServerManager.h"

#include <algorithm>
#include <utility>

namespace skyvale {

// Each game can be taken once for as long as bonusesTaken_ keeps it, only while a question is up,
// and not at the last question.
bool QuizManager::IsBonusOffered(BonusGame game) const
{
    const bool isTaken = std::ranges::find(bonusesTaken_, game) != bonusesTaken_.end();
    return isQuestionShowing && !isBonusPlaying && !isTaken && !ServerManager::Instance->IsAtLastQuestion();
}

void QuizManager::ShowBonusOffers()
{
    bonusCardsBtn->SetActive(IsBonusOffered(BonusGame::Cards));
    bonusRingBtn->SetActive(IsBonusOffered(BonusGame::Ring));
}

void QuizManager::TakeBonus(BonusGame game)
{
    // Asked again at the press, since the buttons change only when ShowBonusOffers runs.
    if (!IsBonusOffered(game))
        return;
    if (game == BonusGame::Cards)
        LoadBonusGamePlay(int(GameMode::Easy));
    else
        LeaveQuestionFor(game);
}

void QuizManager::LoadBonusGamePlay(int mode)
{
    Prefs::SetString("Difficulty", NameOf(GameMode(mode)));
    LeaveQuestionFor(BonusGame::Cards);
    if (bonusScreenGO)
        bonusScreenGO->Show();
    // With no game to reset, the bonus closes at once and the question ends as if the game had
    // been played. It still counts as taken.
    if (GameManager::Instance)
        GameManager::Instance->ResetGameAgain(true);
    else
        HideBonusGame();
}

void QuizManager::LeaveQuestionFor(BonusGame game)
{
    isBonusPlaying = true;
    bonusesTaken_.push_back(game);
    StopQuestionTimer();
    HideQuestion();
    onBonusOpening.Raise(game);
}

void QuizManager::HideBonusGame()
{
    // A second call finds the flag down and does nothing. The flag also has to fall before
    // EndQuestion below, which returns early while a bonus is playing.
    if (!std::exchange(isBonusPlaying, false))
        return;
    if (bonusScreenGO)
        bonusScreenGO->Hide();
    ShowWaitingText();
    EndQuestion();
    onBonusClosed.Raise();
}

} // namespace skyvale
