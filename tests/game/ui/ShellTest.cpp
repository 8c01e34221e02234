/*
 * Launches the whole game and walks it as a player would, tapping, typing and turning the screen,
 * then compares what is drawn with what is expected. Each test launches first, because the taps
 * and singletons such as KeyboardScript::Instance need the scenes to be there. Press taps controls
 * by name, Inspect measures one screen in both orientations, and Typed reads back the field that
 * the on-screen keyboard serves. One test hangs a hand-built RegisterPlayer panel into the
 * launched scene and drives that instead of the game's own form.
 */
#include "engine/core/Scenes.h"
#include "engine/media/Shaping.h"
#include "engine/platform/Device.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/GDRPScreenCtrl.h"
#include "game/session/ClientManager.h"
#include "game/ui/RegisterPlayer.h"
#include "game/ui/browser/KeyboardScript.h"
#include "scenes/Widgets.h"
#include "support/LobbySteps.h"
#include "support/QuizSteps.h"
#include "support/game/GameTest.h"

namespace skyvale {
namespace {

class ShellTest : public GameTest {
protected:
    QString Typed() { return KeyboardScript::Instance->TextField->text; }

    void Press(const QStringList& keys)
    {
        for (const QString& key : keys)
            player->Tap(key);
    }

    /// On a phone, where the keyboard comes up with the field.
    void OpenTheFormWithTheKeyboard()
    {
        LaunchWithContent();
        // Set before the form opens, because the flag decides whether selecting a field brings the
        // board up.
        player->Do("page KeyboardScript IsMobileDevice true");
        Press({"Play"});
    }

