#include "game/session/SessionTest.h"

#include <set>

namespace skyvale {
namespace {

using namespace testing;

using RoundLoop = SessionTest;

const QString ShowQuestion = "ShowQuestionOnClient";
const QString GameOver = "GameOverOnAllClients";

std::size_t Distinct(const std::vector<int>& indices)
{
    return std::set(indices.begin(), indices.end()).size();
}

TEST_F(RoundLoop, PacesAWholeGameAndReportsIt)
{
    Host();
    ScriptedMember& ben = Admit("Ben");
    ScriptedMember& cem = Admit("Cem");
    ben.record.score = 40;
    cem.record.score = 60;
    Start();
    Start();

    EXPECT_NEAR(AwaitCall(ben, ShowQuestion), 8, Moment);
    AnswerQuestion(*player, quiz, true);
    AwaitCall(ben, "ShowCorrectAns");
    EXPECT_NEAR(AwaitCall(ben, ShowQuestion, 2), 4.5, Moment);
    EXPECT_NEAR(AwaitCall(ben, "ShowCorrectAns", 2), QuestionSeconds, Moment);
    AnswerQuestion(*player, quiz, true);
    AwaitCall(ben, "RequestFinalScoreFromServer");
    EXPECT_NEAR(AwaitCall(ben, GameOver), 2, Moment);
    player->Run(30);

    EXPECT_EQ(ben.Heard("StartQuizLevel"), 1);
    EXPECT_EQ(ben.Questions().size(), 3u);
    EXPECT_EQ(Distinct(ben.Questions()), 3u);
    // Equal scores stand in the order they arrived.
    const QStringList standings{"Cem 60", "Ann 40", "Ben 40"};
    EXPECT_THAT(ben.Leaderboards(), ElementsAre(standings));
    EXPECT_EQ(Standings(*player), standings);
    EXPECT_EQ(Report().numOfUsers, 3);
    EXPECT_THAT(Outcomes(), ElementsAre(true, false, true));
    EXPECT_THAT(ben.streams.back().counters,
                ElementsAreArray<net::Counter>({3, 3, true, 0, 3, 3, false, 0, 0, 3, true}));
}

TEST_F(RoundLoop, AShortQuizEndsAfterItsLastQuestion)
{
    for (const int count : {2, 0}) {
        quiz = QuizOf(count);
        Reset();
        Host();
        ScriptedMember& ben = Admit("Ben");
        Start();
        AwaitGameOver();
        EXPECT_EQ(std::ssize(ben.Questions()), count);
        EXPECT_EQ(ben.Leaderboards().size(), 1u);
    }
}

TEST_F(RoundLoop, NobodyFinishesInAnotherMembersPlace)
{
    Host();
    ScriptedMember& twice = Admit("Twice");
    ScriptedMember& gone = Admit("Gone");
    ScriptedMember& slow = Admit("Slow");
    slow.finishesQuestions = false;
    Start();
    AwaitCall(twice, ShowQuestion);
    twice.FinishQuestion();
    player->Run(Moment);
    gone.client.LeaveRoom();

    player->Run(20);
    EXPECT_EQ(twice.Heard("ShowCorrectAns"), 0);
    EXPECT_TRUE(player->Sees("WaitingForPlayer"));

    // The one who was awaited leaves instead, and the answer is shown after all.
    slow.client.LeaveRoom();
    EXPECT_LE(AwaitCall(twice, "ShowCorrectAns"), 3 + Moment);
    EXPECT_TRUE(player->Sees("QuestionText"));
    AwaitCall(twice, ShowQuestion, 2);
}

TEST_F(RoundLoop, TheLeaderboardAndTheReportSurviveAnAwkwardLastRecord)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedMember&)> act;
        QStringList standings;
    };
    const Case cases[] = {
        {"unreadable",
         [](ScriptedMember& last) { last.TellLoops("ReceiveFinalScoreFromClient", {QString("{")}); },
         {"Ann 0"}},
        {"never sent", [](ScriptedMember& last) { last.client.LeaveRoom(); }, {"Ann 0"}},
        {"in another's name",
         [](ScriptedMember& last) {
             last.record.name = "Cem";
             last.SendFinalRecord();
         },
         {"Ann 0"}},
        {"after the question's own reset",
         [this](ScriptedMember& last) {
             player->Run(23);
             last.SendFinalRecord();
         },
         {"Ann 0", "Ben 0"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Reset();
        web.requests.clear();
        Loop().maxNumberOfQuestionsToAsk = 1;
        Host();
        ScriptedMember& ben = Admit("Ben");
        ben.sendsScores = false;
        Start();
        AwaitGameOver();
        EXPECT_TRUE(player->Sees("Pending"));
        EXPECT_THAT(PostedReports(), IsEmpty());

        each.act(ben);
        player->Run(1);
        EXPECT_EQ(Standings(*player), each.standings);
        EXPECT_EQ(Report().numOfUsers, each.standings.size());
    }
}

TEST_F(RoundLoop, PlayersWhoShareAnAddressAreAllKeptButATakenNicknameIsNot)
{
    Loop().maxNumberOfQuestionsToAsk = 1;
    Host();
    // Ann's brothers registered with the family's address, which is hers too.
    ScriptedMember& ben = Admit("Ben");
    ScriptedMember& cem = Admit("Cem");
    // A nickname carries the member's user id, so a second "Ann" can only be one who lies about it.
    ScriptedMember& other = Admit("Ann");
    ben.record = {.name = "Ben", .score = 40, .email = "ann@example.org"};
    cem.record = {.name = "Cem", .score = 60, .email = "ann@example.org"};
    other.record = {.name = "Ann", .score = 80, .email = "other@example.org"};
    Start();
    AwaitGameOver();

    const QStringList standings{"Cem 60", "Ben 40", "Ann 0"};
    EXPECT_EQ(Standings(*player), standings);
    EXPECT_THAT(ben.Leaderboards(), ElementsAre(standings));
    const GeneralStatReport report = Report();
    QStringList users;
    for (const UserStatReport& user : report.users)
        users << Concat(user.userName, " ", user.email, " ", user.placeInLeaderboard);
    EXPECT_THAT(users, ElementsAre("Ann ann@example.org 3", "Ben ann@example.org 2", "Cem ann@example.org 1"));
    QStringList leaderboard;
    for (const UserScoreData& entry : report.leaderboard)
        leaderboard << Concat(entry.userName, " ", entry.score);
    EXPECT_EQ(leaderboard, standings);
}

TEST_F(RoundLoop, AMasterWhoGivesUpWaitingForARecordReportsUnlessItsSuccessorWill)
{
    for (const bool successorIsSilent : {true, false}) {
        for (const QString wayOut : {"NewGame", "the window"}) {
            SCOPED_TRACE(Concat(wayOut, successorIsSilent ? ", silent successor" : "").toStdString());
            Reset();
            web.requests.clear();
            Loop().maxNumberOfQuestionsToAsk = 1;
            Host();
            ScriptedMember& ben = Admit("Ben");
            ScriptedMember& cem = Admit("Cem");
            (successorIsSilent ? ben : cem).sendsScores = false;
            Start();
            AwaitGameOver();

            if (wayOut == "NewGame")
                player->Tap("NewGame");
            else
                game->engine.world.Quit();
            player->Run(0.4f);
            EXPECT_EQ(ben.streams.back().counters.back(), net::Counter(successorIsSilent));
            if (successorIsSilent)
                EXPECT_EQ(Report().numOfUsers, 2);
            else
                EXPECT_THAT(PostedReports(), IsEmpty());
        }
    }
}

TEST_F(RoundLoop, ANewMasterFinishesTheGameFromAnyPhase)
{
    // The old master sends no stream, so all that Ann knows she has counted herself.
    enum Phase { StartWait, Asking, Revealed, LastRevealed, Collecting, OverUncollected, Reported };
    for (int phase = StartWait; phase <= Reported; ++phase) {
        SCOPED_TRACE(phase);
        quiz = QuizOf(3);
        Reset();
        web.requests.clear();
        ScriptedMember& max = JoinAsGuest();
        ScriptedMember& ben = Admit("Ben");
        max.sendsScores = phase == Reported;
        max.finishesQuestions = phase != Asking;

        max.TellEndpoints("StartQuizLevel");
        const int asked = phase == StartWait ? 0 : phase < LastRevealed ? 2 : 3;
        for (int index = 0; index < (phase == Asking ? 1 : asked); ++index) {
            max.TellEndpoints(ShowQuestion, {index});
            if (phase != Asking)
                AwaitCall(ben, "ShowCorrectAns", index + 1);
        }
        if (phase >= Collecting)
            max.TellEndpoints("RequestFinalScoreFromServer");
        if (phase >= OverUncollected)
            max.TellEndpoints(GameOver);
        player->Run(1);
        if (phase == Reported)
            max.client.SendStream(ServerView.id, {3, 3, true, 0, 3, 3, false, 0, 0, 3, true});
        max.dialer.Cut();

        AwaitGameOver();
        EXPECT_THAT(ben.Questions(), UnorderedElementsAre(0, 1, 2));
        EXPECT_EQ(ben.Heard(GameOver), 1);
        EXPECT_EQ(Outcomes().size(), 3u);
        if (phase == Reported) {
            EXPECT_THAT(PostedReports(), IsEmpty());
        } else {
            EXPECT_THAT(ben.Leaderboards(), ElementsAre(UnorderedElementsAre("Ann 0", "Ben 0")));
            EXPECT_EQ(Report().totalNumOfQuestions, 3);
        }
    }
}

TEST_F(RoundLoop, DropsCallsFromTheWrongSenderOrOfTheWrongShape)
{
    ScriptedMember& max = JoinAsGuest();
    ScriptedMember& ben = Admit("Ben");
    max.TellEndpoints("StartQuizLevel");

    ben.TellEndpoints(ShowQuestion, {0});
    ben.TellEndpoints(GameOver);
    ben.TellEndpoints("ShowLeaderboardOnClient", {QString(R"({"leaderboardList":[]})")});
    ben.TellLoops("ReceiveQuizStartFromClient");
    max.TellEndpoints("QuitGame");
    max.TellEndpoints(ShowQuestion);
    max.TellEndpoints(ShowQuestion, {QString("0")});
    max.TellEndpoints(ShowQuestion, {0, 1});
    max.TellEndpoints("ShowLeaderboardOnClient", {QString("[1")});
    max.client.SendStream(ServerView.id, {4, 2, 1, 9});
    player->Run(6);

    EXPECT_EQ(log.Count("Dropped the call"), 8);
    EXPECT_TRUE(log.Saw("Unreadable JSON"));
    EXPECT_TRUE(player->Sees("WaitingForQuestion"));
    EXPECT_THAT(Loop().m_AskedQuestionsIds, IsEmpty());
    // The stream is read up to the value of the wrong kind.
    EXPECT_EQ(Loop().m_TotalAnswersFinished, 2);
    EXPECT_EQ(Loop().m_TotalPlayersFinishedBonus, 0);
}

TEST_F(RoundLoop, TheMasterCanStepInByHand)
{
    Loop().maxNumberOfQuestionsToAsk = 1;
    Host();
    ScriptedMember& ben = Admit("Ben");
    Start();
    WaitForQuestion(*player);
    Loop().AskClientsToSendAgainAnswer();
    EXPECT_LT(AwaitCall(ben, "ShowCorrectAns"), Moment);
    AwaitGameOver();
    EXPECT_THAT(Outcomes(), ElementsAre(false));

    Loop().StartBonusGameByNewMaster();
    EXPECT_NEAR(AwaitCall(ben, "StartBonusGame"), 10, Moment);
    EXPECT_THAT(ben.calls.back().arguments, ElementsAre(net::Value(QString("StartBonusEasy"))));
    EXPECT_NEAR(AwaitCall(ben, GameOver, 2), 87, Moment);
    EXPECT_EQ(PostedReports().size(), 1);

    Loop().Run(Loop().CloseConnectionOf(ben.client.LocalPlayer()));
    EXPECT_NEAR(Await([] { return Rooms().PlayerCount() == 1; }), 1.5, Moment);
    EXPECT_EQ(ben.Heard("ShowConnectionClosing"), 1);
}

TEST_F(RoundLoop, ALeaderboardCalledForByHandDisturbsNoQuestion)
{
    Host();
    ScriptedMember& ben = Admit("Ben");
    ben.record.score = 10;
    Start();
    AnswerQuestion(*player, quiz, true);
    Loop().AskAllClientsToShowAd();
    Loop().ShowInGameLeaderboard(0);
    AwaitCall(ben, "ShowLeaderboardOnClient");

    // This one comes in the pause after a reveal, with the next question already pending.
    AwaitCall(ben, "ShowCorrectAns");
    ben.FinishBonus();
    Loop().BonusGameFinishedShowingFromNewMaster();
    AwaitGameOver();
    EXPECT_THAT(ben.Leaderboards(), AllOf(SizeIs(3), Each(ElementsAre("Ann 20", "Ben 10"))));
    EXPECT_EQ(ben.Questions().size(), 3u);
    EXPECT_THAT(Outcomes(), ElementsAre(true, false, false));
    EXPECT_FALSE(log.Saw("Dropped the call"));
}

TEST_F(RoundLoop, ClosesTheConnectionOfAMemberWhoStaysSilentInTheBackground)
{
    Host();
    ScriptedMember& ben = Admit("Ben");
    ben.onCall = [&](const net::RemoteCall& call) {
        if (call.method == "IsPlayerIsActive")
            ben.TellLoops("PlayerIsActiveNow", {QString("Ben")});
    };
    ben.TellLoops("PlayerGoingToBackground", {QString("Ben")});
    player->Run(8);
    EXPECT_EQ(Rooms().PlayerCount(), 2);

    ben.onCall = {};
    ben.TellLoops("PlayerGoingToBackground", {QString("Ben")});
    EXPECT_NEAR(Await([] { return Rooms().PlayerCount() == 1; }), 6, 2 * Moment);
}

TEST_F(RoundLoop, NoMemberSpeaksForAnother)
{
    Host();
    ScriptedMember& ben = Admit("Ben");
    ScriptedMember& cem = Admit("Cem");
    ben.sendsScores = false;
    Loop().ShowInGameLeaderboard(0);
    ben.TellLoops("ReceiveClientScore", {ToJson(LeaderboardData{"Cem", 99})});
    player->Run(Moment);
    EXPECT_THAT(ben.Leaderboards(), ElementsAre(ElementsAre("Ann 0", "Cem 0")));

    // Cem never answers the check, so only his own word, or none, can see him out.
    ben.TellLoops("PlayerGoingToBackground", {QString("Cem")});
    player->Run(8);
    EXPECT_EQ(Rooms().PlayerCount(), 3);
    cem.TellLoops("PlayerGoingToBackground", {QString("Cem")});
    player->Run(Moment);
    ben.TellLoops("PlayerIsActiveNow", {QString("Ben")});
    EXPECT_NEAR(Await([] { return Rooms().PlayerCount() == 2; }), 6, 2 * Moment);
}

} // namespace
} // namespace skyvale
