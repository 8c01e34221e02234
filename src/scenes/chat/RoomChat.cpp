#include "game/lobby/chat/ChatManager.h"
#include "scenes/chat/ChatParts.h"
#include "scenes/chat/ChatScreens.h"

namespace skyvale {
namespace {

constexpr int ChatSlot = 0;

} // namespace

void BuildRoomChat(const GameScene& scene)
{
    auto& chat = scene.Manager<ChatManager>();
    chat.chatAppId = "skyvale";
    chat.notifySound = NotificationSound(chat);

    const Node root = scene.roomBar.Child("RoomChat");
    chat.openChatBtn = CornerButton(root, "OpenChat", "chat", Alignment::UpperRight, ChatSlot)
                           .Hidden()
                           .OnClick(chat, &ChatManager::OpenChatMenu);
    chat.closeBtn = CloseCornerButton(root, "CloseChat", ChatSlot).Hidden().OnClick(chat, &ChatManager::closeChatBtn);

    const Node panel = DropPanel(root, "ChatPanel").Hidden();
    const Node lines = LineList(panel, "ChatLines").content;
    const auto log = PlayerText(lines, "ChatLog").Color(Theme::White);
    log->alignByDirection = true;
    const Node hint = Note(lines, {"chatEmptyTxt", "Say hello to your team!"}).Named("ChatHint");

    const Node row = ComposerRow(panel);
    const Node reconnecting = BusyLine(row, "ChatReconnecting", {"chatReconnectingTxt", "Connecting to the chat…"});
    const auto [field, send] = Composer(row, "ChatField", "SendChat");
    send.OnClick(chat, &ChatManager::SendMessage);
    field->onSubmit.Subscribe(chat, &ChatManager::SendMessage);
    field->onSubmit.Subscribe(*field, &InputField::Activate);

    // A line sent without a connection would be lost, so the wait takes the field's place.
    KeepFresh(panel, [=, &chat] {
        hint->SetActive(log->text.isEmpty());
        for (Object* control : row->Children())
            control->SetActive((control == &*reconnecting) != chat.IsConnected());
    });

    chat.msgPanel = panel;
    chat.msgInput = field;
    chat.allMsgTxtArea = log;
}

} // namespace skyvale
