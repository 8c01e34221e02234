/*
 * Runs several chat clients over a network held in memory and checks what each one hears. Each
 * Chatter writes its callbacks down as short lines, and Hear pumps the client and hands over the
 * lines gathered since the last call. What was sent in between therefore arrives together, in
 * order, which lets a test compare one whole list.
 */
#include "net/ChatClient.h"

#include "support/MemoryNetwork.h"
#include "support/Testing.h"

#include <utility>

namespace skyvale::net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Chatter : ChatListener {
    // Connects and takes the first events into `greeting`, so that a test starts with an empty
    // list. A refused connection shows there as "disconnected".
    Chatter(MemoryNetwork& network, const QString& user, const QString& appId = "quiz") : dialer(network)
    {
        client.Connect(appId, "1", user);
        client.SetOnlineStatus(ChatStatus::Online, "Connected");
        greeting = Hear();
    }

    QStringList Hear()
    {
        client.Pump();
        return std::exchange(heard, {});
    }

    void OnConnected() override { heard << "connected"; }
    void OnDisconnected() override { heard << "disconnected"; }
    // An accepted subscription leaves no line; only a refusal does.
    void OnSubscribed(const QString& channel, bool accepted) override
    {
        if (!accepted)
            heard << "refused " + channel;
    }
    void OnUserSubscribed(const QString& channel, const QString& user) override { heard << user + " in " + channel; }
    void OnUserUnsubscribed(const QString& channel, const QString& user) override { heard << user + " out " + channel; }
    void OnStatusUpdate(const QString& user, int status, bool, const QString&) override
    {
        heard << Concat(user, " is ", status);
    }
    void OnGetMessages(const QString& channel, const QStringList& senders, const QStringList& messages) override
    {
        heard << Concat(channel, ": ", senders.join('+'), " ", messages.join('+'));
    }

    MemoryDialer dialer;
    ChatClient client{dialer, {}, *this};
    QStringList heard;
    QStringList greeting;
};

class Chat : public testing::Test {
protected:
    // Declared before the clients, which refer to it, so it is made first and destroyed last.
    MemoryNetwork network;
    Chatter ann{network, "ann"};
    Chatter ben{network, "ben"};
};

TEST_F(Chat, LinesComeInBatchesByChannelAndOnlyFromSubscribers)
{
    // Same channel name under another application id, so it must hear nothing.
    Chatter otherGame(network, "cy", "chess");
    otherGame.client.Subscribe({"room"});
    ann.client.Subscribe({"room", "hall"});
    // "room" is named twice but must be announced once.
    ben.client.Subscribe({"room", "room"});
    ann.client.Publish("room", "hi");
    ben.client.Publish("room", "привет");
    // Ben is not in the hall, so his line is dropped, while Ann's empty one below is delivered.
    ben.client.Publish("hall", "not subscribed");
    ann.client.Publish("hall", "");
    ben.client.Unsubscribe({"room"});
    ann.client.Publish("room", "bye");

    // The two lines in "room" come as one batch. Ben's leaving closes it, so "bye" starts another,
    // which he does not hear.
    EXPECT_THAT(ann.Hear(),
                ElementsAre("ben in room", "room: ann+ben hi+привет", "hall: ann ", "ben out room", "room: ann bye"));
    EXPECT_THAT(ben.Hear(), ElementsAre("room: ann+ben hi+привет"));
    EXPECT_THAT(otherGame.Hear(), IsEmpty());
}

TEST_F(Chat, CompanyHearsEachChangeOfStatusOnce)
{
    ben.client.Subscribe({"a", "b"});
    ann.client.Subscribe({"a", "b"});
    // Repeats the status he already has, so Ann hears nothing of it.
    ben.client.SetOnlineStatus(ChatStatus::Online, "Connected");
    ben.client.SetOnlineStatus(3, "Away");
    ben.dialer.Cut();
    // They share two channels, yet a status is told once and a departure once for each channel.
    // Ben joined before Ann, so no "in" lines appear.
    EXPECT_THAT(ann.Hear(), ElementsAre("ben is 3", "ben is 0", "ben out a", "ben out b"));
    EXPECT_EQ(ben.Hear().last(), "disconnected");
    EXPECT_FALSE(ben.client.Publish("a", "anyone?") || ben.client.Subscribe({"a"}) || ben.client.SetOnlineStatus(0));
}

TEST_F(Chat, ANameCannotBeTakenWhileItsOwnerIsConnected)
{
    EXPECT_THAT(Chatter(network, "ann").greeting, ElementsAre("disconnected"));
    // A second try shows that the refused one did not free Ann's name when it went away.
    EXPECT_THAT(Chatter(network, "ann").greeting, ElementsAre("disconnected"));
    EXPECT_THAT(Chatter(network, "cy", "").greeting, ElementsAre("disconnected"));
    ann.client.Disconnect();
    EXPECT_THAT(ann.Hear(), ElementsAre("disconnected"));
    EXPECT_THAT(Chatter(network, "ann").greeting, ElementsAre("connected"));
}

TEST_F(Chat, SubscriptionsAndLinesAreBounded)
{
    // Seventeen channels, 0 to 16: sixteen are accepted and the last is refused.
    for (int channel = 0; channel <= 16; ++channel)
        ann.client.Subscribe({QString::number(channel)});
    ann.client.Publish("0", "x" + QString(2000, u'ж'));
    // 2001 characters are cut to 1024, which is 1 + 2 × 1023 = 2047 bytes in UTF-8, ending on a
    // whole letter.
    EXPECT_THAT(ann.Hear(), ElementsAre("refused 16", "0: ann x" + QString(1023, u'ж')));
}

} // namespace
} // namespace skyvale::net
