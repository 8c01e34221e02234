/*
 * Covers sound from decoding through mixing to the speaker and microphone. Clips are judged by the
 * strength of a known pitch in their samples, and the mixer by exact sums read straight from it.
 * Device tests run alongside real playback, so they wait for a condition instead of counting
 * frames. The mixer's volume and its use of devices are shared by the whole process, so tests that
 * change them affect what follows.
 */
#include "engine/media/AudioClip.h"
#include "engine/media/Microphone.h"
#include "engine/media/Mixer.h"
#include "engine/platform/Files.h"
#include "support/Fixtures.h"
#include "support/SoundDevices.h"
#include "support/Testing.h"
#include "support/Tones.h"
#include "support/Waiting.h"

namespace skyvale {
namespace {

using testing::ElementsAre;

std::vector<int16_t> Mixed(size_t frames)
{
    // A frame is two samples, left then right.
    std::vector<int16_t> stereo(frames * 2);
    Mixer::Mix(stereo);
    return stereo;
}

std::vector<int16_t> Channel(const Pcm& pcm, int channel)
{
    std::vector<int16_t> samples;
    // Channels are interleaved: with two of them, channel 1 takes samples 1, 3, 5 and so on.
    for (size_t i = channel; i < pcm.samples.size(); i += pcm.channels)
        samples.push_back(pcm.samples[i]);
    return samples;
}

std::optional<AudioClip> Decoded(const char* fixture)
{
    return AudioClip::FromBytes(Files::ReadBytes(Fixture(fixture)).value(), fixture);
}

TEST(AudioClip, DecodesEachFormatToTheMixersRate)
{
    // The wave file is at 22,050 samples a second, so a clip that was not resampled would show the
    // wrong length or pitch. For mono clips the last channel is also the first, and the same pitch
    // is checked twice.
    const std::tuple<std::optional<AudioClip>, int, float> cases[] = {
        {AudioClip::FromBytes(Tones::Wav(440, 0.5, 22'050), "wav"), 1, 440},
        {Decoded("440.mp3"), 1, 440},
        {Decoded("left-440-right-660.ogg"), 2, 660},
    };
    for (const auto& [clip, channels, rightPitch] : cases) {
        ASSERT_TRUE(clip);
        SCOPED_TRACE(qPrintable(clip->Name()));
        const Pcm& pcm = *clip->Samples();
        EXPECT_NEAR(clip->Length(), 0.5, 0.03);
        EXPECT_EQ(pcm.channels, channels);
        EXPECT_NEAR(Tones::Level(Channel(pcm, 0), 440), Tones::Amplitude, 0.05);
        EXPECT_NEAR(Tones::Level(Channel(pcm, channels - 1), rightPitch), Tones::Amplitude, 0.05);
    }
}

TEST(AudioClip, RefusesWhatIsDamagedForeignOrTooLong)
{
    // The playlist names a file that does decode, so it must be refused and not followed. Two
    // others have a familiar beginning with nonsense after it, and the low rate of the last keeps
    // an overlong sound small.
    const QByteArray cases[] = {
        "",
        "ffconcat version 1.0\nfile " + Fixture("440.mp3").toUtf8(),
        "RIFF" + QByteArray(500, 'x'),
        "ID3" + QByteArray(500, 'x'),
        Tones::Wav(440, 0),
        Files::ReadBytes(Fixture("left-440-right-660.ogg"))->first(300),
        Tones::Wav(100, AudioClip::MaxSeconds + 1, 1000),
    };
    for (const QByteArray& bytes : cases) {
        const LogSpy log;
        EXPECT_FALSE(AudioClip::FromBytes(bytes, "voice"));
        EXPECT_EQ(log.Count("Can't decode the sound voice"), 1);
    }
}

TEST(Mixer, AddsClipsAndStreamsUnderTheGlobalVolume)
{
    const Playback loop(AudioClip("loop", {{100, 200, 300}}), 1, true);
    const Playback once(AudioClip("once", {{2000, 4000, 6000, 8000}, 2}), 0.5, false);
    const Playback stream([](std::span<int16_t> samples) { samples[0] = 10; });

    // First frame: 100 + 2000 / 2 + 10 = 1110 on the left and 100 + 4000 / 2 + 10 = 2110 on the
    // right. By the third frame `once` has ended, and in the fourth the loop is back at 100.
    EXPECT_THAT(Mixed(4), ElementsAre(1110, 2110, 3200, 4200, 300, 300, 100, 100));
    EXPECT_FALSE(once.IsPlaying());

    Mixer::SetVolume(0.5);
    // The loop goes on at 200 and the stream is asked anew: (200 + 10) / 2 = 105, then 300 / 2 =
    // 150.
    EXPECT_THAT(Mixed(2), ElementsAre(105, 105, 150, 150));
    // The volume would otherwise stay halved for the tests that follow.
    Mixer::SetVolume(1);
}

TEST(Mixer, ClipsInsteadOfWrappingAround)
{
    const AudioClip loud("loud", {{30'000, -30'000}});
    const Playback first(loud, 1, false);
    const Playback second(loud, 1, false);

    // The sums of 60,000 and -60,000 don't fit 16 bits and stop at the limits.
    EXPECT_THAT(Mixed(2), ElementsAre(INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN));
}

TEST(Speaker, SoundsAClipAndIsClosedBetweenSounds)
{
    const SoundDevices devices;
    EXPECT_EQ(devices->StreamCount(), 0);

    for (const float pitch : {440, 880}) {
        // A tenth of a second holds 44 or 88 whole waves, so the loop joins without a click.
        const Playback tone(AudioClip::FromBytes(Tones::Wav(pitch, 0.1), "tone").value(), 1, true);
        EXPECT_TRUE(Eventually([&] { return Tones::Level(devices->Heard(), pitch) > 0.45; }));
        EXPECT_EQ(devices->StreamCount(), 1);
    }

    // Neither tone contains this pitch, so a level here would come from distortion.
    EXPECT_LT(Tones::Level(devices->Heard(), 2000), 0.05);
    EXPECT_TRUE(Eventually([&] { return devices->StreamCount() == 0; }));

    // The stream has been closed by now, so this clip has to open it again.
    const Playback again(AudioClip("tone", {Tones::Samples(660, 1)}), 1, false);
    EXPECT_TRUE(Eventually([&] { return Tones::Level(devices->Heard(), 660) > 0.45; }));
}

TEST(Microphone, HearsWhatIsSaidUnlessTheDevicesAreOff)
{
    const SoundDevices devices;
    std::vector<int16_t> recorded;
    const auto record = [&](std::span<const int16_t> piece) {
        recorded.insert(recorded.end(), piece.begin(), piece.end());
    };
    const Microphone microphone(record);
    ASSERT_TRUE(microphone.IsOpen());

    devices->Say(Tones::Samples(440, 5));

    EXPECT_TRUE(Eventually([&] { return Tones::Level(recorded, 440) > 0.45; }));
    Mixer::UseDevices(false);
    // The refusal holds even while the earlier microphone object still exists.
    EXPECT_FALSE(Microphone(record).IsOpen());
}

TEST(Speaker, AMachineWithoutSoundRunsSilently)
{
    // Qt looks for the sound server once, so this needs a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playAndRecord = [] {
        qputenv("PULSE_SERVER", "unix:/nonexistent");
        Mixer::UseDevices(true);
        const Playback tone(AudioClip("tone", {Tones::Samples(440, 1)}), 1, false);
        // Without a device the clip must still run to its end, or code waiting for it would hang.
        const bool isSilent = Eventually([&] { return !tone.IsPlaying(); }) && !Microphone([](auto) {}).IsOpen();
        // The exit code carries the result to the parent process, and _Exit leaves without running
        // static destructors.
        std::_Exit(isSilent ? 0 : 1);
    };

    EXPECT_EXIT(playAndRecord(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace skyvale
