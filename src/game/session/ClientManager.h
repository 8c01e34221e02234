#pragma once

#include "engine/core/Object.h"
#include "game/RoomBehaviour.h"
#include "game/session/NetworkView.h"
#include "game/session/SessionRecords.h"

#include <any>

namespace skyvale {

class Timer;
class UiText;

/// This device's end of a quiz session, on the master as on everyone else. It does what the round loop asks, tells
/// the room what the player has done, runs the lobby's countdown, and leaves the session in good order.
class ClientManager : public RoomBehaviour {
public:
    static inline Ref<ClientManager> Instance;

    QuizPlayer player;
    QuizPlayer m_Player;
    /// Stored as the game's title when the screen shows none.
    QString GameName = "LUMEN Skyvale";
    NetworkView serverNetworkView = ServerView;

    Ref<UiText> gameNameTextAPI;
    Ref<Object> lobbyViewGO, askStartGameGO, createRoomGO, listOfPlayersGO, closingConnectionGO;
    Ref<Object> quizViewGO, tutorialImageGO, inGameLeaderboardGO, finalLeaderboardGO;
    Ref<Object> startNewGameBtn, quitBtnGO, shareBtnGO;

    int playersWaitTimeInRoom() const { return waitTimeInRoom_; }
    void playersWaitTimeInRoom(int seconds) { waitTimeInRoom_ = seconds; }
    /// The timer on this component's own object. It is gone once the quiz has started.
    Timer* LobbyCountdown() const;
    void StartTimerOnClient(int time);
    void StopTimerOnClient();
    /// The master's choice when the countdown has run out: 0 starts the game, anything else waits once more.
    void WaitMoreOnContinue(int val);

    void AskMasterClientTimerStatus();
    void AskMasterClientToGiveRoomName();
    void SendServerToStartQuiz();
    void TellServerQuestionFinishedShowing();
    void SendPlayerScoreToServer();
    void SendFinalPlayerDataToServer(const QString& jsonString);
    /// How a mini-game hands back, with its points already in `player.score`. Outside a quiz nothing comes of it.
    void SendServerBonusGameFinished();

    /// Takes the player only when `data` holds a `QuizPlayer`.
    void RegisterPlayer(const std::any& data);
    /// The final record is the question view's to send.
    void SendPlayerDataToServer() {}
    Sequence HideStarScreen(Ref<Object> starScreen);

    void QuitGame();
    void RestartScene();
    /// Starts over at once, without leaving the room first.
    void RestratApplication();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnPause(bool paused) override;
    void OnQuit() override { LeaveRoom(); }
    void OnRemoteCall(const net::RemoteCall& call) override { handlers_.Dispatch(call); }

    void AddHandlers();
    void StartQuizLevel();
    void ShowQuestionOnClient(int id);
    void ShowCorrectAns();
    void SendScoreToServer();
    void ShowLeaderboardOnClient(const QString& str);
    void RequestFinalScoreFromServer();
    void GameOverOnAllClients();
    void StartTimerAtNewJoinedUser(int time) { StartTimerOnClient(time); }
    void ReceiveRoomName(const QString& roomName, const QString& nickName);
    void TellServerQuestionFinishedNewMaster();
    void IsPlayerIsActive(const QString& str);
    void ShowConnectionClosing(const QString& NickName);
    /// Players choose their bonus games themselves, and there are no advertisements: both calls change nothing.
    void StartBonusGame(const QString& /*difficultyLevel*/) {}
    void ShowInGameAds() {}

    void TimerFinish();
    void AskToStartGameOnMasterClient();
    void LeaveSession();
    static void LeaveRoom();
    Sequence ShowTutorial();
    Sequence StoreGameName();
    Sequence Restart();
    Sequence DisconnectWhenAway();

    RemoteHandlers handlers_{ClientView};
    int waitTimeInRoom_ = 90;
    SequenceHandle pause_;
};

} // namespace skyvale
