/*
 * Builds the screen where players gather before a game, and the notice for a player who was put
 * out of the room. BuildRoomScreen lays the room's name, countdown and question on one side and
 * the players with their footer on the other, then hands the nodes to the managers that drive
 * them. Parts that depend on the state of the room are set again by KeepFresh callbacks, so
 * opening or closing the question is enough to swap what stands around it.
 */
#include "engine/core/Log.h"
#include "game/Services.h"
#include "game/lobby/HostJoinRoomManager.h"
#include "game/lobby/LobbyManager2.h"
#include "game/lobby/RoomNames.h"
#include "game/session/ClientManager.h"
#include "game/session/Timer.h"
#include "game/ui/EntryScreens.h"
#include "net/RoomClient.h"
#include "scenes/Widgets.h"
#include "scenes/lobby/LobbyScreens.h"

namespace skyvale {
namespace {

// Shared by the grid's cells and the insets inside a row. The badge is 76 - 16 = 60 wide and
// starts at 8, so it ends at 68, clear of the name, which starts at 76 + 12 = 88.
constexpr float RowHeight = 76;
constexpr float RowGap = 8;
// Both answers go to WaitMoreOnContinue, which can tell them apart only by this number.
constexpr int StartNow = 0;
constexpr int WaitLonger = 1;

const Wording StartTheGame{"startGameTxt", "Start the game"};

Node BuildCountdown(Node parent, Timer& timer)
{
    const Node countdown = parent.Child("Countdown").Column(10);
    const Panel face{.fill = Theme::Glass().fill, .radius = Theme::Round, .border = Theme::Accent, .borderWidth = 8};
    const Node dial = countdown.Child("Dial").Size(190).Background(face);
    // The text stays empty until the timer, which is given the label here, writes to it.
    timer.timerText = Title(dial, {}).Named("CountdownText").FontSize(80);
    Note(countdown, {"secondsToJoinTxt", "seconds for players to join"});
    return countdown;
}

Node BuildWaitOrStart(Node parent, ClientManager& client)
{
    const Node panel = Pane(parent, "WaitOrStart").Hidden();
    Body(panel, {"waitOrStartTxt", "Time is up. Start now, or wait for more players?"});
    PrimaryButton(panel, "StartGame", StartTheGame, "play")
        .OnClick(client, &ClientManager::WaitMoreOnContinue, StartNow);
    SecondaryButton(panel, "WaitMore", {"waitMoreTxt", "Wait longer"}, "clock")
        .OnClick(client, &ClientManager::WaitMoreOnContinue, WaitLonger);
    return panel;
}

// DecorateRows looks up the badge and the crown of a row by name, so "Badge" and "Crown" must stay
// as they are.
Node BuildPlayerRow(Node parent)
{
    const Node row = Bright(parent.Child("Player")).Hidden().Background(Theme::Flat(Theme::Mist, Theme::Round));
    Body(row).Named("PlayerName").Bold().Left().BestFit(16).Fill({.left = RowHeight + 12, .right = RowHeight});
    Badge(row, "user", Theme::Violet, RowHeight - 16).At(Alignment::MiddleLeft, 8);
    Icon(row, "crown", 40).Named("Crown").Color(Theme::Accent.darker(135)).At(Alignment::MiddleRight, Theme::Margin);
    return row;
}

/// Gives each seat its colour, and the crown to the master, who is always listed first.
void DecorateRows(const Object& list)
{
    // The colours repeat when there are more players than colours: with four colours, seat 4 takes
    // 4 % 4 = 0, the first one again.
    for (std::size_t seat = 0; Object * row : list.Children()) {
        row->Child("Badge").Get<Image>().sprite =
            Theme::Flat(Theme::Answers[seat % Theme::Answers.size()], Theme::Round);
        // The old value is compared before the seat moves on, so this must stay the last use of
        // `seat` in the loop.
        row->Child("Crown").SetActive(seat++ == 0);
    }
}

void BuildPlayers(Node parent, LobbyManager2& lobby)
{
    const Node card = Card(parent, "Players").Column(12).Padding(Theme::Margin, Theme::Gap);
    const Node header = card.Child("Header").Row().Padding(8, 0);
    Body(header, {"playersTxt", "Players"}).Bold().Left().Grow();
    const auto seats = Body(header).Named("SeatsTaken").Color(Theme::SoftInk).Width(70);

    const auto grid = ScrollArea(card, "PlayerList").content.Child("PlayerRows").Add<GridLayout>();
    grid->cellSize = {Theme::PageWidth, RowHeight};
    grid->spacing = {0, RowGap};
    lobby.playerNamesGridObj = grid;
    // The sample row hangs under the card and not in the grid, so it is neither coloured nor
    // counted among the seats taken.
    lobby.nameBlockPrefab = BuildPlayerRow(card);

    // Colour and crown follow a row's place in the list, so they are set afresh: when the first
    // row goes, the next one gets the crown.
    KeepFresh(card, [grid, seats] {
        DecorateRows(grid.Owner());
        // Outside a room there is no limit to show, and the text keeps its last value. Three rows
        // in a room for eight give "3/8".
        if (const net::Room* room = Services::Rooms().CurrentRoom())
            seats->text = Concat(grid.Owner().ChildCount(), "/", room->playerLimit);
    });
}

Node BuildFooter(Node parent, LobbyManager2& lobby)
{
    const Node footer = parent.Child("Footer").Height(104).Column().Gather(Alignment::MiddleCenter);
    lobby.startGameBtn = {PrimaryButton(footer, "StartGame", StartTheGame, "play")
                              .Hidden()
                              .OnClick(lobby, &LobbyManager2::StartGamePlay)};
    const Node waiting = Body(footer, {"waitingForHostTxt", "Waiting for the host to start…"}).Named("WaitingForHost");
    KeepFresh(footer, [waiting] { waiting->SetActive(!Services::Rooms().IsMasterClient()); });
    return footer;
}

/// For a player whom the master has put out of the room.
Node BuildClosingNotice(Node parent)
{
    const Node view = OpaqueView(parent, "ConnectionClosing").Hidden();
    const Node card = Card(Page(view));
    Badge(card, "exit", Theme::Violet, Theme::NoticeBadge);
    Body(card, {"connectionClosingTxt", "The host has closed your connection. You can come back in a few seconds."});

    auto& reconnect = view->Add<ReconnectTCPCtrl>();
    reconnect.sceneToLoad = "GameScene";
    reconnect.delayToLoadScene = 1;
    reconnect.reconnectBtnGO = PrimaryButton(card, "ComeBack", Words::Reconnect, "refresh")
                                   .Hidden()
                                   .OnClick(reconnect, &ReconnectTCPCtrl::ReconnectBtn);
    return view;
}

} // namespace

void BuildRoomScreen(const GameScene& scene)
{
    auto& lobby = scene.Manager<LobbyManager2>();
    auto& client = scene.Manager<ClientManager>();
    const Node view = View(scene.lobby, "PlayersScreen").Hidden();

    const auto [status, team] = Spread(view);
    const auto title = Title(status, {}).Named("RoomTitle").Height(110).BestFit(24);
    const Node countdown = BuildCountdown(status, scene.Manager<Timer>());
    const Node question = BuildWaitOrStart(status, client);
    BuildPlayers(team, lobby);
    const Node footer = BuildFooter(team, lobby);
    BackButton(view).OnClick(scene.Manager<HostJoinRoomManager>(),
                             &HostJoinRoomManager::SkipRoomJoinAndCreation_BackToRegistration);

    // The nodes are copied into the callback because they are locals of this function. The lobby
    // is captured by reference, so the callback reads the manager's current room name and not a
    // copy of the manager.
    KeepFresh(view, [=, &lobby] {
        title->text = ShownRoomName(lobby.m_CreatedRoomName);
        // While the question is open it takes the place of both the countdown and the footer, so
        // the only start button left is the one in the question.
        countdown->SetActive(!question->IsActive());
        footer->SetActive(!question->IsActive());
    });

    lobby.playersListScreen = view;
    client.listOfPlayersGO = view;
    client.askStartGameGO = question;
    client.lobbyViewGO = scene.lobby;
    client.closingConnectionGO = BuildClosingNotice(scene.lobby);
}

} // namespace skyvale
