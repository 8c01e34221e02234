/*
 * Plays the text chat of a room through Ann's screen, while Reader clients speak and listen on one
 * channel each. They use a dialer of their own, so cutting Ann's line leaves them connected. A
 * room's lines travel on a channel with the full room name, such as "Skyvale_Crew", and reach the
 * log while her frames run. The fixture registers Ann in its constructor, so every test begins at
 * the choice between hosting and joining.
 */
#include "game/lobby/chat/ChatManager.h"

#include "engine/media/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/lobby/chat/ChatRoomTest.h"
#include "net/protocol/Chat.h"
#include "support/QuizSteps.h"
#include "support/ScriptedPlayer.h"

namespace skyvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The channel name that the chat manager reports when no master has named another. No line from a
// room may end up there.
const QString SharedChannel = "SkyvaleLumenKin_Star Voyage";

/// Someone else on one channel of the text chat.
struct Reader : net::ChatListener {
    // The client gets this object as its listener before the members declared after it exist.
    // Connecting therefore waits for the body of the constructor, when the list that the callbacks
    // fill is ready.
    Reader(net::Dialer& dialer, const QString& user, const QString& name) : client(dialer, {}, *this), channel(name)
    {
        client.Connect("skyvale", "1", user);
        client.Pump();
        client.Subscribe({channel});
    }

    void Say(const QString& line) { client.Publish(channel, line); }
    // Returns what has arrived since the last call and empties the list, so each check sees new
    // lines only.
    QStringList Read()
    {
        client.Pump();
        return std::exchange(lines, {});
    }

    void OnGetMessages(const QString&, const QStringList&, const QStringList& messages) override { lines << messages; }
    void OnUserSubscribed(const QString&, const QString&) override { ++arrivals; }

    net::ChatClient client;
    QString channel;
    QStringList lines;
    int arrivals = 0;
};

class RoomChat : public ChatRoomTest {
protected:
    RoomChat() { Arrive(); }

    void Send(const QString& line)
    {
        player->Fill("ChatField", line);
        player->Tap("SendChat");
    }

    // Looked up at each call, so it also finds the right manager after a test has launched the
    // game again.
    static ChatManager& Chat() { return *ChatManager::Instance; }
    static QString ChatLog() { return Chat().allMsgTxtArea->text; }
};

TEST_F(RoomChat, ABatchIsOneLineAndOneNotification)
{
    HostRoom(*player, "Crew");
    player->WaitFor("OpenChat");
    Reader ben(others, "ben", "Skyvale_Crew");
    ben.client.SetOnlineStatus(2);
    ben.Say("hi");
    // Both lines arrive before Ann's next frame and so form one batch: a single line in the log
    // and a single sound.
    ben.Say("<u>ok");
    player->Run(0.1f);
    EXPECT_EQ(ChatLog(), "ben Joined\nStatus change for: ben to: 2\nben:hi, ben:<u>ok, \n");
    EXPECT_EQ(Chat().Owner().Get<AudioSource>().Played().size(), 1);
    // The button is enlarged while it draws attention. A second later it must be back at exactly
    // its normal size and colour, with no remainder.
    EXPECT_GT(Chat().openChatBtn->rect.scale.x, 1);

    player->Run(1);
    EXPECT_EQ(Chat().openChatBtn->rect.scale, Vec2::All(1));
    EXPECT_EQ(Chat().openChatBtn->Get<Image>().color, Qt::white);
    player->Tap("OpenChat");
    EXPECT_TRUE(player->Reads("ben:<u>ok"));
}

TEST_F(RoomChat, TheLogFollowsNewLinesUnlessScrolledBack)
{
    HostRoom(*player, "Crew");
    player->Tap("OpenChat");
    Reader ben(others, "ben", "Skyvale_Crew");
    // Twenty lines are more than the panel shows at once. The extra frame at the end lets the last
    // one be laid out before the position is read.
    const auto chatter = [&] {
        for (int i = 0; i < 20; ++i) {
            ben.Say("more");
            player->RunFrame();
        }
        player->RunFrame();
    };
    ScrollView& view = *Chat().msgPanel->FindBelow<ScrollView>();
    chatter();
    // Position 0 is the end with the newest lines and 1 the oldest. A reader who has scrolled back
    // must not be pulled down again.
    EXPECT_EQ(view.VerticalPosition(), 0);
    view.SetVerticalPosition(1);
    player->RunFrame();
    chatter();
    EXPECT_EQ(view.VerticalPosition(), 1);
}

