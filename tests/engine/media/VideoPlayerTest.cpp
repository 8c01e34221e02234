/*
 * Plays short clips in a small window and judges them by the colour at its centre and the tone at
 * the sound devices. The world moves only while a test waits: RunUntil steps it by a sixtieth of a
 * second before each look at the condition. Clips come from disk or from a local fake web server,
 * which also supplies broken and stalled answers.
 */
#include "engine/media/VideoPlayer.h"
#include "engine/core/World.h"
#include "engine/media/Mixer.h"
#include "engine/platform/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "support/FakeWebServer.h"
#include "support/Fixtures.h"
#include "support/SoundDevices.h"
#include "support/Testing.h"
#include "support/Tones.h"
#include "support/Waiting.h"

#include <QElapsedTimer>

namespace skyvale {
namespace {

/// Its one second is red for the first half and blue for the second, with a tone throughout.
QString Clip()
{
    return Fixture("red-then-blue-880.mp4");
}

class VideoPlayerTest : public testing::Test {
protected:
    VideoPlayerTest()
    {
        Screen::Resize({72, 128});
        player.Owner().Add<Canvas>();
    }

    bool RunUntil(const std::function<bool()>& holds)
    {
        return Eventually([&] {
            world.Step(1.f / 60);
            return holds();
        });
    }

    /// For showing that something does not happen: longer than the clip.
    void RunPastItsLength()
    {
        // Measured by the wall clock, since the number of steps made in that time varies.
        QElapsedTimer timer;
        timer.start();
        RunUntil([&] { return timer.hasExpired(1300); });
    }

    // The middle of the 72 by 128 window.
    static QColor Shown() { return Screen::Capture().pixelColor(36, 64); }
    // The margins allow for colours shifted by video compression.
    static bool ShowsRed() { return Shown().red() > 240 && Shown().blue() < 20; }
    static bool ShowsBlue() { return Shown().blue() > 240 && Shown().red() < 20; }

