#include "game/content/QuizRecords.h"

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/ContentPaths.h"

#include <QSaveFile>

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

bool SaveQuiz(const Quiz& quiz)
{
    QSaveFile file(ContentPaths::QuizFile());
    if (!Files::StartReplacing(file))
        return false;
    // Question by question: finding the memory for the whole text would take longer than writing it.
    file.write(R"({"questionList":[)");
    for (const Question& question : quiz.questionList) {
        if (&question != quiz.questionList.data())
            file.write(",");
        file.write(ToJson(question).toUtf8());
    }
    file.write("]}");
    const bool isSaved = file.commit();
    if (!isSaved)
        Log::Error("Cannot write ", file.fileName(), ": ", file.errorString());
    return isSaved;
}

} // namespace skyvale
