/*
 * Drives the choice of campaign and language through the running game, then checks what the player
 * sees, what the shared managers hold and what lies on disk. A test typically sets the campaigns
 * on offer, launches, downloads and picks from the dropdowns; a further Launch acts as a restart
 * and shows what was stored. Files and preferences written by hand between the steps confront the
 * game with damaged or outdated data, so they must be in place before the load or launch that
 * reads them.
 */
#include "engine/core/Scenes.h"
#include "engine/ui/Dropdown.h"
#include "game/content/ContentTest.h"
#include "game/content/UITextHolder.h"
#include "game/download/GDRPScreenCtrl.h"
#include "game/session/QuizManager.h"
#include "game/session/ServerManager.h"
#include "scenes/Wording.h"

namespace skyvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CampaignChoice : public ContentTest {
protected:
    // Leaves the menu open, after two seconds for it to settle, because Pick taps the dropdowns in
    // it. Closing it is up to the test, as that can replace the scene.
    void OpenChoices()
    {
        player->Tap("Settings");
        player->Tap("ChangeContent");
        player->Run(2);
    }

    // Needs the choices on screen: the first tap opens the list that the second one picks from.
    void Pick(const QString& dropdown, const QString& option)
    {
        player->Tap(dropdown);
        player->Tap(option);
    }
};

TEST_F(CampaignChoice, AChangeReachesEveryReaderIsAnnouncedAndOutlivesARestart)
{
    // Id 9 is no row of a list of three, so the check of CampaignID below tells an id from a
    // position. The repeated Sky puts a duplicate ahead of Sea.
    Offer({SmallCampaign(1, "Sky"), SmallCampaign(1, "Sky"), SmallCampaign(9, "Sea")});
    LaunchWithContent();
    QStringList heard;
    // Both signals write into one list, which therefore also proves their order, and that picking
    // Sea, which has the current language too, announces no language.
    UpdateAPIManager::onCampaignChanged.Subscribe(Store(), [&](QString name) { heard << name; });
    UpdateAPIManager::onLangChanged.Subscribe(Store(), [&](QString code) { heard << code; });

    OpenChoices();
    Pick("CampaignDropdown", "Sea");
    Pick("LanguageDropdown", "ru");
    EXPECT_THAT(heard, ElementsAre("Sea", "ru"));
    EXPECT_EQ(Store().CampaignID(), 9);
    EXPECT_EQ(QuizManager::Instance->allQuiz.questionList.at(0).question, "Sea 1 ru");
    EXPECT_EQ(ServerManager::Instance->allQuiz.questionList.at(0).question, "Sea 1 ru");
    EXPECT_EQ(player->WaitFor("ContentLoaded").text, "\"Sea - ru\" ");
    player->Run(6.1f);
    EXPECT_FALSE(player->Sees("ContentLoaded"));

    // The reference turns false once its object is gone. Here that shows that closing the menu
    // after a change replaces the scene, for which one frame must run.
    const Ref<Object> scene = Scenes::Root();
    player->Tap("CloseMenu");
    player->RunFrame();
    EXPECT_FALSE(scene);

    Launch();
    WaitForIdleScreen(*player);
    EXPECT_EQ(player->Find("Play/Label")->text, "Go 9 ru");
    EXPECT_EQ(FirstQuestion(), "Sea 1 ru");
    EXPECT_EQ(Store().CampaignID(), 9);
    EXPECT_FALSE(Store().needToShowContentUpdMsg);
}

TEST_F(CampaignChoice, ClosingTheMenuWithoutAChangeKeepsTheScene)
{
    Offer({SmallCampaign(1, "Sky")});
    LaunchWithContent();
    const Ref<Object> scene = Scenes::Root();
    // With no campaign named nothing is picked, so the menu closes on an unchanged choice and the
    // reference to the scene must stay valid.
    ChooseContent(*player, {});
    EXPECT_TRUE(scene);
    EXPECT_FALSE(player->CanPress("Update")) << "the sub-menu slides away";
}

TEST_F(CampaignChoice, AStoredRowPastTheEndSelectsTheFirst)
{
    Offer({SmallCampaign(1, "Sky"), SmallCampaign(2, "Sea")});
    LaunchWithContent("Sea", "ru");
    // Two campaigns and two languages fill rows 0 and 1, so row 2 is the first one past the end.
    // Sea and ru were chosen before, so Sky and en can come only from the fallback.
    Prefs::SetInt(Selection::CampaignIndexKey, 2);
    Prefs::SetInt(Selection::LanguageIndexKey, 2);
    Prefs::Save();
    Launch();
    WaitForIdleScreen(*player);
    EXPECT_EQ(Selection::CampaignName() + Selection::Language(), "Skyen");
    EXPECT_EQ(FirstQuestion(), "Sky 1 en");
}

