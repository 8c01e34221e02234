#pragma once

#include "game/content/QuizRecords.h"

#include <vector>

// The question view's decisions that need no screen.

namespace skyvale {

std::vector<Answer> ShuffleAnswers(std::vector<Answer> answers);

/// The answers for at most `buttons` buttons, freshly shuffled. When some must be left out, a right one stays.
std::vector<Answer> AnswersToShow(std::vector<Answer> answers, int buttons);

/// The pause after each letter, a family or a flag counting as one, at which typing all the answers takes about a
/// second for each.
float LetterDelay(const std::vector<Answer>& answers);

/// Whether pressing `text` scores. Answers that read the same all count as the first of them.
bool IsRightAnswer(const Question& question, const QString& text);

/// The place among `shown` of the question's last right answer; -1 when it has none.
int RightButton(const Question& question, const std::vector<Answer>& shown);

/// Where a question's video may be played from: its web address, or its file in the content folder or among the
/// built-in assets. Empty for anything else, since the text comes from the content service.
QString PlayableVideo(const QString& videoPath);

} // namespace skyvale
