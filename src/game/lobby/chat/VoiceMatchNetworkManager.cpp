/*
 * Reacts to the start and stop of a match client by following or leaving voice channels. Starting
 * derives the match channel's name from the host's address and listens for participants; when this
 * device itself turns up in that channel, a sequence rejoins the room's channel for text alone.
 * The address helpers at the end supply the name and the announcement of a match.
 */
#include "game/lobby/chat/VoiceMatchNetworkManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "game/Services.h"
#include "game/lobby/LobbyManager2.h"
#include "net/voice/LoginSession.h"

#include <QUdpSocket>

#include <stdexcept>

namespace skyvale {
namespace {

constexpr quint16 ProbePort = 65530;
constexpr qint64 MaxEchoBytes = 1024;

QString RoomChannelName()
{
    return LobbyManager2::Instance->CreatedRoomNameForVoice();
}

bool HasAudio(const net::ChannelSession& channel)
{
    return channel.AudioState() == net::ConnectionState::Connected;
}

bool HasText(const net::ChannelSession& channel)
{
    return channel.TextState() == net::ConnectionState::Connected;
}

} // namespace

void VoiceMatchNetworkManager::Awake()
{
    MatchManager::Awake();
    m_voiceServiceManager = VoiceServiceManager::Instance();
}

void VoiceMatchNetworkManager::OnStartClient()
{
    Log::Info("Starting client");
    // The host uses its own address and a client the one it connects to, so both arrive at the
    // same name when these are equal.
    positionalChannelName_ = "Positional" + HostingIp();
    m_voiceServiceManager->OnParticipantAddedEvent.Subscribe(
        *this, &VoiceMatchNetworkManager::VoiceServiceManager_OnParticipantAddedEvent);
    MatchManager::OnStartClient();
}

void VoiceMatchNetworkManager::OnStopClient()
{
    Log::Info("Stopping client");
    // Unsubscribing before leaving keeps a late participant event from starting another rejoin.
    m_voiceServiceManager->OnParticipantAddedEvent.Unsubscribe(*this);
    LeaveAllChannels(false);
    MatchManager::OnStopClient();
}

void VoiceMatchNetworkManager::SendLobbyUpdate(VoiceServiceManager::MatchStatus status)
{
    // Outside the room's channel the update is dropped silently, and the address is not looked up.
    if (const auto channel = m_voiceServiceManager->FindChannel(RoomChannelName()))
        m_voiceServiceManager->SendMatchStatusMessage(status, HostingIp(), channel->Channel());
}

// With includeLobby false, the room's channel stays if it has text alone, but goes if it has
// audio, even alongside text. Other channels go when either is connected. A channel with neither
// connected is left as it is.
void VoiceMatchNetworkManager::LeaveAllChannels(bool includeLobby)
{
    for (const Ref<net::ChannelSession>& channel : m_voiceServiceManager->ActiveChannels()) {
        const bool mayStay = !includeLobby && channel->Channel().name == RoomChannelName();
        if (HasAudio(*channel) || (HasText(*channel) && !mayStay))
            channel->Disconnect();
    }
}

void VoiceMatchNetworkManager::VoiceServiceManager_OnParticipantAddedEvent(const QString&,
                                                                           const net::ChannelId& channel,
                                                                           const net::Participant& participant)
{
    if (channel.name == positionalChannelName_ && participant.isSelf)
        Run(RejoinRoomChannelForText());
}

Sequence VoiceMatchNetworkManager::RejoinRoomChannelForText()
{
    Log::Info("COMING HERE ---------");
    const Ref<net::ChannelSession> room = m_voiceServiceManager->FindChannel(RoomChannelName());
    // Nothing here disconnects the room: the loop waits, a frame at a time, until both audio and
    // text are down. Joining sooner would ask for text only on a session that still has its audio.
    while (room && (HasAudio(*room) || HasText(*room)))
        co_await NextFrame();
    m_voiceServiceManager->JoinChannel(RoomChannelName(), net::ChannelType::NonPositional,
                                       VoiceServiceManager::ChatCapability::TextOnly, false);
}

QString VoiceMatchNetworkManager::HostingIp() const
{
    const bool isRemote = !IsServer() && !networkAddress.isEmpty() && networkAddress != Localhost;
    return isRemote ? networkAddress : clientLocalIpAddress();
}

QString VoiceMatchNetworkManager::clientLocalIpAddress()
{
    // Connecting a datagram socket sends nothing, but makes the system pick the address it would send from.
    QUdpSocket socket;
    // QHostAddress takes a numeric address and resolves no names, so the connection state can be
    // read straight away.
    socket.connectToHost(QHostAddress(Services::Config().routeProbe), ProbePort);
    if (socket.state() != QAbstractSocket::ConnectedState)
        throw std::runtime_error("No route to the probe address: " + socket.errorString().toStdString());
    QString address = socket.localAddress().toString();
    if (address.isEmpty())
        Log::Error("Unable to find clientLocalIpAddress");
    return address;
}

Sequence VoiceMatchNetworkManager::clientPublicIpAddress(std::function<void(const QString&)> answer)
{
    auto request = Http::Get(Services::Config().addressEcho, {.maxBytes = MaxEchoBytes});
    co_await request;
    // On failure the sequence throws and the answer is not called. An empty reply is logged but
    // still handed on, so the callback must accept an empty string.
    if (request.Failed())
        throw std::runtime_error("The address echo service failed: " + request.Error().toStdString());
    const QString address = request.Text().trimmed();
    if (address.isEmpty())
        Log::Error("Unable to find clientPublicIpAddress");
    answer(address);
}

} // namespace skyvale