TEST_F(CampaignChoice, FallingBackOnTheFirstLanguageIsAnnouncedLikeAChoice)
{
    Offer({SmallCampaign(1, "Sky"), SmallCampaign(2, "Sea", {"en"})});
    // Sky is played in ru, which Sea lacks, so the game itself must move to en. The listener joins
    // after the launch and hears ru before that en.
    LaunchWithContent("Sky", "ru");
    QStringList heard;
    UpdateAPIManager::onLangChanged.Subscribe(listener, [&](QString code) { heard << code; });
    ChooseContent(*player, "Sea");
    EXPECT_THAT(heard, ElementsAre("ru", "en"));
    EXPECT_EQ(Prefs::GetString("CurVoicesBundleLang"), "en");
}

TEST_F(CampaignChoice, CampaignsThatCannotBePlayedAreToldApart)
{
    CampaignData mute = SmallCampaign(2, "Mute"), empty = SmallCampaign(3, "Empty"),
                 broken = SmallCampaign(4, "Broken");
    // Each campaign fails at another point: Mute has a question in no language, so its language
    // list is empty; Empty has no questions, which shows an error; Broken has a code that is no
    // number, which is found when the quiz is built.
    mute.questions[0].translations.clear();
    empty.questions.clear();
    broken.characters[0].code = "one";
    Offer({SmallCampaign(1, "Sky"), mute, empty, broken});
    Launch();
    player->Tap("DownloadContent");
    player->WaitFor("CloseDownloadComplete");
    Store().HideDownloadCompleteScreen();
    OpenChoices();

    Pick("CampaignDropdown", "Mute");
    EXPECT_THAT(Store().languageDropDown->Options(), IsEmpty());

    Pick("CampaignDropdown", "Empty");
    EXPECT_EQ(player->WaitFor("CampaignError").text, "Error: No questions are linked to this campaign");
    EXPECT_TRUE(UpdateDataParser::Instance->needToCheckAPIData);

    // A playable campaign must clear the flag that Empty raised. It also leaves Sky's quiz in
    // force, which the failed pick of Broken may not replace.
    Pick("CampaignDropdown", "Sky");
    EXPECT_FALSE(UpdateDataParser::Instance->needToCheckAPIData);
    stepsMayFail = true;
    Pick("CampaignDropdown", "Broken");
    EXPECT_TRUE(log.Saw("is not a whole number"));
    EXPECT_EQ(FirstQuestion(), "Sky 1 en");
}

TEST_F(CampaignChoice, ACampaignThatOffersNoLanguageIsStillBuiltInOne)
{
    CampaignData patchy = SmallCampaign(1, "Patchy");
    // The second question exists in no language, so no language covers the whole campaign and none
    // is offered. The quiz is still built: in en at first, and in ru once the player has been
    // through Sea, which has ru alone.
    AddQuestion(patchy, 2, "Stars").translations.clear();
    Offer({patchy, SmallCampaign(2, "Sea", {"ru"})});
    Launch();
    DownloadContent(*player);
    EXPECT_EQ(FirstQuestion(), "Patchy 1 en") << "its own first";

    ChooseContent(*player, "Sea");
    ChooseContent(*player, "Patchy");
    EXPECT_EQ(FirstQuestion(), "Patchy 1 ru") << "the player's last";
    EXPECT_EQ(player->Find("Play/Label")->text, "Go 1 ru");
}

TEST_F(CampaignChoice, ADamagedStoredListKeepsTheOneInMemoryAndAlertsAtTheNextStart)
{
    Offer({SmallCampaign(1, "Sky")});
    LaunchWithContent();
    // The JSON breaks off inside its list. Reading it again logs the error and leaves the list in
    // memory, so campaign 1 stays selected; after a restart there is no such list to fall back on,
    // and the flag is raised.
    Files::WriteText(ContentPaths::CampaignList(), "{\"campaigns\": [");
    Store().SetCampaignsList();
    EXPECT_TRUE(log.Saw("Error in SetCampaignsList(): "));
    EXPECT_EQ(Store().SelectedCampaign()->id, 1);

    Launch();
    WaitForIdleScreen(*player);
    EXPECT_TRUE(UpdateDataParser::Instance->needToCheckAPIData);
}

