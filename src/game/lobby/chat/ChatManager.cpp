/*
 * Runs the room's text chat over a client that it replaces on each connect and pumps on every
 * update. Before a room it uses a channel named after the game and the campaign, and in a room it
 * moves to the channel with the room's name. The client reports back through the On... methods,
 * which write to the log text and keep the connection flag that DisconnectChat goes by. A
 * connection lost inside a room is opened again after a pause, while outside a room the controls
 * are hidden.
 */
#include "game/lobby/chat/ChatManager.h"

#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/InputField.h"
#include "game/Services.h"
#include "game/content/Selection.h"
#include "game/lobby/chat/ChatLines.h"
#include "game/lobby/chat/MessageNotification.h"
#include "net/RoomClient.h"

#include <utility>

namespace skyvale {
namespace {

const QString AppVersion = "1";
constexpr float ReconnectSeconds = 2;
constexpr float NotificationScale = 1.1f;

/// Empty outside a room.
QString CurrentRoomName()
{
    const net::Room* room = Services::Rooms().CurrentRoom();
    return room ? room->name : QString();
}

} // namespace

void ChatManager::Start()
{
    // The starting name is kept a second time because channelName changes with each room, and
    // OnConnected needs it to fall back on.
    channelName = preRoomChannel_ = gameNameForRoom + "_" + Selection::CampaignName();
    if (chatAppId.isEmpty())
        Log::Error("No chatapp id provided ");
    else
        audioSource = Owner().Find<AudioSource>();
}

void ChatManager::Update()
{
    if (chatClient)
        chatClient->Pump();
}

void ChatManager::GetConnected()
{
    Log::Info("trying to connect");
    // The flag stays false until OnConnected, so a client that is still connecting does not count
    // as connected.
    isConnectd = false;
    chatClient = std::make_unique<net::ChatClient>(Services::Dialer(), QUrl(Services::Config().server), *this);
    chatClient->Connect(chatAppId, AppVersion, Services::Rooms().Nickname());
    chatClient->SetOnlineStatus(net::ChatStatus::Online, "Connected");
}

void ChatManager::DisconnectChat()
{
    // The flag also guards the pointer: it is set only by a client's callback, so past this check
    // a client exists.
    if (!isConnectd) {
        Log::Info("The chat is not connected, so there is no need to disconnect");
        if (!Services::Rooms().InRoom())
            HideControls();
        return;
    }
    Log::Info("Disconnecting the chat from ", channelName);
    chatClient->Unsubscribe({channelName});
    chatClient->Disconnect();
}

void ChatManager::UpdateChannelName(const QString& cName)
{
    channelName = cName;
    // Without a client the new name just waits. OnConnected subscribes to it if it is the current
    // room's name by then.
    if (chatClient)
        SubscribeToChannel();
}

void ChatManager::CanChatWithPlayers(bool canChat)
{
    openChatBtn->SetActive(canChat);
}

void ChatManager::SendMessage()
{
    // A line typed before the master has named the room's channel must not go to the one that all rooms share.
    if (const QString room = CurrentRoomName(); !room.isEmpty() && room != channelName)
        UpdateChannelName(room);
    // The rich field is preferred, and the plain one must exist where there is none.
    EditBox* field = msgInput->Find<RichInputField>();
    if (!field)
        field = &msgInput->Get<InputField>();
    if (chatClient)
        chatClient->Publish(channelName, field->text);
    field->text.clear();
}

void ChatManager::OpenChatMenu()
{
    closeBtn->Show();
    msgPanel->Show();
}

void ChatManager::closeChatBtn()
{
    closeBtn->Hide();
    msgPanel->Hide();
    openChatBtn->Show();
}

void ChatManager::ShowHideChatBtn(bool show)
{
    CanChatWithPlayers(show);
}

void ChatManager::ShowNewMsgNotification()
{
    // The source is looked up only when an app id is set, so the sound may be missing while the
    // button still pulses.
    if (audioSource)
        audioSource->PlayOneShot(notifySound);
    PulseChatButton(*openChatBtn, NotificationScale, Vec2::All(1));
}

void ChatManager::OnConnected()
{
    isConnectd = true;
    Log::Info("connected to chat successfully");
    const QString room = CurrentRoomName();
    // The name outlives its room, whose players must not be overheard from the next one.
    if (channelName != room)
        channelName = preRoomChannel_;
    SubscribeToChannel();
    // The exchange comes first so that the flag is cleared on every connect. The button returns
    // only after a cut inside a room, which is when OnDisconnected had hidden it.
    if (std::exchange(wasCutOff_, false) && !room.isEmpty())
        openChatBtn->Show();
}

void ChatManager::OnDisconnected()
{
    Log::Info("The chat is disconnected");
    chatClient->SetOnlineStatus(net::ChatStatus::Offline, "Disconnected");
    isConnectd = false;
    openChatBtn->Hide();
    // Being in a room marks the loss as unintended. This is why a deliberate exit should have left
    // the room before the chat closes.
    wasCutOff_ = Services::Rooms().InRoom();
    if (!wasCutOff_) {
        Log::Info("Not in a room, so the chat will not reconnect");
        HideControls();
        return;
    }
    Log::Info("Reconnecting the chat");
    Run(Reconnect());
}

void ChatManager::OnChatStateChange(net::ChatState state)
{
    Log::Info("OnchatStateChange += ", ToString(state));
}

void ChatManager::OnGetMessages(const QString& channel, const QStringList& senders, const QStringList& messages)
{
    const QString line = BatchLine(senders, messages);
    AppendLine(line);
    Log::Info("OnGetMessages: ", channel, " (", senders.size(), ") > ", line);
    ShowNewMsgNotification();
}

void ChatManager::OnStatusUpdate(const QString& user, int status, bool, const QString&)
{
    AppendLine(Concat("Status change for: ", AsPiece(user), " to: ", status));
}

void ChatManager::OnUserSubscribed(const QString&, const QString& user)
{
    AppendLine(AsPiece(user) + " Joined");
}

Sequence ChatManager::Reconnect()
{
    // The pause also lets OnDisconnected return before GetConnected destroys the client that
    // called it.
    co_await Seconds(ReconnectSeconds);
    GetConnected();
}

void ChatManager::SubscribeToChannel()
{
    chatClient->Subscribe({channelName});
    chatClient->SetOnlineStatus(net::ChatStatus::Online, "Connected");
}

void ChatManager::AppendLine(const QString& line)
{
    AppendToLog(allMsgTxtArea->text, line);
}

void ChatManager::HideControls()
{
    // closeChatBtn shows the open button again, so hiding that button has to come second.
    closeChatBtn();
    openChatBtn->Hide();
}

} // namespace skyvale
