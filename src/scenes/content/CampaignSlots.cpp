/*
 * Walks the finished scene and collects what a campaign may replace: texts by their Translatable,
 * logos and backdrops by their tag. The texts go to UITextHolder, the pictures to UpdateAPIManager
 * together with the built-in sprites. It has to run after the screens are built.
 */
#include "game/content/UITextHolder.h"
#include "game/content/UpdateAPIManager.h"
#include "scenes/Widgets.h"
#include "scenes/content/ContentScreens.h"

namespace skyvale {
namespace {

void ListText(const Translatable& text, UITextHolder& holder)
{
    const Wording& wording = text.wording;
    if (wording.identifier.isEmpty())
        return;
    // The first text with an identifier makes the entry and supplies its English; later ones only
    // add their component. Two buttons that say Words::Ok thus share one entry with two
    // components. Both lists grow here together, which keeps them in step.
    if (holder.PositionOf(wording.identifier) < 0) {
        holder.allText.push_back({.uiTextIdentifiers = wording.identifier});
        holder.builtInText.textContent << wording.english;
    }
    UITextField& field = holder.allText[holder.PositionOf(wording.identifier)];
    if (auto* plain = text.Owner().Find<UiText>())
        field.textComponent.emplace_back(plain);
    if (auto* rich = text.Owner().Find<RichText>())
        field._richComponent.emplace_back(rich);
}

/// A campaign's logo takes the size of its picture, which must not outgrow the place that the screen gave it.
void KeepToItsPlace(RectTransform& rect)
{
    constexpr Vec2 largest{520, 200};
    // A size of 0 means that none was set, so the fallback applies: a Logo limited to 560 by 320
    // comes down to 520 by 200. With a set width of 300 the limit becomes 300.
    rect.maxSize.x = std::min(rect.maxSize.x, rect.size.x > 0 ? rect.size.x : largest.x);
    rect.maxSize.y = std::min(rect.maxSize.y, rect.size.y > 0 ? rect.size.y : largest.y);
}

Sprite BuiltInPicture(const QString& name, const QString& asset)
{
    Sprite sprite = Sprite::Load(asset);
    sprite.name = name;
    return sprite;
}

} // namespace

void ListCampaignSlots(const GameScene& scene)
{
    auto& holder = scene.Manager<UITextHolder>();
    for (const Translatable* text : scene.root->FindAllBelow<Translatable>())
        ListText(*text, holder);

    auto& store = scene.Manager<UpdateAPIManager>();
    for (Image* image : scene.root->FindAllBelow<Image>()) {
        if (image->Owner().tag == LogoTag) {
            KeepToItsPlace(image->Owner().rect);
            store.allScreensLogo.emplace_back(image);
        } else if (image->Owner().tag == BackdropTag) {
            store.allBackgroundImages.emplace_back(image);
        }
    }
    store.splashImage = scene.Find("SplashImage")->Get<Image>();
    store.imgsOther = {BuiltInPicture("Logo", "art/logo.svg"), BuiltInPicture("BackgroundImage", "art/sky.svg"),
                       BuiltInPicture("SplashScreen", "art/splash.svg")};
}

} // namespace skyvale
