/*
 * Plays the lobby through the names of its objects, from registering to starting a game.
 * `AskToHost` and `AskToJoin` stop at the last tap, so a test can look at a refusal; `HostRoom`
 * and `JoinRoom` add the wait for a `PlayerName`, which shows that the player is in. The lists are
 * read off the screen as texts.
 */
#include "support/LobbySteps.h"

#include "engine/core/Log.h"
#include "game/lobby/RoomNames.h"

namespace skyvale {
namespace {

/// What is drawn by the objects of that name, or by their right-to-left twins.
QStringList TextsOf(const ScreenAnswer& screen, const QString& name)
{
    QStringList texts;
    // Matching by prefix takes in names that carry a suffix. The order is that of the screen's
    // items.
    for (const ScreenItem& item : screen.items)
        if (item.name.startsWith(name))
            texts << item.text;
    return texts;
}

/// The rows' buttons all bear one name, so the right one is found by its place.
bool TryTapRow(Player& player, const QString& room)
{
    const ScreenAnswer screen = player.Look();
    // The names and the buttons come in the same order. A room that isn't listed gives -1, which
    // the countdown below never brings to 0, so nothing is tapped.
    qsizetype row = TextsOf(screen, "RoomName").indexOf(room);
    // `row` drops by one at each `JoinRoom` only: with 2, two buttons are passed and the third is
    // tapped. The tap goes to the middle, so a button at 100 that is 40 wide is hit at 120.
    for (const ScreenItem& item : screen.items)
        if (item.name == "JoinRoom" && row-- == 0)
            return player.TryTap(Concat(item.rect[0] + item.rect[2] / 2, " ", item.rect[1] + item.rect[3] / 2));
    return false;
}

} // namespace

void Register(Player& player, const QString& name)
{
    player.Tap("Play");
    player.WaitFor("NameField");
    if (player.Sees("NewUser"))
        player.Tap("NewUser");
    player.Fill("NameField", name);
    // Percent-encoding comes first, so that letters outside ASCII leave their hex digits in the
    // mailbox: "é" becomes "%C3%A9" before the special characters are taken out.
    const QString mailbox = SpecialClass::RemoveSpecialCharacters(name.toLower().toUtf8().toPercentEncoding());
    player.Fill("EmailField", mailbox + "@example.org");
    player.Fill("DivisionField", "Sales");
    player.Tap("Consent");
    player.Tap("Submit");
}

void AskToHost(Player& player, const QString& room, const QString& playerLimit)
{
    // The form may still be open from an attempt before, and then there is no need to tap "Host".
    if (!player.Sees("RoomNameField"))
        player.Tap("Host");
    player.Fill("RoomNameField", room);
    player.Fill("PlayerLimitField", playerLimit);
    player.Tap("CreateRoom");
}

void AskToJoin(Player& player, const QString& room)
{
    if (!player.Sees("JoinRoom"))
        player.Tap("Join");
    // The tap is part of the condition: it is tried again until the room is listed and its button
    // takes the tap.
    player.WaitUntil("the row of " + room, [&] { return TryTapRow(player, room); });
}

void HostRoom(Player& player, const QString& room, int playerLimit)
{
    AskToHost(player, room, QString::number(playerLimit));
    player.WaitFor("PlayerName");
}

void JoinRoom(Player& player, const QString& room)
{
    AskToJoin(player, room);
    player.WaitFor("PlayerName");
}

void StartGame(Player& player)
{
    player.Tap("StartGame");
    player.WaitFor("TotalScore");
}

QStringList ListedRooms(Player& player)
{
    // Names and seats come from a single look, so a row can't mix two states of the list.
    const ScreenAnswer screen = player.Look();
    const QStringList names = TextsOf(screen, "RoomName");
    QStringList rows;
    // `rows.size()` is the index of the row being added: the second pass finds 1 and takes the
    // second name. A missing name is left empty.
    for (const QString& seats : TextsOf(screen, "RoomSeats"))
        rows << names.value(rows.size()) + u' ' + seats;
    return rows;
}

QStringList ListedPlayers(Player& player)
{
    return TextsOf(player.Look(), "PlayerName");
}

void WaitForPlayers(Player& player, const QStringList& names)
{
    // The whole list has to match, in order, so one player too many keeps it waiting as well.
    player.WaitUntil("the players " + names.join(", "), [&] { return ListedPlayers(player) == names; });
}

} // namespace skyvale
