/*
 * Exercises the components for play in a browser: the flag for mobile devices, closing the
 * keyboard, a timed refresh of texts, and the quiz layout for an orientation. Messages from the
 * page name an object, a method and a text, so the stage's children "Input" and "Layouts" must
 * keep the names used in them. The tests move the clock themselves, which lets them check just
 * before and just after a moment.
 */
#include "engine/platform/PageMessages.h"
#include "game/ui/arabic/Twins.h"
#include "game/ui/browser/CheckWebGLQuizUI.h"
#include "game/ui/browser/WebGLFontsUpdater.h"
#include "game/ui/browser/WebGLInputCtrl.h"
#include "scenes/Widgets.h"
#include "support/StageTest.h"

namespace skyvale {
namespace {

using enum webGLScreenOrientationTypes;

class BrowserTest : public StageTest {
protected:
    void Hold(QPointF point, float seconds)
    {
        engine.input.Press(point);
        player.Run(seconds);
        // The frame after the release lets it take effect before the caller checks.
        engine.input.Release(point);
        player.RunFrame();
    }

    Node stage{*canvas};
};

TEST_F(BrowserTest, OnlyTheExactWordFlagsADeviceMobile)
{
    const auto input = stage.Child("Input").Add<WebGLInputCtrl>();
    // The order is part of the test. An empty text leaves the flag as it was, true after "true"
    // and false after "True", while "yes" needs a "true" before it to show that it clears the
    // flag.
    const std::vector<std::pair<QString, bool>> messages{{"true", true}, {"", true},     {"True", false},
                                                         {"", false},    {"true", true}, {"yes", false}};
    for (const auto& [text, isMobile] : messages) {
        ASSERT_TRUE(PageMessages::Send("Input", "SetIsMobileDevice", text));
        EXPECT_EQ(input->Is_MobileDevice(), isMobile) << text.toStdString();
    }
}

TEST_F(BrowserTest, OnlyAShortTapBesideTheFieldClosesTheBrowsersKeyboard)
{
    player.Do("resize 360 640");
    const Node holder = stage.Child("Holder").Size(500, 200).At(Alignment::UpperLeft, 40, 100);
    const auto field = Field(holder, "Name", "Name").Along(Alignment::UpperCenter);
    Build([&] {
        stage.Child("Input").Add<WebGLInputCtrl>()->closeKeyboardBtnPrefab =
            stage.Child("Close").Hidden().With<CloseKeyboardButton>();
    });
    WebGLInputCtrl& input = *WebGLInputCtrl::Instance;
    int closings = 0;
    WebGLInputCtrl::OnCloseKeyboard.Subscribe(input, [&] { ++closings; });

    input.FocusInput(&*field);
    // The button spans the whole window, and the second object lies exactly over the field.
    EXPECT_EQ(WindowRectOf(*input.closeKeyboardBtnGO).toRect(), QRect(0, 0, 360, 640));
    EXPECT_EQ(WindowRectOf(*input.fuseImgForUnfocusBgBtn_GO).toRect(), WindowRectOf(field.Owner()).toRect());
    player.Tap("Name");
    // Neither the tap on the field nor a hold of 0.6 s beside it counts as a closing tap.
    Hold({300, 600}, 0.6f);
    EXPECT_EQ(closings, 0);

    // A hold of 0.3 s is short enough. The first one closes the keyboard, so the second finds
    // nothing left to close and the count stays at one.
    Hold({300, 600}, 0.3f);
    Hold({300, 600}, 0.3f);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(input.fuseImgForUnfocusBgBtn_GO->IsActive());
}

TEST_F(BrowserTest, TheFontRefreshCountsTheTextsThatAreShownAtEachPass)
{
    const auto shown = Body(stage, "Shown");
    const Node later = Body(stage, "Later").Hidden();
    const Node gone = Body(stage, "Gone");
    const auto updater = stage.Add<WebGLFontsUpdater>();
    // The same block comes back until the text is laid out afresh, so a different one later is the
    // sign of a refresh.
    const auto firstLayout = shown->Block();
    // The passes fall near 5 s and 7 s. The clock is checked at 4.9, 5.1, 6.9 and 7.2 s: the first
    // pass counts "Shown" alone, the second "Later" as well.
    player.Run(4.9f);
    // Destroyed before the first pass, which must neither count it nor stumble over it.
    gone->Destroy();
    EXPECT_EQ(shown->Block(), firstLayout);

    player.Run(0.2f);
    EXPECT_NE(shown->Block(), firstLayout);
    later->Show();
    player.Run(1.8f);
    EXPECT_EQ(updater->numOfChangedTexts, 1);
    player.Run(0.3f);
    EXPECT_EQ(updater->numOfChangedTexts, 2);
}

class QuizLayoutTest : public BrowserTest {
protected:
    QuizLayoutTest()
    {
        layouts->questionTextBoxHolder = stage.Child("Question");
        layouts->questionImgBoxHolder = stage.Child("Picture");
        layouts->answersGridHolder = stage.Child("Answers").Add<GridLayout>();
        const GridDetails grid{PaddingDetails{1, 2, 3, 4}, {50, 60}, {7, 8}, {}, {}, 2};
        // Landscape is the only orientation with a setting, which makes Portrait a ready case of
        // failure.
        layouts->quizScreenSetting = {{Landscape, {900, 100}, {2, 2, 1}, grid, {11, {3, 3, 1}, {40, 20}, grid}}};
    }

