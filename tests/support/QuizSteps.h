#pragma once

#include "game/content/QuizRecords.h"
#include "support/Player.h"

#include <vector>

namespace skyvale {

struct SeenQuestion {
    /// Such as "3/10".
    QString number;
    QString text;
    /// In button order.
    QStringList answers;
};

/// The question on the screen, if it can be answered at this moment.
std::optional<SeenQuestion> OpenQuestion(Player& player);
SeenQuestion WaitForQuestion(Player& player);

/// The quiz of the device with that data folder: its stored one, or else the built-in one.
Quiz QuizOfDevice(const QString& dataFolder);
/// Waits for a question, presses its right answer or a wrong one, and returns it. Arabic is drawn reshaped, so its
/// questions cannot be looked up.
Question AnswerQuestion(Player& player, const Quiz& quiz, bool rightly);

/// Everyone presses the first answer of every question until all see the final scores.
void PlayToGameOver(const std::vector<Player*>& players);
/// The rows of the leaderboard on the screen, each as "Ann_3 60".
QStringList Standings(Player& player);

} // namespace skyvale