    /// Looks at the screen in both orientations: it is turned, and every text fits.
    void Inspect(const QString& awaited)
    {
        player->WaitFor(awaited);
        // Portrait comes last, so a caller goes on at 720 by 1280 unless it resizes again. The
        // size of the shared picture depends on this.
        for (const char* size : {"1280 720", "720 1280"}) {
            player->Do(Concat("resize ", size));
            player->Run(0.3f);
            const std::vector<ScreenItem> items = player->Look().items;
            EXPECT_THAT(player->Overflowing(), testing::IsEmpty()) << awaited.toStdString() << " at " << size;
            // One text in display order is enough, so Latin words and numbers may stand on the
            // same screen.
            EXPECT_TRUE(std::ranges::any_of(items, Shaping::IsInDisplayOrder, &ScreenItem::text))
                << awaited.toStdString();
        }
    }
};

TEST_F(ShellTest, TheMainRoadFitsInArabicInBothOrientationsAndEndsWithAShare)
{
    LaunchWithContent("Star Voyage", "ar");
    Inspect("Play");
    Press({"Play"});
    Inspect("NameField");
    // Inspect left the window upright, so it is turned before the two edges are compared. rect[0]
    // is a left edge, and in a right-to-left form the larger one is read first.
    player->Do("resize 1280 720");
    player->Run(0.3f);
    EXPECT_GT(player->WaitFor("NameField").rect[0], player->WaitFor("Consent").rect[0]) << "the form is read first";
    player->Do("resize 720 1280");
    Press({"OpenPrivacy"});
    Inspect("PrivacyText");
    // Back leaves the form again, because Register starts from the first screen, as it does right
    // after the launch in TabLeadsThroughTheHostForm.
    Press({"ClosePrivacy", "Back"});
    Register(*player, "ليلى");
    Inspect("Host");
    HostRoom(*player, "فريق النجوم", 1);
    Inspect("PlayerName");
    EXPECT_EQ(player->WaitFor("PlayerName").text, Shaping::ShapeArabic("ليلى"));
    StartGame(*player);
    Inspect("HowToPlay/Page/Content/Card/Heading");

    WaitForQuestion(*player);
    Inspect("QuestionText");
    EXPECT_GT(player->WaitFor("A/alpha").rect[0], player->WaitFor("A/AnswerText").rect[0])
        << "the letter leads its answer";
    player->Do("resize 1280 720");
    player->Run(0.3f);
    EXPECT_GT(player->WaitFor("A").rect[0], player->WaitFor("B").rect[0]) << "the first answer stands at the right";
    EXPECT_GT(player->WaitFor("A/alpha").rect[0], player->WaitFor("A/AnswerText").rect[0]);
    player->Do("resize 720 1280");
    PlayToGameOver({&*player});
    Inspect("NewGame");
    // The report may arrive after the last screen does, and front() needs a list that is not
    // empty.
    player->WaitUntil("the report", [this] { return !PostedReports().isEmpty(); });
    EXPECT_THAT(PostedReports().front().toStdString(), testing::HasSubstr("ليلى")) << "names travel in reading order";

    QString shared;
    // The hook has to be in place before Share is tapped. It keeps the message only; the picture
    // is read from disk below.
    Device::System().share = [&](const QImage&, const QString& message, const QString&) { shared = message; };
    Press({"Share"});
    // The message is expected in English although the game is running in Arabic.
    EXPECT_EQ(shared, "My result in Skyvale\n" + options.settings.ratingPage);
    EXPECT_EQ(QImage(data.filePath("OneStepScreenshot.png")).size(), QSize(720, 1280));
    Inspect("PopupText");
}

TEST_F(ShellTest, SwitchingLanguageBackAndForthRestoresTheForm)
{
    LaunchWithContent();
    Press({"Play"});
    player->Fill("NameField", "ليلى");
    Focus::Set(nullptr);
    // Picks a language through the drop-down, gives the change eight seconds to settle and lists
    // the path, text and top left corner of each item. Sizes are not compared. The code must be
    // among the options, since indexOf gives -1 otherwise.
    const auto screenIn = [this](const QString& language) {
        Dropdown& languages = *UpdateAPIManager::Instance->languageDropDown;
        languages.SetValue(int(languages.Options().indexOf(language)));
        player->Run(8);
        QStringList items;
        for (const ScreenItem& item : player->Look().items)
            items << Concat(item.path, " ", item.text, " at ", item.rect[0], ",", item.rect[1]);
        return items;
    };
    const QStringList english = screenIn("en");
    const QStringList arabic = screenIn("ar");
    EXPECT_NE(arabic, english);
    // The second round shows leftovers that a single switch would hide, such as a text that is
    // turned but not turned back.
    EXPECT_EQ(screenIn("en"), english);
    EXPECT_EQ(screenIn("ar"), arabic);
}

TEST_F(ShellTest, TheKeyboardOpensOnlyOnAMobileDeviceAndServesTheFieldBeingEdited)
{
    LaunchWithContent();
    Press({"Play", "NameField"});
    // Choosing a layout must not bring the board up by itself.
    KeyboardScript::Instance->ShowLayout(KeyboardScript::Instance->SymbLayout);
    EXPECT_FALSE(player->Sees("Board"));

    player->Do("page KeyboardScript IsMobileDevice true");
    // Backspace meets an empty field first and must do nothing. Shift holds until it is tapped
    // again, so the text grows as "A", "An", "An " and "An 7".
    Press({"NameField", "Backspace", "Shift", "KeyA", "Shift", "Keyn", "Space", "SwitchLayout", "Key7"});
    EXPECT_EQ(Typed(), "An 7");
    // The emoji is two UTF-16 units, and one Backspace has to remove both.
    player->Type("😀");
    Press({"Backspace"});
    EXPECT_EQ(Typed(), "An 7");

    // Tab moves the focus without a tap, and the next on-screen key must land in the newly focused
    // field.
    player->Key("Tab");
    Press({"Key@"});
    EXPECT_EQ(player->WaitFor("EmailField").text, "@");

    const int boardTop = player->WaitFor("Board").rect[1];
    const QPointF grip = WindowRectOf(KeyboardScript::Instance->keyboardCanvas->Child("Grip")).center();
    game->engine.input.Press(grip);
    // Window coordinates grow downwards, so subtracting 200 drags the board up. There is no move
    // in between: the release alone has to carry the final position.
    game->engine.input.Release(grip - QPointF(0, 200));
    player->RunFrame();
    EXPECT_NEAR(player->WaitFor("Board").rect[1], boardTop - 200, 1);

    Press({"CloseKeyboard"});
    EXPECT_FALSE(player->Sees("Board"));
    // Leaving the form must take the board away just as its own close key does.
    Press({"EmailField", "Back"});
    EXPECT_FALSE(player->Sees("Board"));
}

/// Clusters of more than one code point, which a player types with one key and expects to go with one.
const QString Family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
// Two regional indicators of two UTF-16 units each, four in all.
const QString Flag = "\U0001F1F8\U0001F1E6";
const QString BehWithFatha = "\u0628\u064E";
// A digit, a variation selector and the enclosing keycap: three units.
const QString Keycap = "1\uFE0F\u20E3";

/// What the player typed into the e-mail field with the on-screen keyboard up, and what should come of it.
struct Typing {
    const char* what;
    QString typed;
    // What is left after one Backspace in the first test below, and what the echo shows in the
    // second.
    QString expected;
};

TEST_F(ShellTest, TheKeyboardsBackspaceTakesAWholeCluster)
{
    OpenTheFormWithTheKeyboard();
    // The clusters are held together in different ways: by joiners, by pairing, by combining
    // marks, by a skin tone and by tag characters. The last case makes sure that an empty field
    // stays empty.
    const std::vector<Typing> leftAfterBackspace{
        {"a family", "Ann " + Family, "Ann "},
        {"a flag", "go " + Flag, "go "},
        {"a letter with its vowel mark", "\u0643\u062A" + BehWithFatha, "\u0643\u062A"},
        {"a keycap", "pin " + Keycap, "pin "},
        {"a thumb with its skin tone", "ok \U0001F44D\U0001F3FD", "ok "},
        {"an astronaut with a skin tone", "\U0001F9D1\U0001F3FD\u200D\U0001F680", ""},
        {"a flag of tags", "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", ""},
        {"an accent typed after its letter", "cafe\u0301", "caf"},
        {"a plain letter", "ab", "a"},
        {"nothing", "", ""},
    };
    for (const auto& [what, typed, left] : leftAfterBackspace) {
        player->Fill("EmailField", typed);
        // If the text did not arrive whole, the result of Backspace would mean nothing.
        ASSERT_EQ(Typed(), typed) << what;
        Press({"Backspace"});
        EXPECT_EQ(Typed(), left) << what;
    }
}

TEST_F(ShellTest, TheKeyboardsEchoStartsWhereAClusterStarts)
{
    OpenTheFormWithTheKeyboard();
    // The echo holds 24 units, which cut each text inside its first cluster unless it says otherwise.
    const std::vector<Typing> echoed{
        {"a family cut between its members", Family + QString(20, 'x'), Family + QString(20, 'x')},
        {"a flag cut between its halves", Flag + QString(22, 'x'), Flag + QString(22, 'x')},
        {"a vowel mark cut from its letter", BehWithFatha + QString(23, 'x'), BehWithFatha + QString(23, 'x')},
        {"a keycap cut from its digit", Keycap + QString(22, 'x'), Keycap + QString(22, 'x')},
        {"a cut between clusters", "ab" + Family + QString(13, 'x'), Family + QString(13, 'x')},
        {"a text shorter than the echo", "Ann " + Family, "Ann " + Family},
    };
    const Label& echo = KeyboardScript::Instance->keyboardCanvas->FindChild("Grip")->FindChild("Echo")->Get<Label>();
    for (const auto& [what, typed, shown] : echoed) {
        player->Fill("EmailField", typed);
        player->RunFrame();
        EXPECT_EQ(echo.text, shown) << what;
    }
}

TEST_F(ShellTest, TabLeadsThroughTheHostForm)
{
    LaunchWithContent();
    Register(*player, "Ann");
    Press({"Host", "RoomNameField"});
    // Only the first field is tapped. "2" goes wherever the first Tab leads, and Return acts on
    // whatever the second one reaches.
    for (const char* text : {"Crew", "2"}) {
        player->Type(text);
        player->Key("Tab");
    }
    player->Key("Return");
    WaitForPlayers(*player, {"Ann"});
}

TEST_F(ShellTest, TheSimplerPanelRegistersOnReturnOnlyWhenItIsReady)
{
    LaunchWithContent();
    // Hidden until the panel's references are filled in below, so that it is first shown complete.
    const Node form = Card(Layer(Scenes::Root(), "Older")).Hidden();
    RegisterPlayer& panel = *form.Add<RegisterPlayer>();
    const Node fields = form.Child("Fields").Column();
    panel.informationFieldsGO = fields;
    panel.name = Field(fields, "Who", "Name");
    panel.email = Field(fields, "Address", "E-mail");
    panel.age = Field(fields, "Age", "Age");
    panel.registerBtnGO = PrimaryButton(form, "Register", "Register").Disabled();
    for (Ref<Object>* shownLater : {&panel.waitAlerts, &panel.QuizManagerGO, &panel.error})
        *shownLater = form.Child("Later").Hidden();
    panel.gdprCheckMarkGO = panel.gdprStatementGO = form.Child("Consent");
    form->Show();

    panel.PlayButton();
    // The first three attempts each lack one thing: an age, an address with an @, the consent. The
    // fourth has them all.
    const std::vector<std::tuple<QString, QString, bool>> attempts{{"ann@example.org", "", true},
                                                                   {"ann", "30", true},
                                                                   {"ann@example.org", "30", false},
                                                                   {"ann@example.org", "30", true}};
    for (const auto& [address, age, consents] : attempts) {
        // Looks at the outcome of the previous Return, so a registration that came too early stops
        // the test here. The outcome of the last attempt is checked after the loop.
        ASSERT_FALSE(panel.QuizManagerGO->IsActive() || player->CanPress("Register"));
        panel.name->text = "Ann";
        panel.email->text = address;
        panel.age->text = age;
        GDRPScreenCtrl::Instance->isGDRPSelected = consents;
        player->Key("Return");
    }
    const QuizPlayer& registered = ClientManager::Instance->player;
    EXPECT_THAT((QStringList{registered.name, registered.email, registered.age}),
                testing::ElementsAre("Ann", "ann@example.org", "30"));
    EXPECT_TRUE(panel.QuizManagerGO->IsActive() && !fields->IsActive());

    // ShowError is a routine that runs over time: the error is up at once and gone within 1.1
    // seconds.
    panel.Run(panel.ShowError());
    EXPECT_TRUE(panel.error->IsActive());
    player->Run(1.1f);
    EXPECT_FALSE(panel.error->IsActive());

    player->Key("Escape");
    EXPECT_TRUE(Device::QuitRequested());
}

} // namespace
} // namespace skyvale
