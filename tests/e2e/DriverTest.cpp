/*
 * Exercises the test driver itself and then the bare game program. The first test sends commands
 * that must be refused and goes on with the same process, so a later screenshot also proves that
 * it survived them. The second starts the program without the driver and reads its exit and error
 * output.
 */
#include "support/DriverProcess.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QImage>

namespace skyvale {
namespace {

TEST(Driver, TakesScreenshotsAtTheWindowSizeAndSurvivesBadCommands)
{
    const ServerProcess server;
    DriverProcess driver({.server = server.Url()});

    for (const char* command :
         {"dance", "tap Nobody", "key Nope", "resize 0 5", "page No One here", "shot /", "shot /tmp/a.png 9"})
        EXPECT_THROW(driver.Do(command), std::runtime_error) << command;

    driver.Do("resize 360 640");
    driver.Do("shot " + driver.DataFolder() + "/shot.png");
    const QImage shot(driver.DataFolder() + "/shot.png");
    EXPECT_EQ(shot.size(), QSize(360, 640));
    // One pixel near the top and one near the bottom must differ, which a blank picture would
    // fail.
    EXPECT_NE(shot.pixel(5, 5), shot.pixel(5, 635));
    // As a phone draws it, two or three device pixels a unit.
    for (const int ratio : {2, 3}) {
        driver.Do("shot " + driver.DataFolder() + "/sharp.png " + QString::number(ratio));
        EXPECT_EQ(QImage(driver.DataFolder() + "/sharp.png").size(), QSize(360, 640) * ratio);
    }
}

TEST(GameProgram, SaysWhyItCannotStart)
{
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const QTemporaryDir data;
    // Setting this replaces the inherited environment, so no display variable of the test machine
    // reaches the game.
    QProcessEnvironment noDisplay;
    noDisplay.insert("SKYVALE_DATA", data.path());

    for (const Case& each :
         {Case{{}, "Is there a display"}, Case{{"--server", "ftp://x"}, "not a valid URL"},
          Case{{"--size", "big"}, "not a valid WxH"}, Case{{"--voice-key", "k"}, "Unknown option"}}) {
        QProcess game;
        game.setProcessEnvironment(noDisplay);
        game.start(QCoreApplication::applicationDirPath() + "/skyvale", each.arguments);
        ASSERT_TRUE(game.waitForFinished());
        // A crash also ends the process, so a normal exit is demanded besides a code other than
        // zero.
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(game.exitCode(), 0);
        EXPECT_THAT(game.readAllStandardError().toStdString(), testing::HasSubstr(each.message));
    }
}

} // namespace
} // namespace skyvale
