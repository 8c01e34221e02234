/*
 * Turns a finished game into the report's records without changing the game. BuildReport first
 * gathers the categories, then counts answers with the same CountAnswers on two levels: over all
 * players for the totals, and over one player at a time for the users' entries. One category list
 * serves both, so their maps have matching keys. The ranked lists are cut from sorted copies,
 * which leaves the players in their order of arrival for the users' list.
 */
#include "game/session/report/SessionReport.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace skyvale {
namespace {

constexpr size_t PodiumPlaces = 3;
constexpr size_t LeaderboardPlaces = 10;

/// A whole percentage. Halves go to the even neighbour.
float SuccessRate(int right, int asked)
{
    // With 1 right of 8 asked, 12.5 becomes 12, and with 3 of 8, 37.5 becomes 38. Nothing asked
    // gives 0 rather than a division by zero.
    return asked > 0 ? std::nearbyint(float(right) / float(asked) * 100) : 0;
}

QString TwelveHourTime(QTime time)
{
    // Midnight becomes 12, as (0 + 11) % 12 + 1 is 12, and 13 becomes 1, as (13 + 11) % 12 + 1 is
    // 1.
    return QTime((time.hour() + 11) % 12 + 1, time.minute()).toString("hh:mm");
}

QString PlayTime(const FinishedGame& game)
{
    // The device's clock may have been put back during the game.
    const qint64 seconds = std::max<qint64>(game.startedAt.msecsTo(game.endedAt) / 1000, 0);
    // A game of 3725 seconds gives "02:05": its 62 minutes leave 2 after the whole hour, and 5
    // seconds remain.
    return QTime(0, int(seconds / 60 % 60), int(seconds % 60)).toString("mm:ss");
}

/// Those of the master's quiz in the order they first appear, then any that only another member's quiz has.
QStringList Categories(const FinishedGame& game)
{
    QStringList categories = game.questionCategories;
    for (const Players& player : game.players)
        for (const StatisticsAnswer& answer : player.statisticAnswList)
            categories << answer.categoryName;
    // The first of equal names stays, which keeps the master's order. Duplicates must go, as
    // CountAnswers would add the right answers of a repeated category to its total twice.
    categories.removeDuplicates();
    categories.removeAll(QString());
    return categories;
}

struct Tally {
    int right = 0;
    TextMap<int> askedByCategory;
    TextMap<int> rightByCategory;
    TextMap<float> rateByCategory;
};

Tally CountAnswers(std::span<const Players> players, const QStringList& categories)
{
    Tally tally;
    for (const QString& category : categories) {
        int asked = 0;
        int right = 0;
        for (const Players& player : players)
            for (const StatisticsAnswer& answer : player.statisticAnswList)
                if (answer.categoryName == category) {
                    ++asked;
                    right += answer.isCorrect;
                }
        // Answers outside the listed categories do not reach this sum.
        tally.right += right;
        tally.askedByCategory[category] = asked;
        tally.rightByCategory[category] = right;
        tally.rateByCategory[category] = SuccessRate(right, asked);
    }
    return tally;
}

/// The first `places` by `merit`, highest first. Equals keep their order.
template <class Merit>
std::vector<Players> Best(std::vector<Players> players, size_t places, Merit merit)
{
    std::ranges::stable_sort(players, std::greater(), merit);
    players.resize(std::min(players.size(), places));
    return players;
}

// The member given as `points` both ranks the players and becomes the score in each row.
std::vector<UserScoreData> TopScores(const std::vector<Players>& players, size_t places, int Players::*points)
{
    std::vector<UserScoreData> scores;
    for (const Players& player : Best(players, places, points))
        scores.push_back({player.name, player.email, player.*points});
    return scores;
}

/// Right answers decide who is among them, and points in which order.
std::vector<UserScoreData> MostKnowledgeable(const std::vector<Players>& players)
{
    const auto rightAnswers = [](const Players& player) {
        return std::ranges::count_if(player.statisticAnswList, &StatisticsAnswer::isCorrect);
    };
    // The inner call picks three by right answers, and the outer one reorders them by points:
    // players with 9, 8 and 7 right and 20, 50 and 30 points are listed as 50, 30, 20.
    return TopScores(Best(players, PodiumPlaces, rightAnswers), PodiumPlaces, &Players::knowledgeScore);
}

int PlaceOf(const Players& player, const std::vector<Players>& standings)
{
    // Players are matched by name, and the first match counts. One who is not in the standings
    // gets place 1.
    const auto entry = std::ranges::find(standings, player.name, &Players::name);
    return entry == standings.end() ? 1 : int(entry - standings.begin()) + 1;
}

UserStatReport BuildUserReport(const Players& player, const FinishedGame& game, const QStringList& categories)
{
    const Tally tally = CountAnswers({&player, 1}, categories);
    return {
        .userName = player.name,
        .email = player.email,
        .age = player.age.toInt(),
        .division = player.division,
        .playTime = PlayTime(game),
        .playedNumOfRounds = game.questionsAsked,
        .placeInLeaderboard = PlaceOf(player, game.standings),
        .numOfAskedQuestions = game.questionsAsked,
        .numOfCorrectAnswers = tally.right,
        .successRatePercentage = SuccessRate(tally.right, game.questionsAsked),
        .numOfAskedQuestionsByCategory = tally.askedByCategory,
        .numOfCorrectAnswersByCategory = tally.rightByCategory,
        .successRatePercentageByCategory = tally.rateByCategory,
        .answerList = player.statisticAnswList,
    };
}

} // namespace

GeneralStatReport BuildReport(const FinishedGame& game)
{
    const QString language = game.language.isEmpty() ? "en" : game.language;
    const QStringList categories = Categories(game);
    const Tally tally = CountAnswers(game.players, categories);
    const int playerCount = int(game.players.size());
    // Every player is taken to have been asked every question, so a question without a recorded
    // answer lowers the total rate. The rates by category are over recorded answers alone.
    const int asked = game.questionsAsked * playerCount;

    std::vector<UserStatReport> users;
    for (const Players& player : game.players)
        users.push_back(BuildUserReport(player, game, categories));

    return {
        .reportLanguage = language,
        .date = game.endedAt.toString("dd/MM/yyyy"),
        .startTime = TwelveHourTime(game.startedAt.time()),
        .campaign = game.campaign,
        .campaignID = game.campaignID,
        .gameName = game.gameName,
        .language = language,
        .teamName = "",
        .totalNumOfQuestions = game.questionsAsked,
        .totalNumOfAskedQuestions = asked,
        .totalNumOfCorrectAnswers = tally.right,
        .totalSuccessRatePercentage = SuccessRate(tally.right, asked),
        .totalNumOfAskedQuestionsByCategory = tally.askedByCategory,
        .totalNumOfCorrectAnswersByCategory = tally.rightByCategory,
        .totalSuccessRatePercentageByCategory = tally.rateByCategory,
        .topKnowlegeablePlayers = MostKnowledgeable(game.players),
        .topStrategistPlayers = TopScores(game.players, PodiumPlaces, &Players::score),
        .leaderboard = TopScores(game.players, LeaderboardPlaces, &Players::score),
        .totalNumOfRounds = game.questionsAsked,
        .totalPlayTime = PlayTime(game),
        .numOfUsers = playerCount,
        .users = std::move(users),
    };
}

} // namespace skyvale
