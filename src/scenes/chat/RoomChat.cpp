/*
 * Builds the room's text chat under the room bar and hands ChatManager the buttons, panel, field
 * and log that it works with. The send button and the field's submit both lead to SendMessage.
 * BuildVoiceChat subscribes to the open button set here, so this has to run first.
 */
#include "game/lobby/chat/ChatManager.h"
#include "scenes/chat/ChatParts.h"
#include "scenes/chat/ChatScreens.h"

namespace skyvale {

void BuildRoomChat(const GameScene& scene)
{
    auto& chat = scene.Manager<ChatManager>();
    chat.chatAppId = "skyvale";
    chat.notifySound = NotificationSound(chat);

    const Node root = scene.roomBar.Child("RoomChat");
    chat.openChatBtn = CornerButton(root, "OpenChat", "chat", Alignment::UpperRight, Slot::Chat)
                           .Hidden()
                           .OnClick(chat, &ChatManager::OpenChatMenu);
    chat.closeBtn = CloseCornerButton(root, "CloseChat", Slot::Chat).Hidden().OnClick(chat, &ChatManager::closeChatBtn);

    const auto [panel, list, hint, row] = ChatPanel(root, "ChatPanel", "ChatLines", scene.quiz);
    const auto log = PlayerText(list.content, "ChatLog").Color(Theme::White);
    log->alignByDirection = true;

    const Node reconnecting = BusyLine(row, "ChatReconnecting", {"chatReconnectingTxt", "Connecting to the chat…"});
    const auto [field, send] = Composer(row, "ChatField", "SendChat");
    send.OnClick(chat, &ChatManager::SendMessage);
    field->onSubmit.Subscribe(chat, &ChatManager::SendMessage);
    field->onSubmit.Subscribe(*field, &InputField::Activate);

    // A line sent without a connection would be lost, so the wait takes the field's place.
    KeepFresh(panel, [=, &chat] {
        hint->SetActive(log->text.isEmpty());
        // The row holds the waiting line, the field and the send button. Connected, the waiting
        // line gives true != true and hides, while the others give false != true and show;
        // disconnected, it is the reverse. Whatever else is added to the row is switched along
        // with the field.
        for (Object* control : row->Children())
            control->SetActive((control == &*reconnecting) != chat.IsConnected());
    });

    chat.msgPanel = panel;
    chat.msgInput = field;
    chat.allMsgTxtArea = log;
}

} // namespace skyvale
