#include "engine/media/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"
#include "game/lobby/chat/ChatManager.h"
#include "game/session/ClientLeaderboard.h"
#include "game/session/SessionTest.h"
#include "game/session/Timer.h"
#include "game/ui/SoundManager.h"

namespace skyvale {
namespace {

using namespace testing;

using Endpoint = SessionTest;

const QString StartTimer = "StartTimerAtNewJoinedUser";

int LastSecondsSent(const ScriptedMember& listener)
{
    int seconds = -1;
    for (const net::RemoteCall& call : listener.calls)
        if (call.method == StartTimer)
            seconds = std::get<int>(call.arguments.at(0));
    return seconds;
}

TEST_F(Endpoint, SharesTheLobbyCountdownAndAsksTheMasterAtItsEnd)
{
    Host();
    ScriptedMember& ben = Admit("Ben");
    Client().StopTimerOnClient();
    Client().StartTimerOnClient(10);
    player->Run(3.5f);
    EXPECT_EQ(Timer::Instance->timerText->text, "6");
    ben.TellLoops("SendClientRemainingTime");
    player->Run(Moment);
    EXPECT_EQ(LastSecondsSent(ben), 6);

    EXPECT_NEAR(Await([] { return Client().askStartGameGO->IsActive(); }), 6.4, Moment);
    Client().WaitMoreOnContinue(1);
    player->Run(Moment);
    EXPECT_EQ(LastSecondsSent(ben), 90);
    EXPECT_EQ(Timer::Instance->timerText->text, "89");

    Client().WaitMoreOnContinue(0);
    AwaitCall(ben, "StartQuizLevel");
    EXPECT_FALSE(Timer::Instance);
    ben.TellLoops("SendClientRemainingTime");
    player->Run(Moment);
    EXPECT_EQ(LastSecondsSent(ben), 90);
}

TEST_F(Endpoint, AGuestsCountdownTicksAndEndsWithoutAQuestion)
{
    ScriptedMember& max = JoinAsGuest();
    max.TellEndpoints(StartTimer, {9});
    max.TellEndpoints(StartTimer, {3});
    player->Run(6);
    EXPECT_FALSE(Client().askStartGameGO->IsActive());
    // The shorter countdown has ended both.
    EXPECT_THAT(SoundManager::Instance->source->Played().count("sounds/tick.wav"), AnyOf(2, 3));

    max.TellEndpoints("StartQuizLevel");
    max.TellEndpoints(StartTimer, {3});
    player->Run(Moment);
    EXPECT_TRUE(player->Reads("How to play"));
    EXPECT_NEAR(Await([] { return !Client().tutorialImageGO->IsActive(); }), 5, 2 * Moment);
}

TEST_F(Endpoint, ShowsNoMoreEntriesThanRows)
{
    ScriptedMember& max = JoinAsGuest();
    max.TellEndpoints("StartQuizLevel");
    max.TellEndpoints("ShowLeaderboardOnClient", {ToJson(LeaderboardHolder{{5, {"Max", 1}}})});
    max.TellEndpoints("GameOverOnAllClients");
    player->Run(Moment);
    EXPECT_EQ(Standings(*player).size(), 4);
}

/// What the scene's controls may call, though nothing in the game does.
TEST_F(Endpoint, ItsSpareOperationsStillWork)
{
    Loop().LoadFromJsonForNetwork();
    const Quiz builtIn = FromJson<Quiz>(Files::BuiltInText("TextData/Question")).value();
    EXPECT_EQ(Loop().allQuiz.questionList.size(), builtIn.questionList.size());
    EXPECT_NE(Loop().allQuiz.questionList.size(), quiz.questionList.size());

    Host();
    Start();
    ClientLeaderboard::Instance->AddLeaderboardDataList({"Ann", 20});
    ClientLeaderboard::Instance->ShowCurrentLeaderbaord();
    EXPECT_THAT(Standings(*player), ElementsAre("Ann 20"));

    const Ref<Object> stars = Scenes::Root().AddChild("Stars");
    Client().Run(Client().HideStarScreen(stars));
    EXPECT_NEAR(Await([&] { return !stars->IsActive(); }), 2, Moment);
}

TEST_F(Endpoint, EscapeQuitsOnlyFromTheQuizAndNotWhileTyping)
{
    Host();
    player->Key("Escape");
    EXPECT_FALSE(Device::QuitRequested());

    Start();
    player->Tap("OpenChat");
    player->Fill("ChatField", "hello");
    player->Key("Escape");
    EXPECT_FALSE(Device::QuitRequested());

    player->Tap("CloseChat");
    player->Run(Moment);
    player->Key("Escape");
    EXPECT_TRUE(Device::QuitRequested());
}

TEST_F(Endpoint, ALongPauseGivesUpTheSeat)
{
    Host();
    World& world = game->engine.world;
    world.Pause(true);
    player->Run(4);
    world.Pause(false);
    player->Run(2);
    world.Pause(true);
    EXPECT_NEAR(Await([] { return !Rooms().IsConnected(); }), 5, Moment);
}

TEST_F(Endpoint, NewGameLeavesTheRoomAndStartsAfresh)
{
    Loop().maxNumberOfQuestionsToAsk = 1;
    Host();
    ScriptedMember& ben = Admit("Ben");
    Start();
    AnswerQuestion(*player, quiz, true);
    player->Tap("NewGame");

    const Ref<ClientManager> old = ClientManager::Instance;
    Await([&] { return !old && ClientManager::Instance; });
    EXPECT_THAT(ben.events, Contains("PlayerLeft Ann"));
    EXPECT_EQ(Client().player.score, 0);
    EXPECT_TRUE(Timer::Instance);
}

TEST_F(Endpoint, QuitLeavesTheRoomFirst)
{
    Loop().maxNumberOfQuestionsToAsk = 1;
    Host();
    ScriptedMember& ben = Admit("Ben");
    Start();
    player->Tap("Quit");
    ben.Pump();
    EXPECT_THAT(ben.events, Contains("PlayerLeft Ann"));
    EXPECT_TRUE(Device::QuitRequested());
    EXPECT_EQ(Report().numOfUsers, 2);
}

TEST_F(Endpoint, TakesTheRoomsChatChannelOnlyWhenItIsMeant)
{
    ScriptedMember& max = JoinAsGuest();
    for (const QString nickname : {"Ben", "Ann"}) {
        max.TellEndpoints("ReceiveRoomName", {roomName, nickname});
        player->Run(Moment);
        EXPECT_EQ(ChatManager::Instance->ChannelName() == roomName, nickname == "Ann");
    }
}

} // namespace
} // namespace skyvale
