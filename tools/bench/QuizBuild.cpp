/*
 * Measures how long it takes to turn a campaign in memory into a quiz in another language and save
 * it. MakeCampaign builds the input from numbers alone, so that each run works on the same data,
 * and this happens before the timed loop.
 */
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/content/CampaignRules.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace skyvale {
namespace {

const QStringList Languages{"en", "ar", "ru", "bg", "ro"};
constexpr int CategoryCount = 12;
constexpr int AnswerCount = 4;

QuestionsUpdateData MakeQuestion(int id)
{
    // The id decides category and right answer: question 14 falls into category 2 (14 % 12) and
    // has answer 2 (14 % 4) as the correct one.
    QuestionsUpdateData question{.id = id, .time = 20};
    question.category = {.name = Concat("Category ", id % CategoryCount), .id = id % CategoryCount};
    question.answers.resize(AnswerCount);
    question.answers[id % AnswerCount].isCorrect = true;
    for (const QString& language : Languages) {
        question.translations.push_back({.language = language,
                                         .text = Concat("Какая из этих планет дальше всего от звезды номер ", id, "?"),
                                         .image = Concat("http://127.0.0.1/media/", id, ".png")});
        for (AnswerUpdateData& answer : question.answers)
            answer.translations.push_back({language, Concat("Планета номер ", id)});
    }
    return question;
}

CampaignData MakeCampaign(int questionCount)
{
    CampaignData campaign{.name = "Benchmark"};
    for (const QString& language : Languages)
        campaign.translations.push_back({.language = language});
    for (int number = 0; number < CategoryCount; ++number) {
        const QString name = Concat("Category ", number);
        // The names equal those that MakeQuestion gives its categories, so both must change
        // together.
        campaign.characters.push_back({.name = name, .code = Concat(number + 1), .translations = {{"en", name}}});
    }
    for (int id = 0; id < questionCount; ++id)
        campaign.questions.push_back(MakeQuestion(id));
    return campaign;
}

/// What a change of language costs, from the stored campaign to the file on disk. Of the five languages it takes the
/// last. 2,000 questions may take 50 ms, and ten times as many twelve times as long.
void RebuildQuizFile(benchmark::State& state)
{
    const QTemporaryDir data;
    Paths::SetData(data.path());
    const CampaignData campaign = MakeCampaign(int(state.range(0)));
    // Built untimed, so that even the first round has an earlier quiz to hand over. That one is in
    // the first language; later rounds pass on the result of the round before, already in the
    // last.
    Quiz quiz = BuildQuiz(campaign, Languages.front());
    for ([[maybe_unused]] auto iteration : state) {
        // The result is not used here, and without this the compiler could drop the work.
        benchmark::DoNotOptimize(CategoriesOf(campaign));
        quiz = BuildQuiz(campaign, Languages.back(), {}, std::move(quiz));
        if (!SaveQuiz(quiz))
            state.SkipWithError("The quiz file could not be written");
    }
}
// Real time includes waiting for the disk, which CPU time would leave out.
BENCHMARK(RebuildQuizFile)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace skyvale
