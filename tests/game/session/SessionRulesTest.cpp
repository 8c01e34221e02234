/*
 * Checks session rules that need no running game: how records are written as JSON, which answers
 * and videos may be shown, and how runs of answers are announced. The tests call each rule
 * directly and compare what comes back. Where chance plays a part, the random generator is seeded
 * first and the counts are held to a band instead of an exact number.
 */
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/ContentPaths.h"
#include "game/session/PlayerAnswersOngoingStatistics.h"
#include "game/session/QuestionRules.h"
#include "game/session/SessionRecords.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace skyvale {
namespace {

using namespace testing;
using enum AnswersStatOngoingStates;

TEST(SessionRecords, TravelAsTheOtherDevicesExpect)
{
    Players record{"Ann_3", 60, 40, "ann@example.org", "0", "Sales"};
    // The index 5 and the typeIndex 9 are absent from the expected JSON: of the question, just its
    // id and category travel, with the outcome.
    record.AddStatAnswerToList({.index = 5, .id = 17, .typeIndex = 9, .categoryID = 3, .categoryName = "Stars"}, true);
    EXPECT_EQ(
        ToJson(record),
        R"({"name":"Ann_3","score":60,"knowledgeScore":40,"email":"ann@example.org","age":"0","division":"Sales",)"
        R"("statisticAnswList":[{"questionID":17,"questionCategory":3,"categoryName":"Stars","isCorrect":true}]})");
    EXPECT_EQ(ToJson(LeaderboardHolder{{{"Ann_3", 60}}}), R"({"leaderboardList":[{"playerName":"Ann_3","score":60}]})");
    EXPECT_THAT((QStringList{ScoreText(60), ScoreText(59.9f), ScoreText(2e6f)}), ElementsAre("60", "59.9", "2000000"));
}

TEST(QuestionRules, OfTooManyAnswersARightOneIsShownOnAnyButton)
{
    Random::Seed(1);
    std::vector<Answer> answers(9, {"Wrong", false});
    answers.push_back({"Right", true});
    std::array<int, 4> timesOnButton{};
    for (int round = 0; round < 400; ++round) {
        const std::vector<Answer> shown = AnswersToShow(answers, 4);
        ASSERT_EQ(shown.size(), 4u);
        ++timesOnButton.at(RightButton({.answers = answers}, shown));
    }
    // 400 rounds over 4 buttons make 100 each on average, with room for almost 30 either way.
    EXPECT_THAT(timesOnButton, Each(AllOf(Gt(70), Lt(130))));
}

TEST(QuestionRules, AVideoComesFromTheWebTheContentFolderOrTheAssets)
{
    const QTemporaryDir data;
    Paths::SetData(data.path());
    const QString stored = ContentPaths::Root() + "/clip.mp4";
    // This path begins with the root's own text, so a comparison of prefixes without the separator
    // would let it in.
    const QString outside = ContentPaths::Root() + "-other/clip.mp4";
    // The link lies inside the folder but its target does not, which shows only once the link is
    // resolved.
    const QString link = ContentPaths::Root() + "/link.mp4";
    Files::WriteText(stored, "video");
    Files::WriteText(outside, "video");
    ASSERT_TRUE(QFile::link(outside, link));

    for (const QString& allowed : QStringList{"https://example.org/a.mp4", stored, "video/background.mp4"})
        EXPECT_FALSE(PlayableVideo(allowed).isEmpty()) << allowed.toStdString();
    for (const QString& refused : QStringList{outside, link, "file://" + stored, "rtsp://example.org/a",
                                              Paths::Assets() + "/../../../../../../../../etc/passwd"})
        EXPECT_EQ(PlayableVideo(refused), "");
}

TEST(AnswerStreaks, EachAnswerAnnouncesTheRun)
{
    PlayerAnswersOngoingStatistics streaks;
    std::vector<std::pair<AnswersStatOngoingStates, int>> heard;
    streaks.onAnswerStateChanged.Subscribe(
        streaks, [&](AnswersStatOngoingStates state, int run) { heard.emplace_back(state, run); });

    for (const bool isCorrect : {false, true, true, true, true, false, false, false})
        streaks.OnAddAnswerState(isCorrect);
    // A change of outcome restarts the run at 1. The third right answer in a row is
    // SCORRED_PERFECT and so is the fourth, while the run goes on counting. A right answer after a
    // single wrong one is plain CORRECT.
    EXPECT_THAT(heard, ElementsAre(Pair(WRONG, 1), Pair(CORRECT, 1), Pair(SCORRED_OK, 2), Pair(SCORRED_PERFECT, 3),
                                   Pair(SCORRED_PERFECT, 4), Pair(WRONG, 1), Pair(WRONG, 2), Pair(SCORRED_BADLY, 3)));

    Random::Seed(1);
    for (int round = 0; round < 1000; ++round)
        for (const bool isCorrect : {true, false, false})
            streaks.OnAddAnswerState(isCorrect);
    // Each of the 1000 right answers follows at least two wrong ones, the first of them the three
    // that end the list above. About half are announced as CORRECT_AFTER_SEVERAL_WRONG, so 460 to
    // 560 pass.
    EXPECT_NEAR(std::ranges::count(heard, std::pair(CORRECT_AFTER_SEVERAL_WRONG, 1)), 510, 50);
}

} // namespace
} // namespace skyvale
