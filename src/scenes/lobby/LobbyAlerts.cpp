/*
 * Builds the message strips that lie over the lobby's screens and the three popups about a lost
 * connection, then hands them to LobbyManager2 and HostJoinRoomManager. A manager shows a message
 * by switching on its text alone, and the strip around it follows at the next refresh. The popups
 * share one recipe and differ in their buttons. Messages belong to the lobby's node and vanish
 * with it, while popups go to the alerts node.
 */
#include "engine/core/Animator.h"
#include "game/lobby/HostJoinRoomManager.h"
#include "game/lobby/LobbyManager2.h"
#include "scenes/Widgets.h"
#include "scenes/lobby/LobbyScreens.h"

namespace skyvale {
namespace {

constexpr float GrowSeconds = 0.2f;
constexpr float BetweenCornerButtons = 620;

const Wording ConnectionLost{"connectionLostTxt", "Disconnected"};

/// A strip that is up for as long as the text made in it is shown.
template <class MakeText>
auto Toast(Node stack, const QString& name, MakeText makeText, const Wording& wording = {})
{
    // Strip and text both start hidden. The caller gets only the text back and never needs to
    // touch the strip.
    const Node strip = stack.Child(name + "Toast").Hidden().Background(Theme::Rimmed(Theme::Accent));
    strip.Row().Padding(Theme::Margin, Theme::Gap);
    Icon(strip, "alert").Color(Theme::Accent);
    const auto text = makeText(strip, wording).Named(name).Left().Grow().Hidden();
    // The service's own messages are shown too.
    text->markup = false;
    // Watched from the stack, which is not switched along with its strips; a refresh on the strip
    // would end as soon as the strip was hidden.
    KeepFresh(stack, [strip, text] { strip->SetActive(text.Owner().IsActive()); });
    return text;
}

void BuildMessages(Node layer, LobbyManager2& lobby, HostJoinRoomManager& hosting)
{
    // At the top they cover only a picture, never the button for another try.
    const Node stack = layer.Child("Messages").Column(10);
    // In landscape the strips are narrow enough to sit between the corner buttons, so they can
    // start right at the top. Upright they use the full page width and must begin below the top
    // bar.
    ByOrientation(stack, [](Node column, bool landscape) {
        column.Fill({Theme::Margin, Theme::Margin, landscape ? Theme::Gap : Theme::TopBar, 0});
        column.MaxWidth(landscape ? BetweenCornerButtons : Theme::PageWidth);
    });
    // These two carry no wording, so a manager must set the text as well as show it. The two after
    // them bring their own wording and only need switching on.
    hosting.roomJoinFailureText = Toast(stack, "HostingError", RichBody);
    lobby.roomErrorMsgTextbox = Toast(stack, "RoomError", RichBody);
    lobby.errorRoomJoiningMsgText = Toast(stack, "JoinError", Body, {"joinFailedTxt", "The room could not be joined"});
    lobby.dataMissingAlertText =
        Toast(stack, "DataMissing", Body,
              {"dataMissingTxt", "There is nothing to play yet. Update the content in the settings."});

    DeclareText(stack, {"fillAllRequiredFieldsTxt", "Please fill all the required fields"});
    DeclareText(stack, {"enterValidPlayersRoomLimitTxt", "Players should be less then or equal to 4"});
    DeclareText(stack,
                {"roomFullTxt", "Room Limit has reached, cannot join this room. Try to join or create another room!"});
}

DialogParts BadNews(Node layer, const QString& name, const Wording& title, const Wording& detail)
{
    // Both parts are returned because callers need both: the card to add their buttons under the
    // texts, and the root to hand to the manager.
    const DialogParts dialog = Notice(layer, name, "wifi-off");
    Heading(dialog.card, title);
    Body(dialog.card, detail);
    return dialog;
}

Node BuildDisconnectedPopup(Node layer, LobbyManager2& lobby)
{
    const auto [popup, card] = BadNews(layer, "DisconnectedPopup", ConnectionLost, Words::NotConnected);
    const Node reconnect =
        PrimaryButton(card, "Reconnect", Words::Reconnect, "refresh").OnClick(lobby, &LobbyManager2::Reconnect);
    const Node trying = BusyLine(card, "Reconnecting", {"reconnectingTxt", "Reconnecting…"});
    QuietButton(card, "CloseDisconnected", Words::NotNow).Hides(popup);
    // The spinner is the exact opposite of the button. The lobby manager holds only the button:
    // hiding it brings up the spinner, and showing it again takes the spinner away.
    KeepFresh(popup, [reconnect, trying] { trying->SetActive(!reconnect->IsActive()); });
    lobby.reconnectBtnGO = reconnect;
    return popup;
}

Node BuildRoomLostPopup(Node layer, LobbyManager2& lobby)
{
    const auto [popup, card] =
        BadNews(layer, "RoomConnectionLostPopup", ConnectionLost,
                {"roomLostTxt", "The connection to your room was lost, so this game cannot go on."});
    // There is no button that merely closes this popup: the player either restarts the scene or
    // quits.
    PrimaryButton(card, "BackToStart", {"backToStartTxt", "Back to the start"}, "home")
        .OnClick(lobby, &LobbyManager2::RestartScene);
    QuietButton(card, "QuitLostGame", {"quitLostGameTxt", "Quit"}).OnClick(lobby, &LobbyManager2::QuitApplication);
    return popup;
}

Node BuildNoInternetPanel(Node layer, LobbyManager2& lobby)
{
    const auto [panel, card] = BadNews(layer, "NoInternetPanel", {"noInternetTitleTxt", "No internet"},
                                       {"checkInternetTxt", "Check your internet connection and try again."});
    PrimaryButton(card, "CloseNoInternet", Words::Ok)
        .OnClick(lobby, &LobbyManager2::ShowHideInternetConnectionCanvas, false);

    // Scales both axes alike, so a share of 0.5 shows the card at half its size.
    const auto grow = [](Object& object, float share) { object.rect.scale = Vec2::All(share); };
    // The path goes two levels down into the tree that Notice builds, so that the inner node grows
    // while the panel around it keeps its size. If the nesting in Notice changes, this path must
    // change with it.
    panel->Child(0).Child(0).Add<Animator>().states = {{.name = "Grow", .seconds = GrowSeconds, .pose = grow}};
    return panel;
}

} // namespace

void BuildLobbyAlerts(const GameScene& scene)
{
    auto& lobby = scene.Manager<LobbyManager2>();
    BuildMessages(scene.lobby, lobby, scene.Manager<HostJoinRoomManager>());
    lobby.disconnectedPopup = BuildDisconnectedPopup(scene.alerts, lobby);
    lobby.roomConnectionLostPopup = BuildRoomLostPopup(scene.alerts, lobby);
    lobby.noInternetPanel = BuildNoInternetPanel(scene.alerts, lobby);
}

} // namespace skyvale
