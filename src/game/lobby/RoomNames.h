#pragma once

#include <QString>

// How rooms and players are named on the room service, and what of those names a player is shown.

namespace skyvale {

/// The prefix keeps this game's rooms apart from any other's: "Skyvale_Team A".
QString FullRoomName(const QString& prefix, const QString& typedName);
/// The one or two parts that follow the prefix. A name without a prefix is shown whole.
QString ShownRoomName(const QString& fullName);

/// The user id tells two players of the same name apart: "Ann_17".
QString NicknameOf(const QString& playerName, const QString& userId);
QString ShownPlayerName(const QString& nickname);

/// A name made of the few characters that the voice service admits, and different for different rooms.
QString VoiceChannelName(const QString& fullRoomName);

namespace SpecialClass {

/// Keeps only ASCII letters and digits, "_" and ".".
QString RemoveSpecialCharacters(QString text);

} // namespace SpecialClass
} // namespace skyvale
