/*
 * Deals shuffled answers to the buttons, judges a pressed text, finds the button to reveal, paces
 * the typing and filters video paths. The functions keep no state of their own, and RightButton
 * matches a dealt list back to its question by text.
 */
#include "game/session/QuestionRules.h"

#include "engine/core/Random.h"
#include "engine/media/Clusters.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "game/content/ContentPaths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace skyvale {

std::vector<Answer> ShuffleAnswers(std::vector<Answer> answers)
{
    for (int count = int(answers.size()); count > 1; --count)
        std::swap(answers[Random::Range(0, count)], answers[count - 1]);
    return answers;
}

std::vector<Answer> AnswersToShow(std::vector<Answer> answers, int buttons)
{
    answers = ShuffleAnswers(std::move(answers));
    if (std::ssize(answers) <= buttons)
        return answers;

    const auto right = std::ranges::find_if(answers, &Answer::isCorrect);
    // With 6 answers, 4 buttons and the first right one at place 5, it trades places with one of
    // places 0 to 3 before the resize drops places 4 and 5.
    if (right != answers.end() && right - answers.begin() >= buttons)
        std::swap(*right, answers[Random::Range(0, buttons)]);
    answers.resize(buttons);
    return answers;
}

float LetterDelay(const std::vector<Answer>& answers)
{
    qsizetype letters = 0;
    for (const Answer& each : answers)
        letters += Clusters::Count(each.answer);
    // Four answers of 40 letters in all give 0.1 seconds a letter.
    return letters > 0 ? float(answers.size()) / float(letters) : 0;
}

bool IsRightAnswer(const Question& question, const QString& text)
{
    const auto stored = std::ranges::find(question.answers, text, &Answer::answer);
    return stored != question.answers.end() && stored->isCorrect;
}

int RightButton(const Question& question, const std::vector<Answer>& shown)
{
    int button = -1;
    for (const Answer& stored : question.answers)
        for (int index = 0; index < std::ssize(shown); ++index)
            if (stored.isCorrect && shown[index].answer == stored.answer)
                button = index;
    return button;
}

QString PlayableVideo(const QString& videoPath)
{
    if (Http::IsWebAddress(videoPath))
        return videoPath;

    const QFileInfo file(QDir(Paths::Assets()), videoPath);
    const QString path = file.canonicalFilePath();
    // Both sides are canonical, so links and ".." are resolved before the prefixes are compared.
    // The slash keeps a sibling such as "assets2" from passing for "assets", and a missing folder,
    // whose root is empty, matches nothing.
    const auto holdsFile = [&path](const QString& folder) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        return !root.isEmpty() && path.startsWith(root + '/');
    };
    return file.isFile() && (holdsFile(ContentPaths::Root()) || holdsFile(Paths::Assets())) ? path : QString();
}

} // namespace skyvale
