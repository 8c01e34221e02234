/*
 * Plays the minigames and tutorials with one player and no room. Each test starts a game process
 * against the fixture's server, downloads content at some point and drives the screens by tapping,
 * then judges by the numbers shown, the files written or the log.
 */
#include "engine/platform/Files.h"
#include "support/ContentSteps.h"
#include "support/DriverProcess.h"
#include "support/FakeWebServer.h"
#include "support/MinigameSteps.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

namespace skyvale {
namespace {

using namespace testing;

// GoogleTest builds a new fixture for each test, so no server state passes from one to the next.
struct PlayingAlone : Test {
    ServerProcess server;
};

TEST_F(PlayingAlone, ABoardIsClearedAndDealtAgainAndThePlayerIsSaved)
{
    DriverProcess ann({.server = server.Url(), .speed = 3});
    DownloadContent(ann);
    StartCardsAlone(ann, "Lee, Ann", "ann@example.org");
    FindPairs(ann, 6);
    ann.WaitUntil("the covers", [&] { return ann.CanPress("Cover0"); });
    // The covers are back a second before there is anything under them.
    const float covered = ann.Look().time;
    ann.WaitUntil("the deal", [&] { return ann.Look().time > covered + 1.1f; });
    FindPairs(ann, 1);

    // Six pairs on the first board and one on the second make 7, so the score has to carry over
    // the new deal.
    EXPECT_EQ(NumberIn(ann, "PointsWon"), 7);
    EXPECT_EQ(Files::ReadText(ann.DataFolder() + "/Leaderboard.txt"), "Lee, Ann@7\n");
    // The comma in the name forces quotes here, while the leaderboard file above holds it bare.
    EXPECT_THAT(Files::ReadText(ann.DataFolder() + "/MemoryPlayers.csv").value().toStdString(),
                MatchesRegex("Name,Email,Mobile,Score,Date,Time\n\"Lee, Ann\",ann@example.org,01234567890,7,[^\n]+\n"));
    ann.Tap("Done");
    WaitForIdleScreen(ann);
}

TEST_F(PlayingAlone, ARingThatIsLeftAloneFadesRestartsAndAsksForARating)
{
    DriverProcess ann({.server = server.Url(), .options = {"--seed", "1"}});
    DownloadContent(ann);
    ann.Tap("RingGame");
    ann.WaitFor("RunOver/Heading");
    // Waiting for the heading to appear comes first, since a heading not yet shown would count as
    // gone.
    ann.WaitUntilGone("RunOver/Heading");
    ann.Tap("RateNow");

    EXPECT_GT(NumberIn(ann, "PointsWon"), 0);
    EXPECT_EQ(ann.WaitFor("SecondsLeft").text, "0");
    EXPECT_TRUE(ann.LogText().contains("Would open " + server.Url().toString()));
    ann.Tap("Done");
    WaitForIdleScreen(ann);
}

TEST_F(PlayingAlone, BothTutorialsRunToTheirEndBeforeAndAfterADownload)
{
    DriverProcess ann({.server = server.Url(), .speed = 16, .options = {"--content", FakeWebServer::UnreachableUrl()}});
    const auto watchBoth = [&ann] {
        ann.Tap("Tutorial");
        ann.WaitToRead("Read the question");
        ann.WaitToRead("A pair!");
        ann.Tap("VideoTutorial");
        ann.Tap("MuteVideo");
        ann.WaitUntil("the settings", [&] { return ann.CanPress("Settings"); });
    };
    // A download that fails leads to the idle screen with nothing stored.
    ann.Tap("DownloadContent");
    watchBoth();

    // The options are cleared before the relaunch, so that the new process starts without the
    // unreachable address.
    ann.settings.options.clear();
    ann.Relaunch();
    DownloadContent(ann);
    watchBoth();
    EXPECT_FALSE(ann.LogText().contains("A step failed"));
}

} // namespace
} // namespace skyvale
