// Several things in a row on one device, through its real screens: nothing of one may spill into the next.

#include "game/session/SessionTest.h"
#include "support/ContentSteps.h"
#include "support/LobbySteps.h"
#include "support/MinigameSteps.h"

namespace skyvale {
namespace {

using namespace testing;

class Sitting : public SessionTest {
protected:
    // Does without the base's Reset(), so nickname, connection and room have to come about through
    // the screens.
    void SetUp() override
    {
        LaunchWithContent();
        player->eachFrame.emplace_back([this] {
            for (ScriptedMember& member : members)
                member.Pump();
        });
    }

    // Needs the scene's managers to exist, since it writes the quiz file and makes both of them
    // reload it. Two of the six questions are then asked.
    void ShortenTheGame()
    {
        UseQuiz(QuizOf(6));
        Loop().maxNumberOfQuestionsToAsk = 2;
        View().totalQuestionTime = QuestionSeconds;
    }
};

TEST_F(Sitting, CardsAloneThenAnAbandonedRoomThenAQuizThatStartsAtTheDoor)
{
    StartCardsAlone(*player, "Ann", "ann@example.org");
    FindPairs(*player, 1);
    player->Tap("Back");
    Register(*player, "Ann");
    HostRoom(*player, "Mine");
    player->Tap("Back");
    player->Tap("Submit");

    ShortenTheGame();
    ScriptedMember& max = members.emplace_back(network, "Max");
    max.Host(roomName);
    // The screen is given "Room", while the room is called roomName on the network.
    AskToJoin(*player, "Room");
    Await([&] { return max.client.PlayerCount() == 2; });
    max.TellEndpoints("StartQuizLevel");
    max.TellEndpoints("ShowQuestionOnClient", {0});
    AnswerQuestion(*player, quiz, true);
    max.dialer.Cut();

    // The card game needs the scene's one countdown, which the lobby was given back.
    player->Tap("BonusCards");
    AwaitGameOver();
    // Ann answers the first question under Max and leaves the second, which comes after his line
    // is cut, unanswered. One right answer brings the 20 points, so nothing from the card game is
    // added.
    EXPECT_THAT(Outcomes(), ElementsAre(true, false));
    EXPECT_THAT(Report().leaderboard, ElementsAre(Field(&UserScoreData::score, 20)));
}

TEST_F(Sitting, ASecondGameKnowsNothingOfTheFirstAndCountsAPlayerWhoSlipsInAtTheStart)
{
    // The right round comes first, so that a score left over from it would show in the second,
    // where 0 is expected.
    for (const bool rightly : {true, false}) {
        // Report() throws unless exactly one report was posted, so the earlier game's request has
        // to go.
        web.requests.clear();
        members.clear();
        Register(*player, "Ann");
        HostRoom(*player, "Room");
        ShortenTheGame();

        ScriptedMember& ben = members.emplace_back(network, "Ben");
        ASSERT_TRUE(ben.Join(roomName));
        ASSERT_EQ(Rooms().PlayerCount(), 1) << "the master has not heard of Ben yet";
        LobbyManager2::Instance->StartGamePlay();
        AnswerQuestion(*player, quiz, rightly);
        AwaitGameOver();

        EXPECT_EQ(ben.Questions().size(), 2u);
        EXPECT_EQ(Report().numOfUsers, 2);
        EXPECT_EQ(Report().users.at(0).answerList.size(), 2u);
        EXPECT_EQ(Report().leaderboard.at(0).score, rightly ? 20 : 0);
        player->Tap("NewGame");
        WaitForIdleScreen(*player);
    }
}

} // namespace
} // namespace skyvale
