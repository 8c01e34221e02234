/*
 * Pulls samples out of the mixer one frame at a time and compares them with sums worked out from
 * tiny clips. The fixture's source loops over 100, 200, 300, so an expected value is the current
 * music sample plus the one-shots still sounding. The last test listens at the sound devices
 * instead.
 */
#include "engine/media/AudioSource.h"
#include "engine/core/World.h"
#include "support/SoundDevices.h"
#include "support/Testing.h"
#include "support/Tones.h"
#include "support/Waiting.h"

#include <algorithm>
#include <array>

namespace skyvale {
namespace {

class AudioSourceTest : public testing::Test {
protected:
    static int NextSample()
    {
        // Room for one stereo frame, so each call moves all that is playing on by one sample.
        std::array<int16_t, 2> frame;
        Mixer::Mix(frame);
        return frame[0];
    }

    World world;
    const AudioClip music{"music", {{100, 200, 300}}};
    AudioSource& source = world.Stage().AddChild("Music").Add<AudioSource>([this](AudioSource& made) {
        made.clip = music;
        made.loop = true;
        made.playOnStart = true;
    });
};

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip)
{
    const AudioClip tick("tick", {{1, 20}});

    source.PlayOneShot(tick);
    EXPECT_EQ(NextSample(), 101);
    source.PlayOneShot(tick);
    source.PlayOneShot({});
    // Music 200, the first tick's 20 and the second tick's 1; the empty clip adds nothing. Next
    // come 300 + 20, then the loop's start.
    EXPECT_EQ(NextSample(), 221);
    EXPECT_EQ(NextSample(), 320);
    EXPECT_EQ(NextSample(), 100);
    EXPECT_EQ(source.Played(), (QStringList{"music", "tick", "tick"}));
}

TEST_F(AudioSourceTest, MutingSilencesWhatIsPlayingAndLetsItRunOn)
{
    source.PlayOneShot({"voice", {{10, 20}}});

    source.SetMuted(true);
    source.SetVolume(0.5);
    EXPECT_EQ(NextSample(), 0);
    source.SetMuted(false);
    // The muted read used up 100 and 10, so this is (200 + 20) at half volume.
    EXPECT_EQ(NextSample(), 110);
}

TEST_F(AudioSourceTest, IsSilentWhileDisabledAndStartsOverWhenEnabled)
{
    EXPECT_EQ(NextSample(), 100);

    source.SetEnabled(false);
    // Dropped, not put off: otherwise the first sample after enabling would be 200.
    source.PlayOneShot(music);
    EXPECT_EQ(NextSample(), 0);
    source.SetEnabled(true);
    EXPECT_EQ(NextSample(), 100);

    source.Owner().Destroy();
    EXPECT_EQ(NextSample(), 0);
}

TEST_F(AudioSourceTest, TheBuiltInMusicReachesTheSpeaker)
{
    const LogSpy log;
    const SoundDevices devices;

    source.clip = AudioClip::BuiltIn("sounds/music.ogg");
    source.Play();

    EXPECT_TRUE(Eventually([&] {
        return std::ranges::any_of(devices->Heard(), [](int heard) { return heard > 1000; });
    })) << log.lines.join('\n').toStdString();
}

} // namespace
} // namespace skyvale
