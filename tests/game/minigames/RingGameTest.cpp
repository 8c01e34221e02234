/*
 * Plays the ring game, in which a ball must meet the ring's part of its own colour, and checks its
 * timing, scoring, misses and request for a rating. The fixture counts hits and misses from the
 * ball's own events. Tests either steer by what is on screen or hold the ball still and raise
 * those events themselves. Open has to come first, because it finds the ring and ball that the
 * other helpers use.
 */
#include "engine/core/Clock.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "game/minigames/BallController.h"
#include "game/minigames/GameController.h"
#include "game/minigames/PortalController.h"
#include "game/session/ClientManager.h"
#include "support/MinigameSteps.h"
#include "support/game/GameTest.h"

namespace skyvale {
namespace {

using namespace testing;

class RingGame : public GameTest {
protected:
    void SetUp() override
    {
        // Set ahead of the launch; choosing to rate must lead to this address.
        options.settings.ratingPage = "https://example.org/rate";
        LaunchWithContent();
        BallController::onUpdateScore.Subscribe(listener, [this] { ++hits; });
        BallController::onWrongBall.Subscribe(listener, [this] { ++misses; });
    }

    void Open()
    {
        player->Tap("RingGame");
        player->WaitFor("HowToPlay/Page/Content/Card/Heading");
        ring = Scenes::Root().Child("Minigames").FindAllBelow<GameController>().back();
        ball = ring->portalController->ballClone->Get<BallController>();
    }

    void AwaitPlay()
    {
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(player->RunUntil([this] { return ball->IsActiveAndEnabled(); }));
    }

    /// For tests that raise the ball's events themselves.
    void OpenWithAStillBall()
    {
        Open();
        ball->speed = 0;
        // Without this, hits raised by a test could set the ball moving again, as speed grows with
        // the number of hits.
        ring->speedIncreaseCounter = 0;
        AwaitPlay();
    }

    void Tap() { player->Do("tap 360 200"); }
    float RingAlpha() const { return ring->ring->FindBelow<Image>()->color.alphaF(); }

    /// Turns the ring as a good player would, by what can be seen: the ball's colour and heading.
    void Aim()
    {
        const auto color = std::ranges::find(ball->color, ball->Owner().Get<Image>().color) - ball->color.begin();
        // Each tap lowers the ring's angle by 90, so the difference tells which part the ball will
        // meet. With the ball at 90 and the ring at -90 it is 180, part 2; one more tap makes it
        // 270, part 3.
        const int bearing = qRound(ball->Owner().rect.rotation.z - ring->ring->rect.rotation.z) % 360;
        if (bearing / 90 != color)
            Tap();
        player->Run(0.07f);
    }

    int MissesUntilAsked()
    {
        // Counts up to and including the miss that brings the question, and gives 0 if 30 misses
        // do not.
        for (int count = 1; count <= 30; ++count) {
            BallController::onWrongBall.Raise();
            player->Run(0.05f);
            if (player->Sees("RateNow"))
                return count;
        }
        return 0;
    }

