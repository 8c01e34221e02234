/*
 * Checks the tap counters that open hidden menus, and the colour pulse of the progress bar. Taps
 * are sent through the scripted player at fixed screen positions, and time passes only when a test
 * runs frames, so pauses are exact. One counter is reset by a pause, the other by a tap elsewhere.
 */
#include "engine/ui/Image.h"
#include "game/download/APIMenuBtnHandler.h"
#include "game/download/LanguageAndCampaignCtrl.h"
#include "support/StageTest.h"

namespace skyvale {
namespace {

class HiddenOpeners : public StageTest {
protected:
    void Tap(int times, const QString& place)
    {
        for (int tap = 0; tap < times; ++tap)
            player.Do("tap " + place);
    }
};

TEST_F(HiddenOpeners, FiveTapsCountOnlyInQuickSuccession)
{
    int opened = 0;
    canvas->Add<Image>().blocksPointer = true;
    canvas->Add<APIMenuBtnHandler>().onTapClick.Subscribe(*canvas, [&] { ++opened; });

    Tap(4, "360 640");
    // The pause discards the first four taps, so eight in all open nothing. The fifth tap after it
    // comes with the next pair, and the sixth does not open again.
    player.Run(0.3f);
    Tap(4, "360 640");
    EXPECT_EQ(opened, 0);
    Tap(2, "360 640");
    EXPECT_EQ(opened, 1);
}

TEST_F(HiddenOpeners, FiveCornerTapsCountOnlyWithNoneElsewhereBetween)
{
    Object& menu = canvas->AddChild("Menu");
    menu.Hide();
    canvas->Add<LanguageAndCampaignCtrl>().updateMenuGO = menu;
    player.RunFrame();

    Tap(4, "580 250");
    // Ten units to the left is already outside the corner and resets the count.
    Tap(1, "570 250");
    Tap(4, "580 250");
    EXPECT_FALSE(menu.IsActive());
    // A long pause does not reset this counter: four taps before it and one after make five.
    player.Run(5);
    Tap(1, "580 250");
    EXPECT_TRUE(menu.IsActive());
}

TEST_F(HiddenOpeners, TheProgressBarPulsesUntilItIsHidden)
{
    auto& control = canvas->Add<LanguageAndCampaignCtrl>();
    Image& bar = canvas->AddChild("Bar").Add<Image>();
    control.downloadProgressBarGO = bar.Owner();
    control.downloadProgressBarImg = bar;
    control.progrBarFromColor = bar.color = Qt::black;
    control.progrBarToColor = Qt::white;

    control.ShowProgressBar();
    // The colour takes one second each way: white at 1, black at 2, white at 3. The tolerance
    // allows for frames that miss the turning point.
    for (const int red : {255, 0, 255}) {
        player.Run(1);
        EXPECT_NEAR(bar.color.red(), red, 20);
    }
    // Hides the bar in mid-pulse, where its colour must jump back to the starting one and stay.
    player.Run(1.5f);
    control.HideProgressBar();
    player.Run(1);
    EXPECT_EQ(bar.color, Qt::black);
}

} // namespace
} // namespace skyvale
