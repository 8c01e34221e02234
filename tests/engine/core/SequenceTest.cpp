/*
 * Runs coroutine sequences, delayed calls, tweens and an animator on a test stage and checks what
 * they leave behind. The actor's sequences wait and then append to its list of steps, so the order
 * of the list shows when each one resumed. A test starts them, advances time frame by frame, and
 * compares the steps, a counter or an object's rect.
 */
#include "engine/core/Animator.h"
#include "engine/core/Clock.h"
#include "support/StageTest.h"

namespace skyvale {
namespace {

using testing::ElementsAre;

class Actor : public Component {
public:
    QStringList steps;

    Sequence After(Wait wait, QString step)
    {
        co_await std::move(wait);
        steps << step;
    }

    Sequence Nested()
    {
        // These awaits finish at once. If each resumed its caller through a nested call, the stack
        // would grow with every turn of the loop.
        for (int i = 0; i < 100'000; ++i)
            co_await Nothing();
        co_await After(Seconds(1), "inner");
        steps << "outer";
        co_await Failing();
        steps << "unreachable";
    }

    Sequence StopsItself(std::shared_ptr<int> held)
    {
        co_await NextFrame();
        // The sequence is running while it is stopped, so its coroutine frame, which owns `held`,
        // must last until the next await: the following line still reads it.
        StopAllSequences();
        steps << QString::number(*held);
        co_await NextFrame();
        steps << "unreachable";
    }

private:
    Sequence Nothing() { co_return; }
    Sequence Failing()
    {
        co_await NextFrame();
        throw std::runtime_error("the inner one failed");
    }
};

class SequenceTest : public StageTest {
protected:
    Actor& actor = canvas->Add<Actor>();
};

TEST_F(SequenceTest, WaitsEndInTheirOwnPartOfTheRightFrame)
{
    actor.Run(actor.After(Seconds(1), "second"));
    actor.Run(actor.After(EndOfFrame(), "end"));
    actor.Run(actor.After(NextFrame(), "frame"));
    actor.Run(actor.After(FixedStep(), "fixed"));
    // Fifty-nine frames fall just short of the one-second wait, and the sixtieth ends it.
    player.Run(59 * Engine::FrameSeconds);
    EXPECT_THAT(actor.steps, ElementsAre("frame", "end", "fixed"));
    player.RunFrame();
    EXPECT_EQ(actor.steps.back(), "second");
}

TEST_F(SequenceTest, AStallCountsInFullOnlyForRealSeconds)
{
    actor.Run(actor.After(Seconds(2), "game"));
    actor.Run(actor.After(RealSeconds(2), "real"));
    // A single frame of five seconds outlasts both waits on the real clock, but game time takes in
    // only part of it.
    engine.Frame(5);
    EXPECT_THAT(actor.steps, ElementsAre("real"));
}

TEST_F(SequenceTest, AnAwaitedSequenceRunsToItsEndAndPassesOnItsFailure)
{
    const SequenceHandle handle = actor.Run(actor.Nested());
    player.Run(2);
    EXPECT_THAT(actor.steps, ElementsAre("inner", "outer"));
    // The exception passes from the inner sequence through the outer one, and is logged once, not
    // once for each level.
    EXPECT_EQ(log.Count("the inner one failed"), 1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SequenceTest, OneThatStopsItselfFinishesItsStepAndSparesDelayedCalls)
{
    const auto held = std::make_shared<int>(7);
    actor.Run(actor.StopsItself(held));
    actor.Run(actor.After(Seconds(1), "other"));
    actor.CallAfter("call", 1, [&] { actor.steps << "call"; });
    player.Run(2);
    // Stopping all sequences also ends "other", while the delayed call is no sequence and still
    // comes.
    EXPECT_THAT(actor.steps, ElementsAre("7", "call"));
    // Only the test's own pointer is left, so the stopped coroutine has released its copy.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(SequenceTest, CallsAreCancelledByNameAndEndWithTheirComponent)
{
    int ticks = 0;
    // The first tick comes after 1 second and the rest every 2, so 5.5 seconds hold the ticks at
    // 1, 3 and 5.
    actor.CallEvery("tick", 1, 2, [&] { ++ticks; });
    for (int i = 0; i < 2; ++i)
        actor.CallAfter("doomed", 1, [] { FAIL() << "it was cancelled"; });
    actor.CancelCalls("doomed");
    player.Run(5.5f);
    EXPECT_EQ(ticks, 3);
    actor.Destroy();
    player.Run(5);
    EXPECT_EQ(ticks, 3);
}

TEST_F(SequenceTest, ATweenLoopsFromItsStartAndCompletesOnce)
{
    Object& button = canvas->AddChild("Button");
    int completions = 0;
    TweenScale(button, Vec2::All(2), 1).Ease(QEasingCurve::Linear).Loops(2).OnComplete(actor, [&] { ++completions; });
    player.Run(1.5f);
    // Half a second into the second loop the scale is halfway from 1 to 2 again.
    EXPECT_NEAR(button.rect.scale.x, 1.5f, 0.01f);
    player.Run(2);
    EXPECT_EQ(button.rect.scale, Vec2::All(2));
    EXPECT_EQ(completions, 1);

    TweenPosition(button, {9, 9}, 1).OnComplete(actor, [&] { ++completions; });
    button.Destroy();
    player.Run(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, OverlappingPunchesAndShakesEndAtRest)
{
    Object& button = canvas->AddChild("Button");
    // Each round starts 0.1 seconds after the last, while the earlier half-second effects still
    // run. One that took the displaced values for its rest would end off place.
    for (int i = 0; i < 3; ++i) {
        PunchScale(button, Vec2::All(0.5f), 0.5f, 10, 1);
        ShakePosition(button, 0.5f, {.strength = 10});
        player.Run(0.1f);
        EXPECT_NE(button.rect.scale, Vec2::All(1));
        EXPECT_NE(button.rect.position, Vec2{});
    }
    player.Run(1);
    EXPECT_EQ(button.rect.scale, Vec2::All(1));
    EXPECT_EQ(button.rect.position, Vec2{});
}

TEST_F(SequenceTest, AnAnimatorFollowsTriggersAndRestartsWhenEnabled)
{
    Object& card = canvas->AddChild("Card");
    auto& animator = card.Add<Animator>([](Animator& made) {
        const auto turn = [](Object& object, float moment) { object.rect.rotation.y = 90 * moment; };
        // "Turn" lasts one second and leads to "Open", and its last call gets a moment of exactly
        // 1, hence 90 degrees.
        made.states = {{"Rest"}, {"Turn", 1, turn, "Open"}, {"Open"}};
        made.triggers = {{"flip", "Turn"}};
    });
    animator.SetTrigger("flip");
    player.Run(1.1f);
    EXPECT_EQ(animator.StateName(), "Open");
    EXPECT_EQ(card.rect.rotation.y, 90);
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.StateName(), "Rest");
}

} // namespace
} // namespace skyvale