    FakeWebServer web;
    World world;
    VideoPlayer& player = world.Stage().AddChild("Video").Add<VideoPlayer>();
};

TEST_F(VideoPlayerTest, RoundsTheCornersOfItsFrames)
{
    player.fit = Fit::Cover;
    // Far more than half of either side, 36 and 64, so it has to be limited. The points near the
    // middle of the left and bottom edges must stay covered, and only the corner is cut away.
    player.cornerRadius = 200;

    player.Open(Clip());

    ASSERT_TRUE(RunUntil(ShowsBlue));
    const QImage window = Screen::Capture();
    EXPECT_GT(window.pixelColor(12, 64).blue(), 240);
    EXPECT_GT(window.pixelColor(36, 116).blue(), 240);
    EXPECT_LT(window.pixelColor(5, 5).blue(), 100);
}

TEST_F(VideoPlayerTest, PlaysAWebVideoIntoTheSceneAndKeepsItsLastFrame)
{
    web.ServeFolder(Fixture(""));

    player.Open(web.Url("/red-then-blue-880.mp4"));

    EXPECT_TRUE(RunUntil(ShowsRed));
    EXPECT_TRUE(player.HasVideo());
    EXPECT_NEAR(player.Duration(), 1, 0.05);
    EXPECT_TRUE(RunUntil([&] { return !player.IsPlaying(); }));
    EXPECT_TRUE(ShowsBlue());

    player.Play();
    EXPECT_TRUE(RunUntil(ShowsRed));
    // Playing again made no second request.
    EXPECT_EQ(web.requests.size(), 1);
}

TEST_F(VideoPlayerTest, LoopsAndRewinds)
{
    player.loop = true;
    player.Open(Clip());
    // The operands run from left to right, so this asks for blue, then red, then blue again.
    EXPECT_TRUE(RunUntil(ShowsBlue) && RunUntil(ShowsRed) && RunUntil(ShowsBlue));

    player.Rewind();
    EXPECT_FALSE(player.IsPlaying());
    player.Play();

    // Stops at the first colour to appear. A blue left over from before the rewind would end the
    // wait and fail the next check.
    EXPECT_TRUE(RunUntil([] { return ShowsRed() || ShowsBlue(); }));
    EXPECT_TRUE(ShowsRed());
}

TEST_F(VideoPlayerTest, HoldsStillWhileHiddenOrPaused)
{
    player.Open(Clip());
    ASSERT_TRUE(RunUntil([&] { return player.HasVideo(); }));

    player.Owner().Hide();
    RunPastItsLength();
    // Paused before it is shown again, so the clip gets no chance to move on between the two
    // waits.
    player.Pause();
    player.Owner().Show();
    RunPastItsLength();
    EXPECT_FALSE(ShowsBlue());

    player.Play();
    EXPECT_TRUE(RunUntil(ShowsBlue));
}

TEST_F(VideoPlayerTest, ReportsWhatIsNoVideo)
{
    const QByteArray clip = Files::ReadBytes(Clip()).value();
    web.On("/page", {.body = "<html>"});
    // Points to a clip that does play, which shows that a playlist is refused and not followed.
    web.On("/playlist", {.body = "ffconcat version 1.0\nfile " + Clip().toUtf8()});
    web.On("/header-only", {.body = clip.first(40)});
    web.On("/cut-in-the-index", {.body = clip.first(900)});
    web.On("/cut-in-the-first-frame", {.body = clip.first(2500)});
    QStringList locations = {Fixture("missing.mp4"), Fixture("sound-only.mp4"), FakeWebServer::UnreachableUrl()};
    for (const char* path :
         {"/absent", "/page", "/playlist", "/header-only", "/cut-in-the-index", "/cut-in-the-first-frame"})
        locations << web.Url(path);

    // With looping on, a failed video that was tried again and again would be logged more than
    // once.
    player.loop = true;
    for (const QString& location : locations) {
        const LogSpy log;
        player.Open(location);
        EXPECT_TRUE(RunUntil([&] { return player.HasFailed(); })) << qPrintable(location);
        EXPECT_FALSE(player.HasVideo());
        EXPECT_EQ(log.Count("Can't play the video"), 1);
    }
}

TEST_F(VideoPlayerTest, AStalledHostHoldsUpNoFrameAndCanBeLeft)
{
    web.On("/stall", {.fault = FakeWebServer::Fault::Stall});
    player.Open(web.Url("/stall"));
    // Waits for the request to arrive, so that the player is left in the middle of opening.
    ASSERT_TRUE(RunUntil([&] { return !web.requests.empty(); }));
    EXPECT_FALSE(player.HasVideo() || player.HasFailed());

    player.Open(Clip());

    EXPECT_TRUE(RunUntil(ShowsRed));
}

TEST_F(VideoPlayerTest, IsHeardUnlessItOrTheGameIsMuted)
{
    const SoundDevices devices;
    const auto playThrough = [&] {
        player.Open(Clip());
        return RunUntil([&] { return !player.IsPlaying(); });
    };

    player.SetMuted(true);
    EXPECT_TRUE(playThrough());
    player.SetMuted(false);
    Mixer::SetVolume(0);
    EXPECT_TRUE(playThrough());
    Mixer::SetVolume(1);
    // Covers both silent runs, the first muted at the player and the second by the mixer's volume.
    EXPECT_LT(Tones::Level(devices->Heard(), 880), 0.01);

    EXPECT_TRUE(playThrough());
    EXPECT_TRUE(Eventually([&] { return Tones::Level(devices->Heard(), 880) > 0.2; }));
    player.loop = true;
    player.Play();
    // Seeing red a second time means the clip has started over, so the tone is then looked for in
    // a repeat.
    EXPECT_TRUE(RunUntil(ShowsRed) && RunUntil(ShowsBlue) && RunUntil(ShowsRed));
    devices->Listen();
    EXPECT_TRUE(RunUntil([&] { return Tones::Level(devices->Heard(), 880) > 0.2; }));
    // The player belongs to the fixture and outlives the local `devices`, so it is closed while
    // they still exist.
    player.Close();
}

} // namespace
} // namespace skyvale
