#pragma once

#include "engine/core/Component.h"
#include "net/voice/VoiceTypes.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

namespace skyvale {

namespace net {
class ChannelSession;
class LoginSession;
class VoiceClient;
enum class ChannelProperty;
} // namespace net

/// The game's only door to the voice service: it logs in, joins channels, sends their text and passes on what the
/// service reports. It outlives scenes, and the manager of a newer scene takes over from it with a fresh client.
class VoiceServiceManager : public Component {
public:
    enum class ChatCapability { TextOnly, AudioOnly, TextAndAudio };
    enum class MatchStatus { Open, Closed };
    enum class ChangedProperty { None, Speaking, Typing, Muted };

    /// The texts are the participant's account name, and the sender's display name.
    using ParticipantValueChangedHandler = Event<const QString&, const net::ChannelId&, bool>;
    using ParticipantStatusChangedHandler = Event<const QString&, const net::ChannelId&, const net::Participant&>;
    using ChannelTextMessageChangedHandler = Event<const QString&, const net::ChannelTextMessage&>;
    using SessionArchiveMessageChangedHandler = Event<const QString&, const net::ChannelTextMessage&>;
    using LoginStatusChangedHandler = Event<>;

    static inline const QString ServerPlaceholder = "https://voice.invalid";
    static inline const QString Placeholder = "Get this value from whoever runs the voice service";

    VoiceServiceManager();
    VoiceServiceManager(const VoiceServiceManager&) = delete;
    ~VoiceServiceManager() override;

    /// The newest manager. One is made when there is none.
    static VoiceServiceManager& Instance();
    void ReassignVoiceInstance();

    ParticipantValueChangedHandler OnSpeechDetectedEvent;
    ParticipantValueChangedHandler OnAudioEnergyChangedEvent;
    ParticipantStatusChangedHandler OnParticipantAddedEvent;
    ParticipantStatusChangedHandler OnParticipantRemovedEvent;
    ChannelTextMessageChangedHandler OnTextMessageLogReceivedEvent;
    SessionArchiveMessageChangedHandler OnSessionArchiveMessageReceivedEvent;
    LoginStatusChangedHandler OnUserLoggedInEvent;
    /// Raised by `Logout` alone, before the request.
    LoginStatusChangedHandler OnUserLoggedOutEvent;

    QString _server = ServerPlaceholder;
    QString _domain = Placeholder;
    QString _tokenIssuer = Placeholder;
    QString _tokenKey = Placeholder;

    /// The last state seen. `Logout` stops looking, so it stays as it was until someone resets it.
    net::LoginState LoginState = net::LoginState::LoggedOut;
    Ref<net::LoginSession> LoginSession;

    /// Logs in with a new account. Throws when the client has been released.
    void Login(const QString& displayName);
    void Logout();

    void JoinChannel(const QString& channelName, net::ChannelType channelType, ChatCapability chatCapability,
                     bool transmit = true, std::optional<net::PositionalProperties> properties = {});
    void DisconnectAllChannels();
    /// In the order they were joined.
    std::vector<Ref<net::ChannelSession>> ActiveChannels() const;
    /// The first active channel of that name, or an empty reference.
    Ref<net::ChannelSession> FindChannel(const QString& name) const;
    Ref<net::ChannelSession> TransmittingSession() const;
    void TransmittingSession(const net::ChannelId& channel);

    void SendTextMessage(const QString& messageToSend, const net::ChannelId& channel);
    /// Throws `std::invalid_argument` without a channel or an address.
    void SendMatchStatusMessage(MatchStatus status, const QString& hostingAddress, const net::ChannelId& channel);
    void RunArchiveQueryInChannel(const net::ChannelId& channel);

    /// All three are null once the client has been released.
    net::VoiceClient* Client() const { return _client.get(); }
    net::AudioDevices* AudioInputDevices() const;
    net::AudioDevices* AudioOutputDevices() const;

    /// Both release the client. Loading the scene is the caller's business.
    void UninitializeVoiceClient();
    void RestartScene() { UninitializeVoiceClient(); }

private:
    static constexpr std::chrono::seconds _tokenExpiration{90};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnQuit() override { UninitializeVoiceClient(); }

    void OnLoginStateChanged(net::LoginState state);
    /// Tells `failed` when there is no such channel.
    Ref<net::ChannelSession> Joined(const net::ChannelId& channel, const net::Completion& failed) const;
    void Follow(net::ChannelSession& channel);
    void Drop(net::ChannelSession& channel);
    void OnChannelPropertyChanged(net::ChannelSession& channel, net::ChannelProperty property);
    void OnParticipantAdded(const net::Participant& participant);
    void OnParticipantRemoved(net::ChannelSession& channel, const net::Participant& participant);
    void OnSpeechChanged(const net::Participant& participant);
    void OnMessageReceived(const net::ChannelTextMessage& message);
    void OnSessionArchiveAdded(const net::ChannelTextMessage& message);

    static inline std::mutex m_Lock;
    static inline Ref<VoiceServiceManager> m_Instance;

    std::shared_ptr<net::VoiceClient> _client;
    net::AccountId _accountId;
};

} // namespace skyvale
