#pragma once

#include "engine/core/Event.h"
#include "net/protocol/Voice.h"
#include "net/voice/VoiceTypes.h"

#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace skyvale::net {

class IncomingVoice;
class LoginSession;

using VoiceToken = protocol::voice::Token;

enum class ChannelProperty { AudioState, TextState, SessionArchiveResult };

/// A login's place in one channel: its participants, their voices and the channel's text. A handler of its events may
/// delete it.
class ChannelSession : public Tracked, public std::enable_shared_from_this<ChannelSession> {
public:
    ChannelSession(LoginSession& login, ChannelId id);
    ChannelSession(const ChannelSession&) = delete;
    ~ChannelSession() override;

    Event<ChannelProperty> propertyChanged;
    Event<const Participant&> participantAdded;
    /// Raised while the participant is still listed. This device's own goes last.
    Event<const Participant&> participantRemoving;
    Event<const Participant&> speechChanged;
    /// Also for this device's own lines.
    Event<const ChannelTextMessage&> messageReceived;
    Event<const ChannelTextMessage&> archiveMessageReceived;
    /// From all six.
    void Unsubscribe(const Tracked& owner);

    const ChannelId& Channel() const { return id_; }
    ConnectionState AudioState() const { return audio_; }
    ConnectionState TextState() const { return text_; }
    /// In the order they came.
    std::vector<Participant> Participants() const;

    VoiceToken GetConnectToken(const QString& key, std::chrono::seconds validity) const;
    void BeginConnect(bool audio, bool text, bool transmit, const VoiceToken& token, Completion done);
    /// Takes effect at once: nothing more is sent, heard or read.
    void Disconnect();

    // The server grants these three to every member, so they complete as soon as they are sent.

    void BeginSetAudioConnected(bool connected, bool transmit, const Completion& done);
    /// A line is cut to 2048 bytes of UTF-8.
    void BeginSendText(const QString& text, const Completion& done);
    void BeginSessionArchiveQuery(const Completion& done);

private:
    friend class LoginSession;
    friend class VoiceClient;

    struct Member {
        Participant participant;
        /// Only while it is being listened to.
        std::unique_ptr<IncomingVoice> voice;
    };

    void Receive(const protocol::voice::Joined&);
    void Receive(const protocol::voice::JoinRefused& refused);
    void Receive(const protocol::voice::Arrived& arrived);
    void Receive(const protocol::voice::Departed& departed);
    void Receive(const protocol::voice::Said& said);
    void Receive(const protocol::voice::Archive& archive);
    void Receive(const protocol::voice::SpeakingChanged& changed);
    void Receive(const protocol::voice::Spoke& spoke);

    void Speak(protocol::Bytes packet, bool speech);
    void SetSpeaking(bool speaking);
    void Silence();

    bool Send(const protocol::voice::Request& request);
    void SendText(const protocol::voice::Request& request, const Completion& done);
    void SetStates(ConnectionState audio, ConnectionState text);
    void End(const QString& reason);
    void Remove(protocol::voice::MemberId member);
    ChannelTextMessage MessageOf(const protocol::voice::Line& line, QDateTime time) const;

    Ref<LoginSession> login_;
    ChannelId id_;
    protocol::voice::Address self_;
    /// Nothing while disconnected.
    std::optional<protocol::voice::Seat> seat_;
    ConnectionState audio_ = ConnectionState::Disconnected;
    ConnectionState text_ = ConnectionState::Disconnected;
    Completion connectDone_;
    std::map<protocol::voice::MemberId, Member> members_;
    std::uint32_t framesSent_ = 0;
    bool speaking_ = false;
};

} // namespace skyvale::net
