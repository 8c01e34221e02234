#pragma once

#include <QString>

#include <vector>

// What the devices of a room tell each other, as JSON text, and the player who stays on this device.

namespace skyvale {

struct Question;

/// One player's line of a leaderboard.
struct LeaderboardData {
    QString playerName;
    int score = 0;

    bool operator==(const LeaderboardData&) const = default;
    void Members(auto& member)
    {
        member("playerName", playerName);
        member("score", score);
    }
};

struct LeaderboardHolder {
    /// Highest score first.
    std::vector<LeaderboardData> leaderboardList;

    void Members(auto& member) { member("leaderboardList", leaderboardList); }
};

/// A question that a player was asked, and how it went.
struct StatisticsAnswer {
    /// The content service's id, not the question's place in the quiz.
    int questionID = 0;
    int questionCategory = 0;
    QString categoryName;
    bool isCorrect = false;

    static StatisticsAnswer Of(const Question& question, bool isCorrect);

    bool operator==(const StatisticsAnswer&) const = default;
    void Members(auto& member)
    {
        member("questionID", questionID);
        member("questionCategory", questionCategory);
        member("categoryName", categoryName);
        member("isCorrect", isCorrect);
    }
};

struct Statistics {
    std::vector<StatisticsAnswer> statisticAnswList;
};

/// One player's final record, from which the session report is made.
struct Players {
    /// The nickname in the room.
    QString name;
    int score = 0;
    /// The part of the score that answers earned, without the mini-games.
    int knowledgeScore = 0;
    QString email;
    QString age;
    QString division;
    std::vector<StatisticsAnswer> statisticAnswList;

    void AddStatAnswerToList(const Question& question, bool isCorrect);

    void Members(auto& member)
    {
        member("name", name);
        member("score", score);
        member("knowledgeScore", knowledgeScore);
        member("email", email);
        member("age", age);
        member("division", division);
        member("statisticAnswList", statisticAnswList);
    }
};

/// The player of this device. The quiz and the mini-games add to the same score.
struct QuizPlayer {
    QString name;
    QString email;
    QString age;
    float score = 0;
    std::vector<StatisticsAnswer> statisticsAnswers;
};

struct RankData {
    QString rank;
    QString deviceId;
    QString name;
};

/// The session's fixed names, gathered for whoever builds on it.
struct Constants {
    struct Messages {
        static constexpr auto StartQuiz = "StartQuizLevel";
        static constexpr auto GameOver = "GameOverOnAllClients";
    };
    struct PreferenceKeys {
        static constexpr auto GameName = "GameName";
        static constexpr auto Difficulty = "Difficulty";
    };
    struct SceneNames {
        static constexpr auto Game = "GameScene";
    };
};

/// A score in its shortest form: "60", "59.5".
QString ScoreText(float score);

/// Highest score first; equal scores keep their order.
std::vector<LeaderboardData> Ranked(std::vector<LeaderboardData> entries);

} // namespace skyvale
