/*
 * Checks how pictures and videos stored in the content folder take the place of those built into
 * the game. Most tests launch with stored content, write files of their own into its folders, then
 * call the store's update methods and look at the resulting sprites or video locations. Damaged or
 * absent files must leave what was on screen before.
 */
#include "engine/core/Scenes.h"
#include "engine/media/Pictures.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Layout.h"
#include "game/content/ContentTest.h"
#include "game/download/CheckUpdateVideo.h"
#include "game/download/ImageHolders.h"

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
        // Each call builds a fresh player. It opens its own video before the checking component is
        // added, so the result tells whether that component replaced the location or left it
        // alone.
        Object& screen = Scenes::Root().AddChild("Video");
        screen.Add<VideoPlayer>().Open("built-in.mp4", false);
        return screen.Add<CheckUpdateVideo>().thisMediaPlayer->Location();
    }
};

TEST_F(ScreenMedia, StoredPicturesReplaceTheBuiltInOnesAndStayWhenALanguageHasNone)
{
    LaunchWithContent();
    Object& logo = Store().allScreensLogo.at(0)->Owner();
    // The height is noted before the update, because a much larger logo must fit the same room and
    // not stretch the layout.
    const float room = SizeOf(logo).y;
    const Sprite builtInSplash = Store().splashImage->sprite;
    StorePicture("Logo.png", 1200, 900);
    StorePicture("BackgroundImage.png", 23, 10);
    Files::WriteText(InEnglish("SplashScreen.png"), "Not a picture");

    Store().UpdateAllImages();
    // Index 1 is Russian, for which no pictures were written, so the English ones have to stay.
    Store().LanguageSelectionChange(1);
    player->Run(1);
    // Half of the 23 wide picture, rounded down: 11.
    EXPECT_EQ(Store().allBackgroundImages.back()->sprite.NativeSize(), (Vec2{11, 10}));
    EXPECT_EQ(logo.Get<Image>().sprite.NativeSize(), (Vec2{1200, 900}));
    EXPECT_EQ(SizeOf(logo).y, room);
    // The unreadable file is reported in the log and the built-in splash screen stays.
    EXPECT_EQ(Store().splashImage->sprite, builtInSplash);
    EXPECT_TRUE(log.Saw("SetStoredTexToUI_IMG error: "));
}

TEST_F(ScreenMedia, TheCampaignsVideoReplacesThePlayersOwnWhenThereIsOne)
{
    LaunchWithContent();
    EXPECT_EQ(BackgroundVideo(), "built-in.mp4");
    // Even an empty file replaces the built-in video: its presence decides, not its content.
    Files::WriteText(InEnglish("backgroundVideo.mp4"), "");
    EXPECT_EQ(BackgroundVideo(), InEnglish("backgroundVideo.mp4"));
}

TEST_F(ScreenMedia, BonusCharactersLoadUpToTheFirstDamagedOneOnceTheirProbeIsThere)
{
    LaunchWithContent();
    const QString stem = ContentPaths::CharacterPictures() + "/character";
    for (const char* name : {"0_.png", "2_.png", "4_.png"})
        Files::WriteBytes(stem + name, Pictures::EncodePng(QImage(1, 1, QImage::Format_Mono)));
    Files::WriteText(stem + "3_.png", "Not a picture");
    Store().UpdateAllImages();
    // Three good pictures are there, but without character1.png none is loaded.
    EXPECT_THAT(Store().allCharactersSprites, testing::IsEmpty());

    // The probe is empty, so it just has to exist; it is not one of the numbered pictures, whose
    // names end in an underscore.
    Files::WriteText(stem + "1.png", "");
    Store().UpdateAllImages();
    QString loaded;
    for (const Sprite& sprite : Store().allCharactersSprites)
        loaded += sprite ? 'x' : '-';
    // Ten places, numbered from 0. Number 1 is absent and leaves a gap, 3 is damaged and ends the
    // loading, so 4 stays empty although its file is good.
    EXPECT_EQ(loaded, "x-x-------");
}

TEST_F(ScreenMedia, AVideoIsLookedForInTheDataFolderUnlessItIsBuiltIn)
{
    Launch();
    auto& video = Scenes::Root().AddChild("Video").Add<VideoPlayer>();
    UpdateAPIManager::UpdateVideoData(video, "clips/a.mp4");
    EXPECT_EQ(video.Location(), data.filePath("clips/a.mp4"));
    // A path under the assets folder is kept as it is instead of being joined to the data folder.
    UpdateAPIManager::UpdateVideoData(video, Paths::Assets() + "/a.mp4");
    EXPECT_EQ(video.Location(), Paths::Assets() + "/a.mp4");
}

TEST_F(ScreenMedia, ASecondHolderOfLogosGoesAndLeavesItsNeighbours)
{
    Launch();
    const Ref<ImagesVideosHolder> first = Scenes::Root().AddChild("First").Add<ImagesVideosHolder>();
    Object& second = Scenes::Root().AddChild("Second");
    second.Add<UpdatableImagesHolder>();
    second.Add<ImagesVideosHolder>();
    player->RunFrame();
    EXPECT_EQ(ImagesVideosHolder::Instance, first);
    // The surplus component alone is removed; its object and the other component on it survive.
    EXPECT_FALSE(second.Find<ImagesVideosHolder>());
    EXPECT_TRUE(second.Find<UpdatableImagesHolder>());
}

} // namespace
} // namespace skyvale
