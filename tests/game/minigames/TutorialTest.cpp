/*
 * Runs the walkthrough and the video tutorial from the start screen and checks their timing,
 * popups and clean return. Progress is followed through what the player sees and through
 * TutorialManager, whose IsRunning marks the end. Most times are measured on the game's clock;
 * only the loading of the video is awaited apart from it. The last tests cover where popup texts
 * come from and how overlapping popups end.
 */
#include "engine/core/Clock.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Files.h"
#include "game/content/ContentPaths.h"
#include "game/minigames/TutorialManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMsgHolder.h"
#include "game/ui/SoundManager.h"
#include "support/ContentSteps.h"
#include "support/Waiting.h"
#include "support/game/GameTest.h"

namespace skyvale {
namespace {

using namespace testing;

class Tutorials : public GameTest {
protected:
    static TutorialManager& Manager() { return *TutorialManager::Instance; }

    /// The popups that are shown from now until the tutorial ends.
    QStringList WatchToTheEnd()
    {
        QStringList popups;
        player->WaitUntil("the tutorial's end", [&] {
            // Looks again and again while a popup stays up, so a text is added only if it differs
            // from the last one. The same text shown twice in a row would count once.
            if (const auto popup = player->Find("PopupText"); popup && !popups.endsWith(popup->text))
                popups << popup->text;
            // Checked at each look, so that no text overflows at any stage of the tutorial.
            EXPECT_THAT(player->Overflowing(), IsEmpty());
            return !Manager().IsRunning();
        });
        return popups;
    }
};

TEST_F(Tutorials, TheWalkthroughRunsOnceToItsEndInTheCampaignsLanguage)
{
    LaunchWithContent();
    ChooseContent(*player, {}, "ru");
    player->Tap("Tutorial");
    const double started = Clock::Time();
    player->Run(0.5f);
    // Pressing Space during the walkthrough must not bring up the update button.
    player->Key("Space");
    EXPECT_FALSE(Manager().updateDataBtn->IsActive());

    const QStringList popups = WatchToTheEnd();
    // Each finger animation adds 0.8 seconds to the fixed 49.2; ten of them would make 57.2.
    EXPECT_NEAR(Clock::Time() - started, 49.2 + 0.8 * double(Manager().highlightedFingerAnim.size()), 0.6);
    ASSERT_EQ(popups.size(), 4);
    EXPECT_TRUE(popups[1].startsWith("Время вышло"));
    EXPECT_TRUE(player->CanPress("Settings"));
}

TEST_F(Tutorials, AWrongAnswerBlinksAndTheRightOneIsShownWhenTimeIsUp)
{
    LaunchWithContent();
    player->Tap("Tutorial");
    player->Tap("Answers/C");
    const double pressed = Clock::Time();
    // The first answer is final: the others are locked at once.
    EXPECT_FALSE(player->CanPress("Answers/B"));

    std::vector<bool> blinks;
    player->Run(0.1f);
    // Samples at 0.1, 0.31, 0.52 seconds and so on, each within one phase of the blinking. The
    // cross shows three times, and the two last samples prove that it then stays off.
    for (; blinks.size() < 7; player->Run(0.21f))
        blinks.push_back(Manager().allAnswersBtn[2]->Owner().Child("RedCross").IsActive());
    EXPECT_THAT(blinks, ElementsAre(true, false, true, false, true, false, false));

    Object& mark = Manager().allAnswersBtn[1]->Owner().Child("CheckMark");
    ASSERT_TRUE(player->RunUntil([&] { return mark.IsActiveInHierarchy(); }));
    // The right answer is not given away at the press but only when the time is up.
    EXPECT_NEAR(Clock::Time() - pressed, 22, 0.35);
}

TEST_F(Tutorials, TheWalkthroughCanBeLeftAnywhereAndThenStartsAfresh)
{
    LaunchWithContent();
    // Records paths and texts at 0.5 and 1.3 seconds, enough to notice anything left over from an
    // earlier run.
    const auto firstScreens = [&] {
        QStringList seen;
        player->Tap("Tutorial");
        for (const float seconds : {0.5f, 0.8f}) {
            player->Run(seconds);
            for (const ScreenItem& item : player->Look().items)
                seen << item.path + item.text;
        }
        return seen;
    };
    const QStringList fresh = firstScreens();
    // Each round leaves the walkthrough that the previous call of firstScreens began, so 5 means
    // about 6.3 seconds into it.
    for (const float seconds : {5.0f, 15.0f, 32.0f, 37.0f, 50.0f}) {
        player->Run(seconds);
        player->Do("tap Back");
        // Gives steps still scheduled at the moment of leaving time to show themselves.
        player->Run(5);
        EXPECT_TRUE(player->CanPress("Settings") && !player->Sees("PopupText")) << seconds;
        EXPECT_EQ(firstScreens(), fresh) << seconds;
    }
}

TEST_F(Tutorials, TheVideoIsShownFor24SecondsInPlaceOfTheMusic)
{
    LaunchWithContent();
    VideoPlayer& video = *Manager().videoTutorialGO->FindBelow<VideoPlayer>();
    player->Tap("VideoTutorial");
    const double started = Clock::Time();

    player->Tap("MuteVideo");
    EXPECT_TRUE(video.IsMuted());
    player->Tap("UnmuteVideo");
    EXPECT_FALSE(video.IsMuted());
    EXPECT_TRUE(video.IsPlaying() && SoundManager::Instance->bgSource->IsMuted());

    WatchToTheEnd();
    EXPECT_NEAR(Clock::Time() - started, 24, 0.3);
    player->RunFrame();
    EXPECT_FALSE(video.IsPlaying() || SoundManager::Instance->bgSource->IsMuted());
    EXPECT_TRUE(player->CanPress("Settings"));

    // Videos load in real time, which the tutorial's clock would outrun.
    Manager().videoTutorialGO->Show();
    // The comma operator runs a frame before each look at the video.
    ASSERT_TRUE(Eventually([&] { return player->RunFrame(), video.HasVideo(); }));
    EXPECT_NEAR(video.Duration(), 24, 0.2);
}

TEST_F(Tutorials, APopupTextThatTheCampaignLacksIsTheBuiltInOne)
{
    LaunchWithContent();
    PopupMsgHolder& texts = *PopupMsgHolder::Instance;
    Files::Remove(ContentPaths::PopupsFile());
    texts.LoadFromJson();
    const QStringList builtIn = texts.AllPopups();
    ASSERT_EQ(builtIn.size(), 4);

    // The empty second text counts as lacking, just like the third and fourth, which are not there
    // at all.
    Files::WriteText(ContentPaths::PopupsFile(), R"({"popups":["Ours",""]})");
    texts.LoadFromJson();
    player->Tap("Tutorial");
    EXPECT_THAT(WatchToTheEnd(), ElementsAre("Ours", builtIn[1], builtIn[2], builtIn[3]));
}

TEST_F(Tutorials, OfOverlappingPopupsTheFirstToRunOutEndsThemAll)
{
    LaunchWithContent();
    PopupManager& popups = *PopupManager::Instance;
    popups.ShowPopup("first", 4);
    player->Run(2);
    popups.ShowPopup("second", 10);
    player->Run(1.9f);
    EXPECT_TRUE(player->Reads("second"));
    // Now 4.1 seconds have passed since the first popup. Its timer also closes the second, which
    // had until second 12.
    player->Run(0.2f);
    EXPECT_FALSE(player->Sees("PopupText"));

    popups.ShowPopup("lasting");
    // Runs past second 12, so the second popup's timer must have ended with it; otherwise it would
    // close this one, which has no time limit.
    player->Run(15);
    EXPECT_TRUE(player->Reads("lasting"));
}

} // namespace
} // namespace skyvale
