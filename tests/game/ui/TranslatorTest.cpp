/*
 * Checks how ArabicTranslatorCtrl turns a scene into Arabic and back, and how the hand-placed
 * Arabic components behave without it. A plain text is turned through a twin, a child that draws
 * the shaped wording in place of its source, while a rich text is rewritten in place. Results are
 * read from the drawn texts or by comparing whole screen captures. A language change takes effect
 * after a delay, so tests either wait it out with Switch or call Choose and step through it
 * themselves.
 */
#include "ArabicStage.h"
#include "game/ui/arabic/ArabicAutoUpdateText.h"
#include "game/ui/arabic/ArabicTextManualUpdate.h"
#include "game/ui/arabic/ArabicTranslatorCtrl.h"

namespace skyvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TranslatorTest : public ArabicStage {
protected:
    // The translator has its roots and font before the first frame starts it. Tests add their
    // texts after that frame.
    TranslatorTest()
    {
        translator.UIRoots = {canvas};
        translator.font = "Noto Sans";
        player.RunFrame();
    }
    // Runs after each test, so a step that failed and was merely logged still fails the test.
    ~TranslatorTest() override { EXPECT_THAT(log.lines.filter("A step failed"), IsEmpty()); }

    // Waits 2.1 seconds, long enough for the delayed switch to be over.
    void Switch(const QString& language)
    {
        Choose(language);
        player.Run(2.1f);
    }

    // The reference belongs to a child of the source and lasts no longer than the source does.
    static UiText& TwinOf(Node source) { return source->Child(TwinNameOf(*source)).Get<UiText>(); }

    ArabicTranslatorCtrl& translator = canvas->Add<ArabicTranslatorCtrl>();
    Node form = stage.Child("Form").Column().Padding(20, 20);
};

TEST_F(TranslatorTest, AStoredLanguageTurnsTheSceneWithoutAnEmptyOrMovedFrame)
{
    Prefs::SetString(Selection::LanguageKey, "ar");
    Body(form, Welcome);
    Body(form, "Below");
    // The last item is "Below". If the text above it vanished or changed height for a single
    // frame, this one would move.
    const auto place = player.Look().items.back().rect;

    for (int frame = 0; frame < 8 * 60; ++frame) {
        player.RunFrame();
        const ScreenAnswer screen = player.Look();
        // Two texts in each frame: neither a gap nor a source drawn together with its twin.
        ASSERT_EQ(Drawn().size(), 2);
        ASSERT_EQ(screen.items.back().rect, place);
        // The turn is expected at 6 seconds. A tenth of a second on either side is left open,
        // because the exact frame does not matter.
        if (std::abs(screen.time - 6) > 0.1) {
            ASSERT_EQ(screen.items.front().text, screen.time < 6 ? Welcome : Shaped(Welcome));
        }
    }
    // A change of campaign must not shape the wording a second time or bring the original back.
    UpdateAPIManager::onCampaignChanged.Raise("Another");
    EXPECT_EQ(Drawn().front(), Shaped(Welcome));
}

TEST_F(TranslatorTest, LeavingArabicBeforeTheDelayedSwitchLeavesNothingTurned)
{
    Body(form, Welcome).Left();
    Field(form, "Name", Welcome);
    const QImage before = Screen::Capture();
    Choose("ar");
    player.Run(0.5f);
    Choose("en");
    // The captures reach 2.4 seconds past the return to English, beyond the moment when the
    // abandoned switch would have come.
    for (int i = 0; i < 4; ++i) {
        player.Run(0.6f);
        EXPECT_TRUE(Screen::Capture() == before) << i;
    }
}

TEST_F(TranslatorTest, SwitchingBackAndForthRestoresTheScreenAndKeepsWhatWasTyped)
{
    // Half transparent on purpose: a source and a twin drawn over each other would look different
    // from one text alone.
    Body(form, LongQuestion).Left().Color(QColor(255, 200, 0, 128));
    RichBody(form, LongQuestion).Left();
    Field(form, "Empty", Welcome);
    RichField(form, "Rich", Welcome);
    const auto field = Field(form, "Name", "Name");
    const auto dropdown = Select(form, "List");
    dropdown->AddOptions({"ليلى", "Ben"});
    field->text = "ليلى";
    player.RunFrame();
    const QImage english = Screen::Capture();

    Switch("ar");
    const QImage arabic = Screen::Capture();
    EXPECT_FALSE(arabic == english);
    // The name is expected in both forms, shaped and as typed. Only a superset is asked for, as
    // the long questions are on the screen too.
    EXPECT_THAT(Drawn(), testing::IsSupersetOf({Shaped(Welcome), Shaped("ليلى"), QString("ليلى")}));
    // Starts with the language already in use, since choosing it again must change nothing.
    for (const char* language : {"ar", "en", "ar", "en"}) {
        Switch(language);
        EXPECT_TRUE(Screen::Capture() == (language == ArabicCode ? arabic : english)) << language;
    }

    Switch("ar");
    player.Fill("Name", "نور ");
    EXPECT_EQ(player.Find("Name")->text, "نور ") << "the caret needs the letters as typed";
    player.Tap("List");
    player.Run(0.5f);
    EXPECT_EQ(player.Find("ليلى")->text, Shaped("ليلى"));
    // Switched while the list is open, so its rows have to be turned back as well.
    Switch("en");
    EXPECT_EQ(player.Find("ليلى")->text, "ليلى");
    EXPECT_EQ(field->text, "نور ");
    // Only what is drawn is shaped; the options keep the wording they were given.
    EXPECT_THAT(dropdown->Options(), ElementsAre("ليلى", "Ben"));
}

