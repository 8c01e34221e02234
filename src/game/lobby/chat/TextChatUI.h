#pragma once

#include "engine/core/Component.h"
#include "net/voice/VoiceTypes.h"

#include <deque>

namespace skyvale {

class Button;
class InputField;
class ScrollView;
class VoiceServiceManager;

struct VoiceTextMessage {
    /// The sender's display name.
    QString SenderId;
    QString MessageText;
    QString MessageId;
};

/// The text screen of the voice chat: it sends the typed line into the room's channel and lists the lines that arrive
/// from the moment it is first opened. It sits on the object of the list's scroll view.
class TextChatUI : public Component {
public:
    static inline const QString LobbyChannelName = "lobbyChannel";
    /// Older lines are let go, because every line is laid out in every frame.
    static constexpr std::size_t MaxLines = 60;

    Ref<Object> ChatContentObj;
    /// The hidden template of a line. It carries a `UiText` that reads markup.
    Ref<Object> MessageObject;
    Ref<Button> EnterButton;
    Ref<InputField> MessageInputField;

    void SubmitTextToVoiceService();
    void ClearMessageObjectPool();
    const std::deque<VoiceTextMessage>& Messages() const { return _lobbyMessages; }

private:
    void Awake() override;

    void OnParticipantAdded();
    void OnTextMessageLogReceivedEvent(const QString& sender, const net::ChannelTextMessage& message);
    void OnSessionArchiveMessageReceivedEvent(const QString& sender, const net::ChannelTextMessage& message);
    Sequence SendScrollRectToBottom();
    void ClearOutTextField();
    void FindLobbyChannel();

    Ref<VoiceServiceManager> _voiceServiceManager;
    net::ChannelId _lobbyChannelId;
    std::deque<VoiceTextMessage> _lobbyMessages;
    std::deque<Ref<Object>> _messageObjPool;
    Ref<ScrollView> _textChatScrollRect;
};

} // namespace skyvale
