#pragma once

#include "support/Player.h"

namespace skyvale {

/// From the idle screen of a fresh scene to the choice between hosting and joining. Each name gets an address of
/// its own, such as "ann@example.org"; the division is "Sales".
void Register(Player& player, const QString& name);

/// From that choice into a room. `room` is the name that players see; the room service knows it as "Skyvale_" + `room`.
void HostRoom(Player& player, const QString& room, int playerLimit = 4);
void JoinRoom(Player& player, const QString& room);
/// The same, as far as the last tap, whatever comes of it.
void AskToHost(Player& player, const QString& room, const QString& playerLimit);
void AskToJoin(Player& player, const QString& room);

/// The master starts the game. The first question is still some seconds away.
void StartGame(Player& player);

/// The rows of the list of rooms, each as "Name 1/4".
QStringList ListedRooms(Player& player);
/// The names on the room's screen, in order.
QStringList ListedPlayers(Player& player);
void WaitForPlayers(Player& player, const QStringList& names);

} // namespace skyvale
