/*
 * Builds four screens under one canvas: the choice between hosting and joining, the form for a new
 * room, the list of open rooms and the waiting screen. All four start hidden and are handed to
 * HostJoinRoomManager, whose methods the navigation buttons call. What depends on the connection
 * is not pushed in by events: refresh callbacks poll Services::Rooms() and the lobby manager while
 * their screen is shown.
 */
#include "game/Services.h"
#include "game/lobby/HostJoinRoomManager.h"
#include "game/lobby/LobbyManager2.h"
#include "game/lobby/RoomDetails.h"
#include "game/session/ClientManager.h"
#include "game/ui/InputNavigator.h"
#include "net/RoomClient.h"
#include "scenes/Widgets.h"
#include "scenes/lobby/LobbyScreens.h"

namespace skyvale {
namespace {

/// With its prefix, a name of this length fits the room service's 256 bytes in any script.
constexpr int LongestRoomName = 32;
// Counts digits, not players: two digits let 10 or 99 be typed, so the field itself does not keep
// to the range in its label.
constexpr int LongestPlayerLimit = 2;

const Wording Connecting{"connectingToServerTxt", "Connecting to the server…"};
const Wording Joining{"pleaseWaitRoomJoiningTxt", "Joining the room…"};

Widget<Button> Choice(Node parent, const QString& name, const QString& icon, QColor color, const Wording& title,
                      const Wording& detail)
{
    // The whole strip is the button, with badge and words inside it. The caller attaches the click
    // to the returned widget.
    const auto button = BareButton(parent, name, Theme::Paper()).Height(196);
    Bright(button).Row(Theme::Margin).Padding(32, 20);
    Badge(button, icon, color, 116);
    const Node words = button.Child("Words").Grow().Column(4).Gather(Alignment::MiddleCenter);
    Heading(words, title).Named("Label").Left().Height(56).BestFit();
    Note(words, detail).Left();
    return button;
}

Node BuildChoice(Node canvas, HostJoinRoomManager& hosting, LobbyManager2& lobby)
{
    const Node view = View(canvas, "HostOrJoin").Hidden();
    const auto [banner, menu] = Spread(view);
    Logo(banner).Height(240);
    Heading(banner, {"hostOrJoinTitleTxt", "Gather your team"});

    const Node choices = menu.Child("Choices").Column();
    Choice(choices, "Host", "plus", Theme::Answers[2], {"hostRoomTxt", "Host a room"},
           {"hostRoomHintTxt", "Play alone or with up to three others"})
        .OnClick(hosting, &HostJoinRoomManager::ShowHostRoomNameInputScreen);
    Choice(choices, "Join", "users", Theme::Answers[0], {"joinRoomTxt", "Join a room"},
           {"joinRoomHintTxt", "Pick one that is waiting for players"})
        .OnClick(hosting, &HostJoinRoomManager::ShowAvailableRoomsScreen);
    // The lobby manager gets the two buttons and the busy line as separate nodes of the same
    // column, so it can swap one for the other while the banner beside them stays.
    lobby.createJoinRoomScreen = choices;
    lobby.waitingForConnection = BusyLine(menu, "WaitingForConnection", Connecting);

    // Leaves hosting altogether for the registration, whereas the back buttons of the form and the
    // list only call the method that hides their own screen.
    BackButton(view).OnClick(hosting, &HostJoinRoomManager::SkipRoomJoinAndCreation_BackToRegistration);
    return view;
}

Node BuildHostForm(Node canvas, HostJoinRoomManager& hosting)
{
    const Node view = View(canvas, "HostRoom").Hidden().With<InputNavigator>();
    const auto [banner, details] = Spread(view);
    Badge(banner, "plus", Theme::Answers[2], 140);
    Heading(banner, {"hostRoomTxt", "Host a room"});
    Body(banner, {"hostRoomHelpTxt", "Give it a name that your team will recognise"});

    const Node form = Card(details);
    hosting.roomCreateInputfield =
        RichField(form, "RoomNameField", {"roomNameFieldTxt", "Room name"}).Limit(LongestRoomName);
    hosting.roomMaxPlayersInputfield = RichField(form, "PlayerLimitField", {"playerLimitFieldTxt", "Players (1-4)"})
                                           .DigitsOnly()
                                           .Limit(LongestPlayerLimit);
    PrimaryButton(form, "CreateRoom", {"createRoomTxt", "Create"}).OnClick(hosting, &HostJoinRoomManager::HostRoom);
    const Node connecting = BusyLine(details, "Connecting", Connecting);
    // The view does the polling, because a hidden busy line would no longer refresh and could not
    // reappear with the next connection attempt.
    KeepFresh(view, [connecting] { connecting->SetActive(Services::Rooms().State() == net::ClientState::Connecting); });

    BackButton(view).OnClick(hosting, &HostJoinRoomManager::HideHostRoomNameInputScreen);
    return view;
}

Node BuildRoomRow(Node parent)
{
    const Node row = Bright(parent.Child("Room")).Hidden().Height(128).Background(Theme::Flat(Theme::White));
    row.Row().Padding({28, 20, 12, 12});
    // Each row carries its own RoomDetails, which holds the row's two texts and takes its button's
    // click, so a click needs no lookup to find its room.
    auto& details = row->Add<RoomDetails>();

    const Node words = row.Child("Words").Grow().Column(0).Gather(Alignment::MiddleCenter);
    details.roomNameText = Body(words).Named("RoomName").Bold().Left().Height(56).BestFit(16);
    const Node seats = words.Child("Seats").Row(10).Gather(Alignment::MiddleLeft);
    Icon(seats, "users", 32).Color(Theme::SoftInk);
    details.playersInRoomText = Note(seats).Named("RoomSeats").Width(56);

    PrimaryButton(row, "JoinRoom", {"joinTxt", "Join"})
        .Size(190, Theme::Touch)
        .OnClick(details, &RoomDetails::JoinThisRoomBtnClick);
    return row;
}

Node BuildRoomList(Node canvas, HostJoinRoomManager& hosting, const LobbyManager2& lobby)
{
    const Node view = View(canvas, "RoomList").Hidden();
    const Node page = view.Child("Page").Fill({Theme::Margin, Theme::Margin, Theme::TopBar, Theme::Margin});
    page.MaxWidth(Theme::PageWidth).Column();
    const Node badge = Badge(page, "users", Theme::Answers[0], 140);
    // Wide windows are short, so the badge gives up its height to the list there.
    ByOrientation(page, [badge](Node, bool landscape) { badge->SetActive(!landscape); });
    Heading(page, {"joinRoomTxt", "Join a room"});

    const Node joining = BusyLine(page, "Joining", Joining);
    const Node connecting = BusyLine(page, "Connecting", Connecting);
    const Node offline = Body(page, Words::NotConnected).Named("Offline");
    const Node empty = Pane(page, "NoRooms");
    Body(empty, {"noRoomsTxt", "No room is open right now. New rooms show up here by themselves."});

    const ScrollParts list = ScrollArea(page, "Rooms");
    list.view.Grow();
    hosting.roomsContentGridObj = list.content.Column(14);
    // The hidden pattern row is a child of the view and not of the list's content. Inside the
    // content it would count as a child, and the note about no open rooms could never show.
    hosting.roomInfoRowPrefab = BuildRoomRow(view);

    // The nodes are captured by value, but the lobby manager by reference, so it must outlive this
    // view. Connecting and Disconnected are two values of one state, so at most one of those two
    // lines is up at a time.
    KeepFresh(view, [=, &lobby] {
        const net::RoomClient& rooms = Services::Rooms();
        joining->SetActive(lobby.IsPreparingRoomAttempt());
        connecting->SetActive(rooms.State() == net::ClientState::Connecting);
        offline->SetActive(rooms.State() == net::ClientState::Disconnected);
        // This must come after the joining line has been set, since it reads the result. An empty
        // list means no rooms only once the client is in the lobby; before that, no rows could
        // have arrived. In the lobby with 0 rows the note shows, but during an attempt to join it
        // gives way to the joining line.
        empty->SetActive(rooms.InLobby() && list.content->ChildCount() == 0 && !joining->IsActive());
    });
    BackButton(view).OnClick(hosting, &HostJoinRoomManager::HideAvailableRoomsScreen);
    return view;
}

Node BuildWaitingScreen(Node canvas, HostJoinRoomManager& hosting)
{
    const Node view = View(canvas, "Waiting").Hidden();
    const Node pane = Pane(Page(view)).Padding(32, 56);
    Spinner(pane).Size(96);
    // Made without a wording; the manager that receives it has to fill it in.
    hosting.waitForRoomText = RichBody(pane).Named("WaitingText");
    DeclareText(view, {"pleaseWaitRoomCreatingTxt", "Creating your room…"});
    BackButton(view).OnClick(hosting, &HostJoinRoomManager::SkipRoomJoinAndCreation_BackToRegistration);
    return view;
}

} // namespace

void BuildHostingScreens(const GameScene& scene)
{
    auto& hosting = scene.Manager<HostJoinRoomManager>();
    auto& lobby = scene.Manager<LobbyManager2>();
    // The canvas lives under the lobby's node, so it disappears whenever that is switched off. It
    // is not hidden here itself; only the four screens in it are.
    const Node canvas = scene.lobby.Child("Hosting");
    hosting.hostOrJoinRoomCanvas = canvas;
    scene.Manager<ClientManager>().createRoomGO = canvas;

    hosting.mainHostJoinScreen = BuildChoice(canvas, hosting, lobby);
    hosting.hostRoomNameInputScreen = BuildHostForm(canvas, hosting);
    hosting.availableRoomsListScreen = BuildRoomList(canvas, hosting, lobby);
    hosting.waitingScreen = BuildWaitingScreen(canvas, hosting);
}

} // namespace skyvale
