/*
 * Checks the rules that turn downloaded campaign data into a quiz, category list, interface texts
 * and folder names, without launching the game. Most tests start from a small valid campaign,
 * change the one detail that a rule depends on and compare the whole result, so order and
 * duplicates count as well. Where data repeats a name or a language, the expected values record
 * which entry wins, and this differs from rule to rule.
 */
#include "game/content/CampaignRules.h"

#include "engine/platform/Json.h"
#include "game/content/ContentPaths.h"
#include "game/content/SmallCampaign.h"
#include "support/Testing.h"

#include <QSet>

namespace skyvale {
namespace {

using testing::ElementsAre;

std::vector<int> IdsOf(const Quiz& quiz)
{
    std::vector<int> ids;
    for (const Question& question : quiz.questionList)
        ids.push_back(question.id);
    return ids;
}

TEST(CampaignRules, OrdersQuestionsByCodeAsTextAndThenAsInTheCampaignInEveryLanguage)
{
    // The small campaign brings question 1 in Stars, code 1; the loop adds questions 2 to 6.
    CampaignData campaign = SmallCampaign(1, "Sky");
    AddCategory(campaign, "Moons", "02");
    AddCategory(campaign, "Comets", "10");
    int id = 1;
    for (const char* category : {"Moons", "Comets", "Stars", "Moons", "Comets"})
        AddQuestion(campaign, ++id, category);

    // Codes are read as numbers and then compared as text: 02 becomes 2, so the order is 1, 10, 2,
    // or Stars, Comets, Moons. Comparing the raw text would put Moons first. Within a category the
    // campaign's order stays, which gives 1, 4, then 3, 6, then 2, 5.
    for (const char* language : {"en", "ru", "de"})
        EXPECT_THAT(IdsOf(BuildQuiz(campaign, language)), ElementsAre(1, 4, 3, 6, 2, 5)) << language;

    QStringList byNumber;
    for (const Category& category : CategoriesOf(campaign))
        byNumber << Concat(category.name, category.catCode);
    EXPECT_THAT(byNumber, ElementsAre("Stars1", "Moons2", "Comets10"));
}

TEST(CampaignRules, WritesAQuestionInTheChosenLanguageWithThePictureOfItsPlaceInTheCampaign)
{
    CampaignData campaign = SmallCampaign(1, "Sky");
    // Code 0 sorts before the 1 of Stars, so the question added second comes first in the quiz.
    // Its index is therefore 0, while its picture is 1.png, after its place in the campaign
    // counted from zero.
    AddCategory(campaign, "Moons", "0");
    QuestionsUpdateData& source = AddQuestion(campaign, 5, "Moons");
    // This is a second ru translation of the question, and the later one wins. For the answer
    // below the first one wins, so it stays Yes ru.
    source.translations.push_back({"ru", "The later one", "http://host/moon.jpg", "http://host/moon.mp4"});
    source.answers[0].isCorrect = true;
    source.answers[1].translations.push_back({"ru", "Not the later one"});

    const Question question = BuildQuiz(campaign, "ru").questionList.front();
    EXPECT_EQ(ToJson(question),
              R"({"question":"The later one","index":0,"id":5,"answers":[{"answer":"No","isCorrect":true},)"
              R"({"answer":"Yes ru","isCorrect":true}],"audio":null,"spritePath":")" +
                  ContentPaths::Root() +
                  R"(/QuestionsImgs/Sky/ru/1.png","videoPath":"http://host/moon.mp4","quest_sprite":null,)"
                  R"("rightAnswer":1,"bonus":0.0,"time":20.0,"typeIndex":0,"categoryID":7,"categoryCode":"0",)"
                  R"("categoryName":"Moons"})");
    // Both answers are correct here. The rightAnswer field holds just one index, the last, so the
    // full set has to come from this method; indices outside the list count as wrong.
    EXPECT_THAT(question.RightAnswersIndxs(), ElementsAre(0, 1));
    EXPECT_FALSE(question.IsAnswerCorrect(-1) || question.IsAnswerCorrect(2));

    // The question has no de translation: its text, picture and video stay empty, while the answer
    // falls back on Yes. Handing in an earlier quiz must not fill those gaps with its ru texts.
    const Question untranslated =
        BuildQuiz(campaign, "de", {}, Quiz{{question, question, question}}).questionList.front();
    EXPECT_EQ(ToJson(untranslated), ToJson(BuildQuiz(campaign, "de").questionList.front()));
    EXPECT_EQ(untranslated.question + untranslated.spritePath + untranslated.videoPath, "");
    EXPECT_EQ(untranslated.answers[1].answer, "Yes");
}

TEST(CampaignRules, TheListTakesTheLastCharacterOfANameAndTheQuizTheFirst)
{
    CampaignData campaign = SmallCampaign(1, "Sky");
    // Two characters are now called Stars, with codes 1 and 7. The category list shows 7 and the
    // quiz uses 1.
    AddCategory(campaign, "Stars", "7");
    EXPECT_EQ(CategoriesOf(campaign).front().catCode, 7);
    EXPECT_EQ(BuildQuiz(campaign, "en").questionList.front().typeIndex, 1);

    // In ru only the second character is called Stars, so a lookup in that language must find 7.
    campaign.characters[0].translations.push_back({"ru", "Moons"});
    campaign.characters[1].translations.push_back({"ru", "Stars"});
    EXPECT_EQ(CategoryCode(campaign, "Stars", "ru"), 7);
}

