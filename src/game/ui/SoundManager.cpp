/*
 * Plays the effects and controls the music through two separate switches. The player's stored
 * choice enables or disables `bgSource`, while the voice chat's event only mutes it, so the end of
 * a chat doesn't bring back music that the player turned off. `ToggleVolume` works apart from
 * both, with its own stored setting and the mixer's volume.
 */
#include "game/ui/SoundManager.h"

#include "engine/media/AudioSource.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "game/lobby/chat/VoiceChatManager.h"

namespace skyvale {
namespace {

const QString MusicKey = "BgMusicAudioSourceActive";
const QString VolumeOffKey = "isVolumeOff";

bool IsMusicChosen()
{
    // With nothing stored the default of 1 applies, so the music is on until the player turns it
    // off.
    return Prefs::GetInt(MusicKey, 1) == 1;
}

} // namespace

void SoundManager::Awake()
{
    // Only the object that becomes the instance applies the stored choice.
    if (BecomeInstance(Instance))
        EnableBgMusicAudioSource(IsMusicChosen());
}

void SoundManager::OnEnable()
{
    VoiceChatManager::changeBackgroundMusicState.Subscribe(*this, &SoundManager::ChangeBackgroundMusicOnOff);
}

void SoundManager::OnDisable()
{
    // Pairs with `OnEnable`, so that the event reaches this manager only while it is enabled.
    VoiceChatManager::changeBackgroundMusicState.Unsubscribe(*this);
}

void SoundManager::Play(const AudioClip& effect)
{
    source->PlayOneShot(effect);
}

void SoundManager::ChangeBackgroundMusicOnOff(bool state)
{
    bgSource->SetMuted(!state);
    if (voicesAudioSource)
        voicesAudioSource->SetMuted(!state);
}

void SoundManager::BgMusicAudioSourceActivationBtn()
{
    const bool active = !IsMusicChosen();
    Prefs::SetInt(MusicKey, active ? 1 : 0);
    EnableBgMusicAudioSource(active);
}

void SoundManager::EnableBgMusicAudioSource(bool active)
{
    bgSource->SetEnabled(active);
    // Either icon may be absent, so each is checked on its own.
    for (const Ref<Image>& icon : {bgMusicChangeBtn_Ingame, bgMusicChangeBtn_Registratn})
        if (icon)
            icon->sprite = active ? musicOnSprite : musicOffSprite;
}

void SoundManager::ActivateMusicBtn(bool val)
{
    if (bgMusicChangeBtn_Ingame)
        bgMusicChangeBtn_Ingame->Owner().Parent()->SetActive(val);
}

void ToggleVolume::Start()
{
    Apply(Prefs::GetInt(VolumeOffKey) != 0);
}

void ToggleVolume::toggleVolume()
{
    const bool isOff = Prefs::GetInt(VolumeOffKey) != 1;
    Prefs::SetInt(VolumeOffKey, isOff ? 1 : 0);
    Apply(isOff);
}

void ToggleVolume::Apply(bool isOff)
{
    Mixer::SetVolume(isOff ? 0 : 1);
    Owner().Get<Image>().sprite = isOff ? volumeOff : volumeOn;
}

} // namespace skyvale
