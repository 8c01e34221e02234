#pragma once

#include "net/voice/LoginSession.h"

#include <cstdint>
#include <memory>
#include <span>

namespace skyvale {
class Microphone;
}

namespace skyvale::net {

class OutgoingVoice;

/// A device's client of the voice service: one login at a time, the microphone and the speaker. The microphone is
/// opened only while it is not muted and there is a channel to talk into.
class VoiceClient {
public:
    explicit VoiceClient(Dialer& dialer);
    VoiceClient(const VoiceClient&) = delete;
    ~VoiceClient();

    /// Both devices start open.
    void Initialize();
    /// Logs out and lets go of the devices.
    void Uninitialize();

    /// Once per frame. The handlers may do anything but destroy the client.
    void Pump();

    /// Asking for another account logs the last one out, so that a device is never left listening to a former room.
    /// Throws unless the client is initialised.
    LoginSession& GetLoginSession(const AccountId& account);

    /// Takes 48 kHz mono samples as the player's voice, as the microphone does.
    void Capture(std::span<const std::int16_t> samples);

    AudioDevices inputDevices;
    AudioDevices outputDevices;

private:
    /// Null while nothing may be sent.
    ChannelSession* Audience() const;
    void FollowInput();
    void EndLogin();

    Dialer& dialer_;
    bool initialized_ = false;
    std::shared_ptr<LoginSession> login_;
    Ref<ChannelSession> talkingInto_;
    std::unique_ptr<OutgoingVoice> outgoing_;
    std::unique_ptr<Microphone> microphone_;
};

} // namespace skyvale::net