TEST(CampaignRules, RefusesACampaignThatMakesNoQuiz)
{
    // The second code is 2 to the power of 32 plus 1, which would wrap round to a valid 1 if it
    // were cut to 32 bits. The fourth fault changes only the case of the name, so the question's
    // category finds no character.
    const std::function<void(CampaignData&)> faults[] = {
        [](CampaignData& campaign) { campaign.characters[0].code = "one"; },
        [](CampaignData& campaign) { campaign.characters[0].code = "4294967297"; },
        [](CampaignData& campaign) { campaign.characters[0].translations.clear(); },
        [](CampaignData& campaign) { campaign.characters[0].translations[0].name = "stars"; },
        [](CampaignData& campaign) { campaign.questions[0].category.reset(); },
    };
    for (const auto& spoil : faults) {
        CampaignData campaign = SmallCampaign(1, "Sky");
        spoil(campaign);
        EXPECT_THROW(BuildQuiz(campaign, "en"), ContentError) << &spoil - faults;
    }
}

TEST(CampaignRules, OffersOnlyLanguagesThatEveryQuestionExistsIn)
{
    CampaignData campaign = SmallCampaign(1, "Sky", {"en", "ru", "ar"});
    // Languages compare by exact case: with RU in place of ru, the second question no longer
    // exists in ru, and the first has no RU.
    AddQuestion(campaign, 2, "Stars").translations[1].language = "RU";
    EXPECT_THAT(OfferedLanguages(campaign), ElementsAre("en", "ar"));
}

TEST(CampaignRules, KeepsOnlyCampaignsOfThisGameAndModel)
{
    // Model and game must both match by exact case, which rules out 3 and 4. Other games may stand
    // beside ours, as in 2, but a campaign without a list of games is dropped, and so is a null
    // entry.
    CampaignsUpdateData list = FromJson<CampaignsUpdateData>(R"({"campaigns":[
        {"id":1,"distributionModel":"B2C","compatibleGames":["Ours"]},
        {"id":2,"distributionModel":"B2B","compatibleGames":["Other","Ours"]},
        {"id":3,"distributionModel":"b2b","compatibleGames":["Ours"]},
        {"id":4,"distributionModel":"B2B","compatibleGames":["ours"]},
        {"id":5,"distributionModel":"B2B"},
        null,
        {"id":6,"distributionModel":"B2B","compatibleGames":["Ours"]}]})")
                                   .value();
    KeepCompatible(list, "B2B", "Ours");
    EXPECT_THAT(list.campaigns,
                ElementsAre(testing::Field(&CampaignData::id, 2), testing::Field(&CampaignData::id, 6)));
}

TEST(CampaignRules, UiTextsFollowTheTableAndPopupsTheCampaign)
{
    const CampaignData campaign{.userInterfaceTexts = {{"poupMsg2", {{"en", "Two"}, {"ru", "Два"}}},
                                                       {"title", {{"ru", "First"}, {"ru", "Second"}}},
                                                       {"title", {{"ru", "Third"}}},
                                                       {"a_poupMsg", {{"en", "English only"}}},
                                                       {"poupMsg1", {{"ru", "Один"}}}}};
    // The result has one place for each identifier of the table, in its order, and stays empty
    // where ru is missing. Of several matches the first counts, so title gives First.
    EXPECT_THAT(BuildUiTexts(campaign, "ru", {"a_poupMsg", "title", "unknown"}).textContent,
                ElementsAre("", "First", ""));
    // Popups are the texts with poupMsg anywhere in their identifier. They keep the campaign's
    // order, not that of their numbers, and an untranslated one keeps its place as an empty text.
    EXPECT_THAT(BuildPopups(campaign, "ru").popups, ElementsAre("Два", "", "Один"));
}

TEST(SafeFolderName, KeepsOrdinaryNamesAndGivesEveryOtherAFolderOfItsOwn)
{
    for (const QString name : {"Star Voyage", "رحلة النجوم", "en", "100% v1.2", "Wait..."})
        EXPECT_EQ(SafeFolderName(name), name);

    // Each of these letters takes two bytes in UTF-8, so the name has 256 bytes, one more than
    // common file systems allow.
    const QString tooLong(128, u'ж');
    // The two lone surrogates would become the same replacement character in UTF-8, yet need
    // separate folders. The last entry is itself a folder name made for a/b; kept as it is, it
    // would share that folder.
    const QStringList unsafe{
        "",     ".",     "..",          "../x",   "a/b",         "a\\b",        "/etc",
        "a\nb", tooLong, tooLong + "1", QChar(0), QChar(0xD800), QChar(0xD801), SafeFolderName("a/b")};
    QSet<QString> folders;
    for (const QString& name : unsafe) {
        EXPECT_THAT(SafeFolderName(name).toStdString(), testing::MatchesRegex("%[0-9a-f]{64}"));
        folders << SafeFolderName(name);
    }
    EXPECT_EQ(folders.size(), unsafe.size());
}

} // namespace
} // namespace skyvale