TEST_F(TranslatorTest, ATwinFollowsItsSourceInTheSameFrame)
{
    const auto source = Body(form, Welcome);
    Switch("ar");
    const UiText& twin = TwinOf(source);

    source.Color(Theme::Accent).FontSize(20).Left()->text = LongQuestion;
    // No frame is run between the change and this check, so the twin has to be up to date by the
    // time it is drawn.
    EXPECT_THAT(Drawn(), ElementsAre(Shaped(LongQuestion)));
    EXPECT_EQ(twin.color, Theme::Accent);
    EXPECT_EQ(twin.alignment, Alignment::MiddleLeft);

    source.FontSize(40);
    // At size 40 the question needs two lines on the upright screen, and one line once the screen
    // is 1280 wide.
    EXPECT_EQ(Drawn().front().count('\n'), 1);
    Screen::Resize({1280, 720});
    EXPECT_EQ(Drawn().front().count('\n'), 0);
    EXPECT_EQ(WindowRectOf(twin.Owner()), WindowRectOf(source.Owner()));

    source->SetEnabled(false);
    EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(TranslatorTest, ACentredTwinIsHeldOnItsSource)
{
    const auto source = Body(stage, Welcome).Anchor({0.2f, 0.2f}, {0.8f, 0.5f});
    Switch("ar");
    // Pushes the twin away by hand; the next frames must bring it back over its source.
    TwinOf(source).Owner().rect.position = {30, 30};
    player.Run(0.1f);
    EXPECT_EQ(WindowRectOf(TwinOf(source).Owner()).toRect(), WindowRectOf(source.Owner()).toRect());
}

TEST_F(TranslatorTest, RowsClonedAfterTheScanAreTurnedAndTurnedBack)
{
    // Hidden when the scan runs, and its clone does not exist until after it, so the row must be
    // picked up on its own.
    const auto pattern = Body(form, "Template").Hidden();
    Switch("ar");
    Object& row = pattern.Owner().Clone(*form);
    row.Get<UiText>().text = Welcome;
    row.Show();
    EXPECT_THAT(Drawn(), ElementsAre(Shaped(Welcome)));
    Switch("en");
    EXPECT_THAT(Drawn(), ElementsAre(Welcome));
    row.Destroy();
    // The destroyed row must not be touched by this switch. The check is the one in the fixture's
    // destructor.
    Switch("ar");
}

TEST_F(TranslatorTest, ExceptionsAreLeftAloneAndNothingIsTurnedTwice)
{
    const Node skipped = Layer(form, "Skipped").Column();
    Body(skipped, Welcome);
    const Node nested = Layer(skipped, "Nested").Column();
    const auto hidden = Body(nested, Welcome).Hidden();
    Field(nested, "Name", Welcome);
    translator.exceptionTextsArr = {Body(nested, Welcome), RichBody(nested, Welcome)};
    // `nested` lies inside `skipped` and is also a root itself, so it can be reached by two ways
    // and must still be turned once.
    translator.UIRoots = {skipped, nested};
    translator.exceptionCanvasesTArr = {skipped};
    Switch("ar");
    hidden.Owner().Show();
    // In the order of the scene: the text on the excepted canvas as written, the hidden text and
    // the placeholder turned, the listed plain text as written, and the listed rich text turned
    // all the same.
    EXPECT_THAT(Drawn(), ElementsAre(Welcome, Shaped(Welcome), Shaped(Welcome), Welcome, Shaped(Welcome)));
}

TEST_F(TranslatorTest, ARichMessageFromCodeIsNeverReplacedByAnOlderOne)
{
    const auto message = RichBody(form, Welcome).Hidden();
    Switch("ar");
    for (const QString& text : {LongQuestion, QString(), QString("لا")}) {
        // The wording changes while the message is hidden. On showing it, the new text must be
        // shaped, not one remembered from the round before.
        message.FontSize(20).Hidden()->text = text;
        message.Owner().Show();
        player.RunFrame();
        EXPECT_EQ(message->text, Shaped(text));
    }
}

TEST_F(TranslatorTest, ARichTextIsBrokenForItsOwnSizeAndWidthAndShapedFromItsNewWording)
{
    const auto text = RichBody(form, "Hello").FontSize(40);
    const auto neverShown = RichBody(form, Welcome).Hidden();
    Switch("ar");
    Choose("ar");
    text->text = LongQuestion;
    player.RunFrame();
    // The line break is written into the text itself, and the label must not add another of its
    // own: two line starts, one break.
    EXPECT_EQ(text->text.count('\n'), 1);
    EXPECT_EQ(text->LineStarts().size(), 2u);
    Screen::Resize({1280, 720});
    player.RunFrame();
    EXPECT_EQ(text->text, Shaped(LongQuestion));

    Switch("en");
    neverShown.Owner().Show();
    // Leaving Arabic restores the wording that was set during it, not the "Hello" from before, and
    // a text hidden all along comes up unshaped.
    EXPECT_THAT(Drawn(), ElementsAre(LongQuestion, Welcome));
}

using HandPlacedTest = ArabicStage;

TEST_F(HandPlacedTest, TwinsHideTheirSourceInAnyLanguageAndOnlyTheMultilineOneKeepsUpWhileHidden)
{
    // Ties an updater to a twin made by hand, as a scene would, and marks it as an input field.
    const auto place = []<class Kind>(Widget<Kind> updater) {
        updater->visibleText = Body(updater).Named("Twin");
        updater->isInputField = true;
        return updater;
    };
    const auto rich = place(Body(stage, "One").Color(Theme::Accent).Add<ArabicAutoUpdateTextRich>());
    const auto multiline = place(Body(stage, "Two").Add<ArabicMultilineText>());
    player.Run(0.1f);
    EXPECT_EQ(player.Find("Twin")->text, "One");
    EXPECT_FALSE(multiline->txt->DrawsAnything());
    // The two kinds hide their source differently: the multiline one stops it drawing, the rich
    // one makes it transparent and hands its colour to the twin.
    EXPECT_EQ(rich->txt->color, QColor(255, 255, 255, 0));
    EXPECT_EQ(rich->visibleText->color, Theme::Accent);
    EXPECT_EQ(rich->visibleText->alignment, Alignment::MiddleCenter);

    Prefs::SetString(Selection::PreferredLanguageKey, "ar");
    rich.Hidden()->txt->text = multiline.Hidden()->txt->text = Welcome;
    player.Run(0.1f);
    // While hidden, the rich updater misses the new text and the multiline one takes it over.
    EXPECT_EQ(rich->visibleText->text, "One");
    EXPECT_EQ(multiline->visibleText->text, Shaped(Welcome));
    EXPECT_EQ(multiline->visibleText->alignment, Alignment::MiddleRight);

    // Asked once before the move, so that the true below can only come from the new parent.
    EXPECT_FALSE(rich->CheckRectTransformParentsIfChanged());
    rich.Owner().SetParent(multiline.Owner());
    EXPECT_TRUE(rich->CheckRectTransformParentsIfChanged());
}

TEST_F(HandPlacedTest, AScenesControlsCanRedirectAFixerAndResetAnAlignment)
{
    const auto fixer = Body(stage).Add<ArabicTextManualUpdate>();
    const auto target = RichBody(stage);
    fixer->TargetText(&*target);
    fixer->Text = Welcome;
    fixer->FixTextForUI();
    EXPECT_EQ(target->text, Shaped(Welcome));

    const auto other = Body(stage).Left();
    // Empties the target at once and writes the text a frame later.
    fixer->Run(fixer->SetTranslationToTarget(other, "Later"));
    EXPECT_EQ(other->text, "");
    player.RunFrame();
    EXPECT_EQ(other->text, "Later");

    Body(stage).Add<ArabicAutoUpdateText>()->SetToInitAlignment(*other);
    // The label was made left-aligned, so the centring comes from the call above.
    EXPECT_EQ(other->alignment, Alignment::MiddleCenter);
}

TEST_F(HandPlacedTest, FixersHideWhatIsNoInputAndTheRichOneShapesNothing)
{
    const auto plain = Body(stage, "Plain").Add<ArabicTextManualUpdate>();
    RichBody(stage, "Rich").Add<ArabicTextManualUpdateRich>();
    const auto input = RichBody(stage, Welcome).Add<ArabicTextManualUpdateRich>();
    input->isInputField = true;
    plain->FixTextForUI();
    EXPECT_EQ(plain->txt->text, "Plain");

    Choose("ar");
    player.Run(0.1f);
    // Of the three texts only the input is still drawn, and its wording is not shaped.
    EXPECT_THAT(Drawn(), ElementsAre(Welcome));
    EXPECT_EQ(input->Text, Welcome);
    input->txt->alignment = Alignment::MiddleRight;
    Choose("en");
    // Going back to English has to undo the alignment set by hand above.
    EXPECT_EQ(input->txt->alignment, Alignment::MiddleCenter);
}

} // namespace
} // namespace skyvale