TEST_F(RoomChat, LinesStayInTheirRoomEvenWhenItsMasterNeverNamesTheChannel)
{
    Reader stranger(others, "stranger", SharedChannel), former(others, "former", "Skyvale_First");
    Reader ben(others, "ben", "Skyvale_Second");
    HostRoom(*player, "First");
    player->Tap("OpenChat");
    Send("one");
    LeaveRoom();
    EXPECT_FALSE(player->Sees("ChatField") || player->Sees("OpenChat"));

    // This master is scripted and does not run the game, so nobody tells Ann which channel to use.
    // She has to fall back on the one named after the room.
    ScriptedPlayer silentMaster(network, "Ben_9");
    silentMaster.Host("Skyvale_Second", 4);
    JoinRoom(*player, "Second");
    player->Tap("OpenChat");
    EXPECT_EQ(Chat().ChannelName(), SharedChannel);
    // Ann has left the first room, so this line must not appear in her log.
    former.Say("behind her back");
    Send("two");
    player->WaitToRead(":two, ");

    EXPECT_THAT(ben.Read(), ElementsAre("two"));
    EXPECT_THAT(former.Read(), ElementsAre("one", "behind her back"));
    // Ann entered the first room's channel once, and nothing on the way to the second room brought
    // her back.
    EXPECT_EQ(former.arrivals, 1);
    EXPECT_THAT(stranger.Read(), IsEmpty());
    EXPECT_FALSE(ChatLog().contains("behind"));
}

TEST_F(RoomChat, ComesBackTwoSecondsAfterEachFailureButNotOutsideARoom)
{
    Reader ben(others, "ben", "Skyvale_Crew");
    HostRoom(*player, "Crew");
    ASSERT_TRUE(player->RunUntil([] { return Chat().IsConnected(); }));
    dialer.reachable = false;
    dialer.Cut(net::protocol::chat::Path);
    // The retry at about 2 seconds fails because the network is still away. The next is due 2
    // seconds later, so the chat is still missing at 3.9 seconds and present at 4.2.
    player->Run(2.2f);
    dialer.reachable = true;
    player->Run(1.7f);
    EXPECT_FALSE(player->Sees("OpenChat"));
    player->Run(0.3f);
    EXPECT_TRUE(player->Sees("OpenChat"));

    player->Tap("OpenChat");
    player->Fill("ChatField", "back");
    player->Key("Return");
    EXPECT_THAT(ben.Read(), ElementsAre("back"));

    LeaveRoom();
    // Five seconds would leave room for two retries, but outside a room there must be none.
    player->Run(5);
    EXPECT_FALSE(Chat().IsConnected());
}

TEST_F(RoomChat, AnArabicGameLeavesThePlayersLinesAsTheyWereTyped)
{
    LaunchWithContent("Star Voyage", "ar");
    player->Run(8);
    Register(*player, "Ann");
    HostRoom(*player, "Crew");
    player->Tap("OpenChat");
    // The line mixes both directions. Although the game itself runs in Arabic, the log must hold
    // the characters in the order in which she typed them.
    Send("مرحبا Bob");
    player->Run(1);
    EXPECT_TRUE(player->WaitFor("ChatLog").text.contains("مرحبا Bob"));
}

TEST_F(RoomChat, ThePanelNeverCoversAnAnswer)
{
    HostRoom(*player, "Crew");
    StartGame(*player);
    WaitForQuestion(*player);
    const auto rectOf = [&](const QString& name) {
        const auto rect = player->WaitFor(name).rect;
        return QRectF(rect[0], rect[1], rect[2], rect[3]);
    };
    player->Tap("OpenChat");
    // The panel stays open while the window takes upright and wide shapes. After each change the
    // layout gets 0.6 seconds to settle before the rectangles are compared.
    for (const QString size : {"720 1280", "360 640", "1280 720", "768 1024", "1024 768"}) {
        player->Do("resize " + size);
        player->Run(0.6f);
        for (const QString answer : {"A", "B", "C", "D"})
            EXPECT_FALSE(WindowRectOf(*Chat().msgPanel).intersects(rectOf(answer))) << size.toStdString();
    }
}

} // namespace
} // namespace skyvale
