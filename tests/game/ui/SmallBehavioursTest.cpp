/*
 * Puts small interface behaviours one at a time on a bare stage and checks what they do to colour,
 * text, scale or position. The usual course is to add the component, run a frame so that it
 * starts, change its input, and run more frames or seconds before reading the result. Time moves
 * only when the player runs frames, which is why exact delays can be tested. Pointer events go
 * straight into the engine's input and are seen by the components when a frame is run.
 */
#include "engine/core/Clock.h"
#include "engine/platform/Device.h"
#include "game/ui/LoaderRotation.h"
#include "game/ui/Ornaments.h"
#include "game/ui/PointerBehaviours.h"
#include "game/ui/RectTransformExtensions.h"
#include "game/ui/TestButton.h"
#include "game/ui/TextUtilities.h"
#include "game/ui/UIAnimController.h"
#include "scenes/Widgets.h"
#include "support/StageTest.h"

namespace skyvale {
namespace {

class SmallBehavioursTest : public StageTest {
protected:
    Node Pad() { return View(stage, "Pad"); }

    // Runs a frame after the move, so two calls in a row are two separate drag steps.
    void MoveTo(QPointF point)
    {
        engine.input.Move(point);
        player.RunFrame();
    }

    Node stage{*canvas};
};

TEST(AnchorPresetsTest, EveryPresetIsRecognisedAndOthersCountAsCentred)
{
    using namespace RectTransformExtensions;
    // Covers the presets from 0 to 16 and one value beyond them. BottomStretch and 17 set the
    // position but leave the anchors alone, and GetAnchorType then falls back to MiddleCenter.
    for (int value = 0; value <= 17; ++value) {
        // 0.2 and 0.8 belong to no preset, so a changed anchorMin.x proves that SetAnchor wrote
        // the anchors.
        RectTransform rect{.anchorMin = {0.2f, 0.2f}, .anchorMax = {0.8f, 0.8f}};
        const auto preset = AnchorPresets(value);
        const bool hasAnchors = preset != AnchorPresets::BottomStretch && value < 17;
        SetAnchor(rect, preset, 3, -4);
        EXPECT_EQ(rect.position, (Vec2{3, -4}));
        EXPECT_EQ(rect.anchorMin.x != 0.2f, hasAnchors) << value;
        EXPECT_EQ(GetAnchorType(rect), hasAnchors ? preset : AnchorPresets::MiddleCenter) << value;
    }
    RectTransform rect;
    SetPivot(rect, PivotPresets::TopRight);
    // An unknown pivot preset leaves the pivot of the line before in place.
    SetPivot(rect, PivotPresets(9));
    EXPECT_EQ(rect.pivot, (Vec2{1, 1}));
}

TEST_F(SmallBehavioursTest, ALongSentenceIsCutButNeverThroughAPair)
{
    const auto cutter = Body(stage).Add<CutSentence>();
    // The limit counts the dots: seven letters with a limit of 6 become three letters and "...".
    // The same text is given twice because a fresh assignment must be cut again. In "ab😀cde" the
    // third unit is the first half of the emoji, so the cut moves back to "ab". A limit of 3
    // leaves no room beside the dots, and the text stays whole.
    const std::vector<std::tuple<int, QString, QString>> cases{{6, "abcdef", "abcdef"},
                                                               {6, "abcdefg", "abc..."},
                                                               {6, "abcdefg", "abc..."},
                                                               {6, "ab😀cde", "ab..."},
                                                               {3, "abcdefg", "abcdefg"}};
    player.RunFrame();
    for (const auto& [limit, text, expected] : cases) {
        cutter->symbolsLimit = limit;
        cutter->myText->text = text;
        player.RunFrame();
        EXPECT_EQ(cutter->myText->text, expected);
    }
}

TEST_F(SmallBehavioursTest, AnUnderlineAndARichCopyFollowTheirSource)
{
    const auto source = Body(stage, "First");
    const auto copy = RichBody(source).With<UITextToRichText>();
    const auto underline = Body(stage);
    underline.Add<UnderlineTest>()->sourceTxt = source;
    const auto withoutCopy = Body(stage, "Stays");
    // This child has the component but no rich text to copy into, so its source must stay visible.
    withoutCopy.Child("Empty").With<UITextToRichText>();
    player.RunFrame();

    source->text = "a bc";
    player.RunFrame();
    EXPECT_EQ(copy->text, "a bc");
    // Seven underscores for four characters: the line is not simply as long as the text.
    EXPECT_EQ(underline->text, "_______");
    // The source is switched off once a copy stands in for it, yet its text is still followed.
    EXPECT_FALSE(source->IsEnabled());
    EXPECT_TRUE(withoutCopy->IsEnabled());
}

TEST_F(SmallBehavioursTest, ColorHoldersPaintTheirGroupsAndSkipWhatIsGone)
{
    const std::array texts{Body(stage), Body(stage), Body(stage)};
    const auto rich = RichBody(stage);
    const auto groups = stage.Add<TextColorsHolder>();
    // The empty reference comes before texts[0], so the red on texts[0] shows that painting went
    // on past it.
    groups->textFieldsList = {{"Titles", Qt::red, {{}, texts[0]}}};
    groups->RichTextFieldsList = {{"Links", Qt::blue, {rich}}};
    const auto sets = stage.Add<TextColorsHolder1>();
    sets->color5 = Qt::green;
    sets->textsColor5 = {texts[1]};
    sets->colorInputTextPlaceholders = Qt::gray;
    sets->inputTextPlaceholders = {texts[2]};
    player.RunFrame();
    EXPECT_THAT((std::array{texts[0]->color, rich->color, texts[1]->color, texts[2]->color}),
                testing::ElementsAre(Qt::red, Qt::blue, Qt::green, Qt::gray));
    EXPECT_EQ(log.Count("55555555"), 1);
}

TEST_F(SmallBehavioursTest, AnObjectIsAnimatedEachTimeItIsShown)
{
    const auto animation = stage.Child("Box").Hidden().Add<UIAnimController>();
    Object& box = animation.Owner();
    animation->resetScale = true;
    box.Show();
    // Read before a frame has run: Show itself must set the starting scale, or the box would flash
    // at full size.
    EXPECT_EQ(box.rect.scale, Vec2::All(0.35f));
    player.Run(0.1f);
    // Hidden in the middle of its animation, so the next Show has to start afresh.
    box.Hide();

    animation->popupDelay = 1;
    box.Show();
    // 0.9 seconds is still within the delay of 1, so nothing is visible yet. At 1.5 seconds the
    // box has reached full size.
    player.Run(0.9f);
    EXPECT_EQ(box.rect.scale, Vec2{});
    player.Run(0.6f);
    EXPECT_EQ(box.rect.scale, Vec2::All(1));

    animation->resetScale = false;
    animation->thisAnimStyle = AnimationStyle::PunchAnim;
    // Hiding and showing again is what starts the newly chosen style.
    animation.Hidden().Owner().Show();
    player.RunFrame();
    EXPECT_GT(box.rect.scale.x, 1);
    animation->thisAnimStyle = AnimationStyle::JumpAnim;
    animation.Hidden().Owner().Show();
    player.Run(2.1f);
    EXPECT_EQ(box.rect.position, (Vec2{0, 50}));
}

TEST_F(SmallBehavioursTest, TheDragPadReachesOnlySoFarAndOnlyInItsQuarter)
{
    player.Do("resize 1080 1920");
    const Node knob = Pad().With<DragInScreen>();
    player.RunFrame();
    engine.input.Press({100, 1800});
    MoveTo({300, 1520});
    // The pointer went 200 right and 280 up, about 344 in all, but the knob stops at 68.
    EXPECT_FLOAT_EQ(knob->rect.position.Length(), 68);
    EXPECT_FLOAT_EQ(DragInScreen::move.x, 0.12f);
    // Dragging up the screen gives a positive z. Together 0.12 and 0.16 make a vector of length
    // 0.2.
    EXPECT_FLOAT_EQ(DragInScreen::move.z, 0.16f);

    const Vec2 held = knob->rect.position;
    // 540 is half the width of 1080 and so outside the pad's quarter. The knob keeps its last
    // place until the release.
    MoveTo({540, 1800});
    EXPECT_EQ(knob->rect.position, held);
    engine.input.Release({540, 1800});
    player.RunFrame();
    EXPECT_EQ(knob->rect.position, Vec2{});
    // The vector is static and would outlive the pad, so the release has to clear it.
    EXPECT_EQ(DragInScreen::move, Vec3{});
}

TEST_F(SmallBehavioursTest, AHandleFollowsThePointerOnScreenAndALatchTellsOfEachEdgeOnce)
{
    const auto latch = Pad().With<DragnMove>().With<IgnoreUiRaycastWhenInactive>().Add<ButtonState>();
    engine.input.Press({100, 100});
    MoveTo({200, 280});
    // 720 lies at the right edge of the screen, so this step is ignored and the handle stays at x
    // 200. Its y is counted from the bottom: 1280 - 280 = 1000.
    MoveTo({720, 280});
    EXPECT_EQ(ScreenPositionOf(latch.Owner()), (Vec2{200, 1000}));
    // isDown() uses up the edge it reports, so the order of these calls matters: true first, false
    // after.
    EXPECT_TRUE(latch->isPressed() && latch->isDown() && !latch->isDown() && !latch->isUp());
    engine.input.Release({720, 280});
    player.RunFrame();
    EXPECT_TRUE(!latch->isPressed() && latch->isUp() && !latch->isUp());
}

TEST_F(SmallBehavioursTest, OrnamentsKeepTheirPace)
{
    const auto image = Art(stage, "Ornament").With<Rotate>().With<LoaderRotation>();
    const auto colors = image.Add<ColorSwitch>();
    player.RunFrame();
    EXPECT_EQ(image->color.alpha(), 0);
    const QColor first = colors->targetColor;
    player.Run(0.5f);
    EXPECT_NEAR(image->color.alphaF(), 0.5, 0.05);
    // The colour reaches its first target about a second after the start, and a new target is
    // picked then.
    ASSERT_TRUE(player.RunUntil([&] { return colors->targetColor != first; }, 0.6f));
    EXPECT_EQ(image->color, first);
    EXPECT_NEAR(image.Owner().rect.rotation.y, 100, 5);
    // 15 is halfway from 10 to 20, and halfway from 100 down to 0 is 50.
    EXPECT_FLOAT_EQ(Utils::Remap(15, 10, 20, 100, 0), 50);
}

TEST_F(SmallBehavioursTest, TheButtonLightsGetOnePulseWhereThereAreWindowMessages)
{
    QStringList sent;
    const Device::WindowFunctions desktop{
        [](const QString& windowClass, const QString&) { return windowClass == "ButtonLightsApplication" ? 7u : 0u; },
        [](const QString& name) { return name == "ButtonLightsCommand" ? 99u : 0u; },
        [&sent](auto window, unsigned message, unsigned first, char second) {
            sent << Concat(qRound(Clock::Time()), " s: ", window, " ", message, " ", first, " ", second);
            return true;
        }};
    stage.With<TestButton>();
    player.Run(3);
    // The first button started without window functions, and supplying them three seconds later
    // must not wake it.
    Device::System().windows = desktop;
    player.Run(7);
    EXPECT_THAT(sent, testing::IsEmpty());

    stage.With<TestButton>();
    player.Run(10);
    // The second button was added at 10 seconds, so its pulse goes on 2 seconds later with a 1 and
    // off after 4 with a 0.
    EXPECT_THAT(sent, testing::ElementsAre("12 s: 7 99 1 T", "14 s: 7 99 0 T"));
}

} // namespace
} // namespace skyvale
