/*
 * Creates the audio sources for music, effects and voices, hands them with their clips to the
 * managers, and builds the buttons that switch sound. There are two music buttons, one for use in
 * a room and one for outside, and a watch shows the outside group only while the other is off.
 */
#include "engine/media/AudioSource.h"
#include "game/session/voices/VoicesCtrl.h"
#include "game/ui/SoundManager.h"
#include "scenes/Widgets.h"
#include "scenes/quiz/QuizScreens.h"

namespace skyvale {
namespace {

constexpr float MusicVolume = 0.35f;

void BuildSources(SoundManager& sounds)
{
    const Node owner = sounds.Owner();
    // Music has a source of its own, so its looping and its lower volume leave the effects alone.
    const auto music = owner.Child("Music").Add<AudioSource>();
    music->clip = AudioClip::BuiltIn("sounds/music.ogg");
    music->loop = true;
    music->playOnStart = true;
    music->SetVolume(MusicVolume);
    sounds.bgSource = music;

    sounds.source = owner.Child("Effects").Add<AudioSource>();
    sounds.cardClickSound = AudioClip::BuiltIn("sounds/card-click.wav");
    sounds.cardMatchedSound = AudioClip::BuiltIn("sounds/card-matched.wav");
    sounds.timerTickSound = AudioClip::BuiltIn("sounds/tick.wav");
    sounds.correctSound = AudioClip::BuiltIn("sounds/correct.wav");
    sounds.wrongSound = AudioClip::BuiltIn("sounds/wrong.wav");
}

void BuildVoiceOvers(const GameScene& scene, SoundManager& sounds)
{
    VoicesCtrl& voices = scene.Manager<VoicesCtrl>();
    voices.audioSource = voices.Owner().Add<AudioSource>();
    // Both managers hold the same source, so what one does to it also affects the other's voices.
    sounds.voicesAudioSource = voices.audioSource;
    scene.quiz.With<StartGameAnnouncer>();
}

/// Returns its icon.
Image& MusicButton(Node parent, SoundManager& sounds)
{
    const auto button = CornerButton(parent, "Music", "music", Alignment::UpperRight, Slot::Music);
    button.OnClick(sounds, &SoundManager::BgMusicAudioSourceActivationBtn);
    return button.Owner().Child("Icon").Get<Image>();
}

void VolumeButton(Node parent)
{
    const auto button = CornerButton(parent, "Volume", "speaker", Alignment::UpperRight, Slot::Volume);
    // The toggle sits on the icon, whose sprite it has to change, while the click is taken by the
    // button around it.
    auto& toggle = button.Owner().Child("Icon").Add<ToggleVolume>();
    toggle.volumeOn = IconSprite("speaker");
    toggle.volumeOff = IconSprite("speaker-off");
    button.OnClick(toggle, &ToggleVolume::toggleVolume);
}

} // namespace

void BuildSounds(const GameScene& scene)
{
    SoundManager& sounds = scene.Manager<SoundManager>();
    BuildSources(sounds);
    BuildVoiceOvers(scene, sounds);
    sounds.musicOnSprite = IconSprite("music");
    sounds.musicOffSprite = IconSprite("music-off");

    const Node outside = scene.roomBar.Child("SoundButtons");
    sounds.bgMusicChangeBtn_Registratn = MusicButton(outside, sounds);
    VolumeButton(outside);

    // A direct child of the bar, not of the outside group. Inside that group it would be hidden by
    // the very watch that reads its state.
    sounds.bgMusicChangeBtn_Ingame = MusicButton(scene.roomBar, sounds);
    sounds.ActivateMusicBtn(false);

    // In a room the chat and voice buttons need these slots.
    const Ref<Object> inRoomButton = sounds.bgMusicChangeBtn_Ingame->Owner().Parent();
    // MusicButton returned the icon, so its parent is the button whose activity stands for being
    // in a room.
    sounds.Watch([inRoomButton] { return inRoomButton->IsActive(); },
                 [buttons = Ref<Object>(outside)](bool inRoom) { buttons->SetActive(!inRoom); });
}

} // namespace skyvale
