/*
 * Draws the standings and clears them away again. One call to ShowLeaderboard writes the same
 * entries to the board between questions and to the final one, so the final board is ready when
 * the game ends. HideLeaderboard undoes this and also empties the collected entries, so the next
 * round must collect afresh. Apart from that, Update watches the back key in every frame.
 */
#include "game/session/ClientLeaderboard.h"

#include "engine/platform/Device.h"
#include "engine/ui/InputField.h"
#include "game/session/ClientManager.h"
#include "game/session/QuizManager.h"

#include <utility>

namespace skyvale {
namespace {

using Cells = std::vector<Ref<Object>>;

// The rank column sets the number of rows, so the names and scores must be at least as long. With
// 8 entries and 5 ranks, five rows are filled; with 3 entries, rows 4 and 5 keep what they had.
void ShowRows(const std::vector<LeaderboardData>& entries, const Cells& ranks, const Cells& names, const Cells& scores)
{
    for (std::size_t row = 0; row < std::min(entries.size(), ranks.size()); ++row) {
        ranks[row]->Parent()->Show();
        ranks[row]->Show();
        names[row]->Show();
        names[row]->Get<UiText>().text = entries[row].playerName;
        scores[row]->Show();
        scores[row]->Get<UiText>().text = QString::number(entries[row].score);
    }
}

bool IsOnQuizScreen()
{
    // During a bonus game the key must not end the whole program, even if the quiz view is still
    // active beneath it.
    return ClientManager::Instance->quizViewGO->IsActiveInHierarchy() && !QuizManager::Instance->isBonusPlaying;
}

} // namespace

void ClientLeaderboard::ShowLeaderboard(const std::vector<LeaderboardData>& leaderboardList)
{
    isShowingLeaderboard = true;
    LeaderboardGO->Show();
    ShowRows(leaderboardList, rankNumber, playerName, score);
    ShowRows(leaderboardList, rankNumberFinal, playerNameFinal, scoreFinal);
}

void ClientLeaderboard::HideLeaderboard()
{
    isShowingLeaderboard = false;
    LeaderboardGO->Hide();
    for (const Cells* column : {&rankNumber, &playerName, &score, &rankNumberFinal, &playerNameFinal, &scoreFinal})
        for (const Ref<Object>& cell : *column)
            cell->Hide();
    ClearLeaderbaordList();
}

void ClientLeaderboard::Update()
{
    // By now the key has already ended the typing that it interrupted, so the last frame decides.
    const bool wasTyping = std::exchange(wasTyping_, EditBox::BeingEdited() != nullptr);
    if (Input::KeyWentDown(Qt::Key_Escape) && !wasTyping && !wasTyping_ && IsOnQuizScreen())
        Device::Quit();
}

} // namespace skyvale
