// Collecting the members' scores, for the leaderboards and the report.

#include "engine/core/Scenes.h"
#include "engine/platform/Json.h"
#include "game/Services.h"
#include "game/session/ClientLeaderboard.h"
#include "game/session/ServerManager.h"
#include "game/session/report/PostDataCtrl.h"
#include "net/RoomClient.h"

#include <algorithm>

namespace skyvale {
namespace {

/// A member speaks for itself alone, or it could take another's place on the leaderboard and in the report.
bool IsSentBy(const QString& name, const net::Player& sender)
{
    if (name == sender.nickname)
        return true;
    Log::Warning("Dropped the score of ", name, ", which ", sender.nickname, " sent");
    return false;
}

} // namespace

void ServerManager::RequestQuizScoreFromClients()
{
    if (m_IsFinalQuestion)
        AskClientsToSubmitFinalPlayerScore();
    else
        clientNetworkView.Call("SendScoreToServer", net::Target::All);
}

void ServerManager::AskClientsToSubmitFinalPlayerScore()
{
    clientNetworkView.Call("RequestFinalScoreFromServer", net::Target::All);
}

void ServerManager::NoteScoresRequested()
{
    if (phase_ >= Phase::Final)
        return;
    collectingScores_ = false;
    ResetLeaderboard();
    collectingScores_ = true;
    finishedBonus_.Clear();
}

void ServerManager::NoteFinalScoresRequested()
{
    // A new master asks again, and what has been collected by then stays.
    if (phase_ >= Phase::Final)
        return;
    collectingScores_ = false;
    ResetLeaderboard();
    phase_ = Phase::Final;
    m_IsFinalQuestion = true;
}

/// Leaves a collection that is under way alone.
void ServerManager::ResetLeaderboard()
{
    if (collectingScores_ || phase_ >= Phase::Final)
        return;
    m_TotalPlayersScoreSubmitted = 0;
    m_TotalFinalPlayersScoreSubmitted = 0;
    sentScore_.Clear();
    ClientLeaderboard::Instance->ClearLeaderbaordList();
}

void ServerManager::ReceiveClientScore(const QString& json, const net::Player& sender)
{
    if (!collectingScores_ || !sentScore_.Add(sender))
        return;
    ++m_TotalPlayersScoreSubmitted;
    if (const auto entry = FromJson<LeaderboardData>(json); entry && IsSentBy(entry->playerName, sender))
        ClientLeaderboard::Instance->AddLeaderboardDataList(*entry);
    FinishCollecting();
}

void ServerManager::ReceiveFinalScoreFromClient(const QString& json, const net::Player& sender)
{
    if (phase_ < Phase::Final || !sentFinalRecord_.Add(sender))
        return;
    // A record that is dropped has still been sent: there is no other to wait for.
    ++m_TotalFinalPlayersScoreSubmitted;
    if (const auto record = FromJson<Players>(json); record && IsSentBy(record->name, sender))
        KeepFinalRecord(*record);
    FinishCollecting();
}

/// The nickname alone tells players apart: members of one family may well have registered with the same address.
void ServerManager::KeepFinalRecord(const Players& record)
{
    if (std::ranges::find(playersList, record.name, &Players::name) != playersList.end())
        return Log::Warning("Dropped the final record of ", record.name, ": its name is taken");
    playersList.push_back(record);
    ClientLeaderboard::Instance->AddLeaderboardDataList({record.name, record.score});
}

void ServerManager::FinishCollecting()
{
    if (!Services::Rooms().IsMasterClient())
        return;
    if (collectingScores_ && sentScore_.IsComplete()) {
        collectingScores_ = false;
        SendClientsSortedLeaderbaordData();
    } else if (phase_ >= Phase::Final && !m_IsReportSubmitted && sentFinalRecord_.IsComplete()) {
        SendClientsSortedLeaderbaordData();
        PostReportData();
    }
}

void ServerManager::ReportBeforeLeaving()
{
    if (!Services::Rooms().IsMasterClient() || phase_ < Phase::Final || m_IsReportSubmitted)
        return;
    // A successor that has not even sent its own record may be gone already, and the report would go with it.
    if (const std::vector<net::Player> members = Services::Rooms().Players();
        members.size() > 1 && sentFinalRecord_.Has(members[1]))
        return;
    SendClientsSortedLeaderbaordData();
    PostReportData();
}

void ServerManager::SendClientsSortedLeaderbaordData()
{
    const LeaderboardHolder leaderboard{Ranked(ClientLeaderboard::Instance->leaderboardDataList)};
    playersLeaderboardList.clear();
    for (const LeaderboardData& entry : leaderboard.leaderboardList)
        playersLeaderboardList.push_back({.name = entry.playerName, .score = entry.score});
    clientNetworkView.Call("ShowLeaderboardOnClient", net::Target::All, {ToJson(leaderboard)});
}

void ServerManager::PostReportData()
{
    m_IsReportSubmitted = true;
    auto& report = Scenes::Root().AddChild("PostReportData").Add<PostDataCtrl>();
    report.CreateUserReports();
    report.POST(sendLinkReport());
    // At once, or a master that left within the next tenth of a second would have its successor report again.
    SendCounters();
}

} // namespace skyvale
