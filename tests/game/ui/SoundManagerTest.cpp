/*
 * Taps the music and volume switches and checks the sound sources, the icon and the mixer, both
 * after a restart and while voice chat mutes the game.
 */
#include "game/ui/SoundManager.h"

#include "engine/media/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/lobby/chat/VoiceChatManager.h"
#include "game/session/SessionTest.h"

namespace skyvale {
namespace {

using Sounds = SessionTest;

// Also checks that the icon agrees with the source, so each call tests both.
bool MusicIsOn()
{
    const SoundManager& sounds = *SoundManager::Instance;
    const bool isOn = sounds.bgSource->IsEnabled();
    EXPECT_EQ(sounds.bgMusicChangeBtn_Registratn->sprite, isOn ? sounds.musicOnSprite : sounds.musicOffSprite);
    return isOn;
}

TEST_F(Sounds, BothChoicesOutlastARestart)
{
    EXPECT_TRUE(MusicIsOn());
    player->Tap("Music");
    player->Tap("Volume");
    EXPECT_FALSE(MusicIsOn());

    // Nothing is tapped after the restart, so the silence must come from the stored choices.
    Reset();
    EXPECT_FALSE(MusicIsOn());
    EXPECT_EQ(Mixer::Volume(), 0);
    player->Tap("Music");
    player->Tap("Volume");
    EXPECT_TRUE(MusicIsOn());
    EXPECT_EQ(Mixer::Volume(), 1);
}

TEST_F(Sounds, VoiceChatMutesWithoutTouchingTheChoice)
{
    const SoundManager& sounds = *SoundManager::Instance;
    player->Tap("Music");
    // Muting is separate from being switched off: the music stays off even when voice chat lets
    // sound through again.
    for (const bool isHeard : {false, true}) {
        VoiceChatManager::changeBackgroundMusicState.Raise(isHeard);
        EXPECT_EQ(sounds.bgSource->IsMuted(), !isHeard);
        EXPECT_EQ(sounds.voicesAudioSource->IsMuted(), !isHeard);
        EXPECT_FALSE(MusicIsOn());
    }
}

} // namespace
} // namespace skyvale