    void Send(const QString& text) { player.Do("page Layouts AutoCheckDeviceOrientationForQuizView " + text); }

    // Created before the constructor's body, which fills in its holders and settings.
    Widget<CheckWebGLQuizUI> layouts = stage.Child("Layouts").Add<CheckWebGLQuizUI>();
};

TEST_F(QuizLayoutTest, ALayoutReachesTheGridsAndTheTilesOnce)
{
    Prefs::SetString(Selection::PreferredLanguageKey, "ar");
    const auto progress = stage.Child("Progress").Add<GridLayout>();
    // The inner part of the setting, {11, {3, 3, 1}, {40, 20}, grid}, arrives here: font size 11
    // on the twin, scale 3 on the picture, 40 by 20 on the counter.
    layouts->characterProgressGridHolder = progress;
    const Node tile = progress.Child("Tile");
    const Node picture = tile.Child("characterImg");
    const auto counter = Body(tile).Named("questCounterTxt");
    const auto twin = Body(counter).Named("questCounterTxt_ArabicTranslator");

    layouts.Add<DeviceOrientation>()->quizWebGLUIRef = layouts;
    player.Do("page Layouts IsWebGLOrientationLandscape true");
    EXPECT_EQ(layouts->currentWebGLQuizOrientation, None);

    // The lower-case word isn't taken, so three messages log two changes. The repeat finds the
    // layout in place, so just one is applied.
    for (const char* text : {"landscape", "Landscape", "Landscape"})
        Send(text);
    EXPECT_EQ(log.Count("Changing to Landscape View"), 2);
    EXPECT_EQ(log.Count("New Orientation Set for : Landscape"), 1);
    EXPECT_EQ(layouts->questionTextBoxHolder->rect.size, (Vec2{900, 100}));
    EXPECT_EQ(layouts->answersGridHolder->padding.top, 3);
    EXPECT_EQ(progress->constraint, GridLayout::Constraint::FixedRowCount);
    EXPECT_EQ(picture->rect.scale, Vec2::All(3));
    EXPECT_EQ(counter.Owner().rect.size, (Vec2{40, 20}));
    EXPECT_EQ(twin->fontSize, 11);
}

TEST_F(QuizLayoutTest, AFailureIsLoggedOnceAndKeepsWhatWasAppliedBeforeIt)
{
    Send("Portrait");
    Send("Portrait");
    EXPECT_EQ(log.Count("Exception at the orientation setting for WebGL!!! -> "), 1);
    EXPECT_EQ(layouts->questionImgBoxHolder->rect.scale, Vec2::All(1));

    // Without padding the change breaks off halfway: the picture already has its scale of 2, while
    // the grid still has a constraint count of 1 instead of the setting's 2.
    layouts->quizScreenSetting.front().answersGridDetails.padding.reset();
    Send("Landscape");
    // One failure from Portrait and one from Landscape.
    EXPECT_EQ(log.Count("Exception at the orientation setting"), 2);
    EXPECT_EQ(layouts->questionImgBoxHolder->rect.scale, Vec2::All(2));
    EXPECT_EQ(layouts->answersGridHolder->constraintCount, 1);
}

} // namespace
} // namespace skyvale
