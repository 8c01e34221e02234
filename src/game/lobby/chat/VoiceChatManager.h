#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec.h"
#include "engine/media/AudioClip.h"

namespace skyvale {

class AudioSource;
class Button;
class VoiceMatchNetworkManager;
class VoiceServiceManager;

namespace net {
struct AudioDevices;
}

/// The room's voice chat: it logs the player in, joins the room's channel and runs the menu with its microphone and
/// speaker toggles. The lobby starts it when the device enters a room and stops it when the device leaves.
class VoiceChatManager : public Component {
public:
    using BackgroundMusicStateChange = Event<bool>;

    static inline Ref<VoiceChatManager> Instance;
    /// Whether music and voice-overs may play: not while the microphone or the speaker is open.
    static inline BackgroundMusicStateChange changeBackgroundMusicState;

    /// Optional: a view that is up until the login succeeds.
    Ref<Object> LoginGO;
    Ref<Button> LogoutButton;
    Ref<Object> ChatMenu;
    Ref<Object> voiceChatScreen;
    Ref<Object> textChatScreen;
    Ref<Object> voiceChatBtn;
    Ref<Object> textChatBtn;
    /// Each has the children "On" and "Off".
    Ref<Object> micBtn;
    Ref<Object> speakerBtn;
    /// Optional: shown while the device is in no channel, so that open toggles do not pass for a working chat.
    Ref<Object> connectionLostNote;
    QString m_ChannelNameForRoom;
    AudioClip notifySound;
    bool canShowHeadsetPopup = false;
    Vec2 chatBtnMinimizedScaled{1, 1};

    bool IsVoiceChatAllowedInCampaign() const;

    /// These three throw when the voice service manager has released its client.
    void JoinChatBtnClick(const QString& name);
    void LoginToVoiceService(const QString& displayName);
    void LoginToVoice(const QString& displayName);
    void JoinGameChannel();
    void LogoutOfVoiceService();
    /// Tidies up after a logout, or in place of one.
    void OnUserLoggedOutLobby();

    /// Each flips its device. `val` is true when the player pressed it.
    void MicBtnClick(bool val);
    void SpeakerBtnClick(bool val);

    void TextChatBtnClick();
    void AudioChatBtnClick();
    /// "text" or "voice".
    void CloseChat(const QString& type);
    void ShowNewMsgNotification();

    void HideLoginUI();
    void ShowLoginUI() {}
    void GetCurrentRoomName() {}

private:
    void Awake() override;
    void Update() override;

    void OnUserLoggedIn();
    void OnUserLoggedInLobby();
    void OnUserLoggedOut() { OnUserLoggedOutLobby(); }
    void Flip(net::AudioDevices* devices, Object& toggle, bool byPlayer);
    void SetMuted(net::AudioDevices* devices, Object& toggle, bool muted);
    void AllowMusic(bool allowed);

    Ref<VoiceMatchNetworkManager> _voiceMatchNetworkManager;
    Ref<VoiceServiceManager> _voiceServiceManager;
    bool m_PermissionsDenied = false;
    bool m_IsFirstTime = true;
    bool m_IsMicOpen = false;
    bool m_IsSpeakerOpen = false;
    Ref<VoiceMatchNetworkManager> voiceMatchNetworkManager;
    Ref<AudioSource> audioSource;
    bool musicAllowed_ = true;
};

} // namespace skyvale
