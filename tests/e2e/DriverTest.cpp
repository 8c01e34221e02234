#include "support/DriverProcess.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <QImage>

namespace skyvale {
namespace {

TEST(Driver, TakesScreenshotsAtTheWindowSizeAndSurvivesBadCommands)
{
    const ServerProcess server;
    DriverProcess driver({.server = server.Url()});

    for (const char* command : {"dance", "tap Nobody", "key Nope", "resize 0 5", "page No One here", "shot /"})
        EXPECT_THROW(driver.Do(command), std::runtime_error) << command;

    driver.Do("resize 360 640");
    driver.Do("shot " + driver.DataFolder() + "/shot.png");
    const QImage shot(driver.DataFolder() + "/shot.png");
    EXPECT_EQ(shot.size(), QSize(360, 640));
    EXPECT_NE(shot.pixel(5, 5), shot.pixel(5, 635));
}

} // namespace
} // namespace skyvale
