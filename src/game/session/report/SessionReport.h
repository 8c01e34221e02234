#pragma once

#include "game/session/report/ReportRecords.h"

#include <QDateTime>
#include <QStringList>

namespace skyvale {

/// All that the room's master knows about a game that has ended.
struct FinishedGame {
    /// Empty on a device that has not chosen one.
    QString language;
    /// These two stand for the built-in quiz unless a campaign was played.
    QString campaign = "Lumen-Kin Distance Learning";
    int campaignID = 23;
    QString gameName;

    QDateTime startedAt;
    QDateTime endedAt;
    int questionsAsked = 0;
    /// The category of each question of the quiz, asked or not.
    QStringList questionCategories;

    /// The final records, in the order they arrived.
    std::vector<Players> players;
    /// The leaderboard that the room was shown.
    std::vector<Players> standings;
};

/// An answer to a question without a category is listed with its player, but is in none of the counts and rates.
GeneralStatReport BuildReport(const FinishedGame& game);

} // namespace skyvale
