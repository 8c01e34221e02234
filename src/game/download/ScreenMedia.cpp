/*
 * Puts the stored pictures of the selected campaign and language onto the images of the scene. The
 * paths are built from Selection at the time of the call, so the selection has to be made first. A
 * file that is missing or unusable yields an empty sprite, and the splash, logo and background
 * images then keep what they show. UpdateMedia spreads the loading over time, while
 * UpdateAllImages does it in one go.
 */
#include "engine/core/Log.h"
#include "engine/media/Pictures.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Files.h"
#include "engine/ui/Image.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"
#include "game/content/UpdateAPIManager.h"

#include <QDir>

namespace skyvale {
namespace {

constexpr float LaterPicturesDelay = 0.35f;
/// A campaign's background is a double-width picture of which the screens show the left half.
constexpr int BackgroundWidthDivider = 2;
constexpr int BonusCharacterCount = 10;

QString SelectedPicture(const QString& name)
{
    return ContentPaths::ScreenMedia(Selection::CampaignName(), Selection::Language()) + name +
           ContentPaths::PictureExtension;
}

/// Empty when the file is missing or unusable. Only the part that is shown stays in memory.
Sprite StoredSprite(const QString& path, int widthDivider = 1)
{
    // Tested first, so that a picture the campaign does not have is not logged as an error.
    if (!Files::Exists(path))
        return {};
    const QImage picture = UpdateAPIManager::LoadPNG(path);
    // A picture 2048 wide with a divider of 2 keeps 1024. One that could not be loaded has width 0
    // and is caught by the same test below.
    const int width = picture.width() / widthDivider;
    if (width == 0) {
        Log::Error("SetStoredTexToUI_IMG error: ", path, " holds no usable picture");
        return {};
    }
    return Sprite::FromImage(widthDivider == 1 ? picture : picture.copy(0, 0, width, picture.height()));
}

} // namespace

Sequence UpdateAPIManager::UpdateMedia()
{
    UpdateSplashImage();
    // The splash image is in place before this wait, so loading the other pictures does not hold
    // it up.
    co_await Seconds(LaterPicturesDelay);
    UpdateLogoImages();
    UpdateBackgroundImages();
    UpdateBonusCharacterImages();
}

void UpdateAPIManager::UpdateAllImages()
{
    UpdateSplashImage();
    UpdateLogoImages();
    UpdateBackgroundImages();
    UpdateBonusCharacterImages();
}

void UpdateAPIManager::UpdateSplashImage()
{
    SetStoredTexToUI_IMG(SelectedPicture(ContentPaths::SplashScreen), splashImage, 1);
}

bool UpdateAPIManager::IsReplaceable(const QString& pictureName) const
{
    // A picture may be replaced just when the scene's list holds a sprite of exactly this name.
    return std::ranges::count(imgsOther, pictureName, &Sprite::name) > 0;
}

void UpdateAPIManager::UpdateLogoImages()
{
    // Loaded once and shared by all the logos. When the logo may not be replaced, the disk is not
    // touched.
    const Sprite logo = IsReplaceable("Logo") ? StoredSprite(SelectedPicture(ContentPaths::Logo)) : Sprite();
    for (const Ref<Image>& image : allScreensLogo) {
        if (logo && image) {
            image->sprite = logo;
            // The new logo may have other proportions than the old one. The size follows the
            // sprite, so the sprite must be set first.
            image->SetNativeSize();
        }
    }
}

void UpdateAPIManager::UpdateBackgroundImages()
{
    if (!IsReplaceable("BackgroundImage"))
        return;
    const Sprite background = StoredSprite(SelectedPicture(ContentPaths::BackgroundImage), BackgroundWidthDivider);
    for (const Ref<Image>& image : allBackgroundImages)
        if (background && image)
            image->sprite = background;
}

void UpdateAPIManager::UpdateBonusCharacterImages()
{
    const QString stem = charactersImagesFolderPath + "/character";
    if (!Files::Exists(stem + "1.png"))
        return;
    QStringList paths;
    for (int number = 0; number < BonusCharacterCount; ++number)
        paths << Concat(stem, number, "_.png");
    allCharactersSprites = SetStoredImgToSpriteList(paths);
}

void UpdateAPIManager::SetStoredTexToUI_IMG(const QString& imgFilePath, const Ref<Image>& image, int widthDivider)
{
    // Without an image to fill, the file is not even read.
    if (const Sprite stored = image ? StoredSprite(imgFilePath, widthDivider) : Sprite())
        image->sprite = stored;
}

void UpdateAPIManager::SetStoredTexToUI_IMG(const QImage& tex2D, Image& image)
{
    image.sprite = Sprite::FromImage(tex2D);
}

std::vector<Sprite> UpdateAPIManager::SetStoredImgToSpriteList(const QStringList& characterPath)
{
    // Has its full size from the start, so that a sprite's index equals its path's index, even
    // when files before it are missing.
    std::vector<Sprite> sprites(BonusCharacterCount);
    for (int position = 0; position < BonusCharacterCount; ++position) {
        // Past the end of a shorter list this gives an empty path instead of failing.
        const QString path = characterPath.value(position);
        if (!Files::Exists(path))
            continue;
        sprites[position] = Sprite::FromImage(LoadPNG(path));
        if (!sprites[position]) {
            Log::Error("SetStoredImgToSpriteList error: ", path, " holds no usable picture");
            // An unusable file ends the loading and leaves the later slots empty, whereas a
            // missing one leaves just its own slot empty.
            break;
        }
    }
    return sprites;
}

void UpdateAPIManager::UpdateVideoData(VideoPlayer& mediaPlayerObj, const QString& videoPath)
{
    // A relative path is taken from the data folder; an absolute one is used as it is.
    mediaPlayerObj.Open(QDir(Paths::Data()).filePath(videoPath));
}

QImage UpdateAPIManager::LoadPNG(const QString& filePath)
{
    return Pictures::Load(filePath);
}

} // namespace skyvale
