#include "support/ContentSteps.h"
#include "support/DriverProcess.h"
#include "support/LobbySteps.h"
#include "support/ServerProcess.h"
#include "support/SoundDevices.h"
#include "support/Testing.h"
#include "support/Tones.h"
#include "support/Waiting.h"

#include <algorithm>
#include <iostream>

namespace skyvale {
namespace {

const QString VoiceKey = "a key for talking";
constexpr float Pitch = 2500;
constexpr float BeepPitch = 6000;
constexpr std::size_t Millisecond = 48;
constexpr std::size_t Second = 1000 * Millisecond;
constexpr float Audible = Tones::Amplitude / 2;
constexpr float Silent = Tones::Amplitude / 50;

/// A game process with real sound devices, registered and ready to host or join.
class Talker : public DriverProcess {
public:
    Talker(const ServerProcess& server, const SoundServer& sound, const QString& name, int speed = 4)
        : DriverProcess({.server = server.Url(),
                         .speed = speed,
                         .options = {"--sound"},
                         .environment = {"SKYVALE_VOICE_KEY=" + VoiceKey, "PULSE_SERVER=" + sound.Address()}})
    {
        DownloadContent(*this);
        Register(*this, name);
    }

    void OpenDevice(const QString& toggle)
    {
        Tap("OpenVoice");
        Tap(toggle);
        Tap("CloseHeadsetAdvice");
    }

    void Write(const QString& line)
    {
        Fill("ChatField", line);
        Tap("SendChat");
    }
};

/// What the speaker plays from now on, for that many samples.
std::vector<int16_t> Record(SoundServer& sound, std::size_t length)
{
    sound.Listen();
    EXPECT_TRUE(Eventually([&] { return sound.Heard().size() >= length; }));
    return sound.Heard();
}

float ToneAt(SoundServer& sound)
{
    return Tones::Level(Record(sound, Second), Pitch);
}

TEST(Talk, VoiceAndTextReachTheRoomAndNoOther)
{
    const ServerProcess server({.voiceKey = VoiceKey});
    SoundServer atAnns, atBens, atCleos;
    Talker ann(server, atAnns, "Ann"), ben(server, atBens, "Ben"), cleo(server, atCleos, "Cleo");
    HostRoom(ann, "فريق");
    JoinRoom(ben, "فريق");
    HostRoom(cleo, "نجوم");
    ann.OpenDevice("Microphone");
    ben.OpenDevice("Speaker");
    cleo.OpenDevice("Speaker");

    atAnns.Say(Tones::Samples(Pitch, 120));
    const auto benHears = [&] { return ToneAt(atBens) > Audible; };
    ASSERT_TRUE(Eventually(benHears));
    EXPECT_LT(ToneAt(atCleos), Silent);
    for (const auto& [talker, toggle] : {std::pair{&ann, "Microphone"}, std::pair{&ben, "Speaker"}}) {
        talker->Tap(toggle);
        EXPECT_TRUE(Eventually([&] { return ToneAt(atBens) < Silent; })) << toggle;
        EXPECT_LT(ToneAt(atBens), Silent) << toggle;
        talker->Tap(toggle);
        EXPECT_TRUE(Eventually(benHears)) << toggle;
    }

    for (Talker* each : {&ann, &ben, &cleo})
        each->Tap("OpenChat");
    for (const QString line : {"hello", "привет", "مرحبا"}) {
        ann.Write(line);
        ben.WaitToRead(line);
    }
    cleo.Write("alone");
    cleo.WaitToRead("alone");
    EXPECT_FALSE(cleo.Reads("Ann") || cleo.Reads("Ben") || ann.Reads("Cleo") || ben.Reads("Cleo"));
    EXPECT_FALSE((ann.LogText() + server.Errors()).contains(VoiceKey));
}

/// The milliseconds from each beep to the next. The bend of the wave tells a high beep from the countdown's low ticks.
std::vector<std::size_t> Intervals(const std::vector<int16_t>& recording)
{
    constexpr int threshold = 3500;
    constexpr std::size_t pause = 20 * Millisecond;
    std::vector<std::size_t> intervals;
    for (std::size_t at = 2, onset = 0, lastLoud = 0; at < recording.size(); ++at) {
        if (std::abs(recording[at] - 2 * recording[at - 1] + recording[at - 2]) < threshold)
            continue;
        if (const bool isNew = at > lastLoud + pause; isNew && onset > 0)
            intervals.push_back((at - std::exchange(onset, at)) / Millisecond);
        else if (isNew)
            onset = at;
        lastLoud = at;
    }
    return intervals;
}

/// Ann's microphone hears Ben's speaker, so one beep goes round and round, and each lap is the whole way from a mouth
/// to an ear. The limit leaves room for a busy machine; the figure to watch is printed.
TEST(Talk, IsHeardWithoutANoticeableDelay)
{
    const ServerProcess server({.voiceKey = VoiceKey});
    SoundServer sound(true);
    Talker ann(server, sound, "Ann", 1), ben(server, sound, "Ben", 1);
    HostRoom(ann, "Crew");
    JoinRoom(ben, "Crew");
    ben.OpenDevice("Speaker");
    ann.OpenDevice("Microphone");

    std::vector<std::size_t> laps;
    const auto sendBeep = [&] {
        // Breaking the loop for a moment clears it, and the pause after that lets the buffers settle.
        ben.Tap("Speaker");
        Record(sound, Second / 2);
        ben.Tap("Speaker");
        Record(sound, 2 * Second);
        sound.Say(Tones::Samples(BeepPitch, 0.015f));
        laps = Intervals(Record(sound, 2 * Second));
        return laps.size() >= 3;
    };
    ASSERT_TRUE(Eventually(sendBeep, std::chrono::seconds(60)));
    std::ranges::sort(laps);
    const std::size_t median = laps[laps.size() / 2];
    std::cout << "Mouth to ear: " << median << " ms (" << laps.front() << " to " << laps.back() << ")\n";
    EXPECT_LT(median, 500);
}

} // namespace
} // namespace skyvale
