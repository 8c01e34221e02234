/*
 * Plays whole quiz games with several game processes in one room and checks the standings on the
 * devices against the report that reaches the server. The fixture prepares content with Serve,
 * then seats, registers and joins the players with Gather; a test starts the game only after both.
 * One test follows full play in two languages, and the parameterised ones kill the master, break
 * something else or send players to bonus games. The seats, the server and its content folder are
 * shared through the fixture.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/CampaignRecords.h"
#include "game/session/report/ReportRecords.h"
#include "support/ContentSteps.h"
#include "support/DriverProcess.h"
#include "support/LobbySteps.h"
#include "support/MinigameSteps.h"
#include "support/QuizSteps.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <list>
#include <set>

namespace skyvale {
namespace {

using namespace testing;

// Only the first translation is looked at, so media found in another language alone does not
// count.
bool HasMedia(const QuestionsUpdateData& question)
{
    return !question.translations.at(0).image.isEmpty() || !question.translations.at(0).video.isEmpty();
}

/// Real devices in one room of a real server, which offers the first sample campaign cut down to one game's questions.
class QuizGame : public Test {
protected:
    // The constructor lets the list build the process in place from a name and settings.
    struct Seat {
        Seat(QString playerName, const DriverProcess::Settings& settings)
            : name(std::move(playerName)), device(settings)
        {}

        QString name;
        DriverProcess device;
    };

    // Must run before Gather, which reads the server's address. Starting the server comes last,
    // once the content folder is complete.
    void Serve(int questionCount, bool withMedia)
    {
        const QDir sample(QCoreApplication::applicationDirPath() + "/sample");
        CampaignsUpdateData list =
            FromJson<CampaignsUpdateData>(*Files::ReadText(sample.filePath("campaigns.json"))).value();
        list.campaigns.resize(1);
        auto& questions = list.campaigns.front().questions;
        // Moves the wanted kind to the front and keeps the order within each kind, so the cut
        // below takes the first wanted ones. If there are fewer than questionCount, questions of
        // the other kind fill the rest.
        std::ranges::stable_partition(questions, [&](const auto& each) { return HasMedia(each) == withMedia; });
        questions.resize(questionCount);

        std::filesystem::copy(sample.filesystemCanonicalPath(), content.path().toStdString(),
                              std::filesystem::copy_options::recursive);
        // Written after the copy, which brings the full sample list along, so that the shortened
        // list replaces it.
        Files::WriteText(content.filePath("campaigns.json"), ToJson(list));
        server.emplace(ServerProcess::Settings{.content = content.path()});
    }

    /// The first of them hosts. Those named in `russian` play in that language.
    void Gather(const QStringList& names, int speed, const QStringList& russian = {})
    {
        for (const QString& name : names)
            seats.emplace_back(name,
                               DriverProcess::Settings{.server = server->Url(), .speed = speed, .options = options});
        // Registration is finished for all seats before anyone enters the room. The next loop goes
        // in seat order, so the room exists by the time the second player looks for it.
        for (Seat& seat : seats) {
            DownloadContent(seat.device);
            if (russian.contains(seat.name))
                ChooseContent(seat.device, {}, "ru");
            Register(seat.device, seat.name);
        }
        for (Seat& seat : seats)
            &seat == &seats.front() ? HostRoom(seat.device, "Crew") : JoinRoom(seat.device, "Crew");
        WaitForPlayers(Master(), names);
    }

    // The first seat, which hosted the room. It stays this seat even after its process is killed
    // and another player takes over.
    DriverProcess& Master() { return seats.front().device; }

    // The expectation does not end the test when no report comes, and value(0) then gives an empty
    // array instead of reading past the end.
    QByteArray AwaitReport()
    {
        EXPECT_TRUE(WaitUntil([this] { return !server->Reports().isEmpty(); }));
        return server->Reports().value(0);
    }

    QTemporaryDir content;
    std::optional<ServerProcess> server;
    /// Given to every device that `Gather` seats.
    QStringList options;
    // A list keeps its elements in place as it grows, so references to a seat's device stay valid.
    std::list<Seat> seats;
};

/// Answers one player's questions as they come: the first few rightly, the others wrongly.
struct Contestant {
    DriverProcess& device;
    int rightAnswers;
    // Read from the device's stored content when the contestant is created, so the download and
    // the choice of language must be done by then. It relies on device being declared above it.
    Quiz quiz = QuizOfDevice(device.DataFolder());
    std::vector<StatisticsAnswer> pressed;
    bool sawVideo = false;

    /// True once the game is over.
    bool Play()
    {
        if (OpenQuestion(device)) {
            // Counts the answers given before this one: with rightAnswers at 4, questions one to
            // four are answered rightly and the fifth is the first wrong one.
            const bool rightly = std::ssize(pressed) < rightAnswers;
            pressed.push_back(StatisticsAnswer::Of(AnswerQuestion(device, quiz, rightly), rightly));
        }
        // Remembered across calls, because the hint may be gone by the time the game is over.
        sawVideo = sawVideo || device.Sees("WatchHint");
        return device.CanPress("NewGame") && !Standings(device).isEmpty();
    }

    std::vector<int> QuestionIds() const
    {
        std::vector<int> ids;
        std::ranges::transform(pressed, std::back_inserter(ids), &StatisticsAnswer::questionID);
        return ids;
    }
};

TEST_F(QuizGame, FourPlayersInTwoLanguages)
{
    Serve(10, true);
    Gather({"Ann", "Boris", "Cem", "Dasha"}, 6, {"Boris", "Dasha"});
    std::vector<Contestant> contestants;
    // The size before each insertion picks the number: Ann gets 4, Boris 10, Cem 0 and Dasha 7.
    for (Seat& seat : seats)
        contestants.push_back({seat.device, std::array{4, 10, 0, 7}.at(contestants.size())});
    // Ann and Boris must hold different texts, or the game would not be testing two languages.
    ASSERT_NE(contestants[0].quiz.questionList[0].question, contestants[1].quiz.questionList[0].question);

    StartGame(Master());
    // Counting calls Play on all four in each round. A check that stopped at the first unfinished
    // player would leave the others' questions unanswered.
    Master().WaitUntil("game over", [&] { return std::ranges::count_if(contestants, &Contestant::Play) == 4; });

    const std::vector<int> asked = contestants[0].QuestionIds();
    EXPECT_EQ(std::set(asked.begin(), asked.end()).size(), 10u);
    const QStringList standings = Standings(Master());
    EXPECT_THAT(standings.join(", ").toStdString(),
                MatchesRegex("Boris_[0-9]+ 200, Dasha_[0-9]+ 140, Ann_[0-9]+ 80, Cem_[0-9]+ 0"));

    const QByteArray json = AwaitReport();
    const GeneralStatReport report = FromJson<GeneralStatReport>(QString::fromUtf8(json)).value();
    EXPECT_EQ(QJsonDocument::fromJson(json).object().size(), 22);
    // Writing the parsed report out again must give the same text, so a field that the record does
    // not know, or a different format, shows up.
    EXPECT_EQ(ToJson(report), QString::fromUtf8(json));
    EXPECT_EQ(report.campaign, "Star Voyage");
    EXPECT_EQ(report.totalNumOfAskedQuestions, 40);
    // The sum of 4, 10, 0 and 7; the 40 above is four players times ten questions.
    EXPECT_EQ(report.totalNumOfCorrectAnswers, 21);

    // The seat iterator advances with the contestants, which were created in the same order.
    for (auto seat = seats.begin(); Contestant & each : contestants) {
        const QString prefix = seat++->name + '_';
        SCOPED_TRACE(prefix.toStdString());
        EXPECT_TRUE(each.sawVideo);
        EXPECT_EQ(each.QuestionIds(), asked);
        EXPECT_EQ(Standings(each.device), standings);
        const auto isTheirs = [&](const UserStatReport& user) { return user.userName.startsWith(prefix); };
        EXPECT_THAT(report.users, Contains(AllOf(Truly(isTheirs), Field(&UserStatReport::answerList, each.pressed))));
    }
    EXPECT_EQ(server->Reports().size(), 1);
}

// The order matters: PlayUntil compares phases with >=, and PhaseName uses the value as an index.
enum class Phase { StartWait, Question, BetweenQuestions, LastQuestion, ReportSent };

class MasterKilled : public QuizGame, public WithParamInterface<Phase> {
protected:
    // Waits for the steps on the way to the phase. StartWait passes through without waiting, and
    // ReportSent waits for the first question, the last one and then the report.
    void PlayUntil(Phase phase)
    {
        DriverProcess& master = Master();
        if (phase >= Phase::Question)
            master.WaitFor("QuestionText");
        if (phase == Phase::BetweenQuestions)
            master.WaitUntil("the pause", [&] { return master.Sees("WaitingForQuestion") || master.Reads("2/2"); });
        if (phase >= Phase::LastQuestion)
            master.WaitToRead("2/2");
        if (phase == Phase::ReportSent)
            AwaitReport();
    }
};

TEST_P(MasterKilled, LeavesTheOthersAFinishedGameAndOneReport)
{
    Serve(2, false);
    Gather({"Ann", "Ben", "Cem"}, 8);
    StartGame(Master());
    DriverProcess& ben = std::next(seats.begin())->device;
    DriverProcess& cem = seats.back().device;
    // For StartWait this is the only wait between the start and the kill, so it makes sure that
    // the game has reached Ben's device.
    ben.WaitFor("TotalScore");
    PlayUntil(GetParam());
    Master().Kill();

    PlayToGameOver({&ben, &cem});
    EXPECT_EQ(Standings(ben), Standings(cem));
    const GeneralStatReport report = FromJson<GeneralStatReport>(QString::fromUtf8(AwaitReport())).value();
    // A report sent before the kill still counts the master; one sent by a survivor covers the two
    // who are left.
    EXPECT_EQ(report.numOfUsers, GetParam() == Phase::ReportSent ? 3 : 2);
    for (const UserStatReport& user : report.users) {
        ASSERT_EQ(user.answerList.size(), 2u);
        EXPECT_NE(user.answerList[0].questionID, user.answerList[1].questionID);
    }

    // Each of the others becomes master in turn, and neither reports again.
    ben.Tap("NewGame");
    WaitForIdleScreen(ben);
    cem.Tap("NewGame");
    WaitForIdleScreen(cem);
    EXPECT_EQ(server->Reports().size(), 1);
}

std::string PhaseName(const TestParamInfo<Phase>& phase)
{
    // Kept in step with the enum by hand; a value beyond the list throws.
    return std::array{"StartWait", "Question", "BetweenQuestions", "LastQuestion", "ReportSent"}.at(int(phase.param));
}

INSTANTIATE_TEST_SUITE_P(InEachPhase, MasterKilled,
                         Values(Phase::StartWait, Phase::Question, Phase::BetweenQuestions, Phase::LastQuestion,
                                Phase::ReportSent),
                         PhaseName);

enum class Fault { MemberKilled, MemberFrozen, ServerStopped, ReportsDown };

class Trouble : public QuizGame, public WithParamInterface<Fault> {};

/// Something goes wrong while Ann, Ben and Cem are at the first question. Campaigns and reports come from a server of
/// their own, so that it can fail while the room goes on.
TEST_P(Trouble, LeavesTheOthersAFinishedGameOrAClearMessage)
{
    const Fault fault = GetParam();
    Serve(2, false);
    std::optional<ServerProcess> reports(ServerProcess::Settings{.content = content.path()});
    // Set before Gather, which copies the options into each device's settings as it seats them.
    options = {"--content", reports->Url().toString()};
    Gather({"Ann", "Ben", "Cem"}, 8);
    DriverProcess& ann = Master();
    DriverProcess& ben = std::next(seats.begin())->device;
    DriverProcess& cem = seats.back().device;
    StartGame(ann);
    ben.WaitFor("QuestionText");

    switch (fault) {
    case Fault::MemberKilled: ben.Kill(); break;
    case Fault::MemberFrozen: ben.Freeze(); break;
    case Fault::ServerStopped:
        server->Stop();
        for (Player* player : {&ann, &ben, &cem})
            player->WaitFor("RoomConnectionLostPopup/Page/Content/Card/BackToStart");
        // The port is read before emplace destroys the old server, so the new one listens where
        // the devices already look.
        server.emplace(ServerProcess::Settings{.content = content.path(), .port = server->Url().port()});
        ann.Tap("BackToStart");
        WaitForIdleScreen(ann);
        // The room is lost for all three, so there is neither a finished game nor a report to
        // check.
        return;
    case Fault::ReportsDown: reports->Stop(); break;
    }

    std::vector<Player*> survivors{&ann, &cem};
    // Ben plays on only when the reports fail; in the other cases that get here he is killed or
    // frozen.
    if (fault == Fault::ReportsDown)
        survivors.push_back(&ben);
    PlayToGameOver(survivors);
    EXPECT_EQ(Standings(ann), Standings(cem));

    if (fault == Fault::ReportsDown) {
        // The master keeps the report and sends it once it starts again with the server back.
        EXPECT_TRUE(reports->Reports().isEmpty());
        // The server comes back on its old port, taken from the address in the options, before Ann
        // starts again and looks for it.
        reports.emplace(ServerProcess::Settings{.content = content.path(), .port = QUrl(options[1]).port()});
        ann.Relaunch();
    }
    EXPECT_TRUE(WaitUntil([&] { return !reports->Reports().isEmpty(); }));
    const GeneralStatReport report =
        FromJson<GeneralStatReport>(QString::fromUtf8(reports->Reports().value(0))).value();
    EXPECT_EQ(report.numOfUsers, fault == Fault::ReportsDown ? 3 : 2);
    for (const UserStatReport& user : report.users)
        EXPECT_EQ(user.answerList.size(), 2u) << user.userName.toStdString();
    // Checked last, so a second copy that has arrived by now fails the test.
    EXPECT_EQ(reports->Reports().size(), 1);
}

std::string FaultName(const TestParamInfo<Fault>& fault)
{
    return std::array{"MemberKilled", "MemberFrozen", "ServerStopped", "ReportsDown"}.at(int(fault.param));
}

INSTANTIATE_TEST_SUITE_P(DuringAGame, Trouble,
                         Values(Fault::MemberKilled, Fault::MemberFrozen, Fault::ServerStopped, Fault::ReportsDown),
                         FaultName);

enum class Takers { LonePlayer, OneOfTwo, Everyone };

class BonusTaken : public QuizGame, public WithParamInterface<Takers> {};

/// Ann answers the first question and then plays cards; Ben, if he takes a bonus, leaves it unanswered for the ring.
TEST_P(BonusTaken, TheGameEndsWithACorrectReport)
{
    const Takers takers = GetParam();
    Serve(2, false);
    Gather(takers == Takers::LonePlayer ? QStringList{"Ann"} : QStringList{"Ann", "Ben"}, 6);
    DriverProcess& ann = Master();
    // With a lone player this is Ann's own device, so the waits on it below also serve that case.
    DriverProcess& last = seats.back().device;
    const Quiz quiz = QuizOfDevice(ann.DataFolder());

    StartGame(ann);
    // Ben leaves for the ring before Ann answers, so his first question stays open and counts as
    // wrong in the report.
    if (takers == Takers::Everyone)
        last.Tap("BonusRing");
    const Question first = AnswerQuestion(ann, quiz, true);
    ann.Tap("BonusCards");
    FindPairs(ann, 1);
    const int annsScore = NumberIn(ann, "Score");
    // A Ben without a bonus has to wait for Ann. When all took one, the full leaderboard must
    // appear before the button for a new game does.
    if (takers == Takers::OneOfTwo)
        last.WaitFor("WaitingForPlayer");
    else
        ann.WaitUntil("the leaderboard",
                      [&] { return Standings(ann).size() == std::ssize(seats) && !ann.Sees("NewGame"); });
    last.WaitFor("NewGame");

    const GeneralStatReport report = FromJson<GeneralStatReport>(QString::fromUtf8(AwaitReport())).value();
    ASSERT_EQ(report.users.size(), seats.size());
    for (const UserStatReport& user : report.users) {
        ASSERT_EQ(user.answerList.size(), 2u);
        // Ann's name makes the expected answer a right one, and Ben's a wrong one.
        EXPECT_EQ(user.answerList[0], StatisticsAnswer::Of(first, user.userName.startsWith("Ann")));
        EXPECT_NE(user.answerList[1].questionID, first.id);
    }
    // The right answer alone gives 20, so anything above it comes from the cards. The leaderboard
    // carries the whole score, while the knowledge ranking keeps to the 20.
    EXPECT_GT(annsScore, 20);
    EXPECT_THAT(report.leaderboard, Contains(FieldsAre(_, "ann@example.org", annsScore)));
    EXPECT_THAT(report.topKnowlegeablePlayers, Contains(FieldsAre(_, "ann@example.org", 20)));
}

INSTANTIATE_TEST_SUITE_P(, BonusTaken, Values(Takers::LonePlayer, Takers::OneOfTwo, Takers::Everyone));

} // namespace
} // namespace skyvale
