/*
 * Follows a game's report from the master's post to the server's answer, against a fake web
 * server. Report() builds and sends one, Finish() waits until its request has ended, and
 * StartAgainAndAwaitAnswers() launches the game anew to see the reports left in TempDataLocalSave
 * sent. The requests received and the files that remain tell whether a report arrived, was kept or
 * was deleted. The game scene has to be open before Report(), which uses the server manager's
 * instance.
 */
#include "engine/core/Clock.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/Selection.h"
#include "game/content/UpdateAPIManager.h"
#include "game/session/QuizManager.h"
#include "game/session/ServerManager.h"
#include "game/session/report/PostDataCtrl.h"
#include "support/Waiting.h"
#include "support/game/GameTest.h"

#include <QDir>

namespace skyvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const QString Endpoint = "/api/v1/session_result";

class ReportPosting : public GameTest {
protected:
    ReportPosting()
    {
        // A mark in the folder's path must not pass for one in a file's name.
        options.dataFolder = data.filePath("Reporter");
        web.On("/api/v1/campaigns", {.status = "404 Not Found"});
    }

    // A failed ASSERT returns from this helper alone; the test that called it goes on.
    void OpenGameScene()
    {
        Launch();
        ASSERT_TRUE(player->RunUntil([] { return bool(ServerManager::Instance); }));
        player->RunFrame();
    }

    /// What the master does at the end of a game in which `name` played alone.
    PostDataCtrl& Report(const QString& name)
    {
        ServerManager::Instance->playersList = {{.name = name}};
        // Each report gets an object of its own, so that two posts can be under way at once.
        auto& posting = Scenes::Root().AddChild("PostReportData").Add<PostDataCtrl>();
        posting.CreateUserReports();
        posting.POST(ServerManager::sendLinkReport());
        return posting;
    }

    void Finish(const PostDataCtrl& posting)
    {
        ASSERT_TRUE(Until([&] { return !posting.request.IsRunning(); }));
    }

    void StartAgainAndAwaitAnswers(int count)
    {
        OpenGameScene();
        // Lines and requests from before this point must not count towards the answers awaited
        // below.
        log.lines.clear();
        web.requests.clear();
        // The queue has to stay silent for the first 9.9 seconds after the start.
        player->Run(9.9f);
        EXPECT_THAT(PostedReports(), IsEmpty());
        // An answered post and one refused with status 500 leave different lines in the log, and
        // both count. The extra second afterwards gives a surplus post time to show.
        ASSERT_TRUE(Until([&] { return log.Count("1Status: ") + log.Count("error: 500") >= count; }));
        player->Run(1);
    }

    bool Until(const std::function<bool()>& holds)
    {
        return Eventually([&] { return player->RunUntil(holds, 0.25f); });
    }

    QString PathOf(const QString& name) const { return options.dataFolder + "/" + name; }
    // entryList() sorts by name unless told otherwise and gives an empty list when the folder does
    // not exist.
    QStringList Waiting() const { return QDir(PathOf("TempDataLocalSave")).entryList(QDir::Files); }
};

TEST_F(ReportPosting, TheReportTellsOfTheGameOnThisDevice)
{
    OpenGameScene();
    const PostDataCtrl& builtIn = Report("Ada_1");
    EXPECT_EQ(Concat(builtIn.report->campaign, " ", builtIn.report->campaignID, " ", builtIn.report->language),
              "Lumen-Kin Distance Learning 23 en");
    Finish(builtIn);

    Prefs::SetString(Selection::CampaignKey, "Space");
    Prefs::SetString(Selection::LanguageKey, "ru");
    Prefs::SetString("GameName", "Скайвейл");
    UpdateAPIManager::Instance->currentCampaignID = 7;
    QuizManager::Instance->allQuiz.questionList = {{.categoryName = "Moons"}};
    ServerManager::Instance->m_TotalNumOfAskedQuestions = 4;
    // Ada stands second here, which becomes her placeInLeaderboard. The 125 seconds added to the
    // start below make 02:05.
    ServerManager::Instance->playersLeaderboardList = {{.name = "Ben_2"}, {.name = "Ada_1"}};
    Clock::SetNow(ServerManager::Instance->startGameTime().addSecs(125));
    Finish(Report("Ada_1"));

    // The first report went to the same endpoint, so the search runs backwards to find the latest.
    const auto sent = std::ranges::find(web.requests | std::views::reverse, Endpoint, &FakeWebServer::Request::path);
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->headers["content-type"], "application/json");
    const auto report = FromJson<GeneralStatReport>(sent->body).value();
    EXPECT_EQ(Concat(report.campaign, " ", report.campaignID, " ", report.language, " ", report.gameName, " ",
                     report.totalNumOfRounds, " ", report.totalPlayTime),
              "Space 7 ru Скайвейл 4 02:05");
    EXPECT_TRUE(report.totalNumOfAskedQuestionsByCategory.Contains("Moons"));
    EXPECT_EQ(report.users.at(0).placeInLeaderboard, 2);
    EXPECT_EQ(Files::ReadBytes(PathOf("testReport")), sent->body);
    EXPECT_EQ(Files::ReadText(PathOf("testReport.json")), ToIndentedJson(report));
}

