#include "game/content/QuizRecords.h"

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/ContentPaths.h"

namespace skyvale {

bool Question::IsAnswerCorrect(int ind) const
{
    if (ind >= 0 && ind < std::ssize(answers))
        return answers[ind].isCorrect;
    Log::Error("IsAnswerCorrect error: there is no answer ", ind, " among ", answers.size());
    return false;
}

std::vector<int> Question::RightAnswersIndxs() const
{
    std::vector<int> positions;
    for (int position = 0; position < std::ssize(answers); ++position)
        if (answers[position].isCorrect)
            positions.push_back(position);
    return positions;
}

Quiz LoadQuiz(const QString& builtIn)
{
    const std::optional<QString> stored = Files::ReadText(ContentPaths::QuizFile());
    const QString json = stored ? *stored : Files::BuiltInText(builtIn);
    return json.isEmpty() ? Quiz{} : FromJson<Quiz>(json).value_or(Quiz{});
}

} // namespace skyvale
