/*
 * Plays the voice chat through Ann's screen, with Ben as a scripted talker in the same channel,
 * and checks what is heard, shown and announced. Most tests call Arrive and then MeetBen, which
 * hosts a room, opens the voice menu and brings Ben in. Microphone and speaker start muted, so Ben
 * can be heard only after the speaker is switched on. Other tests address the service manager
 * directly, and its instance is replaced when the scene restarts.
 */
#include "game/lobby/chat/VoiceChatManager.h"

#include "engine/core/Scenes.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/Device.h"
#include "game/lobby/LobbyManager2.h"
#include "game/lobby/chat/ChatRoomTest.h"
#include "game/lobby/chat/TextChatUI.h"
#include "game/lobby/chat/VoiceMatchNetworkManager.h"
#include "game/ui/SoundManager.h"
#include "support/ScriptedTalker.h"
#include "support/Tones.h"

namespace skyvale {
namespace {

using net::ConnectionState;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Capability = VoiceServiceManager::ChatCapability;

// Ben sings at one known frequency, so that his voice can be picked out of whatever else is
// playing.
constexpr float Pitch = 2500;

// Being Tracked lets the fixture itself own the subscriptions that it and its tests make.
class VoiceChat : public ChatRoomTest, public Tracked {
protected:
    VoiceChat()
    {
        // The settings have to be in place before Arrive launches the game, which is why they are
        // set in the constructor.
        options.settings.routeProbe = "127.0.0.1";
        options.settings.addressEcho = web.Url("/address");
        VoiceChatManager::changeBackgroundMusicState.Subscribe(*this, [this](bool on) { music.push_back(on); });
    }

    /// Ann hosts a room with Ben in its voice channel, and opens the voice menu.
    void MeetBen(const QString& room = "Crew")
    {
        HostRoom(*player, room);
        player->Tap("OpenVoice");
        // Replaces an earlier Ben, so a test can meet him again in its next room.
        ben.emplace(others, "Ben", VoiceKey);
        ben->Join(LobbyManager2::Instance->CreatedRoomNameForVoice());
        player->RunFrame();
        // His own arrival and what came with it are dropped, so BensNews later reports only what
        // the test causes.
        ben->events.clear();
    }

    void Toggle(const QString& name)
    {
        player->Tap(name);
        // The advice about a headset appears only the first time, so closing it is merely tried.
        player->TryTap("CloseHeadsetAdvice");
    }

    // Ben sings again for every frame that is measured. Half the full amplitude is the mark
    // between a voice that is passed on and mere remains of sound.
    bool HearsBen()
    {
        const float level = LevelHeard(Pitch, [this] {
            ben->Sing(Pitch);
            player->RunFrame();
        });
        return level > Tones::Amplitude / 2;
    }

    QStringList BensNews()
    {
        ben->client.Pump();
        return std::exchange(ben->events, {});
    }

    static VoiceServiceManager& Service() { return VoiceServiceManager::Instance(); }
    static bool BothMuted() { return Service().AudioInputDevices()->Muted && Service().AudioOutputDevices()->Muted; }
    static bool MusicYields()
    {
        return SoundManager::Instance->bgSource->IsMuted() && SoundManager::Instance->voicesAudioSource->IsMuted();
    }

