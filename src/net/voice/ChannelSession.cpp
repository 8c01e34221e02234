/*
 * Carries one channel of a login through joining, presence, voice and text. Requests go out over
 * the login's connection with the seat number that BeginConnect took, and LoginSession passes
 * notices for that seat to the Receive overloads, which update the members and states and raise
 * the events. Disconnect, a refused join and the end of the login all run through End. Handlers
 * may call back in or delete the session, so copies and shared pointers are held across events.
 */
#include "net/voice/ChannelSession.h"

#include "engine/core/Clock.h"
#include "net/voice/LoginSession.h"
#include "net/voice/VoiceCodec.h"
#include "net/voice/VoiceWire.h"

#include <algorithm>
#include <utility>

namespace skyvale::net {

namespace wire = protocol::voice;
using enum ConnectionState;

ChannelSession::ChannelSession(LoginSession& login, ChannelId id)
    : login_(login), id_(std::move(id)), self_(AddressOf(login.Account()))
{}

ChannelSession::~ChannelSession() = default;

void ChannelSession::Unsubscribe(const Tracked& owner)
{
    propertyChanged.Unsubscribe(owner);
    for (auto* event : {&participantAdded, &participantRemoving, &speechChanged})
        event->Unsubscribe(owner);
    for (auto* event : {&messageReceived, &archiveMessageReceived})
        event->Unsubscribe(owner);
}

std::vector<Participant> ChannelSession::Participants() const
{
    std::vector<Participant> participants;
    for (const auto& [id, member] : members_)
        participants.push_back(member.participant);
    return participants;
}

VoiceToken ChannelSession::GetConnectToken(const QString& key, std::chrono::seconds validity) const
{
    return TokenFor({self_, AddressOf(id_)}, key, validity);
}

void ChannelSession::BeginConnect(bool audio, bool text, bool transmit, const VoiceToken& token, Completion done)
{
    if (seat_)
        return Complete(done, "Joined already");
    // Every attempt that gets this far uses up a number, so a rejoin has a seat of its own and
    // late notices for the last stay match no channel. The first is 1; text requests without a
    // seat carry 0.
    const wire::Seat seat = ++login_->lastSeat_;
    if (login_->State() != LoginState::LoggedIn || !Send(wire::Join{seat, AddressOf(id_), audio, text, token}))
        return Complete(done, "Not logged in, or the channel's name is too long");
    seat_ = seat;
    connectDone_ = std::move(done);
    if (audio && transmit)
        login_->SetTransmitting(*this);
    SetStates(audio ? Connecting : Disconnected, text ? Connecting : Disconnected);
}

void ChannelSession::Disconnect()
{
    if (!seat_)
        return;
    // Has to precede End, which gives up the seat. The completion is emptied next, so a connect
    // that is still under way gets no answer.
    Send(wire::Leave{*seat_});
    connectDone_ = {};
    End({});
}

void ChannelSession::BeginSetAudioConnected(bool connected, bool transmit, const Completion& done)
{
    if (!seat_ || !Send(wire::SetAudio{*seat_, connected}))
        return Complete(done, "Not in the channel");
    speaking_ = false;
    if (connected && transmit)
        login_->SetTransmitting(*this);
    // Does not wait for the server, so audio switched on during a join is Connected before the
    // join is confirmed.
    SetStates(connected ? Connected : Disconnected, text_);
    Complete(done);
}

void ChannelSession::BeginSendText(const QString& text, const Completion& done)
{
    SendText(wire::Say{seat_.value_or(0), std::string(protocol::Clip(text.toStdString(), wire::MaxLine))}, done);
}

void ChannelSession::BeginSessionArchiveQuery(const Completion& done)
{
    SendText(wire::QueryArchive{seat_.value_or(0)}, done);
}

void ChannelSession::Receive(const wire::Joined&)
{
    // Taken out first, so that a state handler that disconnects cannot drop it.
    const Completion done = std::exchange(connectDone_, {});
    // Confirms only what still waits: audio switched off during the join stays Disconnected.
    const auto confirmed = [](ConnectionState state) { return state == Connecting ? Connected : state; };
    SetStates(confirmed(audio_), confirmed(text_));
    Complete(done);
}

void ChannelSession::Receive(const wire::JoinRefused& refused)
{
    End(QString::fromStdString(refused.reason));
}

void ChannelSession::Receive(const wire::Arrived& arrived)
{
    if (members_.size() == wire::MaxMembers)
        return;
    const Participant participant{AccountOf(arrived.person), id_, arrived.person.account == self_, arrived.speaking};
    if (members_.emplace(arrived.member, Member{participant}).second)
        Announce(participantAdded, participant);
}

void ChannelSession::Receive(const wire::Departed& departed)
{
    Remove(departed.member);
}

void ChannelSession::Receive(const wire::Said& said)
{
    Announce(messageReceived, MessageOf(said.line, Clock::Now()));
}

void ChannelSession::Receive(const wire::Archive& archive)
{
    for (const wire::Line& line : archive.lines)
        Announce(archiveMessageReceived, MessageOf(line, QDateTime::fromMSecsSinceEpoch(line.time)));
    Announce(propertyChanged, ChannelProperty::SessionArchiveResult);
}

void ChannelSession::Receive(const wire::SpeakingChanged& changed)
{
    const auto found = members_.find(changed.member);
    if (found == members_.end())
        return;
    found->second.participant.speechDetected = changed.speaking;
    Announce(speechChanged, Participant(found->second.participant));
}

void ChannelSession::Receive(const wire::Spoke& spoke)
{
    const auto found = members_.find(spoke.member);
    // Frames that nobody would hear are dropped undecoded. The decoder is made for the first frame
    // that is heard, and Silence destroys it again.
    if (found == members_.end() || audio_ != Connected || !login_->speakerOpen_)
        return;
    std::unique_ptr<IncomingVoice>& voice = found->second.voice;
    if (!voice)
        voice = std::make_unique<IncomingVoice>();
    voice->Add(spoke.frame);
}

void ChannelSession::Speak(protocol::Bytes packet, bool speech)
{
    // A change of speech goes out ahead of the frame that caused it. The frame counter is not
    // reset by a rejoin, so the sequence goes on from where it was.
    SetSpeaking(speech);
    if (seat_)
        Send(wire::Speak{*seat_, {++framesSent_, std::move(packet)}});
}

void ChannelSession::SetSpeaking(bool speaking)
{
    if (std::exchange(speaking_, speaking) != speaking && seat_)
        Send(wire::SetSpeaking{*seat_, speaking});
}

void ChannelSession::Silence()
{
    for (auto& [id, member] : members_)
        member.voice.reset();
}

bool ChannelSession::Send(const wire::Request& request)
{
    return login_ && login_->Send(request);
}

void ChannelSession::SendText(const wire::Request& request, const Completion& done)
{
    // Connecting is enough, so a line may follow the join before that is confirmed.
    if (text_ != Disconnected && Send(request))
        Complete(done);
    else
        Complete(done, "The channel's text is not connected");
}

void ChannelSession::SetStates(ConnectionState audio, ConnectionState text)
{
    // A handler may drop the last other owner. The session must be owned by a shared_ptr for this,
    // so neither constructor nor destructor may come here.
    const auto keepAlive = shared_from_this();
    // Both states are stored before either event, so a handler of the first already sees the
    // second.
    const bool audioChanged = std::exchange(audio_, audio) != audio;
    const bool textChanged = std::exchange(text_, text) != text;
    if (audio != Connected)
        Silence();
    if (audioChanged)
        Announce(propertyChanged, ChannelProperty::AudioState);
    if (textChanged)
        Announce(propertyChanged, ChannelProperty::TextState);
}

void ChannelSession::End(const QString& reason)
{
    const auto keepAlive = shared_from_this();
    const Completion done = std::exchange(connectDone_, {});
    seat_.reset();
    speaking_ = false;
    SetStates(Disconnected, text_);
    // The others go before this device, and the text state falls last. With A, B and this device
    // in a fully connected channel, the order is AudioState, A, B, this device, TextState,
    // completion. The search starts anew each round, because a handler may have changed the map.
    while (!members_.empty()) {
        const auto other = std::ranges::find_if(members_, [](auto& each) { return !each.second.participant.isSelf; });
        Remove((other != members_.end() ? other : members_.begin())->first);
    }
    SetStates(Disconnected, Disconnected);
    Complete(done, reason);
}

void ChannelSession::Remove(wire::MemberId member)
{
    if (const auto found = members_.find(member); found != members_.end())
        Announce(participantRemoving, Participant(found->second.participant));
    // Erased by id, since a handler may have removed the member already and left the iterator
    // dangling.
    members_.erase(member);
}

ChannelTextMessage ChannelSession::MessageOf(const wire::Line& line, QDateTime time) const
{
    return {AccountOf(line.sender), QString::fromStdString(line.text), std::move(time), line.sender.account == self_,
            QString::number(line.key)};
}

} // namespace skyvale::net
