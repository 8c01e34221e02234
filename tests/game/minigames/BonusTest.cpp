/*
 * Plays both minigames as bonus rounds within a hosted quiz, driven through the player's screen
 * and checked against the session's state. Points won there must reach the total score but leave
 * the quiz's own results as they were. A second test cuts the connection in mid-game.
 */
#include "game/minigames/BallController.h"
#include "game/minigames/GameManager.h"
#include "game/session/SessionTest.h"
#include "support/MinigameSteps.h"

namespace skyvale {
namespace {

using namespace testing;
using Bonus = SessionTest;

TEST_F(Bonus, BothGamesArePlayedOverTheQuizAndCountOnlyInTheScore)
{
    Loop().maxNumberOfQuestionsToAsk = 4;
    Host();
    ScriptedMember& ben = Admit("Ben");
    Start();
    AnswerQuestion(*player, quiz, true);

    AnswerQuestion(*player, quiz, true);
    player->Tap("BonusCards");
    const double cardsOpened = Clock::Time();
    FindPairs(*player, 6);
    EXPECT_FALSE(player->Sees("Back"));
    Await([] { return !View().isBonusPlaying; });
    EXPECT_NEAR(Clock::Time() - cardsOpened, 1 + 5 + 30, 0.2);
    const int fromCards = NumberIn(*player, "BonusPoints");
    EXPECT_GT(fromCards, 6) << "the quiz score makes a quick pair worth more than one point";
    EXPECT_FALSE(GameManager::Instance);
    EXPECT_FALSE(Files::Exists(data.filePath("Leaderboard.txt")));

    int hits = 0;
    Tracked listener;
    BallController::onUpdateScore.Subscribe(listener, [&] { ++hits; });
    // With a total of 81 a hit is worth 4 points, so 5 hits would show 20 and put 101 on the
    // leaderboard.
    Client().player.score = 81;
    player->Tap("BonusRing");
    EXPECT_NEAR(Await([] { return !View().isBonusPlaying; }), 8 + 60, 0.2);
    EXPECT_EQ(NumberIn(*player, "BonusPoints"), 4 * hits);

    AwaitGameOver();
    EXPECT_GT(hits, 0);
    EXPECT_EQ(ben.Questions().size(), 4u);
    EXPECT_EQ(ben.Heard("BonusGameFinishedShowing"), 2);
    // The last two questions pass unanswered and count as wrong.
    EXPECT_THAT(Outcomes(), ElementsAre(true, true, false, false));
    EXPECT_EQ(Report().leaderboard.at(0).score, 81 + 4 * hits);
    EXPECT_EQ(Report().topKnowlegeablePlayers.at(0).score, 40);
}

TEST_F(Bonus, LosingTheServerMeanwhileIsNoDeadEnd)
{
    Scenes::Root().Child("Alerts").Show();
    Host();
    Start();
    player->Tap("BonusCards");
    player->WaitFor("Cover0");
    dialer.Cut();
    // Longer than the 36 seconds measured above for a whole card game.
    player->Run(40);
    player->Tap("BackToStart");
    player->WaitFor("DownloadContent");
}

} // namespace
} // namespace skyvale
