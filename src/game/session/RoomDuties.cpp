// What the master does for the room besides asking questions.

#include "engine/core/Log.h"
#include "game/Services.h"
#include "game/lobby/LobbyManager2.h"
#include "game/lobby/chat/ChatManager.h"
#include "game/minigames/GameMode.h"
#include "game/session/ClientManager.h"
#include "game/session/ServerManager.h"
#include "game/session/Timer.h"
#include "net/RoomClient.h"

namespace skyvale {
namespace {

using net::Target;

// A member who stays silent is disconnected about 6 seconds after the word of its leaving: this
// delay plus the patience below.
constexpr float ActivityCheckDelay = 1;
constexpr float ActivityCheckPatience = 5;
constexpr float ClosingNoticeSeconds = 1.5f;

constexpr float ClosingBonusPause = 5;
constexpr float ClosingBonusSeconds = 85;
constexpr float BonusRoundSeconds = 78;
constexpr float BonusLeaderboardSeconds = 12.5f;
constexpr int BonusRounds = 3;

} // namespace

void ServerManager::SendClientRemainingTime()
{
    const Timer* countdown = ClientManager::Instance->LobbyCountdown();
    // There may be no lobby countdown, in which case nothing is sent.
    if (countdown && Services::Rooms().IsMasterClient())
        ForwardClientRemainingTime(countdown->remaingTime);
}

void ServerManager::ForwardClientRemainingTime(float seconds)
{
    // The cast drops the fraction, so 12.9 seconds are sent as 12.
    clientNetworkView.Call("StartTimerAtNewJoinedUser", Target::Others, {int(seconds)});
}

void ServerManager::SendClientRoomName(const QString& nickname)
{
    if (!Services::Rooms().IsMasterClient())
        return;
    const QString roomName = LobbyManager2::Instance->m_CreatedRoomName;
    clientNetworkView.Call("ReceiveRoomName", Target::Others, {roomName, nickname});
    ChatManager::Instance->UpdateChannelName(roomName);
}

void ServerManager::AskClientsToSendAgainAnswer()
{
    clientNetworkView.Call("TellServerQuestionFinishedNewMaster", Target::All);
}

void ServerManager::AskAllClientsToShowAd()
{
    clientNetworkView.Call("ShowInGameAds", Target::All);
}

void ServerManager::PlayerGoingToBackground(const QString& nickname, const net::Player& sender)
{
    // Only one check is remembered, and one that is forgotten would throw out a player who has answered.
    if (!Services::Rooms().IsMasterClient() || checkPlayerActiveIEnum.IsRunning())
        return;
    // Anyone else could have a member thrown out whose device is merely slow to answer.
    if (sender.nickname != nickname)
        return Log::Warning("Dropped ", sender.nickname, "'s word that ", nickname, " is going away");
    awayPlayer_ = sender.userId;
    // The handle is kept because PlayerIsActiveNow cancels the check through it, and because its
    // running state blocks a second check.
    checkPlayerActiveIEnum = Run(CheckPlayerActive(sender));
}

// Takes the member by value, since the coroutine outlives the call that handed it a reference.
// Reaching the last line means that no answer stopped it during the waits.
Sequence ServerManager::CheckPlayerActive(net::Player member)
{
    co_await Seconds(ActivityCheckDelay);
    clientNetworkView.Call("IsPlayerIsActive", Target::All, {member.nickname});
    co_await Seconds(ActivityCheckPatience);
    Services::Rooms().CloseConnection(member);
}

void ServerManager::PlayerIsActiveNow(const QString& nickname, const net::Player& sender)
{
    // Only the member who is being checked can say that it is back.
    if (sender.userId == awayPlayer_ && sender.nickname == nickname)
        checkPlayerActiveIEnum.Stop();
}

Sequence ServerManager::CloseConnectionOf(net::Player member)
{
    clientNetworkView.Call("ShowConnectionClosing", Target::Others, {member.nickname});
    // Gives the notice time to arrive and be read before the connection goes.
    co_await Seconds(ClosingNoticeSeconds);
    Services::Rooms().CloseConnection(member);
    LobbyManager2::Instance->UpdateListOfPlayers();
}

void ServerManager::StartBonusGameByNewMaster()
{
    Run(PlayClosingBonus(m_CurrentQuestionsAsked));
}

Sequence ServerManager::PlayClosingBonus(int questionsAsked)
{
    // Goes on only when the count passed in equals the question limit, so a call after an earlier
    // question does nothing.
    if (questionsAsked != maxNumberOfQuestionsToAsk)
        co_return;
    co_await Seconds(ClosingBonusPause);
    RequestQuizScoreFromClients();
    co_await Seconds(ClosingBonusPause);
    // Started without being awaited, so the lines below run alongside the round. The round asks
    // for scores 78 seconds in, which is 7 seconds before the final leaderboard is scheduled at
    // 85.
    Run(PlayBonusRound());
    m_IsFinalQuestion = true;
    ResetLeaderboard();
    co_await Seconds(ClosingBonusSeconds);
    Schedule(GameOverShowFinalLeaderboard());
}

Sequence ServerManager::PlayBonusRound()
{
    // The round uses the old value and leaves the counter one higher. Levels 0, 1 and 2 start a
    // game; from 3 on none is started, though the waits and the score request still happen.
    const int level = m_BonusLevelDifficultyLevel++;
    if (level < BonusRounds)
        clientNetworkView.Call("StartBonusGame", Target::All, {LevelTextOf(GameMode(level))});
    co_await Seconds(BonusRoundSeconds);
    RequestQuizScoreFromClients();
    co_await Seconds(BonusLeaderboardSeconds);
    // The counter is read after the waits. The round that took level 2 has raised it to 3, so that
    // one ends the game once its leaderboard has had its 12.5 seconds.
    if (m_BonusLevelDifficultyLevel == BonusRounds)
        SendGameOverClients();
}

} // namespace skyvale