TEST_F(ReportPosting, OnlyAnErrorOrAFailedRequestKeepsTheReport)
{
    // ERROR in capitals keeps a report even next to SUCCESS, while "error" in lower case does not.
    // A 500 status or an answer cut halfway keeps it although the body says SUCCESS.
    const std::pair<FakeWebServer::Answer, bool> cases[] = {
        {{.body = "SUCCESS"}, false},
        {{.body = "no error, thank you"}, false},
        {{.body = "SUCCESS, but for an ERROR"}, true},
        {{.status = "500 Internal Server Error", .body = "SUCCESS"}, true},
        {{.body = "SUCCESS", .fault = FakeWebServer::Fault::CutHalfway}, true},
    };
    OpenGameScene();
    for (const auto& [answer, isKept] : cases) {
        // Without this, a report kept by the case before would be counted again.
        Files::Remove(PathOf("TempDataLocalSave"));
        web.On(Endpoint, answer);
        Finish(Report("Ada_1"));
        EXPECT_EQ(Waiting().size(), isKept ? 1 : 0) << answer.status.data() << " " << answer.body.data();
    }
}

TEST_F(ReportPosting, ReportsCutShortInTheSameSecondAllArriveAfterTheNextStart)
{
    OpenGameScene();
    web.On(Endpoint, {.fault = FakeWebServer::Fault::Stall});
    // With the clock fixed, both files would get the same name, so the second takes the suffix _2.
    Clock::SetNow({QDate(2024, 3, 5), QTime(14, 7, 9)});
    const QByteArray first = ToJson(*Report("Ада_1").report).toUtf8();
    const QByteArray second = ToJson(*Report("Ben_2").report).toUtf8();
    Kill();
    EXPECT_THAT(Waiting(), ElementsAre("Report_5_3_2024_14_7_9", "Report_5_3_2024_14_7_9_2"));

    web.On(Endpoint, {.body = "SUCCESS"});
    StartAgainAndAwaitAnswers(2);
    EXPECT_THAT(PostedReports(), UnorderedElementsAre(first, second));
    EXPECT_THAT(Waiting(), IsEmpty());
}

TEST_F(ReportPosting, TheQueueDeletesOnlyWhatIsConfirmedAndPostsOnlyReports)
{
    // The server echoes each text. Report_1 is confirmed and deleted; Report_2 comes back in lower
    // case, which does not confirm it; Report_3 gets status 500; the empty Report_4 and notes are
    // not posted. Hence three answers are awaited and four files stay.
    const std::pair<QString, QString> files[] = {
        {"Report_1", "SUCCESS"}, {"Report_2", "success"}, {"Report_3", "down"}, {"Report_4", ""}, {"notes", "SUCCESS"}};
    for (const auto& [name, text] : files)
        Files::WriteText(PathOf("TempDataLocalSave/" + name), text);
    web.OnEach(Endpoint, [](const FakeWebServer::Request& request) {
        return FakeWebServer::Answer{.status = request.body == "down" ? "500 Internal Server Error" : "200 OK",
                                     .body = request.body};
    });

    StartAgainAndAwaitAnswers(3);
    EXPECT_THAT(PostedReports(), UnorderedElementsAre("SUCCESS", "success", "down"));
    EXPECT_THAT(Waiting(), UnorderedElementsAre("Report_2", "Report_3", "Report_4", "notes"));
}

} // namespace
} // namespace skyvale
