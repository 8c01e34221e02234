#pragma once

#include "game/RoomBehaviour.h"
#include "game/content/QuizRecords.h"
#include "game/session/NetworkView.h"
#include "game/session/RollCall.h"
#include "game/session/SessionRecords.h"

#include <QDateTime>

namespace skyvale {

/// The round loop. On the room's master it runs the game: it asks the questions, waits until every member has
/// finished each, and collects the scores for the leaderboards and the report. On every other device it follows
/// along, so that it can take over at any moment when the master leaves.
class ServerManager : public RoomBehaviour {
public:
    static inline Ref<ServerManager> Instance;
    static QString sendLinkReport();

    /// The built-in quiz, for a device without a campaign.
    QString pathToRead = "TextData/Question";
    int maxNumberOfQuestionsToAsk = 10;
    NetworkView clientNetworkView = ClientView;

    Quiz allQuiz;
    std::vector<int> m_AskedQuestionsIds;
    bool m_CanShowQuestion = true;
    int m_NumberOfCurrentRegistersUsers = 0;
    /// The final records, in the order they arrived.
    std::vector<Players> playersList;
    /// The names and scores of the last leaderboard that was sent, in its order.
    std::vector<Players> playersLeaderboardList;

    // The master's values of these replace everyone else's ten times a second.
    int m_CurrentQuestionsAsked = 0;
    int m_TotalAnswersFinished = 0;
    bool m_IsFinalQuestion = false;
    int m_TotalPlayersFinishedBonus = 0;
    int m_TotalNumOfAskedQuestions = 0;
    int m_CurrentCategoryToAsk = 0;
    bool m_IsBonusShowing = false;
    int m_BonusLevelDifficultyLevel = 0;
    int m_TotalPlayersScoreSubmitted = 0;
    int m_TotalFinalPlayersScoreSubmitted = 0;
    bool m_IsReportSubmitted = false;

    QDateTime startGameTime() const { return startGameTime_; }
    /// How many questions the game has: a short quiz ends after its last one.
    int QuestionLimit() const;
    bool IsAtLastQuestion() const { return m_CurrentQuestionsAsked >= QuestionLimit(); }

    void LoadFromJson();
    void LoadFromJsonForNetwork();
    /// Questions are drawn from the whole quiz, so a change of categories leaves nothing to prepare.
    void _AddCategoryDictonary() {}
    void ForwardClientRemainingTime(float seconds);

    // The endpoint reports what the master has told the room, before it acts on it.
    void NoteQuizStarted();
    void NoteQuestionShown(int index);
    void NoteScoresRequested();
    void NoteFinalScoresRequested();
    void NoteGameOver();
    /// For a device that is about to leave the room. A master that still waits for final records reports those it
    /// has, unless its successor can be relied on to do that.
    void ReportBeforeLeaving();

    // For a master that wants to step in by hand.
    void ShowInGameLeaderboard(int /*round*/) { RequestQuizScoreFromClients(); }
    void StartBonusGameByNewMaster();
    void BonusGameFinishedShowingFromNewMaster();
    void AskClientsToSendAgainAnswer();
    void AskAllClientsToShowAd();
    /// Tells a member that it is being sent away, and then closes its connection.
    Sequence CloseConnectionOf(net::Player member);

private:
    enum class Phase { Lobby, Starting, QuestionRunning, Revealed, Final, GameOver };

    void Awake() override;
    void Start() override;
    void OnRemoteCall(const net::RemoteCall& call) override { handlers_.Dispatch(call); }
    void OnStreamUpdate(const net::StreamUpdate& update) override;
    void OnPlayerLeftRoom(const net::Player& member) override;
    void OnMasterClientSwitched(const net::Player& newMaster) override;
    void OnLeftRoom() override;

    void AddHandlers();
    std::vector<std::variant<int*, bool*>> Counters();
    void SendCounters();

    // Questions: RoundLoop.cpp
    void ReceiveQuizStartFromClient();
    void StartQuizForClients();
    void ReceiveClientsFinishedAnswering(const net::Player& sender);
    void ReceiveClientFinish();
    void CheckRevealAfter(float seconds);
    void CancelRevealChecks();
    void AskClientsToShowCorrectAnswer();
    void BonusGameFinishedShowing(const net::Player& sender);
    void GoOnAfterReveal();
    void TakeOver();
    void Schedule(Sequence step);
    Sequence AskQuestionAfter(float seconds);
    Sequence AskQuestion();
    void SendQuestionIDToClients(int index);
    Sequence TidyUpAfterQuestion();
    Sequence ShowInGameLeaderboardAndAskQuestion();
    Sequence GameOverShowFinalLeaderboard();
    void SendGameOverClients();

    // Scores: RoundScores.cpp
    void RequestQuizScoreFromClients();
    void AskClientsToSubmitFinalPlayerScore();
    void ReceiveClientScore(const QString& json, const net::Player& sender);
    void ReceiveFinalScoreFromClient(const QString& json, const net::Player& sender);
    void KeepFinalRecord(const Players& record);
    void FinishCollecting();
    void SendClientsSortedLeaderbaordData();
    void ResetLeaderboard();
    void PostReportData();

    // The room's own affairs: RoomDuties.cpp
    void SendClientRemainingTime();
    void SendClientRoomName(const QString& nickname);
    void PlayerGoingToBackground(const QString& nickname, const net::Player& sender);
    void PlayerIsActiveNow(const QString& nickname, const net::Player& sender);
    Sequence CheckPlayerActive(net::Player member);
    Sequence PlayClosingBonus(int questionsAsked);
    Sequence PlayBonusRound();

    RemoteHandlers handlers_{ServerView};
    QDateTime startGameTime_;
    Phase phase_ = Phase::Lobby;
    double startedAt_ = 0;
    /// What the master does next. There is never more than one, so no question is asked on top of another.
    SequenceHandle nextStep_;
    SequenceHandle checkPlayerActiveIEnum;
    /// The member whom that check is about.
    QString awayPlayer_;

    RollCall finishedQuestion_;
    RollCall finishedBonus_;
    RollCall sentScore_;
    RollCall sentFinalRecord_;
    bool collectingScores_ = false;
};

/// Marks the object that carries the server role.
class ServerReceiver : public Component {
public:
    static inline Ref<ServerReceiver> instance;

private:
    void Start() override { instance = this; }
};

} // namespace skyvale
