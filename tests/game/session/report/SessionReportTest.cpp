/*
 * Feeds BuildReport() hand-made finished games and checks the result, first as the whole JSON text
 * and then rule by rule: rates, categories, rankings and times. Player() turns a string of letters
 * into answers, while Listed() and Entries() flatten rankings and maps so that their order is
 * compared along with their values.
 */
#include "game/session/report/SessionReport.h"

#include "engine/platform/Json.h"
#include "support/Testing.h"

namespace skyvale {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// One answer for each letter, which names its category. Capitals are right, and "+" is a right one without a category.
Players Player(const QString& name, const QString& answers, int score = 0, int knowledgeScore = 0)
{
    // The scores are independent of the answers, so a test can set them against the number of
    // right answers.
    Players player{.name = name, .score = score, .knowledgeScore = knowledgeScore, .email = name + "@example.org"};
    for (const QChar letter : answers)
        player.statisticAnswList.push_back(
            {.categoryName = letter == '+' ? QString() : QString(letter.toUpper()), .isCorrect = !letter.isLower()});
    return player;
}

QDateTime March5(int hour, int minute, int second = 0)
{
    return {QDate(2024, 3, 5), QTime(hour, minute, second)};
}

QString Listed(const std::vector<UserScoreData>& entries)
{
    QStringList texts;
    for (const UserScoreData& entry : entries)
        texts << Concat(entry.userName, ":", entry.score);
    return texts.join(' ');
}

template <class Value>
std::vector<std::pair<QString, Value>> Entries(const TextMap<Value>& map)
{
    return {map.begin(), map.end()};
}

TEST(SessionReport, IsWrittenAsTheEndpointExpects)
{
    // Ages are text in the record and numbers in the report: "36" becomes 36 and an empty one 0.
    // Both players answer Moons before Stars, but the maps follow the order of questionCategories.
    const Players ada{
        "Ada_1", 55, 20, "ada@example.org", "36", "Ops", {{17, 3, "Moons", true}, {4, 9, "Stars", false}}};
    const Players ben{"Ben_2", 60, 40, "ben@example.org", "", "R&D", {{17, 3, "Moons", true}, {4, 9, "Stars", true}}};
    const GeneralStatReport report = BuildReport({.language = "ru",
                                                  .campaign = "Star Voyage",
                                                  .campaignID = 7,
                                                  .gameName = "Skyvale",
                                                  .startedAt = March5(14, 30),
                                                  .endedAt = March5(15, 35, 7),
                                                  .questionsAsked = 2,
                                                  .questionCategories = {"Stars", "Moons"},
                                                  .players = {ada, ben},
                                                  .standings = {ben, ada}});

    const QString byScore = R"([{"userName":"Ben_2","email":"ben@example.org","score":60},)"
                            R"({"userName":"Ada_1","email":"ada@example.org","score":55}])";
    // Two questions to two players make 4 asked, 3 of them right, hence 75.0. The start, 14:30, is
    // written on a twelve-hour clock as 02:30, and 1:05:07 of play as 05:07, minutes and seconds
    // alone. The places, 2 for Ada and 1 for Ben, follow standings.
    EXPECT_EQ(
        ToJson(report),
        R"({"reportLanguage":"ru","date":"05/03/2024","startTime":"02:30","campaign":"Star Voyage","campaignID":7,)"
        R"("gameName":"Skyvale","language":"ru","teamName":"","totalNumOfQuestions":2,"totalNumOfAskedQuestions":4,)"
        R"("totalNumOfCorrectAnswers":3,"totalSuccessRatePercentage":75.0,)"
        R"("totalNumOfAskedQuestionsByCategory":{"Stars":2,"Moons":2},)"
        R"("totalNumOfCorrectAnswersByCategory":{"Stars":1,"Moons":2},)"
        R"("totalSuccessRatePercentageByCategory":{"Stars":50.0,"Moons":100.0},)"
        R"("topKnowlegeablePlayers":[{"userName":"Ben_2","email":"ben@example.org","score":40},)"
        R"({"userName":"Ada_1","email":"ada@example.org","score":20}],"topStrategistPlayers":)" +
            byScore + R"(,"leaderboard":)" + byScore +
            R"(,"totalNumOfRounds":2,"totalPlayTime":"05:07","numOfUsers":2,"users":[)"
            R"({"userName":"Ada_1","email":"ada@example.org","age":36,"division":"Ops","playTime":"05:07",)"
            R"("playedNumOfRounds":2,"placeInLeaderboard":2,"numOfAskedQuestions":2,"numOfCorrectAnswers":1,)"
            R"("successRatePercentage":50.0,"numOfAskedQuestionsByCategory":{"Stars":1,"Moons":1},)"
            R"("numOfCorrectAnswersByCategory":{"Stars":0,"Moons":1},)"
            R"("successRatePercentageByCategory":{"Stars":0.0,"Moons":100.0},"answerList":[)"
            R"({"questionID":17,"questionCategory":3,"categoryName":"Moons","isCorrect":true},)"
            R"({"questionID":4,"questionCategory":9,"categoryName":"Stars","isCorrect":false}]},)"
            R"({"userName":"Ben_2","email":"ben@example.org","age":0,"division":"R&D","playTime":"05:07",)"
            R"("playedNumOfRounds":2,"placeInLeaderboard":1,"numOfAskedQuestions":2,"numOfCorrectAnswers":2,)"
            R"("successRatePercentage":100.0,"numOfAskedQuestionsByCategory":{"Stars":1,"Moons":1},)"
            R"("numOfCorrectAnswersByCategory":{"Stars":1,"Moons":1},)"
            R"("successRatePercentageByCategory":{"Stars":100.0,"Moons":100.0},"answerList":[)"
            R"({"questionID":17,"questionCategory":3,"categoryName":"Moons","isCorrect":true},)"
            R"({"questionID":4,"questionCategory":9,"categoryName":"Stars","isCorrect":true}]}]})");
}

TEST(SessionReport, RatesRoundHalvesToTheEvenNeighbour)
{
    // 1 of 8 is 12.5 and goes down to 12, 3 of 8 is 37.5 and goes up to 38, and 2 of 3 becomes 67.
    // No answers give 0 instead of a division by zero.
    const std::pair<QString, float> cases[] = {{"Aaaaaaaa", 12}, {"AAAaaaaa", 38}, {"AAa", 67}, {"", 0}};
    for (const auto& [answers, rate] : cases) {
        const auto report = BuildReport({.questionsAsked = int(answers.size()), .players = {Player("Ada", answers)}});
        EXPECT_EQ(report.totalSuccessRatePercentage, rate) << answers.toStdString();
        EXPECT_EQ(report.users[0].successRatePercentage, rate) << answers.toStdString();
    }
}

TEST(SessionReport, EveryMapListsTheQuizCategoriesInOrderAndThenThoseOfOtherQuizzes)
{
    // The empty name and the second C are dropped. B is asked three times, twice of Ada and once
    // of Ben; X, which the quiz does not have, comes last.
    const auto report = BuildReport({.questionsAsked = 3,
                                     .questionCategories = {"C", "", "B", "C"},
                                     .players = {Player("Ada", "Bb+"), Player("Ben", "Xb+")}});

    EXPECT_THAT(Entries(report.totalNumOfAskedQuestionsByCategory),
                ElementsAre(Pair("C", 0), Pair("B", 3), Pair("X", 1)));
    // X is listed for Ada with 0 although Ben alone was asked it.
    EXPECT_THAT(Entries(report.users[0].successRatePercentageByCategory),
                ElementsAre(Pair("C", 0), Pair("B", 50), Pair("X", 0)));
    // Four answers are right, but the two without a category are left out of the count. They do
    // stay in answerList, which holds all three of Ada's.
    EXPECT_EQ(report.totalNumOfCorrectAnswers, 2);
    EXPECT_EQ(report.users[0].numOfCorrectAnswers, 1);
    EXPECT_EQ(report.users[0].answerList.size(), 3u);
}

TEST(SessionReport, RankingsAreCutOffAndKeepTiesInOrderOfArrival)
{
    FinishedGame game{.players = {Player("Ada", "Aaa", 40, 90), Player("Ben", "AAa", 70, 40),
                                  Player("Cy", "++a", 40, 60), Player("Di", "AAA", 10, 40),
                                  Player("Eve", "AAa", 40, 80)}};
    for (int number = 1; number <= 6; ++number)
        game.players.push_back(Player(Concat("P", number), ""));
    const auto report = BuildReport(game);

    // The three with the most right answers are taken first: Di with 3, then Ben and Cy with 2, a
    // "+" included. Eve also has 2 but arrived later. Those three are then sorted by
    // knowledgeScore, and Di stays before Ben at 40. Ada's 90 and Eve's 80 therefore do not
    // appear.
    EXPECT_EQ(Listed(report.topKnowlegeablePlayers), "Cy:60 Di:40 Ben:40");
    EXPECT_EQ(Listed(report.topStrategistPlayers), "Ben:70 Ada:40 Cy:40");
    // Eleven players are cut to ten, so P6 drops out, while users keeps everyone.
    EXPECT_EQ(Listed(report.leaderboard), "Ben:70 Ada:40 Cy:40 Eve:40 Di:10 P1:0 P2:0 P3:0 P4:0 P5:0");
    EXPECT_EQ(report.users.size(), 11u);
    // standings is empty in this game. The place does not come from the report's own leaderboard,
    // where Di is fifth.
    EXPECT_EQ(report.users[3].placeInLeaderboard, 1) << "a player who is not on the room's leaderboard";
}

TEST(SessionReport, TimesHoldAtMidnightAndNoonAndWhenTheClockIsPutBack)
{
    const auto timesOf = [](const QDateTime& start, const QDateTime& end) {
        const auto report = BuildReport({.startedAt = start, .endedAt = end});
        return QStringList{report.date, report.startTime, report.totalPlayTime}.join(' ');
    };
    EXPECT_EQ(timesOf(March5(0, 5), March5(0, 6, 1)), "05/03/2024 12:05 01:01");
    // An end before the start counts as no time played.
    EXPECT_EQ(timesOf(March5(12, 0), March5(11, 30)), "05/03/2024 12:00 00:00");
    // The date is that of the end, not of the start, and 23:58 to 00:03 makes five minutes.
    EXPECT_EQ(timesOf(March5(23, 58), March5(0, 3).addDays(1)), "06/03/2024 11:58 05:00");
}

} // namespace
} // namespace skyvale