    // Keeps the right key, since one test overwrites the setting with a wrong one and needs this
    // to restore it.
    const QString VoiceKey = options.settings.voiceKey;
    std::optional<ScriptedTalker> ben;
    std::vector<bool> music;
};

TEST_F(VoiceChat, StartsMutedAdvisesOnceAndMakesTheMusicYield)
{
    Arrive();
    MeetBen();
    EXPECT_THAT(music, ElementsAre(false, true));
    EXPECT_TRUE(BothMuted() && player->Reads("Mic off") && player->Reads("Speaker off"));
    EXPECT_FALSE(HearsBen());

    player->Tap("Microphone");
    player->Tap("CloseHeadsetAdvice");
    // One open device is enough to silence the music. It stays silent when the microphone is
    // closed but the speaker is still on, and returns when the speaker goes off too.
    EXPECT_TRUE(MusicYields() && player->Reads("Mic on"));
    player->Tap("Speaker");
    EXPECT_FALSE(player->Sees("CloseHeadsetAdvice"));
    player->Tap("Microphone");
    EXPECT_TRUE(MusicYields() && HearsBen());
    player->Tap("Speaker");
    EXPECT_FALSE(MusicYields() || HearsBen());

    // The speaker is opened again before she leaves, so the checks below show that leaving alone
    // ends the voice and brings the music back.
    player->Tap("Speaker");
    LeaveRoom();
    EXPECT_FALSE(MusicYields() || HearsBen() || player->Sees("OpenVoice"));
    // An entry with a minus sign marks somebody's departure from the channel.
    EXPECT_THAT(BensNews(), Contains("-Ann"));
    EXPECT_FALSE(log.Saw(VoiceKey));
}

TEST_F(VoiceChat, ALostConnectionIsShownAndLeavesTheNextRoomMutedWithItsMusic)
{
    Arrive();
    MeetBen();
    Toggle("Speaker");
    dialer.Cut(net::protocol::voice::Path);
    player->WaitFor("VoiceLost");
    // With the connection gone there is no orderly logout, yet the music has to return.
    LeaveRoom();
    EXPECT_FALSE(MusicYields());

    // No logout has opened the devices, so the microphone is still muted when the next login comes.
    MeetBen("Next");
    EXPECT_TRUE(BothMuted());
    EXPECT_FALSE(player->Sees("VoiceLost"));
}

TEST_F(VoiceChat, WorksAgainAfterTheSceneIsRestarted)
{
    Arrive();
    MeetBen();
    const Ref<VoiceServiceManager> first = Service();
    LobbyManager2::Instance->RestartScene();
    // The restart takes Ann out of the channel at once, before another frame has run.
    EXPECT_THAT(BensNews(), ElementsAre("-Ann"));
    // The old manager refuses a new login. Otherwise it could bring Ann back into a scene that is
    // about to go.
    EXPECT_THROW(first->Login("Ann"), std::logic_error);
    // A tap that arrives in the middle of the restart must do no harm.
    VoiceChatManager::Instance->MicBtnClick(true);
    ASSERT_TRUE(player->RunUntil([&] { return first != &Service(); }));
    // One more frame lets the old manager be destroyed. After it, the reference is false and
    // exactly one manager is on the stage.
    player->RunFrame();
    EXPECT_FALSE(first) << "The manager of the scene before stays behind";
    EXPECT_EQ(Scenes::Stage().FindAllBelow<VoiceServiceManager>().size(), 1);

    WaitForIdleScreen(*player);
    Register(*player, "Ann");
    MeetBen("Again");
    Toggle("Speaker");
    EXPECT_TRUE(HearsBen());
    player->Tap("OpenChat");
    player->Fill("ChatField", "still here");
    player->Tap("SendChat");
    player->WaitToRead(":still here, ");
}

TEST_F(VoiceChat, WithoutAClientTheRoomIsEnteredAndTheLoginTriedEveryFiveSeconds)
{
    Arrive();
    Service().UninitializeVoiceClient();
    HostRoom(*player, "Crew");
    // The login is tried on entering and then after 5 and 10 seconds, which makes three messages
    // in 10.5 seconds.
    player->Run(10.5f);
    EXPECT_EQ(log.Count("Cannot join the voice chat"), 3);
    EXPECT_TRUE(player->Sees("OpenChat"));
}

TEST_F(VoiceChat, EarlierLinesOfTheChannelCanBeAskedFor)
{
    Arrive();
    MeetBen();
    const net::ChannelId room = Service().TransmittingSession()->Channel();
    Service().SendTextMessage("before", room);
    player->Run(0.1f);
    player->Tap("OpenVoiceText");
    Service().RunArchiveQueryInChannel(room);
    // A channel that she has not joined yields an entry in the log, while the query for the real
    // room goes on.
    Service().RunArchiveQueryInChannel({.name = "elsewhere"});
    player->Run(0.1f);
    EXPECT_EQ(log.Count("OnSessionArchiveMessageReceivedEvent: before"), 1);
    EXPECT_EQ(log.Count("Failed to get archive query for channel: elsewhere"), 1);
}

TEST_F(VoiceChat, IsAbsentWithAWrongKeyOrInACampaignWithoutItAndTheTextChatGoesOn)
{
    // The first round has a wrong key, the second the right key but a campaign without voice. The
    // text chat must work in both.
    for (const bool wrongKey : {true, false}) {
        options.settings.voiceKey = wrongKey ? "a wrong key" : VoiceKey;
        Arrive(wrongKey ? "Star Voyage" : "Wild Wonders");
        HostRoom(*player, "Crew");
        player->Tap("OpenChat");
        player->Fill("ChatField", "hello");
        player->Tap("SendChat");
        player->WaitToRead(":hello, ");
        EXPECT_FALSE(player->Sees("OpenVoice"));
        EXPECT_EQ(Service().LoginState, net::LoginState::LoggedOut);
    }
    // Only the round with the wrong key gets as far as a login, so the complaint appears once over
    // both rounds.
    EXPECT_EQ(log.Count("signature is wrong"), 1);
}

TEST_F(VoiceChat, ARefusedPermissionIsAskedForAtEverySecondLoginAndStillLetsHerListen)
{
    Arrive();
    int requests = 0;
    Device::System().hasMicrophonePermission = [] { return false; };
    Device::System().requestMicrophonePermission = [&] { ++requests; };
    MeetBen();
    // Listening needs no permission to use the microphone, so the speaker works although the
    // request was refused.
    Toggle("Speaker");
    EXPECT_TRUE(HearsBen());
    // The login in MeetBen has already asked once. The next one goes ahead without asking, so the
    // count stays at 1, and the one after it asks again and makes it 2.
    for (const int expected : {1, 2}) {
        // The empty name is refused both times, but only after the permission has been dealt with,
        // so the requests can be counted without a real login.
        VoiceChatManager::Instance->LoginToVoiceService("");
        EXPECT_EQ(requests, expected);
    }
    EXPECT_EQ(log.Count("Please enter a display name."), 2);
}

TEST_F(VoiceChat, TheTextScreenSendsOnceAndKeepsABoundedList)
{
    Arrive();
    MeetBen();
    player->Tap("OpenVoiceText");
    player->Fill("VoiceTextField", "<u>hi");
    player->Tap("SendVoiceText");
    player->WaitToRead("<u>hi :Ann");
    player->Fill("VoiceTextField", "again");
    player->Key("Return");
    // The button and the Return key each send their line exactly once, and Ben receives the tags
    // as typed.
    EXPECT_THAT(BensNews(), ElementsAre("Ann: <u>hi", "Ann: again"));

    player->Tap("CloseVoiceText");
    // These lines arrive while the screen is closed and must still be collected. The oldest are
    // dropped beyond MaxLines, so the last one has to be "100".
    for (int i = 1; i <= 100; ++i)
        ben->Say(QString::number(i));
    player->Tap("OpenVoiceText");
    const TextChatUI& screen = *Scenes::Find<TextChatUI>();
    EXPECT_EQ(screen.ChatContentObj->ChildCount(), TextChatUI::MaxLines);
    EXPECT_EQ(screen.Messages().back().MessageText, "100");
    EXPECT_TRUE(player->Reads("Ben : 100"));
}

TEST_F(VoiceChat, TheServiceManagerPassesOnSpeechAndLetsGoOfDeadChannels)
{
    Arrive();
    MeetBen();
    QStringList speech;
    Service().OnSpeechDetectedEvent.Subscribe(*this, [&](const QString& who, const net::ChannelId&, bool speaks) {
        // Ann is reported under a longer name, so everyone who is not Ben is written down as Ann.
        speech << (who == "Ben" ? who : "Ann") + (speaks ? " speaks" : " is quiet");
    });
    // Called for its effect: Ben sings, and his speech is detected. The result does not matter
    // here.
    HearsBen();
    const Ref<net::ChannelSession> room = Service().TransmittingSession();
    room->BeginSetAudioConnected(false, false, {});
    EXPECT_THAT(speech, ElementsAre("Ben speaks", "Ann is quiet", "Ben is quiet"));
    // Ending the audio turns both speakers quiet, but the channel stays active because its text is
    // still connected.
    EXPECT_THAT(Service().ActiveChannels(), ElementsAre(room));

    Service().JoinChannel("aside", net::ChannelType::NonPositional, Capability::AudioOnly);
    // A channel without a name is refused with an entry in the log and leaves no trace, so the
    // count below is two: the room and "aside".
    Service().JoinChannel("", net::ChannelType::NonPositional, Capability::TextAndAudio);
    player->RunFrame();
    EXPECT_TRUE(log.Saw("Could not connect to voice channel: A channel needs a name"));
    ASSERT_EQ(Service().ActiveChannels().size(), 2);
    EXPECT_EQ(Service().FindChannel("aside")->AudioState(), ConnectionState::Connected);
    EXPECT_EQ(Service().FindChannel("aside")->TextState(), ConnectionState::Disconnected);
    Service().DisconnectAllChannels();
    EXPECT_THAT(Service().ActiveChannels(), IsEmpty());

    int logouts = 0;
    Service().OnUserLoggedOutEvent.Subscribe(*this, [&] { ++logouts; });
    Service().Logout();
    Service().Logout();
    // Each call raises the event, including the second one in a row, and LoginState still reads
    // LoggedIn afterwards.
    EXPECT_EQ(logouts, 2);
    EXPECT_EQ(Service().LoginState, net::LoginState::LoggedIn);

    Service().Owner().Destroy();
    player->RunFrame();
    stepsMayFail = true;
    // Asking for the service after its object was destroyed creates a new one, which carries this
    // name.
    EXPECT_EQ(Service().Owner().name, "VoiceServiceManager (Singleton)");
}

TEST_F(VoiceChat, AMatchIsAnnouncedAndItsClientKeepsTheRoomChannelForText)
{
    Arrive();
    MeetBen();
    auto& match = *Scenes::Find<VoiceMatchNetworkManager>();
    match.networkAddress = "10.0.0.5";
    match.StartHost();
    match.SendLobbyUpdate(VoiceServiceManager::MatchStatus::Open);
    match.StopHost();
    // StopHost has already taken Ann out of the channel, so this update reaches nobody. Ben hears
    // of the opening and then of her departure.
    match.SendLobbyUpdate(VoiceServiceManager::MatchStatus::Closed);
    EXPECT_THAT(BensNews(), ElementsAre("Ann: <Open>Ann:127.0.0.1", "-Ann"));
    // Empty arguments are rejected with an exception rather than sent to the channel.
    EXPECT_THROW(Service().SendMatchStatusMessage({}, "", ben->channel->Channel()), std::invalid_argument);

    VoiceChatManager::Instance->JoinGameChannel();
    match.StartClient();
    // The name is made of "Positional" and the address of the match, so all clients of one match
    // arrive at the same channel.
    ASSERT_EQ(match.PositionalChannelName(), "Positional10.0.0.5");
    Service().JoinChannel(match.PositionalChannelName(), net::ChannelType::Positional, Capability::AudioOnly);
    player->Run(1);
    // Joining the positional channel does not by itself end the audio of the room's channel.
    EXPECT_EQ(Service().FindChannel("Skyvale_Crew")->AudioState(), ConnectionState::Connected);
    Service().FindChannel("Skyvale_Crew")->Disconnect();
    player->Run(0.1f);

    match.StopClient();
    // Stopping the client drops the positional channel and leaves the room's channel active
    // without audio, which is enough for text.
    ASSERT_EQ(Service().ActiveChannels().size(), 1);
    EXPECT_EQ(Service().FindChannel("Skyvale_Crew")->AudioState(), ConnectionState::Disconnected);
    // With true, the room's channel is given up as well.
    match.LeaveAllChannels(true);
    EXPECT_THAT(Service().ActiveChannels(), IsEmpty());

    // The service answers with spaces and a line break around the address, which must be trimmed
    // off.
    web.On("/address", {.body = " 203.0.113.7\n"});
    QString address;
    // The routine runs over several frames and hands over its result through the callback, so the
    // test has to keep the player running until it arrives.
    match.Run(VoiceMatchNetworkManager::clientPublicIpAddress([&](const QString& answer) { address = answer; }));
    EXPECT_TRUE(player->RunUntil([&] { return address == "203.0.113.7"; }, 5));
}

} // namespace
} // namespace skyvale
