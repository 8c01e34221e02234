#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/Services.h"
#include "game/content/ContentPaths.h"
#include "game/lobby/LobbyManager2.h"
#include "game/session/ClientManager.h"
#include "game/session/QuizManager.h"
#include "game/session/ServerManager.h"
#include "game/session/report/ReportRecords.h"
#include "support/QuizSteps.h"
#include "support/ScriptedMember.h"
#include "support/game/GameTest.h"

#include <list>

namespace skyvale {

/// Question i has the id 100 + i and the right answer "Yes".
inline Quiz QuizOf(int count)
{
    Quiz quiz;
    for (int index = 0; index < count; ++index)
        quiz.questionList.push_back({.question = Concat("Question ", index),
                                     .id = 100 + index,
                                     .answers = {{"No", false}, {"Yes", true}},
                                     .rightAnswer = 1,
                                     .typeIndex = 1,
                                     .categoryID = 7,
                                     .categoryName = "Stars"});
    return quiz;
}

/// The real device, "Ann", in a room with scripted members. It gets there without the lobby's forms.
class SessionTest : public GameTest {
protected:
    static constexpr float QuestionSeconds = 5;
    /// Long enough for a call to get round the room and be answered.
    static constexpr float Moment = 0.1f;

    void SetUp() override { Reset(); }

    /// A fresh scene outside any room, with short questions and three of them to a game.
    void Reset()
    {
        members.clear();
        Launch();
        player->eachFrame.emplace_back([this] {
            for (ScriptedMember& member : members)
                member.Pump();
        });
        Await([] { return bool(ServerManager::Instance); });
        player->Run(2.1f);
        for (const char* layer : {"Idle", "Menus", "StartUp", "Alerts"})
            Scenes::Root().Child(layer).Hide();

        UseQuiz(quiz);
        Loop().maxNumberOfQuestionsToAsk = 3;
        View().totalQuestionTime = QuestionSeconds;
        LobbyManager2::Instance->m_PlayerEmail = "ann@example.org";
        Rooms().SetNickname("Ann");
        Rooms().Connect();
        Await([] { return Rooms().InLobby(); });
    }

    void UseQuiz(const Quiz& used)
    {
        quiz = used;
        Files::WriteText(ContentPaths::QuizFile(), ToJson(quiz));
        Loop().LoadFromJson();
        View().LoadFromJson();
    }

    void Host()
    {
        Rooms().CreateRoom(roomName);
        Await([] { return Rooms().InRoom(); });
    }

    ScriptedMember& Admit(const QString& nickname)
    {
        ScriptedMember& member = members.emplace_back(network, nickname);
        EXPECT_TRUE(member.Join(roomName));
        player->Run(Moment);
        return member;
    }

    /// Returns the scripted master, whom Ann succeeds.
    ScriptedMember& JoinAsGuest()
    {
        ScriptedMember& master = members.emplace_back(network, "Max");
        EXPECT_TRUE(master.Host(roomName));
        Rooms().JoinRoom(roomName);
        Await([] { return Rooms().InRoom(); });
        return master;
    }

    void Start() { Client().SendServerToStartQuiz(); }

    /// Returns the game time that it took.
    float Await(const std::function<bool()>& holds, float seconds = 120)
    {
        const double begun = Clock::Time();
        if (!player->RunUntil(holds, seconds))
            throw std::runtime_error("The game never got there; its log ends\n" +
                                     log.lines.mid(log.lines.size() - 8).join('\n').toStdString());
        return float(Clock::Time() - begun);
    }

    float AwaitCall(const ScriptedMember& listener, const QString& method, int count = 1)
    {
        return Await([&] { return listener.Heard(method) >= count; });
    }

    /// Plays on until everything that a game's end sets off has happened.
    void AwaitGameOver()
    {
        Await([] { return Client().finalLeaderboardGO->IsActive(); }, 300);
        player->Run(1);
    }

    /// The one report that was posted.
    GeneralStatReport Report() const
    {
        const QList<QByteArray> reports = PostedReports();
        if (reports.size() != 1)
            throw std::runtime_error(Concat(reports.size(), " reports were posted").toStdString());
        return FromJson<GeneralStatReport>(QString::fromUtf8(reports.front())).value();
    }

    /// The outcomes that Ann has recorded so far.
    static std::vector<bool> Outcomes()
    {
        std::vector<bool> outcomes;
        for (const StatisticsAnswer& answer : View().statistics.statisticAnswList)
            outcomes.push_back(answer.isCorrect);
        return outcomes;
    }

    static net::RoomClient& Rooms() { return Services::Rooms(); }
    static ServerManager& Loop() { return *ServerManager::Instance; }
    static ClientManager& Client() { return *ClientManager::Instance; }
    static QuizManager& View() { return *QuizManager::Instance; }

    const QString roomName = "Skyvale_Room";
    Quiz quiz = QuizOf(6);
    std::list<ScriptedMember> members;
};

} // namespace skyvale
