/*
 * Wraps the voice client in one instance that outlives scenes, and translates its session
 * callbacks into events for the game. Login() creates an account and a session, whose state
 * changes decide when channels can be joined. JoinChannel() attaches the handlers before it
 * connects, and a channel is let go once both its audio and its text are down or this device has
 * left it. Update() pumps the client in every frame. Failures of joins and messages go to the log
 * and not back to the caller.
 */
#include "game/lobby/chat/VoiceServiceManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "game/Services.h"
#include "net/voice/VoiceClient.h"

#include <QUuid>

#include <stdexcept>

namespace skyvale {
namespace {

using net::ChannelProperty;
using net::ConnectionState;

constexpr const char* LogMarker = "<color=green>VoiceService: </color>";

void VoiceServiceLog(const auto&... pieces)
{
    Log::Info(LogMarker, pieces...);
}

void VoiceServiceLogError(const auto&... pieces)
{
    Log::Error(LogMarker, pieces...);
}

// Captures the pointer and not the text, so the prefix must outlive the asynchronous call. String
// literals, as passed here, do.
net::Completion LogFailure(const char* prefix)
{
    return [prefix](const std::optional<QString>& error) {
        if (error)
            VoiceServiceLogError(prefix, *error);
    };
}

} // namespace

VoiceServiceManager::VoiceServiceManager() : _client(std::make_shared<net::VoiceClient>(Services::Dialer())) {}

VoiceServiceManager::~VoiceServiceManager() = default;

// Tries the known instance, then one placed in the scene, and at last creates one on the stage.
// Keep() runs on every call, so an instance that took over in Awake() is also carried across
// scenes as soon as somebody asks for it.
VoiceServiceManager& VoiceServiceManager::Instance()
{
    const std::scoped_lock lock(m_Lock);
    if (!m_Instance)
        m_Instance = Scenes::Find<VoiceServiceManager>();
    if (!m_Instance)
        m_Instance = Scenes::Stage().AddChild("VoiceServiceManager (Singleton)").Add<VoiceServiceManager>();
    Scenes::Keep(m_Instance->Owner());
    return *m_Instance;
}

void VoiceServiceManager::ReassignVoiceInstance()
{
    m_Instance = this;
}

void VoiceServiceManager::Awake()
{
    // Instance() may have found this component before it woke, and then there is nothing to take
    // over.
    if (m_Instance == this)
        return;
    Log::Warning("There may be more than one VoiceServiceManager: the newest takes over");
    // One kept from an earlier scene has nobody left to serve, since a scene's holders take the instance after its
    // own manager woke. Left alive, every reload would add another.
    if (m_Instance && m_Instance->Owner().Parent() == &Scenes::Stage())
        m_Instance->Owner().Destroy();
    // A former instance whose owner is not directly on the stage is left alive and merely stops
    // being the one that Instance() returns.
    ReassignVoiceInstance();
}

void VoiceServiceManager::Start()
{
    if (_server == ServerPlaceholder || QStringList{_domain, _tokenKey, _tokenIssuer}.contains(Placeholder))
        Log::Error("The default server, domain, token issuer and token key values of the voice service must be "
                   "replaced with the application's own issuer and key values.");
    else if (_tokenKey.isEmpty())
        Log::Warning("There is no voice key, so the voice chat cannot log in");
    if (_client) {
        _client->Uninitialize();
        _client->Initialize();
    }
}

void VoiceServiceManager::Update()
{
    // A handler may release the client while it is being pumped.
    if (const std::shared_ptr<net::VoiceClient> client = _client)
        client->Pump();
}

// The member is emptied before the client shuts down, so anything called during the shutdown
// already finds no client. From then on the device getters return null and Login() throws.
// Update() holds its own reference, so the client survives until its pump returns.
void VoiceServiceManager::UninitializeVoiceClient()
{
    VoiceServiceLog("Uninitializing client.");
    if (const std::shared_ptr<net::VoiceClient> client = std::move(_client))
        client->Uninitialize();
}

// The pointer leads into the client, so fetch it anew for each use instead of storing it.
net::AudioDevices* VoiceServiceManager::AudioInputDevices() const
{
    return _client ? &_client->inputDevices : nullptr;
}

net::AudioDevices* VoiceServiceManager::AudioOutputDevices() const
{
    return _client ? &_client->outputDevices : nullptr;
}

void VoiceServiceManager::Login(const QString& displayName)
{
    if (!_client)
        throw std::logic_error("The voice client has been released");
    // Every login gets a fresh random id, so two players with the same display name have separate
    // accounts, and so has one player who logs in twice.
    _accountId = {_tokenIssuer, QUuid::createUuid().toString(QUuid::WithoutBraces), _domain, displayName};
    net::LoginSession& login = _client->GetLoginSession(_accountId);
    LoginSession = login;
    // Subscribed before the login begins, so that the first state change is not missed.
    login.stateChanged.Subscribe(*this, &VoiceServiceManager::OnLoginStateChanged);
    login.BeginLogin(QUrl(_server), login.GetLoginToken(_tokenKey, _tokenExpiration),
                     [this, &login](const std::optional<QString>& error) {
                         if (!error)
                             return;
                         VoiceServiceLogError("e");
                         login.stateChanged.Unsubscribe(*this);
                     });
}

// Of these states only LoggedIn raises an event. A session that the service ends updates
// LoginState and is unsubscribed, but OnUserLoggedOutEvent comes from Logout() alone, so holders
// that care have to look at LoginState.
void VoiceServiceManager::OnLoginStateChanged(net::LoginState state)
{
    LoginState = state;
    VoiceServiceLog("Detecting login session change");
    switch (state) {
    case net::LoginState::LoggingIn: VoiceServiceLog("Logging in"); break;
    case net::LoginState::LoggingOut: VoiceServiceLog("Logging out"); break;
    case net::LoginState::LoggedIn:
        VoiceServiceLog("Connected to voice server and logged in.");
        OnUserLoggedInEvent.Raise();
        break;
    case net::LoginState::LoggedOut:
        VoiceServiceLog("Logged out");
        LoginSession->stateChanged.Unsubscribe(*this);
        break;
    }
}

void VoiceServiceManager::Logout()
{
    if (!LoginSession || LoginState == net::LoginState::LoggedOut || LoginState == net::LoginState::LoggingOut)
        return;
    // Raised before the session closes, so handlers can still reach its channels and disconnect
    // them. When there is no session, or it is already out or on its way out, nobody is told.
    OnUserLoggedOutEvent.Raise();
    LoginSession->stateChanged.Unsubscribe(*this);
    LoginSession->Logout();
}

// Works only in the LoggedIn state; earlier calls are logged and dropped. The two comparisons turn
// the capability into audio and text switches: TextOnly gives false and true, AudioOnly true and
// false, TextAndAudio true and true.
void VoiceServiceManager::JoinChannel(const QString& channelName, net::ChannelType channelType,
                                      ChatCapability chatCapability, bool transmit,
                                      std::optional<net::PositionalProperties> properties)
{
    if (LoginState != net::LoginState::LoggedIn || !LoginSession)
        return VoiceServiceLogError("Cannot join a channel when not logged in.");
    net::ChannelSession& channel =
        LoginSession->GetChannelSession({_tokenIssuer, channelName, _domain, channelType, properties});
    // The handlers must be in place before the connection begins, or its first changes would go
    // unseen.
    Follow(channel);
    channel.BeginConnect(chatCapability != ChatCapability::TextOnly, chatCapability != ChatCapability::AudioOnly,
                         transmit, channel.GetConnectToken(_tokenKey, _tokenExpiration),
                         LogFailure("Could not connect to voice channel: "));
}

void VoiceServiceManager::DisconnectAllChannels()
{
    // The loop runs over a copy of the list. Disconnecting can end in Drop(), which deletes
    // sessions from the login session while this loop is still going.
    for (const Ref<net::ChannelSession>& channel : ActiveChannels()) {
        if (channel)
            channel->Disconnect();
    }
}

// Without a login the list is empty, so callers can loop over it or test it without checking the
// session.
std::vector<Ref<net::ChannelSession>> VoiceServiceManager::ActiveChannels() const
{
    return LoginSession ? LoginSession->ChannelSessions() : std::vector<Ref<net::ChannelSession>>{};
}

// Compares the whole name, case included, and returns the first match or an empty reference.
Ref<net::ChannelSession> VoiceServiceManager::FindChannel(const QString& name) const
{
    for (const Ref<net::ChannelSession>& channel : ActiveChannels()) {
        if (channel->Channel().name == name)
            return channel;
    }
    return {};
}

Ref<net::ChannelSession> VoiceServiceManager::TransmittingSession() const
{
    return LoginSession ? LoginSession->Transmitting() : Ref<net::ChannelSession>();
}

// Call it only after Login() has set a session.
void VoiceServiceManager::TransmittingSession(const net::ChannelId& channel)
{
    LoginSession->SetTransmitting(LoginSession->FindChannelSession(channel));
}

void VoiceServiceManager::SendTextMessage(const QString& messageToSend, const net::ChannelId& channel)
{
    if (messageToSend.isEmpty())
        return VoiceServiceLogError("Enter a valid message to send");
    // One completion serves both failures: a channel that was not joined and a send that the
    // service refuses.
    const net::Completion done = LogFailure("SendTextMessage failed with exception ");
    if (const auto session = Joined(channel, done))
        session->BeginSendText(messageToSend, done);
}

// The status travels as an ordinary text message: the mark, the display name, a colon and the
// address. A receiver that runs this code gets it through the same event as a chat line. An empty
// channel or address throws before anything is sent.
void VoiceServiceManager::SendMatchStatusMessage(MatchStatus status, const QString& hostingAddress,
                                                 const net::ChannelId& channel)
{
    if (channel.IsEmpty())
        throw std::invalid_argument("channel is null");
    if (hostingAddress.isEmpty())
        throw std::invalid_argument("hostingAddress cannot be empty");
    const QString mark = status == MatchStatus::Open ? "<Open>" : "<Closed>";
    SendTextMessage(mark + _accountId.displayName + ":" + hostingAddress, channel);
}

void VoiceServiceManager::RunArchiveQueryInChannel(const net::ChannelId& channel)
{
    const net::Completion done = LogFailure("Failed to get archive query for channel: ");
    if (const auto session = Joined(channel, done))
        session->BeginSessionArchiveQuery(done);
}

// Reports a missing channel through the completion before it returns, so a caller need only skip
// its work on an empty result.
Ref<net::ChannelSession> VoiceServiceManager::Joined(const net::ChannelId& channel, const net::Completion& failed) const
{
    auto session = LoginSession ? LoginSession->FindChannelSession(channel) : Ref<net::ChannelSession>();
    if (!session)
        failed(channel.name + " has not been joined");
    return session;
}

void VoiceServiceManager::Follow(net::ChannelSession& channel)
{
    // GetChannelSession() may hand back a session that is followed already; removing the old
    // handlers first keeps each event from being raised twice after a second join.
    channel.Unsubscribe(*this);
    // The property event does not say which channel it belongs to, so the lambda carries the
    // reference. Drop() removes the subscription before it deletes the session.
    channel.propertyChanged.Subscribe(
        *this, [this, &channel](ChannelProperty property) { OnChannelPropertyChanged(channel, property); });
    channel.participantAdded.Subscribe(*this, &VoiceServiceManager::OnParticipantAdded);
    channel.participantRemoving.Subscribe(
        *this, [this, &channel](const net::Participant& participant) { OnParticipantRemoved(channel, participant); });
    channel.speechChanged.Subscribe(*this, &VoiceServiceManager::OnSpeechChanged);
    channel.messageReceived.Subscribe(*this, &VoiceServiceManager::OnMessageReceived);
    channel.archiveMessageReceived.Subscribe(*this, &VoiceServiceManager::OnSessionArchiveAdded);
}

// Unsubscribing comes first, so that the deletion cannot call back into this object. Do not use
// the channel after this call.
void VoiceServiceManager::Drop(net::ChannelSession& channel)
{
    VoiceServiceLog("Unsubscribing from: ", channel.Channel().name);
    channel.Unsubscribe(*this);
    if (LoginSession)
        LoginSession->DeleteChannelSession(channel.Channel());
}

void VoiceServiceManager::OnChannelPropertyChanged(net::ChannelSession& channel, ChannelProperty property)
{
    if (property == ChannelProperty::SessionArchiveResult)
        return VoiceServiceLog("Session archive result change detected!");
    // A channel is dropped once audio and text are both down, whichever goes last. If audio ends
    // while text is connected, the channel stays; when text ends later, audio is already down and
    // the channel goes. A text-only channel has no audio to wait for.
    if (channel.AudioState() != ConnectionState::Disconnected)
        return;
    if (property == ChannelProperty::AudioState) {
        VoiceServiceLog("Audio disconnected from: ", channel.Channel().name);
        // Nobody can be heard once the audio is gone, so each participant is reported as silent,
        // and speaking marks do not stay lit.
        for (const net::Participant& participant : channel.Participants())
            OnSpeechDetectedEvent.Raise(participant.account.name, channel.Channel(), false);
    }
    if (channel.TextState() == ConnectionState::Disconnected)
        Drop(channel);
}

void VoiceServiceManager::OnParticipantAdded(const net::Participant& participant)
{
    OnParticipantAddedEvent.Raise(participant.account.name, participant.channel, participant);
}

void VoiceServiceManager::OnParticipantRemoved(net::ChannelSession& channel, const net::Participant& participant)
{
    // When this device is the one removed, the whole channel goes; the departure of others only
    // raises the event.
    if (participant.isSelf)
        Drop(channel);
    OnParticipantRemovedEvent.Raise(participant.account.name, participant.channel, participant);
}

void VoiceServiceManager::OnSpeechChanged(const net::Participant& participant)
{
    VoiceServiceLog("OnSpeechDetectedEvent: ", participant.account.name, " in ", participant.channel.name, ".");
    OnSpeechDetectedEvent.Raise(participant.account.name, participant.channel, participant.speechDetected);
}

// Message events carry the sender's display name, whereas the participant and speech events carry
// the account name, so the two cannot be matched as strings.
void VoiceServiceManager::OnMessageReceived(const net::ChannelTextMessage& message)
{
    VoiceServiceLog(message.text);
    OnTextMessageLogReceivedEvent.Raise(message.sender.displayName, message);
}

// Archived messages have an event of their own, which keeps old lines from being listed as new
// ones.
void VoiceServiceManager::OnSessionArchiveAdded(const net::ChannelTextMessage& message)
{
    VoiceServiceLog("OnSessionArchiveAdded");
    OnSessionArchiveMessageReceivedEvent.Raise(message.sender.displayName, message);
}

} // namespace skyvale
