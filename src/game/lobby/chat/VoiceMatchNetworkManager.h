#pragma once

#include "game/lobby/chat/MatchManager.h"
#include "game/lobby/chat/VoiceServiceManager.h"

namespace skyvale {

/// Ties a client/server match to the voice service. A host can announce its match in the room's channel, and a client
/// that has entered the match's own channel comes back to the room's for text only.
class VoiceMatchNetworkManager : public MatchManager {
public:
    QString LobbyChannelName = "lobbyChannel";

    const QString& PositionalChannelName() const { return positionalChannelName_; }

    void SendLobbyUpdate(VoiceServiceManager::MatchStatus status);
    /// Without `includeLobby`, the room's channel is kept when it carries text only.
    void LeaveAllChannels(bool includeLobby);

    QString HostingIp() const;
    /// The address by which this device reaches other networks. Throws when it has none.
    static QString clientLocalIpAddress();
    /// Asks the echo service how the world sees this device. The sequence throws when the service fails.
    static Sequence clientPublicIpAddress(std::function<void(const QString&)> answer);

private:
    void Awake() override;
    void OnStartClient() override;
    void OnStopClient() override;

    void VoiceServiceManager_OnParticipantAddedEvent(const QString& username, const net::ChannelId& channel,
                                                     const net::Participant& participant);
    Sequence RejoinRoomChannelForText();

    Ref<VoiceServiceManager> m_voiceServiceManager;
    QString positionalChannelName_;
};

} // namespace skyvale
