/*
 * Checks voice and text channels by letting talkers sing pure tones over an in-memory network and
 * measuring how much of a frequency comes out. Ann sings low and Cleo high, so one measurement
 * tells whose voice got through. Events are compared as short texts that News() collects after a
 * pump. The last tests feed the incoming voice and the speech detector directly, without a
 * network.
 */
#include "net/voice/VoiceClient.h"

#include "engine/core/World.h"
#include "net/voice/VoiceCodec.h"
#include "support/MemoryNetwork.h"
#include "support/ScriptedTalker.h"
#include "support/Testing.h"
#include "support/Tones.h"

#include <utility>

namespace skyvale::net {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString Key = "a key";
constexpr float Low = 440;
constexpr float High = 1000;
constexpr float Loud = 0.8f * Tones::Amplitude;
constexpr float Absent = 0.01f;

// Pumps, then hands over the events and empties the list, so each call tells only what is new
// since the one before.
QStringList News(ScriptedTalker& talker)
{
    talker.client.Pump();
    return std::exchange(talker.events, {});
}

class Voice : public testing::Test {
protected:
    Voice()
    {
        Mixer::UseDevices(false);
        ann.Join("room");
        ben.Join("room");
        ben.client.outputDevices.Muted = false;
    }

    // Ann and Cleo sing at every step whatever channel they are in, so a low level means that a
    // voice was kept out, not that nobody sang.
    float BenHears(float hertz)
    {
        return LevelHeard(hertz, [this] {
            ann.Sing(Low);
            cleo.Sing(High);
            for (ScriptedTalker* each : {&ann, &ben, &cleo})
                each->client.Pump();
        });
    }

