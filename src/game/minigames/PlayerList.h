#pragma once

#include <QByteArray>
#include <QString>

// The card game's list of players: comma-separated lines, one for each e-mail address. A name, address or mobile
// number that a spreadsheet would run as a formula is written with an apostrophe in front, and read without it.
// These functions work on the file's bytes, so that a line they have no business with stays exactly as it was.

namespace skyvale {

struct PlayerEntry {
    QString name;
    QString email;
    QString mobile;
    int score = 0;
    QString date;
    QString time;
};

#ifdef Q_OS_WIN
inline constexpr char LineEnd[] = "\r\n";
#else
inline constexpr char LineEnd[] = "\n";
#endif

/// The header line alone.
QByteArray EmptyPlayerList();

/// `list` with `player` added at the end, or in the place of the entry with that address. The higher score stays.
QByteArray WithPlayer(QByteArray list, PlayerEntry player);

} // namespace skyvale
