/*
 * Plain records that carry the figures of a finished session. BuildReport fills one
 * GeneralStatReport, which holds a UserStatReport for each player and short ranked lists of
 * UserScoreData. Members walks a record and passes each field's name with a reference to a
 * visitor, which decides what happens to the values. A new field has to be added both to its
 * struct and to Members, or visitors do not see it.
 */
#pragma once

#include "engine/platform/TextMap.h"
#include "game/session/SessionRecords.h"

#include <QString>

#include <vector>

// The session report. The names, kinds and order of its members are the contract with the report endpoint.

namespace skyvale {

// The score is the figure that its list reports: knowledgeScore in topKnowlegeablePlayers, score
// in the other two.
struct UserScoreData {
    QString userName;
    QString email;
    int score = 0;

    bool operator==(const UserScoreData&) const = default;
    void Members(auto& member)
    {
        member("userName", userName);
        member("email", email);
        member("score", score);
    }
};

// BuildUserReport fills this with designated initializers, which C++ accepts only in the order of
// declaration, so fields moved here must move there too.
struct UserStatReport {
    QString userName;
    QString email;
    int age = 0;
    QString division;
    QString playTime;
    // Holds the number of questions asked, the same as numOfAskedQuestions.
    int playedNumOfRounds = 0;
    int placeInLeaderboard = 0;
    int numOfAskedQuestions = 0;
    int numOfCorrectAnswers = 0;
    // A whole number in spite of its type: 7 right of 10 asked gives 70.
    float successRatePercentage = 0;
    // The three maps have the same keys, and a category without answers still has an entry, with 0
    // in each.
    TextMap<int> numOfAskedQuestionsByCategory;
    TextMap<int> numOfCorrectAnswersByCategory;
    TextMap<float> successRatePercentageByCategory;
    std::vector<StatisticsAnswer> answerList;

    void Members(auto& member)
    {
        member("userName", userName);
        member("email", email);
        member("age", age);
        member("division", division);
        member("playTime", playTime);
        member("playedNumOfRounds", playedNumOfRounds);
        member("placeInLeaderboard", placeInLeaderboard);
        member("numOfAskedQuestions", numOfAskedQuestions);
        member("numOfCorrectAnswers", numOfCorrectAnswers);
        member("successRatePercentage", successRatePercentage);
        member("numOfAskedQuestionsByCategory", numOfAskedQuestionsByCategory);
        member("numOfCorrectAnswersByCategory", numOfCorrectAnswersByCategory);
        member("successRatePercentageByCategory", successRatePercentageByCategory);
        member("answerList", answerList);
    }
};

struct GeneralStatReport {
    QString reportLanguage;
    // The day the game ended, while startTime belongs to its start, so a game played over midnight
    // carries the later date.
    QString date;
    /// On the 12-hour clock, with nothing to tell morning from afternoon.
    QString startTime;
    QString campaign;
    int campaignID = 0;
    QString gameName;
    QString language;
    QString teamName;
    // Each question counts once here: 10 questions put to 4 players give 10, and 40 in
    // totalNumOfAskedQuestions.
    int totalNumOfQuestions = 0;
    /// Every question counts once for each player.
    int totalNumOfAskedQuestions = 0;
    int totalNumOfCorrectAnswers = 0;
    float totalSuccessRatePercentage = 0;
    TextMap<int> totalNumOfAskedQuestionsByCategory;
    TextMap<int> totalNumOfCorrectAnswersByCategory;
    TextMap<float> totalSuccessRatePercentageByCategory;
    /// Those with the most right answers, each with the points that answers earned.
    std::vector<UserScoreData> topKnowlegeablePlayers;
    /// Those with the most points, mini-games included.
    std::vector<UserScoreData> topStrategistPlayers;
    // Up to ten places of the ranking whose first three make up topStrategistPlayers.
    std::vector<UserScoreData> leaderboard;
    int totalNumOfRounds = 0;
    /// Minutes and seconds; whole hours are dropped.
    QString totalPlayTime;
    int numOfUsers = 0;
    std::vector<UserStatReport> users;

    void Members(auto& member)
    {
        member("reportLanguage", reportLanguage);
        member("date", date);
        member("startTime", startTime);
        member("campaign", campaign);
        member("campaignID", campaignID);
        member("gameName", gameName);
        member("language", language);
        member("teamName", teamName);
        member("totalNumOfQuestions", totalNumOfQuestions);
        member("totalNumOfAskedQuestions", totalNumOfAskedQuestions);
        member("totalNumOfCorrectAnswers", totalNumOfCorrectAnswers);
        member("totalSuccessRatePercentage", totalSuccessRatePercentage);
        member("totalNumOfAskedQuestionsByCategory", totalNumOfAskedQuestionsByCategory);
        member("totalNumOfCorrectAnswersByCategory", totalNumOfCorrectAnswersByCategory);
        member("totalSuccessRatePercentageByCategory", totalSuccessRatePercentageByCategory);
        member("topKnowlegeablePlayers", topKnowlegeablePlayers);
        member("topStrategistPlayers", topStrategistPlayers);
        member("leaderboard", leaderboard);
        member("totalNumOfRounds", totalNumOfRounds);
        member("totalPlayTime", totalPlayTime);
        member("numOfUsers", numOfUsers);
        member("users", users);
    }
};

} // namespace skyvale
