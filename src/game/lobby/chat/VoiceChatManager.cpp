/*
 * Drives the voice menu from the events of the voice service. A login goes through LoginToVoice(),
 * and the service's logged-in event then opens the menu, joins or reconnects the room's channel
 * and mutes both devices. The toggles flip the Muted flag of the service's devices, and each
 * change works out anew whether music may play. Logging out closes the channels first, then the
 * session, and ends with the music allowed again.
 */
#include "game/lobby/chat/VoiceChatManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/ui/Selectable.h"
#include "game/content/UpdateAPIManager.h"
#include "game/lobby/LobbyManager2.h"
#include "game/lobby/chat/MessageNotification.h"
#include "game/lobby/chat/VoiceMatchNetworkManager.h"
#include "game/lobby/chat/VoiceServiceManager.h"
#include "net/voice/ChannelSession.h"

#include <utility>

namespace skyvale {
namespace {

constexpr float NotificationScale = 0.9f;

} // namespace

void VoiceChatManager::Awake()
{
    // A second manager leaves before it subscribes, so the login events are handled once.
    if (!BecomeInstance(Instance))
        return;
    _voiceMatchNetworkManager = voiceMatchNetworkManager = Scenes::Find<VoiceMatchNetworkManager>();
    _voiceServiceManager = VoiceServiceManager::Instance();
    _voiceServiceManager->OnUserLoggedInEvent.Subscribe(*this, &VoiceChatManager::OnUserLoggedIn);
    _voiceServiceManager->OnUserLoggedOutEvent.Subscribe(*this, &VoiceChatManager::OnUserLoggedOut);
    audioSource = Owner().Find<AudioSource>();
    if (!Device::HasMicrophonePermission())
        Device::RequestMicrophonePermission();
}

void VoiceChatManager::Update()
{
    // Polled in every frame, so the note also follows a channel that drops without any event
    // reaching this class.
    if (connectionLostNote)
        connectionLostNote->SetActive(_voiceServiceManager->ActiveChannels().empty());
}

bool VoiceChatManager::IsVoiceChatAllowedInCampaign() const
{
    Log::Info("IsVoiceChatAllowedInCampaign 111");
    const CampaignData* campaign =
        UpdateAPIManager::Instance ? UpdateAPIManager::Instance->SelectedCampaign() : nullptr;
    if (!campaign)
        return false;
    Log::Info("IsVoiceChatAllowedInCampaign 222", campaign->name);
    Log::Info("IsVoiceChatAllowedInCampaign 333 ", campaign->isVoiceChatAvailable ? "True" : "False");
    return campaign->isVoiceChatAvailable;
}

void VoiceChatManager::JoinChatBtnClick(const QString& name)
{
    Log::Info("990 JoinChatBtnClick ");
    LoginToVoiceService(name);
}

// The flag flips at each login without permission: the first login asks, the second does not, the
// third asks again. The login itself goes ahead either way, since text needs no microphone.
void VoiceChatManager::LoginToVoiceService(const QString& displayName)
{
    // A player who has just refused is not asked again at the very next login.
    if (!Device::HasMicrophonePermission()) {
        m_PermissionsDenied = !m_PermissionsDenied;
        if (m_PermissionsDenied)
            Device::RequestMicrophonePermission();
    }
    LoginToVoice(displayName);
}

void VoiceChatManager::LoginToVoice(const QString& displayName)
{
    if (displayName.isEmpty())
        return Log::Error("Please enter a display name.");
    _voiceServiceManager->Login(displayName);
}

void VoiceChatManager::OnUserLoggedIn()
{
    HideLoginUI();
    OnUserLoggedInLobby();
    // Both devices start muted. If the speaker is still open when the microphone is muted, the
    // music event is raised with false first and with true after the second call.
    SetMuted(_voiceServiceManager->AudioInputDevices(), *micBtn, true);
    SetMuted(_voiceServiceManager->AudioOutputDevices(), *speakerBtn, true);
    canShowHeadsetPopup = true;
}

void VoiceChatManager::OnUserLoggedInLobby()
{
    ChatMenu->Show();
    const bool allowed = IsVoiceChatAllowedInCampaign();
    micBtn->SetActive(allowed);
    speakerBtn->SetActive(allowed);
    LogoutButton->interactable = true;
    Focus::Set(LogoutButton.Get());

    // A channel that is already among the active ones just gets its audio connected; otherwise it
    // is joined with text and audio.
    const auto channel = _voiceServiceManager->FindChannel(LobbyManager2::Instance->CreatedRoomNameForVoice());
    if (!channel)
        return JoinGameChannel();
    channel->BeginSetAudioConnected(true, true, [](const std::optional<QString>& error) {
        Log::Info(error.value_or("Now transmitting into lobby channel"));
    });
}

void VoiceChatManager::JoinGameChannel()
{
    _voiceServiceManager->JoinChannel(LobbyManager2::Instance->CreatedRoomNameForVoice(),
                                      net::ChannelType::NonPositional,
                                      VoiceServiceManager::ChatCapability::TextAndAudio);
}

// Logout() raises the logged-out event while it runs, so OnUserLoggedOutLobby() has already hidden
// the menu when the next line is reached. After a completed login the state still reads LoggedIn
// at that moment, so the music is released by the last line here and not by that handler.
void VoiceChatManager::LogoutOfVoiceService()
{
    LogoutButton->interactable = false;
    _voiceServiceManager->DisconnectAllChannels();
    _voiceServiceManager->Logout();
    canShowHeadsetPopup = false;
    // Without a client both device pointers are null, so the check has to come before they are
    // dereferenced.
    if (_voiceServiceManager->Client())
        *_voiceServiceManager->AudioInputDevices() = *_voiceServiceManager->AudioOutputDevices() = {.Muted = false};
    AllowMusic(true);
}

void VoiceChatManager::OnUserLoggedOutLobby()
{
    _voiceServiceManager->DisconnectAllChannels();
    ChatMenu->Hide();
    CloseChat("text");
    CloseChat("voice");
    // A login that the service dropped gets no logout, and would keep the music silent with its toggles out of reach.
    if (!musicAllowed_ && _voiceServiceManager->LoginState != net::LoginState::LoggedIn)
        AllowMusic(true);
}

void VoiceChatManager::MicBtnClick(bool val)
{
    Flip(_voiceServiceManager->AudioInputDevices(), *micBtn, val);
}

void VoiceChatManager::SpeakerBtnClick(bool val)
{
    Flip(_voiceServiceManager->AudioOutputDevices(), *speakerBtn, val);
}

// The headset popup shows at the first press by the player after a login, on whichever toggle it
// is. A call with false flips the device too, but leaves the popup waiting.
void VoiceChatManager::Flip(net::AudioDevices* devices, Object& toggle, bool byPlayer)
{
    if (!devices)
        return;
    if (byPlayer && std::exchange(canShowHeadsetPopup, false))
        LobbyManager2::Instance->ShowHideExperiencePopup(true);
    SetMuted(devices, toggle, !devices->Muted);
}

void VoiceChatManager::SetMuted(net::AudioDevices* devices, Object& toggle, bool muted)
{
    if (!devices)
        return;
    devices->Muted = muted;
    toggle.Child("Off").SetActive(muted);
    toggle.Child("On").SetActive(!muted);
    // Music needs both devices muted: a muted microphone with an open speaker still gives false.
    // Both pointers come from the same client, so the null check above covers the two of them.
    AllowMusic(_voiceServiceManager->AudioInputDevices()->Muted && _voiceServiceManager->AudioOutputDevices()->Muted);
}

// Raises the event even when the value has not changed, so listeners must cope with repeats.
void VoiceChatManager::AllowMusic(bool allowed)
{
    musicAllowed_ = allowed;
    changeBackgroundMusicState.Raise(allowed);
}

void VoiceChatManager::TextChatBtnClick()
{
    textChatScreen->Show();
    textChatBtn->Hide();
}

void VoiceChatManager::AudioChatBtnClick()
{
    voiceChatScreen->Show();
    voiceChatBtn->Get<Button>().SetEnabled(false);
    m_IsFirstTime = false;
}

// Closing restores the opening button: the text button was hidden, whereas the voice button was
// disabled and stayed in view. Any other type does nothing.
void VoiceChatManager::CloseChat(const QString& type)
{
    if (type == "text") {
        textChatScreen->Hide();
        textChatBtn->Show();
    } else if (type == "voice") {
        voiceChatScreen->Hide();
        voiceChatBtn->Get<Button>().SetEnabled(true);
    }
}

void VoiceChatManager::ShowNewMsgNotification()
{
    if (audioSource)
        audioSource->PlayOneShot(notifySound);
    PulseChatButton(*textChatBtn, NotificationScale, chatBtnMinimizedScaled);
}

void VoiceChatManager::HideLoginUI()
{
    if (LoginGO)
        LoginGO->Hide();
}

} // namespace skyvale
