/*
 * Sends the typed line into the room's voice channel and turns each arriving text message into a
 * row cloned from a template. Sending looks the room's channel up anew, so the stored channel id
 * may be stale between two sends. Rows come from the service's message event, not from the act of
 * sending.
 */
#include "game/lobby/chat/TextChatUI.h"

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "game/lobby/LobbyManager2.h"
#include "game/lobby/chat/ChatLines.h"
#include "game/lobby/chat/VoiceChatManager.h"
#include "game/lobby/chat/VoiceServiceManager.h"
#include "net/voice/ChannelSession.h"

namespace skyvale {

void TextChatUI::Awake()
{
    _textChatScrollRect = Owner().Get<ScrollView>();
    _voiceServiceManager = VoiceServiceManager::Instance();
    _lobbyMessages.clear();
    ClearMessageObjectPool();
    ClearOutTextField();

    VoiceServiceManager& service = *_voiceServiceManager;
    service.OnParticipantAddedEvent.Subscribe(*this, &TextChatUI::OnParticipantAdded);
    service.OnTextMessageLogReceivedEvent.Subscribe(*this, &TextChatUI::OnTextMessageLogReceivedEvent);
    service.OnSessionArchiveMessageReceivedEvent.Subscribe(*this, &TextChatUI::OnSessionArchiveMessageReceivedEvent);
    EnterButton->onClick.Subscribe(*this, &TextChatUI::SubmitTextToVoiceService);
    MessageInputField->onEndEdit.Subscribe(*this, &TextChatUI::SubmitTextToVoiceService);
    FindLobbyChannel();
}

// Both the button and the end of editing lead here. After a successful send the field is empty, so
// a second call for the same line stops at the first check and the line goes out once.
void TextChatUI::SubmitTextToVoiceService()
{
    if (MessageInputField->text.isEmpty())
        return;
    FindLobbyChannel();
    if (_lobbyChannelId.IsEmpty())
        return Log::Error("lobbychannelid not found! ", _voiceServiceManager->ActiveChannels().size());
    _voiceServiceManager->SendTextMessage(MessageInputField->text, _lobbyChannelId);
    ClearOutTextField();
}

void TextChatUI::ClearMessageObjectPool()
{
    for (const Ref<Object>& line : _messageObjPool)
        line->Destroy();
    _messageObjPool.clear();
}

void TextChatUI::OnParticipantAdded()
{
    if (const auto channels = _voiceServiceManager->ActiveChannels(); !channels.empty())
        _lobbyChannelId = channels.front()->Channel();
}

void TextChatUI::OnTextMessageLogReceivedEvent(const QString& sender, const net::ChannelTextMessage& message)
{
    _lobbyMessages.push_back({sender, message.text, message.key});
    if (_lobbyMessages.size() > MaxLines)
        _lobbyMessages.pop_front();
    // The row list makes room before it grows, whereas the message list above trims afterwards;
    // both end at 60. On the 61st line the messages go from 61 to 60, the rows from 60 to 59 and
    // back to 60.
    if (_messageObjPool.size() == MaxLines) {
        _messageObjPool.front()->Destroy();
        _messageObjPool.pop_front();
    }

    const VoiceLine line = FormatVoiceLine(sender, message);
    Object& row = *_messageObjPool.emplace_back(MessageObject->Clone(*ChatContentObj));
    row.Get<UiText>().text = line.markup;
    row.Get<UiText>().alignment = line.alignment;
    row.Show();

    // Only what the player typed is set on the right.
    if (line.alignment == Alignment::MiddleRight)
        Run(SendScrollRectToBottom());
    VoiceChatManager::Instance->ShowNewMsgNotification();
}

void TextChatUI::OnSessionArchiveMessageReceivedEvent(const QString&, const net::ChannelTextMessage& message)
{
    Log::Info("OnSessionArchiveMessageReceivedEvent: ", message.text);
}

Sequence TextChatUI::SendScrollRectToBottom()
{
    // Scrolling waits until the end of the frame, so that the new row can count towards the height
    // of the content.
    co_await EndOfFrame();
    _textChatScrollRect->SetVerticalPosition(0);
    co_await NextFrame();
}

void TextChatUI::ClearOutTextField()
{
    MessageInputField->text.clear();
    MessageInputField->Activate();
}

// With no active channel the previous id stays. With channels but none under the room's name the
// id becomes empty, which makes the submit log an error and keep the typed text.
void TextChatUI::FindLobbyChannel()
{
    if (_voiceServiceManager->ActiveChannels().empty())
        return;
    const auto channel = _voiceServiceManager->FindChannel(LobbyManager2::Instance->CreatedRoomNameForVoice());
    _lobbyChannelId = channel ? channel->Channel() : net::ChannelId();
}

} // namespace skyvale
