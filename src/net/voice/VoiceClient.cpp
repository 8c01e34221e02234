/*
 * Ties the login to the microphone and the speaker. Pump lets the login handle its notices first
 * and then has FollowInput open, move or close the microphone to suit the channel that Audience
 * finds. Samples come back through Capture, are encoded by outgoing_ and leave through the
 * channel's Speak.
 */
#include "net/voice/VoiceClient.h"

#include "engine/media/Microphone.h"
#include "net/voice/VoiceCodec.h"

#include <stdexcept>
#include <utility>

namespace skyvale::net {

VoiceClient::VoiceClient(Dialer& dialer) : dialer_(dialer) {}

VoiceClient::~VoiceClient() = default;

void VoiceClient::Initialize()
{
    initialized_ = true;
    inputDevices = outputDevices = {};
}

void VoiceClient::Uninitialize()
{
    // Cleared before the logout, so that a handler cannot ask for a new login while it runs.
    initialized_ = false;
    EndLogin();
}

void VoiceClient::Pump()
{
    if (const std::shared_ptr<LoginSession> login = login_)
        login->Pump(!outputDevices.Muted);
    FollowInput();
}

LoginSession& VoiceClient::GetLoginSession(const AccountId& account)
{
    if (!initialized_)
        throw std::logic_error("The voice client is not initialised");
    if (!login_ || login_->Account() != account) {
        EndLogin();
        login_ = std::make_shared<LoginSession>(dialer_, account);
    }
    return *login_;
}

void VoiceClient::Capture(std::span<const std::int16_t> samples)
{
    // Asked afresh, so that not a sample leaves between a mute and the next pump.
    ChannelSession* channel = Audience();
    // After a switch of channels, samples are dropped until FollowInput has made a fresh encoder
    // for the new one.
    if (channel && talkingInto_ == channel)
        outgoing_->Add(samples, std::bind_front(&ChannelSession::Speak, channel));
}

ChannelSession* VoiceClient::Audience() const
{
    ChannelSession* channel = login_ && !inputDevices.Muted ? login_->Transmitting().Get() : nullptr;
    return channel && channel->AudioState() == ConnectionState::Connected ? channel : nullptr;
}

void VoiceClient::FollowInput()
{
    ChannelSession* channel = Audience();
    if (channel ? talkingInto_ == channel : !outgoing_)
        return;
    if (talkingInto_)
        talkingInto_->SetSpeaking(false);
    // The microphone feeds Capture, which uses the encoder, so it goes first here and is made last
    // below.
    microphone_.reset();
    outgoing_.reset();
    talkingInto_ = channel;
    if (channel) {
        outgoing_ = std::make_unique<OutgoingVoice>();
        microphone_ = std::make_unique<Microphone>(std::bind_front(&VoiceClient::Capture, this));
    }
}

void VoiceClient::EndLogin()
{
    if (const std::shared_ptr<LoginSession> login = std::exchange(login_, nullptr))
        login->Logout();
    FollowInput();
}

} // namespace skyvale::net
