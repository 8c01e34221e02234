#include "engine/platform/Prefs.h"
#include "game/session/SessionTest.h"

namespace skyvale {
namespace {

using namespace testing;

class BonusGames : public SessionTest {
protected:
    /// Hands back as a mini-game does, without playing it to its end.
    void HandBack(float points)
    {
        Client().player.score += points;
        Client().SendServerBonusGameFinished();
    }
};

TEST_F(BonusGames, TheRoomWaitsForThePlayerAndShowsTheLeaderboardOnceAllHavePlayed)
{
    Host();
    ScriptedMember& ben = Admit("Ben");
    Start();

    player->Tap("BonusCards");
    player->Run(25);
    EXPECT_EQ(ben.Heard("ShowCorrectAns"), 0);
    HandBack(7.5f);
    EXPECT_LT(AwaitCall(ben, "ShowCorrectAns"), Moment);
    EXPECT_NEAR(AwaitCall(ben, "ShowQuestionOnClient", 2), 4.5, Moment);
    EXPECT_THAT(ben.Leaderboards(), IsEmpty());

    AnswerQuestion(*player, quiz, true);
    EXPECT_FALSE(player->Sees("BonusCards"));
    EXPECT_TRUE(player->CanPress("BonusRing"));
    ben.FinishBonus();
    player->Run(Moment);
    EXPECT_THAT(ben.Leaderboards(), IsEmpty());

    AwaitCall(ben, "ShowCorrectAns", 2);
    player->Run(3);
    EXPECT_THAT(Standings(*player), ElementsAre("Ann 27", "Ben 0"));
    WaitForQuestion(*player);
    EXPECT_FALSE(player->Sees("BonusRing"));

    AwaitGameOver();
    EXPECT_EQ(ben.Questions().size(), 3u);
    EXPECT_THAT(Outcomes(), ElementsAre(false, true, false));
    EXPECT_EQ(Report().leaderboard.at(0).score, 27);
    EXPECT_EQ(Report().topKnowlegeablePlayers.at(0).score, 20);
}

TEST_F(BonusGames, OnePlayersTwoGamesDoNotCountForAnother)
{
    Host();
    ScriptedMember& ben = Admit("Ben");
    Start();
    for (const char* bonus : {"BonusRing", "BonusCards"}) {
        player->Tap(bonus);
        HandBack(0);
    }
    AwaitGameOver();
    EXPECT_EQ(ben.Heard("SendScoreToServer"), 0);
    EXPECT_EQ(Outcomes().size(), 3u);
}

TEST_F(BonusGames, ALonePlayerMayAnswerFirst)
{
    Host();
    Start();
    AnswerQuestion(*player, quiz, true);
    player->Do("tap BonusCards");
    EXPECT_EQ(Prefs::GetString("Difficulty"), "Easy");

    Await([] { return !View().isBonusPlaying; });
    EXPECT_EQ(Loop().m_CurrentQuestionsAsked, 1);
    player->Run(Moment);
    EXPECT_THAT(Standings(*player), ElementsAre("Ann 20"));
    EXPECT_NEAR(Await([] { return View().isQuestionShowing; }), 6.65, 2 * Moment);
    AwaitGameOver();
    EXPECT_THAT(Outcomes(), ElementsAre(true, false, false));
}

TEST_F(BonusGames, APlayerWhoBecomesMasterMeanwhileCarriesOn)
{
    ScriptedMember& max = JoinAsGuest();
    ScriptedMember& ben = Admit("Ben");
    max.TellEndpoints("StartQuizLevel");
    max.TellEndpoints("ShowQuestionOnClient", {0});
    player->Tap("BonusRing");
    max.dialer.Cut();
    player->Run(15);
    EXPECT_EQ(ben.Questions().size(), 1u);

    HandBack(0);
    AwaitGameOver();
    EXPECT_EQ(Report().totalNumOfQuestions, 3);
    EXPECT_EQ(Outcomes().size(), 3u);
}

} // namespace
} // namespace skyvale
