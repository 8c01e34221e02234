#pragma once

#include "engine/ui/Alignment.h"

#include <QStringList>

// How the two text chats write their lines.

namespace skyvale {

namespace net {
struct ChannelTextMessage;
}

/// The room chat's log is laid out as one text, so its length is what a new line costs.
inline constexpr qsizetype MaxChatLogLength = 4000;

/// Makes a name or a message fit to stand inside a line. It cannot break the line or steer its direction, and when it
/// holds right-to-left letters it is read as a piece of its own, which keeps it from trading places with its
/// neighbours.
QString AsPiece(const QString& typed);

/// "anna:hi, ben:ok, ". It runs in the direction of its first message.
QString BatchLine(const QStringList& senders, const QStringList& messages);

/// Adds the line and a line break. The oldest lines make room when the log is full.
void AppendToLog(QString& log, const QString& line);

/// A line of the voice channel's text, in markup.
struct VoiceLine {
    QString markup;
    Alignment alignment = Alignment::MiddleLeft;
};

VoiceLine FormatVoiceLine(const QString& sender, const net::ChannelTextMessage& message);

} // namespace skyvale
