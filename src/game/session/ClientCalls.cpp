// What a device does when the room calls it.

#include "engine/platform/Json.h"
#include "game/Services.h"
#include "game/lobby/chat/ChatManager.h"
#include "game/session/ClientLeaderboard.h"
#include "game/session/ClientManager.h"
#include "game/session/QuizManager.h"
#include "game/session/ServerManager.h"
#include "game/session/Timer.h"
#include "net/RoomClient.h"

namespace skyvale {
namespace {

// The tutorial picture stays up this long, while the rest of the quiz start carries on without
// waiting for it.
constexpr float TutorialSeconds = 5;

// Some calls carry a nickname to say which device is meant, and the others use this to ignore
// them.
bool IsMine(const QString& nickname)
{
    return nickname == Services::Rooms().Nickname();
}

} // namespace

// Ties each remote call to its method. The text is the key that callers must send exactly, and the
// method's parameters fix which arguments are accepted: ReceiveRoomName, for one, is refused
// unless it comes with exactly two strings.
void ClientManager::AddHandlers()
{
    using enum RemoteHandlers::From;
    using Self = ClientManager;
    handlers_.Add("StartQuizLevel", Master, *this, &Self::StartQuizLevel);
    handlers_.Add("ShowQuestionOnClient", Master, *this, &Self::ShowQuestionOnClient);
    // Open to anyone because every member sends the reveal. ShowCorrectAnsFromServer sorts out the
    // repeats and the late ones.
    handlers_.Add("ShowCorrectAns", Anyone, *this, &Self::ShowCorrectAns);
    handlers_.Add("SendScoreToServer", Master, *this, &Self::SendScoreToServer);
    handlers_.Add("ShowLeaderboardOnClient", Master, *this, &Self::ShowLeaderboardOnClient);
    handlers_.Add("RequestFinalScoreFromServer", Master, *this, &Self::RequestFinalScoreFromServer);
    handlers_.Add("GameOverOnAllClients", Master, *this, &Self::GameOverOnAllClients);
    handlers_.Add("StartTimerAtNewJoinedUser", Master, *this, &Self::StartTimerAtNewJoinedUser);
    handlers_.Add("ReceiveRoomName", Master, *this, &Self::ReceiveRoomName);
    handlers_.Add("TellServerQuestionFinishedNewMaster", Master, *this, &Self::TellServerQuestionFinishedNewMaster);
    handlers_.Add("StartBonusGame", Master, *this, &Self::StartBonusGame);
    handlers_.Add("ShowInGameAds", Master, *this, &Self::ShowInGameAds);
    handlers_.Add("ShowConnectionClosing", Master, *this, &Self::ShowConnectionClosing);
    handlers_.Add("IsPlayerIsActive", Master, *this, &Self::IsPlayerIsActive);
}

void ClientManager::StartQuizLevel()
{
    ServerManager::Instance->NoteQuizStarted();
    quizViewGO->Show();
    lobbyViewGO->Hide();
    // The countdown may be missing already. Once it is gone, StartTimerOnClient and
    // StopTimerOnClient find no timer and do nothing.
    if (Timer* countdown = LobbyCountdown())
        countdown->Destroy();
    QuizManager::Instance->ShowWaitingText();
    Run(ShowTutorial());
}

Sequence ClientManager::ShowTutorial()
{
    tutorialImageGO->Show();
    co_await Seconds(TutorialSeconds);
    tutorialImageGO->Hide();
}

void ClientManager::ShowQuestionOnClient(int id)
{
    // ServerManager on this device is told of the step before the view acts on it, as it is for
    // the score requests and the end of the game below.
    ServerManager::Instance->NoteQuestionShown(id);
    QuizManager::Instance->ShowQuestionWithDelay(id);
}

void ClientManager::ShowCorrectAns()
{
    QuizManager::Instance->ShowCorrectAnsFromServer();
}

void ClientManager::TellServerQuestionFinishedNewMaster()
{
    // Makes this device report again that it has finished. A question still showing is ended,
    // which sends the report by itself; one that has ended only needs the report repeated. During
    // a bonus game EndQuestion returns without a report, and the report follows when the game
    // closes.
    if (QuizManager::Instance->isQuestionShowing)
        QuizManager::Instance->EndQuestion();
    else
        TellServerQuestionFinishedShowing();
}

void ClientManager::SendScoreToServer()
{
    ServerManager::Instance->NoteScoresRequested();
    SendPlayerScoreToServer();
}

void ClientManager::ShowLeaderboardOnClient(const QString& str)
{
    // Text that does not parse as a leaderboard is ignored, and the screen stays as it was.
    if (const auto leaderboard = FromJson<LeaderboardHolder>(str))
        ClientLeaderboard::Instance->ShowLeaderboard(leaderboard->leaderboardList);
}

void ClientManager::RequestFinalScoreFromServer()
{
    ServerManager::Instance->NoteFinalScoresRequested();
    // The record is built by QuizManager, which holds the quiz score and the answer statistics,
    // and comes back through SendFinalPlayerDataToServer.
    QuizManager::Instance->SendPlayerDataToServer();
}

void ClientManager::GameOverOnAllClients()
{
    ServerManager::Instance->NoteGameOver();
    // The final leaderboard replaces the one between questions, and the buttons for what comes
    // next appear with it. The rows were filled earlier, as ShowLeaderboard writes to both boards
    // each time.
    for (const Ref<Object>& part : {startNewGameBtn, quitBtnGO, shareBtnGO, finalLeaderboardGO})
        part->Show();
    inGameLeaderboardGO->Hide();
}

void ClientManager::ReceiveRoomName(const QString& roomName, const QString& nickName)
{
    if (IsMine(nickName))
        ChatManager::Instance->UpdateChannelName(roomName);
}

void ClientManager::IsPlayerIsActive(const QString& str)
{
    // Only the player asked about replies, with the same nickname, so the master can tell whose
    // answer it is.
    if (IsMine(str))
        serverNetworkView.Call("PlayerIsActiveNow", net::Target::Master, {str});
}

void ClientManager::ShowConnectionClosing(const QString& NickName)
{
    if (!IsMine(NickName))
        return;
    createRoomGO->Hide();
    listOfPlayersGO->Hide();
    closingConnectionGO->Show();
}

} // namespace skyvale
