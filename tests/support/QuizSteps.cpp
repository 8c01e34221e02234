/*
 * Plays the quiz from what the screen shows. A question is pieced together from one picture of the
 * screen, then looked up by its text in the device's quiz to learn which answers are right. The
 * final scores are read from the leaderboard's rows in the same way.
 */
#include "support/QuizSteps.h"

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/ContentPaths.h"

#include <algorithm>

namespace skyvale {

std::optional<SeenQuestion> OpenQuestion(Player& player)
{
    SeenQuestion seen;
    bool isOpen = false;
    // The answers are collected in the order of the screen's items, which `AnswerQuestion` relies
    // on to turn an index into a button's letter.
    for (const ScreenItem& item : player.Look().items) {
        if (PathEndsWith(item.path, "QuestionNumber"))
            seen.number = item.text;
        else if (PathEndsWith(item.path, "QuestionText"))
            seen.text = item.text;
        else if (PathEndsWith(item.path, "AnswerText"))
            seen.answers << item.text;
        else if (PathEndsWith(item.path, "Answers/A"))
            isOpen = item.pressable;
    }
    // A question counts as open while button A can be pressed. Texts without that button, or with
    // it locked, give nothing.
    return isOpen ? std::optional(seen) : std::nullopt;
}

SeenQuestion WaitForQuestion(Player& player)
{
    std::optional<SeenQuestion> seen;
    player.WaitUntil("a question", [&] { return (seen = OpenQuestion(player)).has_value(); });
    return seen.value();
}

Quiz QuizOfDevice(const QString& dataFolder)
{
    // Moves the quiz file's path from this process's data folder to the device's: with `/a` as the
    // data folder, `/a/q.json` becomes `/b/q.json` for a device in `/b`.
    const QString file = dataFolder + ContentPaths::QuizFile().mid(Paths::Data().size());
    return FromJson<Quiz>(Files::ReadText(file).value_or(Files::BuiltInText("TextData/Question"))).value();
}

Question AnswerQuestion(Player& player, const Quiz& quiz, bool rightly)
{
    const SeenQuestion seen = WaitForQuestion(player);
    const auto question = std::ranges::find(quiz.questionList, seen.text, &Question::question);
    if (question == quiz.questionList.end())
        throw std::runtime_error("The quiz has no question " + seen.text.toStdString());

    for (const Answer& each : question->answers) {
        // An answer of the quiz that is not on the screen has the index -1 and is passed over.
        // Index 2 presses `Answers/C`.
        if (const qsizetype button = seen.answers.indexOf(each.answer); button >= 0 && each.isCorrect == rightly) {
            player.Do(Concat("tap Answers/", char('A' + button)));
            return *question;
        }
    }
    throw std::runtime_error("No such answer is offered to " + seen.text.toStdString());
}

void PlayToGameOver(const std::vector<Player*>& players)
{
    // Presses as well as checks, so every player must be visited in each round. That is why the
    // wait counts the finished ones: `all_of` would stop at the first unfinished player and leave
    // those after it without a press.
    const auto isDone = [](Player* player) {
        player->TryTap("Answers/A");
        return player->CanPress("NewGame") && !Standings(*player).isEmpty();
    };
    // A whole game takes longer than any one step may.
    Player& first = *players.front();
    // Just the first player waits, so its patience alone is raised, from the usual 120 to 600. The
    // list must not be empty.
    const float patience = std::exchange(first.patience, 5 * first.patience);
    first.WaitUntil("game over", [&] { return std::ranges::count_if(players, isDone) == std::ssize(players); });
    first.patience = patience;
}

QStringList Standings(Player& player)
{
    QStringList rows;
    for (const ScreenItem& item : player.Look().items) {
        if (!item.path.contains("/Rows/"))
            continue;
        // A name opens a row and the score after it completes that row. A score ahead of the first
        // name has no row to join and is skipped.
        if (PathEndsWith(item.path, "Name"))
            rows << item.text;
        else if (PathEndsWith(item.path, "Score") && !rows.isEmpty())
            rows.back() += ' ' + item.text;
    }
    return rows;
}

} // namespace skyvale
