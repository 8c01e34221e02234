#pragma once

#include "engine/core/Object.h"
#include "game/session/SessionRecords.h"

namespace skyvale {

/// Fills the rows of the two leaderboards, the one between questions and the final one, and holds the entries that
/// the round loop collects for them. On the quiz screens it also lets the back key end the game.
class ClientLeaderboard : public Component {
public:
    static inline Ref<ClientLeaderboard> Instance;

    /// Element i of each is a part of row i, and the parent of the rank mark is the row.
    std::vector<Ref<Object>> rankNumber, playerName, score;
    std::vector<Ref<Object>> rankNumberFinal, playerNameFinal, scoreFinal;
    Ref<Object> LeaderboardGO;

    std::vector<LeaderboardData> leaderboardDataList;
    bool isShowingLeaderboard = false;
    bool isBonusLeaderShowing = false;

    /// Entries beyond the rows are not shown.
    void ShowLeaderboard(const std::vector<LeaderboardData>& leaderboardList);
    void ShowCurrentLeaderbaord() { ShowLeaderboard(leaderboardDataList); }
    void HideLeaderboard();

    void AddLeaderboardDataList(const LeaderboardData& data) { leaderboardDataList.push_back(data); }
    void ClearLeaderbaordList() { leaderboardDataList.clear(); }

private:
    void Awake() override { BecomeInstance(Instance); }
    void Update() override;

    bool wasTyping_ = false;
};

} // namespace skyvale
