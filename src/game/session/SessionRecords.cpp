/*
 * Builds the answer records that go into a player's statistics, turns scores into text and puts
 * leaderboard entries in order.
 */
#include "game/session/SessionRecords.h"

#include "game/content/QuizRecords.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace skyvale {

StatisticsAnswer StatisticsAnswer::Of(const Question& question, bool isCorrect)
{
    return {question.id, question.categoryID, question.categoryName, isCorrect};
}

void Players::AddStatAnswerToList(const Question& question, bool isCorrect)
{
    statisticAnswList.push_back(StatisticsAnswer::Of(question, isCorrect));
}

QString ScoreText(float score)
{
    // The largest float has 39 digits in fixed form, so 64 characters suffice. No terminator is
    // written, hence the explicit length below.
    std::array<char, 64> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), score, std::chars_format::fixed).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

std::vector<LeaderboardData> Ranked(std::vector<LeaderboardData> entries)
{
    std::ranges::stable_sort(entries, std::greater(), &LeaderboardData::score);
    return entries;
}

} // namespace skyvale
