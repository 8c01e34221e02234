#pragma once

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"
#include "engine/ui/Sprite.h"

namespace skyvale {

class AudioSource;
class Image;

/// The game's effects and its music. The player's choice of music is remembered, and both the music and the
/// voice-overs fall silent while the room's voice chat is open.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    Ref<AudioSource> bgSource;
    /// Effects overlap on this one source.
    Ref<AudioSource> source;
    /// The voice-overs' source, set by whoever builds them.
    Ref<AudioSource> voicesAudioSource;
    AudioClip cardClickSound, cardMatchedSound, timerTickSound, correctSound, wrongSound;

    /// The icons of the two music buttons; the parent of each is its button.
    Ref<Image> bgMusicChangeBtn_Ingame, bgMusicChangeBtn_Registratn;
    Sprite musicOnSprite, musicOffSprite;

    void PlayCardClickSound() { Play(cardClickSound); }
    void PlayCardMatchedSound() { Play(cardMatchedSound); }
    void PlayTimerTickSound() { Play(timerTickSound); }
    void PlayCorrectAnsSound() { Play(correctSound); }
    void PlayWrongAnsSound() { Play(wrongSound); }

    /// Mutes or unmutes the music and the voice-overs, leaving the player's choice as it is.
    void ChangeBackgroundMusicOnOff(bool state);
    void BgMusicAudioSourceActivationBtn();
    void EnableBgMusicAudioSource(bool active);
    /// Shows or hides the music button of the room and the quiz.
    void ActivateMusicBtn(bool val);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play(const AudioClip& effect);
};

/// The button that silences the whole game, and remembers it. It sits on the object of its icon.
class ToggleVolume : public Component {
public:
    Sprite volumeOn, volumeOff;

    void toggleVolume();

private:
    void Start() override;

    void Apply(bool isOff);
};

} // namespace skyvale
