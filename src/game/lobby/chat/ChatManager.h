#pragma once

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"
#include "net/ChatClient.h"

#include <memory>

namespace skyvale {

class AudioSource;
class UiText;

/// The room's text chat. It publishes the typed line to one channel, writes what arrives into one log, and connects
/// again by itself when the connection drops in a room. The lobby says when it connects and disconnects.
class ChatManager : public Component, public net::ChatListener {
public:
    static inline Ref<ChatManager> Instance;

    /// Carries a `RichInputField` or an `InputField`.
    Ref<Object> msgInput;
    Ref<UiText> allMsgTxtArea;
    Ref<Object> msgPanel;
    QString chatAppId;
    Ref<Object> closeBtn;
    Ref<Object> openChatBtn;
    /// With the campaign's name, it names the channel that a device is on until it learns its room's.
    QString gameNameForRoom = "SkyvaleLumenKin";
    AudioClip notifySound;

    /// Connects a new client under the device's nickname.
    void GetConnected();
    void DisconnectChat();
    /// Lines go to that channel from now on. Those of the earlier one keep arriving.
    void UpdateChannelName(const QString& cName);
    void CanChatWithPlayers(bool canChat);

    void SendMessage();
    void OpenChatMenu();
    void closeChatBtn();
    void ShowHideChatBtn(bool show);
    void ShowNewMsgNotification();

    bool IsConnected() const { return isConnectd; }
    const QString& ChannelName() const { return channelName; }

private:
    void Awake() override { BecomeInstance(Instance); }
    void Start() override;
    void Update() override;

    void OnDisconnected() override;
    void OnConnected() override;
    void OnChatStateChange(net::ChatState state) override;
    void OnGetMessages(const QString& channel, const QStringList& senders, const QStringList& messages) override;
    void OnStatusUpdate(const QString& user, int status, bool gotMessage, const QString& message) override;
    void OnUserSubscribed(const QString& channel, const QString& user) override;

    Sequence Reconnect();
    void SubscribeToChannel();
    void AppendLine(const QString& line);
    void HideControls();

    std::unique_ptr<net::ChatClient> chatClient;
    QString channelName;
    Ref<AudioSource> audioSource;
    bool isConnectd = false;
    QString preRoomChannel_;
    bool wasCutOff_ = false;
};

} // namespace skyvale
