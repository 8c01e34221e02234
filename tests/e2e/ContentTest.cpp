/*
 * Starts a download, kills the game partway, and follows the same data folder through two
 * relaunches. Files on disk show how far each run got: a character folder marks the moment to
 * kill, and the logo counts as the part still missing.
 */
#include "engine/platform/Files.h"
#include "support/ContentSteps.h"
#include "support/DriverProcess.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <QFileInfo>

namespace skyvale {
namespace {

TEST(Content, AKilledDownloadIsCompletedAndTheChoiceOutlivesARestart)
{
    ServerProcess server;
    DriverProcess player({.server = server.Url()});
    const QString content = player.DataFolder() + "/SkyvaleUpdateData/";
    const QString logo = content + "CampaignsCommonMedia/Wild Wonders/ru/Logo.png";

    player.Tap("DownloadContent");
    ASSERT_TRUE(WaitUntil([&] { return Files::Exists(content + "CharactersImgs/Star Voyage"); }));
    player.Kill();
    // Guards the premise: with the logo already stored, the relaunch would have nothing left to
    // prove.
    ASSERT_FALSE(Files::Exists(logo));

    player.Relaunch();
    player.Tap("CloseDownloadComplete");
    WaitForIdleScreen(player);
    ASSERT_TRUE(Files::Exists(logo));
    const QDateTime fetched = QFileInfo(logo).lastModified();
    ChooseContent(player, "Wild Wonders", "ru");

    player.Relaunch();
    WaitForIdleScreen(player);
    // An unchanged modification time shows that the second relaunch kept the stored file instead
    // of writing it anew.
    EXPECT_EQ(QFileInfo(logo).lastModified(), fetched);
    player.Tap("Settings");
    player.Tap("ChangeContent");
    player.WaitToRead("Wild Wonders");
    player.Tap("CloseMenu");
    player.Tap("Play");
    player.Tap("OpenPrivacy");
    EXPECT_EQ(player.WaitFor("PrivacyText").text, Files::ReadText(content + "PrivacyPolicy/ru.txt").value());
    EXPECT_THAT(player.Overflowing(), testing::IsEmpty());
    player.Tap("ClosePrivacy");
}

} // namespace
} // namespace skyvale
