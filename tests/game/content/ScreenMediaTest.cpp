#include "engine/core/Scenes.h"
#include "engine/media/Pictures.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Layout.h"
#include "game/content/ContentTest.h"
#include "game/download/CheckUpdateVideo.h"

namespace skyvale {
namespace {

class ScreenMedia : public ContentTest {
protected:
    ScreenMedia() { Offer({SmallCampaign(1, "Sky")}); }

    static QString InEnglish(const QString& file) { return ContentPaths::ScreenMedia("Sky", "en") + '/' + file; }

    static void StorePicture(const QString& file, int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::white);
        Files::WriteBytes(InEnglish(file), Pictures::EncodePng(picture));
    }

    static QString BackgroundVideo()
    {
        Object& screen = Scenes::Root().AddChild("Video");
        screen.Add<VideoPlayer>().Open("built-in.mp4", false);
        return screen.Add<CheckUpdateVideo>().thisMediaPlayer->Location();
    }
};

TEST_F(ScreenMedia, StoredPicturesReplaceTheBuiltInOnesAndStayWhenALanguageHasNone)
{
    LaunchWithContent();
    Object& logo = Store().allScreensLogo.at(0)->Owner();
    const float room = SizeOf(logo).y;
    const Sprite builtInSplash = Store().splashImage->sprite;
    StorePicture("Logo.png", 1200, 900);
    StorePicture("BackgroundImage.png", 23, 10);
    Files::WriteText(InEnglish("SplashScreen.png"), "Not a picture");

    Store().UpdateAllImages();
    Store().LanguageSelectionChange(1);
    player->Run(1);
    EXPECT_EQ(Store().allBackgroundImages.back()->sprite.NativeSize(), (Vec2{11, 10}));
    EXPECT_EQ(logo.Get<Image>().sprite.NativeSize(), (Vec2{1200, 900}));
    EXPECT_EQ(SizeOf(logo).y, room);
    EXPECT_EQ(Store().splashImage->sprite, builtInSplash);
    EXPECT_TRUE(log.Saw("SetStoredTexToUI_IMG error: "));
}

TEST_F(ScreenMedia, TheCampaignsVideoReplacesThePlayersOwnWhenThereIsOne)
{
    LaunchWithContent();
    EXPECT_EQ(BackgroundVideo(), "built-in.mp4");
    Files::WriteText(InEnglish("backgroundVideo.mp4"), "");
    EXPECT_EQ(BackgroundVideo(), InEnglish("backgroundVideo.mp4"));
}

} // namespace
} // namespace skyvale
