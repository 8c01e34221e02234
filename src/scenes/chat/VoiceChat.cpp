/*
 * Builds the voice menu under the room bar: a corner button, a screen of tiles, a text screen, and
 * the headset advice beside the menu. Clicks go to VoiceChatManager, which receives the finished
 * parts through its fields, while callbacks run each frame to keep panels, hint and microphone
 * badge in line with what is shown. The text chat must be built before this, because the two
 * chats' open buttons are tied together here.
 */
#include "game/Services.h"
#include "game/lobby/LobbyManager2.h"
#include "game/lobby/chat/ChatManager.h"
#include "game/lobby/chat/TextChatUI.h"
#include "game/lobby/chat/VoiceChatManager.h"
#include "game/lobby/chat/VoiceServiceManager.h"
#include "scenes/chat/ChatParts.h"
#include "scenes/chat/ChatScreens.h"

namespace skyvale {
namespace {

constexpr float TileHeight = 148;

void Configure(VoiceServiceManager& service)
{
    service._server = Services::Config().server;
    service._domain = "skyvale";
    service._tokenIssuer = "skyvale";
    service._tokenKey = Services::Config().voiceKey;
}

void DrawTile(Node tile, const QString& icon, const Wording& caption, bool lit = false)
{
    const QColor ink = lit ? Theme::Ink : Theme::White;
    tile.Background(Theme::Flat(lit ? Theme::Accent : Theme::Dusk, 24));
    // The icon spans 18 to 70 from the top and the label starts at 76, so the two do not touch. In
    // a tile of 148 that leaves the label a height of 66, with 6 below it.
    Icon(tile, icon, 52).Color(ink).At(Alignment::UpperCenter, 0, 18);
    Note(tile, caption).Named("Label").FontSize(23).BestFit(15).Color(ink).Fill({8, 8, 76, 6});
}

Widget<Button> Tile(Node row, const QString& name)
{
    return BareButton(row, name).Height(TileHeight).Grow();
}

Widget<Button> DeviceToggle(Node row, const QString& name, const QString& icon, const Wording& on, const Wording& off)
{
    // Both states are drawn in advance as the children "On" and "Off", and the tile starts as off.
    // The name "mic" therefore needs two pictures, icons/mic.svg and icons/mic-off.svg. The badge
    // on the menu button looks for "On" by name.
    const auto toggle = Tile(row, name);
    DrawTile(toggle.Child("On").Hidden(), icon, on, true);
    DrawTile(toggle.Child("Off"), icon + "-off", off);
    return toggle;
}

Node BuildVoiceScreen(Node menu, VoiceChatManager& voice)
{
    const Node screen = menu.Child("VoiceScreen").Hidden();
    CloseCornerButton(screen, "CloseVoice", Slot::Voice)
        .OnClick(voice, &VoiceChatManager::CloseChat, QString("text"))
        .OnClick(voice, &VoiceChatManager::CloseChat, QString("voice"));

    const Node panel = DropPanel(screen, "VoicePanel").FitHeight().MaxWidth(Theme::PageWidth + 8);
    // The callback belongs to the screen and not to the panel: it runs only while its owner is
    // shown, so a panel that hid itself could never come back. The text screen is looked up on
    // each call because it is not built yet at this point.
    KeepFresh(screen, [panel, &voice] { panel->SetActive(!voice.textChatScreen->IsActive()); });
    const Node row = panel.Child("Tiles").Row(12);
    voice.micBtn = DeviceToggle(row, "Microphone", "mic", {"micOnTxt", "Mic on"}, {"micOffTxt", "Mic off"})
                       .OnClick(voice, &VoiceChatManager::MicBtnClick, true);
    voice.speakerBtn =
        DeviceToggle(row, "Speaker", "speaker", {"speakerOnTxt", "Speaker on"}, {"speakerOffTxt", "Speaker off"})
            .OnClick(voice, &VoiceChatManager::SpeakerBtnClick, true);

    const auto messages = Tile(row, "OpenVoiceText").OnClick(voice, &VoiceChatManager::TextChatBtnClick);
    DrawTile(messages, "keyboard", {"voiceMessagesTxt", "Messages"});
    voice.textChatBtn = messages;
    const auto leave = Tile(row, "LeaveVoice").OnClick(voice, &VoiceChatManager::LogoutOfVoiceService);
    DrawTile(leave, "exit", {"leaveVoiceTxt", "Leave voice chat"});
    voice.LogoutButton = leave;

    voice.connectionLostNote = Note(panel, {"voiceLostTxt", "The voice chat has lost its connection."})
                                   .Named("VoiceLost")
                                   .Color(Theme::Accent)
                                   .Hidden();
    return screen;
}

Node BuildTextScreen(Node menu, Node quiz, VoiceChatManager& voice)
{
    const auto [panel, list, hint, row] = ChatPanel(menu, "VoiceTextScreen", "VoiceLines", quiz);
    // Added before the composer, so that the way back comes first in the row.
    IconButton(row, "CloseVoiceText", "back").OnClick(voice, &VoiceChatManager::CloseChat, QString("text"));
    const auto [field, send] = Composer(row, "VoiceTextField", "SendVoiceText");

    auto& screen = list.view.Owner().Add<TextChatUI>();
    screen.ChatContentObj = list.content;
    // The hidden sample line hangs in the panel and not in the list's content. There it would
    // count as a child, and the hint below, which waits for a count of 0, would never show.
    screen.MessageObject = PlayerText(panel, "VoiceLine").Markup().Hidden();
    screen.MessageInputField = field;
    screen.EnterButton = send;
    KeepFresh(panel, [hint, list] { hint->SetActive(list.content->ChildCount() == 0); });
    return panel;
}

Node BuildHeadsetAdvice(Node layer, LobbyManager2& lobby)
{
    const auto [popup, card] = Notice(layer, "HeadsetAdvice", "headset");
    Heading(card, {"headsetTitleTxt", "Best with a headset"});
    Body(card, {"headsetAdviceTxt", "With headphones on, your team will not hear their own voices coming back."});
    PrimaryButton(card, "CloseHeadsetAdvice", Words::Ok).OnClick(lobby, &LobbyManager2::ShowHideExperiencePopup, false);
    return popup;
}

/// The two chats' panels hang in the same place, so opening one puts the other away.
void TakeTurns(VoiceChatManager& voice, ChatManager& chat)
{
    for (const QString type : {"text", "voice"})
        chat.openChatBtn->Get<Button>().onClick.Subscribe(voice, &VoiceChatManager::CloseChat, type);
    // These handlers come on top of the ones the buttons already have. This direction asks first
    // whether the chat's panel is open, while the other calls CloseChat for both types at each
    // click.
    voice.voiceChatBtn->Get<Button>().onClick.Subscribe(chat, [&chat] {
        if (chat.msgPanel->IsActive())
            chat.closeChatBtn();
    });
}

} // namespace

void BuildVoiceChat(const GameScene& scene)
{
    Configure(scene.Manager<VoiceServiceManager>());
    auto& voice = scene.Manager<VoiceChatManager>();
    voice.notifySound = NotificationSound(voice);

    const Node menu = scene.roomBar.Child("VoiceMenu").Hidden();
    const auto open = CornerButton(menu, "OpenVoice", "headset", Alignment::UpperRight, Slot::Voice)
                          .OnClick(voice, &VoiceChatManager::AudioChatBtnClick);
    voice.ChatMenu = menu;
    voice.voiceChatBtn = open;
    voice.voiceChatScreen = BuildVoiceScreen(menu, voice);
    voice.textChatScreen = BuildTextScreen(menu, scene.quiz, voice);
    // Needs both open buttons: the voice one was stored just above, the text one by BuildRoomChat.
    TakeTurns(voice, scene.Manager<ChatManager>());

    // An open microphone must not be forgotten behind a closed menu.
    const Node live = Badge(open, "mic", Theme::Answers[2], 40).Named("MicLive").At(Alignment::LowerRight, -6, -6);
    // The microphone's state is read from its tile, so there is no second flag to keep in step.
    // While the voice screen is open the badge is hidden.
    KeepFresh(open, [live, &voice] {
        live->SetActive(voice.micBtn->Child("On").IsActive() && !voice.voiceChatScreen->IsActive());
    });

    auto& lobby = scene.Manager<LobbyManager2>();
    // The advice hangs from the room bar, since the menu starts hidden and would hide it too.
    lobby.headsetExperienceNotePopupGO = BuildHeadsetAdvice(scene.roomBar, lobby);
}

} // namespace skyvale