TEST_F(CampaignChoice, TheResetReturnsToTheBuiltInContent)
{
    LaunchWithContent("Wild Wonders", "ru");
    EXPECT_EQ(Files::ReadText(ContentPaths::QuizFile()), ToJson(Store().quiz));
    Files::WriteText(Store().imagesFolderPath + "/kept.png", "");
    OpenUpdateMenu();
    player->Tap("ResetContent");
    EXPECT_EQ(player->WaitFor("RestartText").text, UiTextOr("setDefaultDataPopupTxt", "no text"));
    player->Tap("RestartGame");
    WaitForIdleScreen(*player);

    // Of all that lay in the content folder only images may remain. With the stored choice gone as
    // well, the caption returns to the built-in Play and the quiz still has questions.
    EXPECT_THAT(QDir(ContentPaths::Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("images"));
    EXPECT_FALSE(Selection::HasCampaign() || Selection::HasLanguage());
    EXPECT_EQ(player->Find("Play/Label")->text, "Play");
    EXPECT_THAT(LoadQuiz().questionList, testing::Not(IsEmpty()));
}

TEST_F(CampaignChoice, ConsentDocumentsFollowTheLanguageAndFallBackOnTheBuiltInOnes)
{
    Offer({SmallCampaign(1, "Sky", {"ru", "de", "en"})});
    LaunchWithContent();
    // These are references, so each check reads the text as it is after the latest pick. They are
    // valid only while the screen that owns the texts exists, and the menu is therefore not closed
    // in this test.
    const QString& terms = GDRPScreenCtrl::Instance->termsAndConditionsText->text;
    const QString& privacy = GDRPScreenCtrl::Instance->privacyPolicyText->text;
    EXPECT_EQ(terms, Files::ReadText(ContentPaths::TermsAndConditions() + "/ru.txt").value());
    EXPECT_EQ(privacy, Files::ReadText(ContentPaths::PrivacyPolicy() + "/ru.txt").value());

    // A file for the language is not enough to be shown: de has one with words in it and en an
    // empty one, and both must give way to the built-in terms.
    Files::WriteText(ContentPaths::TermsAndConditions() + "/de.txt", "Not one of the five");
    Files::WriteText(ContentPaths::TermsAndConditions() + "/en.txt", "");
    OpenChoices();
    for (const char* language : {"de", "en"}) {
        Pick("LanguageDropdown", language);
        EXPECT_TRUE(terms.startsWith("Skyvale is a quiz")) << language;
    }
    EXPECT_TRUE(privacy.startsWith("Privacy policy"));
}

/// One text serves each identifier, so a second wording of it would be overwritten on screen.
TEST_F(CampaignChoice, EveryIdentifierHasOneWordingAndTheSampleTranslatesIt)
{
    LaunchWithContent("Star Voyage", "ru");
    const UITextHolder& holder = *UITextHolder::Instance;
    for (const Translatable* text : Scenes::Root().FindAllBelow<Translatable>()) {
        const QString& identifier = text->wording.identifier;
        // The holder gives one English text for an identifier. If two texts shared an identifier
        // but differed in English, at least one of them would fail here.
        EXPECT_EQ(holder.BuiltInText(identifier), text->wording.english) << identifier.toStdString();
        EXPECT_NE(holder.GetUITextByIndentifier(identifier), "") << identifier.toStdString();
    }
}

TEST_F(CampaignChoice, TextsBuiltByHandReachTheScreenOnlyWhenTheyAreLoaded)
{
    Offer({SmallCampaign(1, "Sky")});
    LaunchWithContent();
    // Time runs before the caption is read, and successive calls add up: 0.9 and then 0.2 seconds
    // look at the caption on either side of one second after LoadUITextAgain starts.
    const auto caption = [this](float after) {
        player->Run(after);
        return player->Find("Play/Label")->text;
    };
    Store().SaveUITextToJsonFile("Sky", "ru");
    Store().Run(Store().LoadUITextAgain());
    EXPECT_EQ(caption(0.9f), "Go 1 en");
    EXPECT_EQ(caption(0.2f), "Go 1 ru");

    // LoadUIInterfaceText takes effect without that second's delay, and a campaign name that is
    // not on offer still ends in a readable English caption.
    Store().SaveUITextToJsonFile("No such campaign", "en");
    Store().LoadUIInterfaceText();
    EXPECT_EQ(caption(0.2f), "Go 1 en");
}

TEST_F(CampaignChoice, ACampaignsIdIsLookedUpInTheDevicesNote)
{
    Launch();
    // No note has been written yet, and a missing one answers -1 just as an unusable one does.
    EXPECT_EQ(UpdateDataParser::GetCampaignIDByName("Sky"), -1);
    // Names match by exact case, so sky does not answer for Sky. A note that breaks off and an
    // empty one give -1 too.
    const std::pair<QString, int> cases[] = {
        {R"({"Sea":2,"Sky":7})", 7}, {R"({"sky":7})", -1}, {R"({"Sky":)", -1}, {"", -1}};
    for (const auto& [note, id] : cases) {
        Files::WriteText(ContentPaths::Root() + "/CampaingsNamesAndIds.json", note);
        EXPECT_EQ(UpdateDataParser::GetCampaignIDByName("Sky"), id) << note.toStdString();
    }
}

} // namespace
} // namespace skyvale
