/*
 * Moves a ball of radius 10 among edge walls and checks which walls it touches, in what order and
 * how often. The fixture steps the world once with the ball at rest, and each later move sets a
 * position and steps again. Contacts arrive through the circle's event, which appends the other
 * object's tag to the list that the tests compare.
 */
#include "engine/core/Contacts.h"

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "support/Testing.h"

namespace skyvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A ball of radius 10 at the origin, among upright walls.
struct Contacts : testing::Test {
    Contacts()
    {
        circle.radius = 10;
        circle.onContact.Subscribe(circle, [this](Object& other) { touched << other.tag; });
        world.Step(Clock::FixedDelta);
    }

    Object& Wall(const QString& tag, float x)
    {
        Object& wall = arena.AddChild("Wall");
        wall.tag = tag;
        wall.Add<EdgeCollider>().points = {{x, -50}, {x, 50}};
        return wall;
    }

    void MoveTo(Vec2 position)
    {
        ball.rect.position = position;
        world.Step(2 * Clock::FixedDelta);
    }

    World world;
    Object& arena = world.Stage().AddChild("Arena");
    Object& ball = arena.AddChild("Ball");
    CircleCollider& circle = ball.Add<CircleCollider>();
    QStringList touched;
};

TEST_F(Contacts, AFastBallMeetsEverythingOnItsWayInOrder)
{
    Wall("far", 900);
    Wall("near", 300);
    Wall("behind", -300);
    Wall("hidden", 600).Hide();

    MoveTo({5000, 0});
    // "far" was added first, so the order comes from distance along the path and not from
    // creation.
    EXPECT_THAT(touched, ElementsAre("near", "far"));
}

TEST_F(Contacts, ATouchIsReportedOnceUntilTheBallHasLeft)
{
    Wall("wall", 100);
    // The ball's edge reaches 97 here, short of the wall at 100; at 92 it reaches 102.
    MoveTo({87, 0});
    EXPECT_THAT(touched, IsEmpty());

    for (const float x : {92.0f, 95.0f, 92.0f})
        MoveTo({x, 0});
    EXPECT_EQ(touched.size(), 1);

    MoveTo({0, 0});
    MoveTo({92, 0});
    EXPECT_EQ(touched.size(), 2);
}

TEST_F(Contacts, ABallThatIsSwitchedOffTouchesNothingNotEvenOnItsWayBack)
{
    Wall("near", 300);
    Wall("far", 600);
    circle.onContact.Subscribe(circle, [this] { circle.SetEnabled(false); });

    MoveTo({1000, 0});
    // The ball is put back while it is off. A path still starting at 1000 would cross both walls
    // on the way to 1.
    ball.rect.position = {};
    circle.SetEnabled(true);
    MoveTo({1, 0});
    EXPECT_THAT(touched, ElementsAre("near"));
}

TEST_F(Contacts, CollidersFollowTheTurnAndScaleOfTheirObjects)
{
    Object& frame = arena.AddChild("Frame");
    Wall("wall", 100).SetParent(frame);
    // The turn and the doubling carry the wall from x = 100 to y = 200. At 170 the ball reaches
    // only 180; scaled by 4 its radius is 40 and it reaches 210.
    frame.rect.rotation.z = 90;
    frame.rect.scale = Vec2::All(2);

    MoveTo({0, 170});
    EXPECT_THAT(touched, IsEmpty());
    ball.rect.scale = Vec2::All(4);
    MoveTo({0, 170});
    EXPECT_THAT(touched, ElementsAre("wall"));
}

} // namespace
} // namespace skyvale