    World world;
    // The dialers refer to the network and the talkers to their dialers, so the order of these
    // members has to stay: they are destroyed from the last to the first.
    MemoryNetwork network{{.voiceKey = Key.toStdString()}};
    MemoryDialer dialer{network};
    // Ann has a dialer of her own so that cutting it leaves Ben and Cleo connected.
    MemoryDialer annsDialer{network};
    ScriptedTalker ann{annsDialer, "Ann", Key};
    ScriptedTalker ben{dialer, "Ben", Key};
    ScriptedTalker cleo{dialer, "Cleo", Key};
};

TEST_F(Voice, TheVoicesOfAChannelAreMixedAndNoOthers)
{
    cleo.Join("another room");
    EXPECT_GT(BenHears(Low), Loud);
    EXPECT_LT(BenHears(High), Absent);

    cleo.Join("room");
    EXPECT_GT(BenHears(Low), Loud);
    EXPECT_GT(BenHears(High), Loud);

    ben.channel->Disconnect();
    EXPECT_LT(BenHears(Low), Absent);
}

TEST_F(Voice, EitherMuteStopsTheSoundUntilItIsLifted)
{
    for (AudioDevices* devices : {&ann.client.inputDevices, &ben.client.outputDevices}) {
        // In the second round this also shows that lifting Ann's mute brought her voice back; the
        // check after the loop does the same for Ben's.
        EXPECT_GT(BenHears(Low), Loud);
        devices->Muted = true;
        EXPECT_LT(BenHears(Low), Absent);
        devices->Muted = false;
    }
    EXPECT_GT(BenHears(Low), Loud);
}

TEST_F(Voice, NothingLeavesAMutedMicrophoneEvenBeforeTheNextPump)
{
    ann.client.inputDevices.Muted = true;
    // Ann's client is left unpumped, so the mute has to act on the singing itself. The level must
    // be exactly 0, not merely below Absent.
    EXPECT_EQ(LevelHeard(Low,
                         [this] {
                             ann.Sing(Low);
                             ben.client.Pump();
                         }),
              0);
}

TEST_F(Voice, NobodyHearsTheirOwnVoice)
{
    ben.client.outputDevices.Muted = true;
    // Ann becomes the only one of the two who could be heard listening, and the tone measured is
    // her own.
    ann.client.outputDevices.Muted = false;
    EXPECT_LT(BenHears(Low), Absent);
}

TEST_F(Voice, ParticipantsAndTheirSpeechAreAnnounced)
{
    EXPECT_THAT(News(ben), ElementsAre("+Ann", "+Ben"));
    BenHears(Low);
    EXPECT_THAT(News(ben), ElementsAre("Ann speaks"));
    // Cleo comes in after Ann began to speak and must still be told so on arrival.
    EXPECT_TRUE(cleo.Join("room").Participants().front().speechDetected);

    ann.client.inputDevices.Muted = true;
    // Sends the end of the speech before the line is cut, so Ben hears of it ahead of the
    // departure.
    ann.client.Pump();
    annsDialer.Cut();
    EXPECT_THAT(News(ben), ElementsAre("+Cleo", "Ann is quiet", "-Ann"));

    ann.events.clear();
    // The one cut off sees the channel emptied, with her own departure last.
    EXPECT_THAT(News(ann), ElementsAre("Ann is quiet", "-Ben", "-Cleo", "-Ann"));
    EXPECT_EQ(ann.login->State(), LoginState::LoggedOut);
    EXPECT_THAT(ann.login->ChannelSessions(), IsEmpty());
}

TEST_F(Voice, LinesReachThoseWithTextAndAShortArchiveThatEndsWithTheChannel)
{
    // Cleo joins with sound but without text.
    cleo.Join("room", true, false);
    for (int i = 1; i <= 25; ++i)
        ann.Say(Concat("строка ", i));
    EXPECT_EQ(News(ben).filter("Ann: строка").size(), 25);
    EXPECT_THAT(News(cleo).filter("строка"), IsEmpty());

    ben.channel->BeginSessionArchiveQuery({});
    const QStringList archive = News(ben);
    ASSERT_EQ(archive.size(), 20);
    EXPECT_EQ(archive.front(), "archive Ann: строка 6");

    // The archive lasts as long as someone is in the channel, so all three have to leave before
    // Ben's return can find it empty.
    for (ScriptedTalker* each : {&ann, &ben, &cleo})
        each->login->DeleteChannelSession(each->channel->Channel());
    ben.Join("room").BeginSessionArchiveQuery({});
    EXPECT_THAT(News(ben).filter("archive"), IsEmpty());
}

TEST_F(Voice, AnotherAccountEndsTheEarlierLogin)
{
    News(ann);
    ben.client.GetLoginSession({"issuer", "next", "domain", "Ben"});
    EXPECT_FALSE(ben.login);
    EXPECT_THAT(News(ann), ElementsAre("-Ben"));
    EXPECT_LT(BenHears(Low), Absent);
}

TEST_F(Voice, AHandlerMayEndEverythingItIsCalledFrom)
{
    // Ends the client from within its own callback. "two" is already waiting but must not be
    // delivered, while the departures still are.
    ben.channel->messageReceived.Subscribe(ben, [this] { ben.client.Uninitialize(); });
    ann.Say("one");
    ann.Say("two");
    EXPECT_THAT(News(ben), ElementsAre("+Ann", "+Ben", "Ann: one", "-Ann", "-Ben"));
    EXPECT_THROW(ben.client.GetLoginSession({}), std::logic_error);
}

TEST_F(Voice, AWrongKeyFailsTheLoginAndIsNotLogged)
{
    // The spy has to come first, because the login is tried and refused while Dan is being
    // constructed.
    const LogSpy log;
    ScriptedTalker dan(dialer, "Dan", "a secret guess");
    EXPECT_THAT(dan.events, ElementsAre("failed: The token's signature is wrong"));
    EXPECT_EQ(dan.login->State(), LoginState::LoggedOut);
    EXPECT_FALSE(log.Saw("secret"));
}

TEST_F(Voice, BadAndStaleFramesAreDroppedAndTheGoodOnesStillPlay)
{
    std::vector<protocol::Bytes> packets;
    OutgoingVoice().Add(Tones::Samples(Low, 1), [&](protocol::Bytes packet, bool) { packets.push_back(packet); });
    const protocol::Bytes sixtyMilliseconds{0x18, 1, 2, 3};
    const protocol::Bytes truncated{0xFA, 0xFF};

    IncomingVoice voice;
    // The junk is numbered 1000 ahead, which wraps around to 939. If a bad frame counted as
    // received, the good ones that follow would look stale.
    std::uint32_t sequence = UINT32_MAX - 60;
    const auto addJunk = [&] {
        for (const protocol::Bytes& junk : {protocol::Bytes{}, sixtyMilliseconds, truncated})
            voice.Add({sequence + 1000, junk});
    };
    EXPECT_EQ(LevelHeard(Low, addJunk), 0);

    // The sixth good frame gets number 0 after UINT32_MAX, so the order has to hold across the
    // wrap.
    sequence = UINT32_MAX - 5;
    std::size_t next = 0;
    const auto addAmongJunk = [&] {
        voice.Add({++sequence, packets[next++]});
        addJunk();
    };
    EXPECT_GT(LevelHeard(Low, addAmongJunk), Loud);
    // The number no longer grows, so these sound frames are taken for repeats and dropped.
    EXPECT_LT(LevelHeard(Low, [&] { voice.Add({sequence, packets[next++]}); }), Absent);
}

TEST(SpeechDetector, IgnoresAKnockAndBridgesAPause)
{
    const std::vector<int16_t> loud = Tones::Samples(Low, 0.02f);
    const std::vector<int16_t> hiss(FrameSamples, 60);
    SpeechDetector detector;
    // Hears the frame the given number of times and returns the last answer. The detector keeps
    // its state between calls, so the checks below build on one another.
    const auto after = [&](int frames, const std::vector<int16_t>& frame) {
        while (--frames > 0)
            detector.Hear(frame);
        return detector.Hear(frame);
    };
    EXPECT_FALSE(after(2, loud));
    EXPECT_FALSE(after(10, hiss));
    EXPECT_TRUE(after(3, loud));
    // Ten quiet frames are bridged as a pause; with the fifteen that follow it is 25, and the
    // speech is over.
    EXPECT_TRUE(after(10, hiss));
    EXPECT_FALSE(after(15, hiss));
}

} // namespace
} // namespace skyvale::net