    Tracked listener;
    int hits = 0;
    int misses = 0;
    Ref<GameController> ring;
    Ref<BallController> ball;
};

TEST_F(RingGame, AGoodPlayerScoresForAMinuteWhileTheBallSpeedsUp)
{
    Open();
    const double opened = Clock::Time();
    player->WaitFor("CountIn");
    // A tap during the count-in must not turn the ring, hence the angle of 0 below.
    Tap();
    AwaitPlay();
    const double started = Clock::Time();
    EXPECT_NEAR(started - opened, 8, 0.3);
    EXPECT_EQ(ring->ring->rect.rotation.z, 0);

    // The player's total stays 0 until the game is over, so a score marks the end. The 70 seconds
    // only keep a stuck game from looping forever.
    while (ClientManager::Instance->player.score == 0 && Clock::Time() < started + 70)
        Aim();
    EXPECT_NEAR(Clock::Time() - started, 60, 0.15);
    EXPECT_GT(hits, 30);
    // A ball that flies straight at a seam may touch the neighbouring part first.
    EXPECT_LE(misses, 2);
    // The speed rises once for every five hits; the integer division makes 34 hits count as 6
    // steps.
    EXPECT_EQ(ball->speed, 5 + ring->speedIncreaseCounter * float(hits / 5));
    EXPECT_EQ(NumberIn(*player, "PointsWon"), hits);

    const int total = hits + misses;
    player->Run(5);
    EXPECT_EQ(hits + misses, total);
}

TEST_F(RingGame, EachTapIsAQuarterTurnHoweverQuicklyTheyCome)
{
    OpenWithAStillBall();
    // The taps come faster than the ring turns, and the quarters must add up instead of replacing
    // one another.
    for (int taps = 0; taps < 3; ++taps)
        Tap();
    player->Run(0.1f);
    EXPECT_EQ(ring->ring->rect.rotation.z, -270);
}

TEST_F(RingGame, ABallOfAnySpeedCountsOnceAndOnlyItsOwnColourScores)
{
    Open();
    ball->speed = 5000;
    AwaitPlay();
    while (hits + misses < 40) {
        const int before = hits + misses;
        const int hitsBefore = hits;
        Object& flying = ball->Owner();
        ASSERT_TRUE(player->RunUntil([&] { return hits + misses > before; }, 5));
        // Even at this speed a flight may raise just one event, whether hit or miss.
        ASSERT_EQ(hits + misses, before + 1);

        const int heading = qRound(flying.rect.rotation.z);
        // At a multiple of 90 the ball flies at the seam between two parts, where either may be
        // touched first. The ring is never turned here, so a heading of 200 means part 2.
        if (heading % 90 != 0) {
            EXPECT_EQ(hits > hitsBefore, ball->color[heading / 90] == flying.Get<Image>().color) << heading;
        }
    }
}

TEST_F(RingGame, ThreeMissesFadeTheRingOutAndPlayResumesWithTheScoreKept)
{
    OpenWithAStillBall();
    BallController::onUpdateScore.Raise();
    BallController::onWrongBall.Raise();
    BallController::onWrongBall.Raise();
    // Each miss takes a third of the ring's opacity, so two leave one third.
    EXPECT_NEAR(RingAlpha(), 1.0 / 3, 0.01);
    // With this hit in between, the third miss does not end the run yet, but the fourth does.
    BallController::onUpdateScore.Raise();
    BallController::onWrongBall.Raise();
    EXPECT_FALSE(player->Sees("RunOver/Heading"));

    BallController::onWrongBall.Raise();
    player->Run(1.5f);
    EXPECT_TRUE(player->Sees("RunOver/Heading"));
    EXPECT_FALSE(ball->IsActiveAndEnabled());
    EXPECT_EQ(RingAlpha(), 0);

    player->Run(0.2f);
    EXPECT_FALSE(player->Sees("RunOver/Heading"));
    EXPECT_TRUE(ball->IsActiveAndEnabled());
    EXPECT_EQ(RingAlpha(), 1);
    EXPECT_EQ(NumberIn(*player, "Score"), 2);
    // About 1.7 of the 60 seconds are gone, because the clock runs on during the break.
    EXPECT_EQ(NumberIn(*player, "SecondsLeft"), 58);
}

TEST_F(RingGame, AsksForARatingAtTheEleventhMissCountedAcrossStarts)
{
    OpenWithAStillBall();
    for (int count = 0; count < 4; ++count)
        BallController::onWrongBall.Raise();
    player->RunFrame();
    Launch();
    OpenWithAStillBall();
    // The 4 misses from before the relaunch count too: 4 + 7 = 11.
    EXPECT_EQ(MissesUntilAsked(), 7);

    player->Tap("RateLater");
    // After being put off, the question returns sooner, at the sixth miss instead of the eleventh.
    EXPECT_EQ(MissesUntilAsked(), 6);
    player->Tap("RateNow");
    EXPECT_TRUE(log.Saw("Would open https://example.org/rate"));
    EXPECT_EQ(MissesUntilAsked(), 0);
}

TEST_F(RingGame, NeverMeansNever)
{
    OpenWithAStillBall();
    EXPECT_EQ(MissesUntilAsked(), 11);
    player->Tap("RateNever");
    EXPECT_EQ(MissesUntilAsked(), 0);
    EXPECT_FALSE(log.Saw("Would open"));
}

} // namespace
} // namespace skyvale
